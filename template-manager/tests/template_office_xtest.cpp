// The template window with the real LibreOffice, driven through UNO, on an Xvfb server of its own.
#include "platform/OfficeUno.h"
#include "platform/WindowActivationX11.h"
#include "template-manager/tests/support/TemplateInstallation.h"
#include "tests/support/fixtures/WindowManager.h"
#include "tests/support/fixtures/Xdotool.h"
#include "tests/support/fixtures/XvfbServer.h"
#include "ui/Program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace
{

using namespace testing_support;
using modarin::FModarin;

constexpr int kBoundMs = 60000;

// Runs the program's events until the condition holds, within a generous bound.
bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kBoundMs);
}

// The instances' profiles, made by the first test and reused by the others.
const QString &profilesFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/torb-office-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

// The processes of the instances on the profiles of this run (their launchers too, with
// launchers set), by process id.
QList<qint64> instances(bool launchers = false)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        if ((launchers || arguments.first().endsWith("soffice.bin")) && arguments.size() > 1 &&
            arguments.at(1).contains(QUrl::fromLocalFile(profilesFolder()).toEncoded()))
            found.append(entry.toLongLong());
    }
    return found;
}

// The process id of the window that has the keyboard; 0 when none has it.
qint64 focusedProcess()
{
    return xdotool({"getwindowfocus", "getwindowpid"}).toLongLong();
}

QString windowsNamed(const QString &pattern)
{
    return xdotool({"search", "--name", pattern, "getwindowname", "%@"});
}

// The activation on the display, counted: a test knows when the last opening has been reached.
class CountedActivator : public platform::WindowActivator
{
public:
    bool activate(qint64 processId) override
    {
        ++activations;
        return m_display.activate(processId);
    }

    int activations = 0;

private:
    platform::X11WindowActivator m_display;
};

class TemplateOfficeTest : public testing_support::TemplateInstallation
{
protected:
    explicit TemplateOfficeTest(WindowManagerKind kind = WindowManagerKind::Openbox)
        : m_manager(m_server, kind), m_unoOffice(m_starter, m_activator, settings()),
          m_form(m_installation.programs(), m_unoOffice)
    {
        showTemplates(m_form);
    }
    ~TemplateOfficeTest() override
    {
        m_form.discard();
        // The whole session of each instance: its launcher would start a killed one again.
        for (const qint64 instance : instances(true))
            ::kill(-::getpgid(static_cast<pid_t>(instance)), SIGKILL);
        EXPECT_TRUE(eventually([] { return instances(true).isEmpty(); }));
    }

    platform::UnoSettings settings() const
    {
        return {.searchPath = qEnvironmentVariable("PATH"), .profilesFolder = profilesFolder()};
    }

    void showTemplates(FModarin &form)
    {
        form.show();
        form.setCheminDot(templateFolder());
        form.Remplir_ListeDot(0);
    }

    // Opens the template from the window and waits for its document to have the keyboard and for
    // the members to be reached; gives the instance's process id.
    qint64 open(const QString &name) { return open(name, m_form); }
    qint64 open(const QString &name, FModarin &form)
    {
        const QList<qint64> before = instances();
        const int activations = m_activator.activations;
        form.templateList().setText(name);
        form.openButton().click();
        const QString title = name + " - LibreOffice Writer";
        EXPECT_TRUE(eventually([&] { return windowsNamed(title) == title; })) << title.toStdString();
        QList<qint64> started = instances();
        for (const qint64 instance : before)
            started.removeOne(instance);
        EXPECT_EQ(started.size(), 1) << name.toStdString();
        const qint64 instance = started.value(0);
        EXPECT_TRUE(eventually([&] { return focusedProcess() == instance; }))
            << "the keyboard is with " << focusedProcess() << ", not " << instance;
        EXPECT_TRUE(eventually([&] { return m_activator.activations > activations; }));
        return instance;
    }

    void quitAndWaitForTheEnd()
    {
        m_form.quitButton().click();
        EXPECT_TRUE(eventually([this] { return !m_form.isLoaded(); }));
    }

    XvfbServer m_server;
    WindowManager m_manager;
    platform::SystemProcessStarter m_starter;
    CountedActivator m_activator;
    platform::UnoOffice m_unoOffice;
    FModarin m_form;
};

class TemplateOfficeUnderEachManager : public TemplateOfficeTest,
                                       public ::testing::WithParamInterface<WindowManagerKind>
{
protected:
    TemplateOfficeUnderEachManager() : TemplateOfficeTest(GetParam()) {}
};

// The template itself (its own name in the title, not a new document based on it), in a
// LibreOffice of its own that has the keyboard.
TEST_P(TemplateOfficeUnderEachManager, TheTemplateItselfOpensInItsOwnInstanceWithTheKeyboard)
{
    const qint64 instance = open("FACMAG01.DOT");
    EXPECT_NE(instance, 0);
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_TRUE(m_form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Managers, TemplateOfficeUnderEachManager, ::testing::ValuesIn(windowManagerKinds()),
                         [](const auto &test) { return windowManagerName(test.param).toStdString(); });

TEST_F(TemplateOfficeTest, QuitterAsksAboutUnsavedChangesAndCancelKeepsTheDocument)
{
    const qint64 instance = open("CMDFOU01.DOT");
    xdotool({"type", "--delay", "20", "bonjour"});
    m_form.quitButton().click();
    const QString question = QStringLiteral("Save Document\\?|Enregistrer le document");
    ASSERT_TRUE(eventually([&] { return !windowsNamed(question).isEmpty(); }));
    EXPECT_TRUE(m_form.isLoaded()) << "modarin ended before the user answered";

    xdotool({"key", "Escape"});
    EXPECT_TRUE(eventually([this] { return !m_form.isLoaded(); }));
    EXPECT_TRUE(windowsNamed(question).isEmpty());
    EXPECT_EQ(windowsNamed("CMDFOU01.DOT - LibreOffice Writer"), "CMDFOU01.DOT - LibreOffice Writer");
    EXPECT_EQ(instances(), QList<qint64>({instance}));
}

TEST_F(TemplateOfficeTest, QuitterQuitsTheLatestInstanceAndLeavesTheFirst)
{
    const qint64 first = open("D12.DOT");
    const qint64 second = open("VIDE.DOT");
    EXPECT_NE(first, second);

    quitAndWaitForTheEnd();
    EXPECT_TRUE(eventually([&] { return instances() == QList<qint64>({first}); }));
    EXPECT_EQ(windowsNamed("D12.DOT - LibreOffice Writer"), "D12.DOT - LibreOffice Writer");
    EXPECT_TRUE(m_dialogs.shown().empty());
}

// An instance left open by an earlier run of the program (here one with the same process id, as
// after its reuse) is never driven by a later run: Quitter leaves its document.
TEST_F(TemplateOfficeTest, AnInstanceOfAnEarlierRunIsLeftAlone)
{
    platform::UnoOffice earlierOffice(m_starter, m_activator, settings());
    FModarin earlier(m_installation.programs(), earlierOffice);
    showTemplates(earlier);
    const qint64 first = open("D12.DOT", earlier);
    earlier.discard();

    EXPECT_NE(open("VIDE.DOT"), first);
    quitAndWaitForTheEnd();
    EXPECT_TRUE(eventually([&] { return instances() == QList<qint64>({first}); }));
    EXPECT_EQ(windowsNamed("D12.DOT - LibreOffice Writer"), "D12.DOT - LibreOffice Writer");
    EXPECT_TRUE(m_dialogs.shown().empty());
}

// The user closed LibreOffice: Quitter skips it silently.
TEST_F(TemplateOfficeTest, QuitterSkipsAnInstanceTheUserClosed)
{
    open("AVOIRS.DOT");
    xdotool({"key", "ctrl+q"});
    ASSERT_TRUE(eventually([] { return instances().isEmpty(); }));

    quitAndWaitForTheEnd();
    EXPECT_TRUE(m_dialogs.shown().empty());
}

} // namespace
