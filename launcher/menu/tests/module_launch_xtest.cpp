/*
 * Runs launchModule, Form_Unload and forceCloseModules against real processes. The installation's
 * module programs are started by the system starter, wrapped to count its starts, on an Xvfb
 * server of the test's own. Windows are found and activated through the X11 list and activator
 * bound to that server. The suite runs once per window manager kind. Because windows, process ends
 * and focus change in their own time, the checks poll with eventually. The fixture sets
 * QT_QPA_PLATFORM to xcb for the started programs, and its destructor kills any ids left in
 * Tab_Taches and puts the variable back.
 */
#include "launcher/menu/ExitRules.h"
#include "launcher/menu/ForceClose.h"
#include "launcher/menu/ModuleLauncher.h"
#include "launcher/menu/WindowSearch.h"
#include "launcher/menu/tests/support/MenuDoubles.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Processes.h"
#include "platform/WindowActivationX11.h"
#include "platform/WindowListX11.h"
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/TempInstallation.h"
#include "tests/support/fixtures/WindowManager.h"
#include "tests/support/fixtures/XvfbServer.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>
// After gtest, whose names the X11 macros would take.
#include "platform/X11Support.h"
#include <X11/Xatom.h>

using namespace menu;
using testing_support::CurrentDirectoryGuard;

namespace
{

// The real starter, counting its starts.
class CountingStarter : public platform::ProcessStarter
{
public:
    // The count goes up before the real start is tried, so a start that throws is still counted.
    int starts = 0;
    qint64 start(const QString &program, const QStringList &arguments) override
    {
        ++starts;
        return m_real.start(program, arguments);
    }
    // endModule polls this until the ended process no longer counts as running.
    bool isRunning(qint64 pid) const override { return m_real.isRunning(pid); }

private:
    platform::SystemProcessStarter m_real;
};

using testing_support::eventually;

using testing_support::WindowManagerKind;

// The stand-in modules are started for real on an Xvfb server of the test's own, under each window
// manager in turn, and their windows are looked for there.
class ModuleLaunchOnDisplay : public ::testing::TestWithParam<WindowManagerKind>
{
protected:
    // The same options as the non-display tests: a sample installation with withPrograms turned
    // off.
    static tools::SampleOptions withoutPrograms()
    {
        tools::SampleOptions options;
        options.withPrograms = false;
        return options;
    }

    // The initializers follow declaration order. server comes before manager, activator and
    // windows, which all take its display name, so they act on the private server rather than the
    // process's own display. context gets an empty program folder.
    ModuleLaunchOnDisplay()
        : installation(withoutPrograms()), formerPlatform(qgetenv("QT_QPA_PLATFORM")),
          manager(server, GetParam()), activator(server.display().toLatin1()),
          windows(server.display().toLatin1()), context{state, traduction, starter, activator, windows,
                                                        keys,  shell,      clock,   {}}
    {
        // The stand-ins inherit the environment: they are to show real windows.
        qputenv("QT_QPA_PLATFORM", "xcb");
        state.Rep_Donnees = installation.data() + QLatin1Char('/');
        state.Rep_Appli = installation.programs() + QLatin1Char('/');
        platform::setCurrentDirectory(installation.data());
    }

    // The body runs before any member is destroyed, so the window manager check and the kills
    // happen while the Xvfb server is still up.
    ~ModuleLaunchOnDisplay() override
    {
        // The window manager has to outlive the test: one that died would explain a failure.
        EXPECT_NO_THROW(manager.expectRunning());
        // Every positive id still in the task table gets SIGKILL, so no module survives into the
        // next test.
        for (qint64 pid : state.Tab_Taches) {
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
        qputenv("QT_QPA_PLATFORM", formerPlatform);
    }

    void click(const char *button) { launchModule(context, testing_support::moduleRow(button)); }

    // Whether the window of the module with this title word is shown in front of the other's.
    bool inFrontOf(const QString &front, const QString &behind)
    {
        // Takes the visible windows in list order and decides by whichever of the two title words
        // comes first; if neither is found, the answer is false.
        for (const platform::TopLevelWindow &window : windows.topLevelWindows()) {
            if (!window.visible)
                continue;
            if (window.title.startsWith(front))
                return true;
            if (window.title.startsWith(behind))
                return false;
        }
        return false;
    }

    // A title-word search over the test display's windows, as the launcher itself searches.
    bool shown(const QString &titleWord) { return Cherche_Fenetre(windows, titleWord); }

    // The process whose window has the keyboard, 0 for none.
    qint64 focusedProcess()
    {
        // Opens a separate connection to the test display; the unique_ptr closes it on every
        // return.
        const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(
            XOpenDisplay(server.display().toLatin1().constData()), XCloseDisplay);
        platform::x11::ErrorTrap trap(display.get());
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display.get(), &focus, &revert);
        // Focus values up to PointerRoot (None or PointerRoot) name no real window and give 0.
        // Otherwise the window's _NET_WM_PID cardinal is read, and a window without it also gives
        // 0.
        const auto pid = focus > PointerRoot
                             ? platform::x11::property32(display.get(), focus, "_NET_WM_PID", XA_CARDINAL)
                             : std::vector<unsigned long>();
        return pid.empty() ? 0 : qint64(pid.front());
    }

    // The desktop's windows as the search saw them, for a failure's message.
    std::string windowsSeen()
    {
        // Lists each titled window as its handle in hex, its quoted title and " (hidden)" when not
        // visible, for example 1a00003 "TORBAPRO". Untitled windows are left out.
        QStringList seen;
        for (const platform::TopLevelWindow &window : windows.topLevelWindows())
            if (!window.title.isEmpty())
                seen << QStringLiteral("%1 \"%2\"%3")
                            .arg(window.handle, 0, 16)
                            .arg(window.title, window.visible ? QString() : QStringLiteral(" (hidden)"));
        return seen.join(QStringLiteral(", ")).toStdString();
    }

    // Clicks the module's button; whether the stand-in then shows its window.
    bool start(const char *button, const char *titleWord)
    {
        // The click returns once the process is started; the window appears later, so it is polled
        // for.
        click(button);
        return eventually([&] { return shown(QString::fromLatin1(titleWord)); });
    }

    void endModule(qint64 pid)
    {
        // An ASSERT here only leaves this helper, not the calling test.
        ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
        ASSERT_TRUE(eventually([&] { return !starter.isRunning(pid); })) << "the ended stand-in is reaped";
    }

    CurrentDirectoryGuard directory;
    testing_support::TempInstallation installation;
    testing_support::XvfbServer server;
    QByteArray formerPlatform;
    testing_support::WindowManager manager;
    testing_support::ScriptedDialogs dialogs;
    services::SharedState state;
    services::Traduction traduction{state};
    CountingStarter starter;
    platform::X11WindowActivator activator;
    platform::X11WindowList windows;
    testing_support::RecordingKeys keys;
    testing_support::RecordingShell shell;
    testing_support::FixedClock clock;
    MenuContext context;
};

TEST_P(ModuleLaunchOnDisplay, RunningModuleIsBroughtForwardAndAnEndedOneStartedAgain)
{
    // Purchasing (slot 5) starts first, then stock. That makes two starts, with the stock window
    // expected in front.
    ASSERT_TRUE(start("Cmd_Apro", "TORBAPRO")) << windowsSeen();
    const qint64 first = state.Tab_Taches[5];
    ASSERT_GT(first, 0);
    click("Cmd_Stoc");
    ASSERT_TRUE(eventually([&] { return inFrontOf(QStringLiteral("TORBSTOC"), QStringLiteral("TORBAPRO")); }))
        << "the stock stand-in shows its window in front";
    EXPECT_EQ(starter.starts, 2);

    // A second click on a running module activates it. No start is made, and the directory stays
    // in torbstoc from the previous launch.
    click("Cmd_Apro");
    EXPECT_EQ(starter.starts, 2) << "a running module is not started twice";
    EXPECT_EQ(state.Tab_Taches[5], first);
    EXPECT_EQ(platform::currentDirectory(), installation.data() + QStringLiteral("/torbstoc"))
        << "bringing a module forward leaves the current directory alone";
    EXPECT_TRUE(eventually([&] { return inFrontOf(QStringLiteral("TORBAPRO"), QStringLiteral("TORBSTOC")); }))
        << "the purchasing window came to the front";

    // Once the first process has ended, the same button starts a third process with a new id, and
    // the directory moves to torbapro.
    endModule(first);
    click("Cmd_Apro");
    EXPECT_EQ(starter.starts, 3);
    EXPECT_GT(state.Tab_Taches[5], 0);
    EXPECT_NE(state.Tab_Taches[5], first);
    EXPECT_EQ(platform::currentDirectory(), installation.data() + QStringLiteral("/torbapro"));
}

TEST_P(ModuleLaunchOnDisplay, ExitIsRefusedWhileModulesRun)
{
    ASSERT_TRUE(start("CMD_Veh", "TORBVEH")) << windowsSeen();
    ASSERT_TRUE(start("Cmd_Nomenc", "LUPARDO")) << windowsSeen();
    const qint64 vehicles = state.Tab_Taches[10];
    const qint64 composer = state.Tab_Taches[12];

    // While modules run, Form_Unload sets cancel after the close-modules message and leaves both
    // slots as they were.
    bool cancel = false;
    dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Fermez d'abord tous les modules de TORBPROD"));
    Form_Unload(context, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(state.Tab_Taches[10], vehicles);
    EXPECT_EQ(state.Tab_Taches[12], composer);

    endModule(vehicles);
    endModule(composer);
    cancel = false;
    // With both ended, the exit confirmation is answered No, which also cancels; by then slots 10
    // and 12 read 0.
    dialogs.expectMessage(ui::Answer::No, QStringLiteral("Confirmez la sortie de TORBPROD"));
    Form_Unload(context, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(state.Tab_Taches[10], 0);
    EXPECT_EQ(state.Tab_Taches[12], 0);
}

TEST_P(ModuleLaunchOnDisplay, ForceCloseEndsTheRunningModules)
{
    ASSERT_TRUE(start("Cmd_Stoc", "TORBSTOC")) << windowsSeen();
    ASSERT_TRUE(start("Cmd_Com", "TORBCOM")) << windowsSeen();
    const qint64 stock = state.Tab_Taches[1];
    const qint64 orders = state.Tab_Taches[2];

    // The answers are Ok to the overall question, Ok for the stock module and Cancel for the
    // orders module. So only the stock process should end, and the task table stays untouched.
    dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Forcer la fermeture de TORBPROD ?"));
    dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Forcer la fermeture du module TORBSTOC ?"));
    dialogs.expectMessage(ui::Answer::Cancel, QStringLiteral("Forcer la fermeture du module TORBCOM ?"));
    forceCloseModules(context);

    EXPECT_TRUE(eventually([&] { return !starter.isRunning(stock); })) << "the stock stand-in closed";
    EXPECT_TRUE(starter.isRunning(orders));
    EXPECT_EQ(state.Tab_Taches[1], stock) << "the task table is left as it was";
}

// Started in a window that takes the focus: the module has the keyboard once its window shows,
// though the pointer lies far from it (twm gives the focus to the window under the pointer).
TEST_P(ModuleLaunchOnDisplay, AStartedModuleTakesTheFocus)
{
    // xdotool moves the pointer to a fixed far corner before the launch.
    QProcess pointer;
    pointer.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023")});
    ASSERT_TRUE(pointer.waitForFinished());
    click("Cmd_Tmps");
    // The slot is filled as soon as the start returns, before the window shows, which is why focus
    // is polled afterwards.
    const qint64 module = state.Tab_Taches[6];
    ASSERT_GT(module, 0);
    // The launcher learns of the new window in its event loop.
    EXPECT_TRUE(eventually([&] { return focusedProcess() == module; })) << windowsSeen();
}

// Each instantiation is named after its window manager through windowManagerName.
INSTANTIATE_TEST_SUITE_P(WindowManagers, ModuleLaunchOnDisplay,
                         ::testing::ValuesIn(testing_support::windowManagerKinds()), [](const auto &test) {
                             return testing_support::windowManagerName(test.param).toStdString();
                         });

} // namespace
