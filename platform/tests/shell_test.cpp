/*
 * Tests platform::XdgShell with a starter that records each start instead of making a process. The
 * fixture puts an empty executable xdg-open into a temporary bin folder and makes a data folder
 * current. Each test points PATH at bin or at a missing folder through PathOnly and calls open. It
 * then checks what was started, from which directory, and that the current directory came back.
 * Failures are checked for a missing opener, a refusing starter, and targets that the opener would
 * read as options or that a NUL would cut short.
 */
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/ShellXdg.h"
#include "platform/tests/support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Records the program, the arguments and the current directory at the moment of each start, so a
// test sees which folder the shell switched to. When refuse is set it throws first and records
// nothing.
class RecordingStarter : public platform::ProcessStarter
{
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString directory;
    };
    std::vector<Start> starts;
    bool refuse = false;

    qint64 start(const QString &program, const QStringList &arguments) override
    {
        if (refuse)
            throw platform::Failure(QStringLiteral("Impossible de démarrer %1").arg(program));
        starts.push_back({program, arguments, platform::currentDirectory()});
        // A fixed pid; these tests never ask after it, and isRunning answers false for any pid.
        return 4242;
    }
    bool isRunning(qint64) const override { return false; }
};

// PATH set to one folder of the test's own while it lives.
class PathOnly
{
public:
    // The former value is read before the change, so the destructor can restore it even when the
    // test throws.
    explicit PathOnly(const QString &folder) : m_former(qgetenv("PATH"))
    {
        qputenv("PATH", folder.toLocal8Bit());
    }
    ~PathOnly() { qputenv("PATH", m_former); }

private:
    QByteArray m_former;
};

class XdgShellTest : public testing::Test
{
protected:
    XdgShellTest()
    {
        // An empty script is enough, since RecordingStarter never runs it and the shell only needs
        // to find it on PATH.
        opener = folder.write(QStringLiteral("bin/xdg-open"), "#!/bin/sh\n");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        workingFolder = folder.makeFolder(QStringLiteral("programs"));
        launcherFolder = folder.makeFolder(QStringLiteral("data"));
        // The shell must come back to this folder after each open; TemporaryFolder restores the
        // directory from before the test.
        platform::setCurrentDirectory(launcherFolder);
    }

    // Declared first, so it is destroyed last and restores the starting directory after the other
    // members are gone.
    testing_support::TemporaryFolder folder;
    QString opener;
    QString workingFolder;
    QString launcherFolder;
    // Declared before shell, which is built on it, so it exists first and outlives the shell.
    RecordingStarter starter;
    platform::XdgShell shell{starter};
};

} // namespace

TEST_F(XdgShellTest, StartsTheOpenerOnTheTargetInTheWorkingFolderAndComesBack)
{
    PathOnly path(folder.path(QStringLiteral("bin")));
    shell.open(QStringLiteral("http://www.voskerand.fr/updates/V95/"), workingFolder);

    ASSERT_EQ(starter.starts.size(), 1u);
    // The opener is named by its full path in bin, found through PATH.
    EXPECT_EQ(starter.starts[0].program, opener);
    EXPECT_EQ(starter.starts[0].arguments,
              QStringList{QStringLiteral("http://www.voskerand.fr/updates/V95/")});
    // The start happened while the working folder was current.
    EXPECT_EQ(starter.starts[0].directory, workingFolder);
    EXPECT_EQ(platform::currentDirectory(), launcherFolder);
}

TEST_F(XdgShellTest, FailsWithoutOpenerOrWhenItCannotStart)
{
    {
        // A PATH whose only folder does not exist, so no xdg-open can be found.
        PathOnly path(folder.path(QStringLiteral("nowhere")));
        EXPECT_THROW(shell.open(QStringLiteral("x"), workingFolder), platform::Failure);
    }
    PathOnly path(folder.path(QStringLiteral("bin")));
    // Now the opener is found but its start throws, and the current directory must still be
    // restored.
    starter.refuse = true;
    EXPECT_THROW(shell.open(QStringLiteral("x"), workingFolder), platform::Failure);
    EXPECT_EQ(platform::currentDirectory(), launcherFolder) << "the folder is left also on a failure";
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(XdgShellTest, RefusesATargetThatTheOpenerWouldTakeForAnOptionOrWouldGetCut)
{
    PathOnly path(folder.path(QStringLiteral("bin")));
    // A NUL in the middle of the target; a C string handed to the opener would end there and drop
    // "--help".
    const QString withNul = QStringLiteral("http://good.example/") + QChar(0) + QStringLiteral("--help");
    // The refusal is expected to show the NUL as U+2400, the symbol for null, so the named target
    // stays readable.
    const struct {
        QString target;
        QString named; // as the refusal names it
    } refused[] = {
        {QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("--help"), QStringLiteral("--help")},
        {QStringLiteral("-x http://www.voskerand.fr/"), QStringLiteral("-x http://www.voskerand.fr/")},
        {withNul, QStringLiteral("http://good.example/\u2400--help")},
    };
    for (const auto &each : refused) {
        try {
            shell.open(each.target, workingFolder);
            ADD_FAILURE() << each.named.toStdString() << " was accepted";
        } catch (const platform::Failure &failure) {
            EXPECT_TRUE(failure.description().contains(each.named)) << failure.description().toStdString();
        }
    }
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(platform::currentDirectory(), launcherFolder);

    // A dash after the first character is accepted, and a leading space keeps " -x" from starting
    // with a dash.
    shell.open(QStringLiteral("a-b"), workingFolder);
    shell.open(QStringLiteral(" -x"), workingFolder);
    ASSERT_EQ(starter.starts.size(), 2u) << "only a leading dash is refused; the rest goes as it is";
    EXPECT_EQ(starter.starts[1].arguments, QStringList{QStringLiteral(" -x")});
}
