#include "storage/Database.h"
#include "storage/UseMark.h"
#include "storage/tests/support/InUse.h"

#include "storage/Compaction.h"
#include "storage/tests/support/Databases.h"
#include "tests/support/fixtures/OtherUser.h"

#include <QFile>
#include <gtest/gtest.h>

using storage::UseMark;
using testing_support::TempFolder;

namespace
{

const QString kTable = QStringLiteral("CREATE TABLE T (V TEXT);");

// A database opened just as another file is renamed over its path must not be left open unmarked:
// the mark tells whether the path still names its file.
TEST(UseMark, KnowsWhenAFileIsRenamedOverItsPath)
{
    TempFolder folder;
    const QString path = testing_support::makeDatabase(folder, QStringLiteral("TORBCOM.MDB"), kTable);
    const QString other = testing_support::makeDatabase(folder, QStringLiteral("other.tmp"), kTable);
    const UseMark mark(path, UseMark::Kind::Shared);
    EXPECT_TRUE(mark.isOn(path));
    ASSERT_TRUE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    EXPECT_FALSE(mark.isOn(path));
    // The file now at the path is not in use; the one that was keeps its mark.
    EXPECT_FALSE(testing_support::isInUse(path));
    storage::Database opened = storage::Database::open(path);
    EXPECT_TRUE(testing_support::isInUse(path));
}

// A user who may not write the database is told so, with the file's name, and not the system's
// "Bad file descriptor" of a lock on a file opened for reading only.
TEST(UseMark, AnExclusiveMarkOnAFileTheUserMayNotWriteSaysSo)
{
    TempFolder folder;
    const QString path = testing_support::makeDatabase(folder, QStringLiteral("TORBCOM.MDB"), kTable);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    if (!testing_support::canSwitchUser())
        GTEST_SKIP() << "only root can try it as another user";
    EXPECT_EQ(testing_support::runAs("nobody", {}, [&] { const storage::Compaction compaction(path); }),
              QStringLiteral("Écriture impossible dans la base %1 : permission refusée (Permission denied)")
                  .arg(path));
    EXPECT_EQ(testing_support::runAs("nobody", {}, [&] { const UseMark mark(path, UseMark::Kind::Shared); }),
              QString())
        << "reading it is allowed";
}

} // namespace
