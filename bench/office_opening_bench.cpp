// The opening of a template in LibreOffice as modarin's click does it (a process of its own, driven
// through UNO, on a reused profile), from the click to the document's window shown, beside
// LibreOffice's own start of the same file on the same profile, on an Xvfb of the benchmark's own.
#include "platform/OfficeUno.h"
#include "platform/WindowActivationX11.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>

namespace
{

constexpr int kBoundMs = 60000;
const QString kTemplate = QStringLiteral("FACMAG01.DOT");

// Runs the events until the condition holds, within the bound.
template <class Condition> void waitFor(Condition condition)
{
    const QDeadlineTimer bound(kBoundMs);
    while (!condition() && !bound.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

struct Setting {
    QTemporaryDir folder;
    QString document() const { return folder.filePath(kTemplate); }
    QString profiles() const { return folder.filePath(QStringLiteral("profiles")); }
};

Setting &setting()
{
    static Setting shared;
    return shared;
}

// Waits for the document's window to be shown on the display.
void waitForTheDocument()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name",
                                             QStringLiteral("^%1 - LibreOffice Writer$").arg(kTemplate)});
    if (!search.waitForFinished(kBoundMs))
        throw std::runtime_error("the document was never shown");
}

// Ends every LibreOffice on the benchmark's profiles and the lock file it leaves beside the document.
void endInstances()
{
    const QByteArray profiles = QUrl::fromLocalFile(setting().profiles()).toEncoded();
    auto running = [&] {
        QList<pid_t> found;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(profiles))
                found.append(entry.toInt());
        }
        return found;
    };
    for (const pid_t process : running())
        ::kill(-::getpgid(process), SIGKILL);
    waitFor([&] { return running().isEmpty(); });
    for (const QString &lock :
         QDir(setting().folder.path()).entryList({".~lock.*"}, QDir::Hidden | QDir::Files))
        QFile::remove(setting().folder.filePath(lock));
}

void openThroughUno(platform::UnoOffice &office)
{
    bool reached = false;
    QString refusal;
    const auto application = office.createApplication(
        {.refused = [&](const platform::Failure &failure) { refusal = failure.description(); },
         .notice = {}});
    application->openDocument(setting().document());
    application->setVisible(true);
    application->activate();
    application->whenReached([&] { reached = true; });
    waitFor([&] { return reached; });
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    waitForTheDocument();
}

void BM_OpeningFromTheClick(benchmark::State &state)
{
    platform::SystemProcessStarter starter;
    platform::X11WindowActivator activator;
    platform::UnoOffice office(
        starter, activator,
        {.searchPath = qEnvironmentVariable("PATH"), .profilesFolder = setting().profiles()});
    openThroughUno(office); // makes the profile
    endInstances();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        openThroughUno(office);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        endInstances();
    }
}

void BM_LibreOfficeOwnStart(benchmark::State &state)
{
    const QString profile =
        QUrl::fromLocalFile(setting().profiles() + QStringLiteral("/instance-1")).toString();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 pid = 0;
        QProcess::startDetached(
            QStringLiteral("soffice"),
            {"-env:UserInstallation=" + profile, "--norestore", "--nologo", "-o", setting().document()}, {},
            &pid);
        waitForTheDocument();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        endInstances();
    }
}

BENCHMARK(BM_OpeningFromTheClick)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibreOfficeOwnStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QProcess xvfb;
    // -noreset: a server that resets when its last client leaves refuses the clients meanwhile.
    xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
    if (!xvfb.waitForReadyRead(kBoundMs))
        return 1;
    qputenv("DISPLAY", ":" + xvfb.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFile document(setting().document());
    if (!document.open(QIODevice::WriteOnly))
        return 1;
    document.write("{\\rtf1\\ansi Mod\\'e8le FACMAG01\\par}\r\n");
    document.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    endInstances();
    xvfb.terminate();
    xvfb.waitForFinished();
    return 0;
}
