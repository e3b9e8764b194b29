/*
 * Checks platform::SystemProcessStarter against real child processes. It covers the working folder
 * and arguments a started program sees, whether isRunning follows the child until it ends, and
 * which failures start raises for paths that are no program. Helpers write small shell scripts
 * into a TemporaryFolder, and its end puts back the current directory that a test changes.
 */
#include "platform/Failure.h"
#include "platform/Processes.h"

#include "platform/tests/support/TemporaryFolder.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::TemporaryFolder;

namespace
{

// Waits, without any time limit of its own (ctest's timeout guards a hang), until the child ends.
void waitUntilEnded(const platform::ProcessStarter &starter, qint64 pid)
{
    // Yields between polls so the child gets the processor, which matters most on a single core.
    while (starter.isRunning(pid))
        ::sched_yield();
}

QString script(const TemporaryFolder &root, const QString &name, const QByteArray &body)
{
    // The shell line goes first so the file runs as a script once it is executable, and the body
    // gets a trailing newline.
    const QString path = root.write(name, "#!/bin/sh\n" + body + "\n");
    // Read, write and execute for the owner alone are enough for this process to start the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(Processes, StartsWithArgumentsInTheCurrentDirectoryAndReapsTheChild)
{
    TemporaryFolder root;
    // The script writes its working folder into out.txt of that folder, then appends each argument
    // followed by a bar.
    script(root, QStringLiteral("bin/peluvar"), "pwd > out.txt; printf '%s|' \"$@\" >> out.txt");
    const QString module = root.makeFolder(QStringLiteral("data/torbstoc"));
    // The script is started from here, so out.txt lands in module; TemporaryFolder changes back to
    // the former directory at its end.
    ASSERT_EQ(::chdir(QFile::encodeName(module).constData()), 0);

    platform::SystemProcessStarter starter;
    // The path differs from the written file in case and in its .exe ending, yet the test expects
    // the starter to reach bin/peluvar. Arguments holding a space and a semicolon must arrive as
    // two words, unchanged.
    const qint64 pid = starter.start(root.path(QStringLiteral("BIN/PeluVar.exe")),
                                     {QStringLiteral("/data dir/"), QStringLiteral("a;b")});
    ASSERT_GT(pid, 0);
    waitUntilEnded(starter, pid);

    QFile out(module + QStringLiteral("/out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // From pwd comes the folder and a newline, then from printf comes "/data dir/|a;b|".
    EXPECT_EQ(QString::fromUtf8(out.readAll()), module + QStringLiteral("\n/data dir/|a;b|"));
    // Reaped already: no zombie is left for anyone to wait for.
    errno = 0;
    // ECHILD means the pid is no longer a child left to be collected.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Processes, ARunningChildIsRunningUntilItEnds)
{
    platform::SystemProcessStarter starter;
    const qint64 pid = starter.start(QStringLiteral("/bin/sleep"), {QStringLiteral("1000")});
    EXPECT_TRUE(starter.isRunning(pid));
    // SIGKILL ends sleep at once, so the wait below stays short.
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    waitUntilEnded(starter, pid);
    EXPECT_FALSE(starter.isRunning(pid));
}

TEST(Processes, FailsToStartWhatIsNoProgram)
{
    TemporaryFolder root;
    const QString plain = root.write(QStringLiteral("plain.exe"), "not a program");
    platform::SystemProcessStarter starter;
    struct Case {
        QString program;
        int number;
    };
    // A missing file, a file of plain text and a folder: each must throw a Failure carrying its
    // number and a description that names the path.
    const Case cases[] = {
        {root.path(QStringLiteral("missing.exe")), 53},
        {plain, 70},
        {root.path(), 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        try {
            starter.start(c.program, {});
            // Reached only when start returned without throwing.
            ADD_FAILURE() << "started";
        } catch (const platform::Failure &failure) {
            EXPECT_EQ(failure.number(), c.number);
            EXPECT_TRUE(failure.description().contains(c.program));
        }
    }
    // Pid 0 must read as not running, also after the failed starts.
    EXPECT_FALSE(starter.isRunning(0));
}
