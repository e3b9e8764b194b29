/*
 * Checks that applying a new server folder is all or nothing when the process doing it is killed
 * partway. A helper program does the apply in a child process for a fresh installation each time.
 * One full run reports through "moments N" how many points it can be killed at. Each point is then
 * tried on its own installation. Afterwards the rows of DBPATH.MDB and the history in BDLOC.MDB
 * must be either untouched or fully moved, and both files must pass SQLite's integrity check.
 */
#include "launcher/settings/tests/support/DataPathFixture.h"
#include "tests/support/fixtures/SqliteCommand.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using testing_support::DataPathFixture;

namespace
{

// What one run of the child left behind: how it ended and everything it printed on standard
// output.
struct Child {
    int exitCode; // -1 when it was killed
    QString output;
};

// The sample rows, with a server folder that holds every product's database, left to the child.
// Run on the tables of schema/ and on tables with only their defined fields.
class ApplyKilled : public testing::TestWithParam<bool>
{
protected:
    struct Installation {
        DataPathFixture fixture;
        QString server = fixture.root() + QStringLiteral("/nouveau/");

        explicit Installation(bool bareTables)
            : fixture(bareTables ? testing_support::bareSchemaFolder() : testing_support::schemaFolder())
        {
            fixture.addSampleRows();
            QDir().mkpath(server);
            fixture.writeFile(server + QStringLiteral("TORBSTOC.MDB"));
            fixture.writeFile(server + QStringLiteral("TORBCOM.MDB"));
            // The fixture's handle on DBPATH.MDB is closed before the child starts. storedPaths
            // reads through a new connection each time instead.
            fixture.etat.DB_Path.reset(); // the child is the launcher
        }
        Child apply(int killAt)
        {
            // The child gets the data folder with a trailing slash, the target folder and the kill
            // moment; -1 lets it run to the end.
            QProcess run;
            run.start(QStringLiteral(KILLED_APPLY_PROGRAM),
                      {fixture.data() + u'/', server, QString::number(killAt)});
            // A timeout only records a failure; the result is still returned and checked by the
            // caller.
            EXPECT_TRUE(run.waitForFinished(60000));
            // On a crash the exit code means nothing, so it is replaced by -1. A killed child and
            // a clean exit can then be told apart.
            return {run.exitStatus() == QProcess::CrashExit ? -1 : run.exitCode(),
                    QString::fromUtf8(run.readAllStandardOutput())};
        }
        QStringList storedPaths() const
        {
            QStringList paths;
            for (const storage::FolderRow &row : fixture.storedRows())
                paths << row.path.value_or(QString());
            return paths;
        }
    };
};

TEST_P(ApplyKilled, LeavesTheProductsAndTheHistoryAllMovedOrNoneWhereverItDies)
{
    int moments = 0;
    {
        Installation whole(GetParam());
        const Child child = whole.apply(-1);
        ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
        const QRegularExpressionMatch counted =
            QRegularExpression(QStringLiteral("moments (\\d+)")).match(child.output);
        ASSERT_TRUE(counted.hasMatch());
        moments = counted.captured(1).toInt();
        // The loop below needs several kill points, so a count of two or fewer fails the test
        // early.
        ASSERT_GT(moments, 2);
        // Both products and the template row move, since the server folder holds every database.
        EXPECT_EQ(whole.storedPaths(), QStringList(3, whole.server));
    }
    // Each moment from 0 to moments-1 gets its own installation, so one kill cannot leave changes
    // that affect the next.
    for (int killAt = 0; killAt < moments; ++killAt) {
        SCOPED_TRACE(killAt);
        Installation killed(GetParam());
        const QStringList before = killed.storedPaths();
        ASSERT_EQ(killed.apply(killAt).exitCode, -1);

        const QStringList paths = killed.storedPaths();
        // Any change at all counts as moved, and then nothing short of all three rows on the
        // server folder passes. The history must gain exactly that one folder if the rows moved,
        // and stay empty if they did not.
        const bool moved = paths != before;
        if (moved) {
            EXPECT_EQ(paths, QStringList(3, killed.server));
        }
        EXPECT_EQ(killed.fixture.storedHistory(), moved ? QStringList({killed.server}) : QStringList());
        for (const QString &file : {QStringLiteral("DBPATH.MDB"), QStringLiteral("BDLOC.MDB")})
            EXPECT_EQ(testing_support::sqlite3Command(killed.fixture.data() + u'/' + file,
                                                      QStringLiteral("PRAGMA integrity_check;")),
                      QStringLiteral("ok"))
                << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ApplyKilled, testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });

} // namespace
