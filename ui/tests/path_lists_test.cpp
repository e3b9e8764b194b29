/*
 * Tests the path-listing controls over a temporary folder tree. A folder list resolves a path's
 * letter case and lists the chain of parent folders, then the visible subfolders. A file list
 * filters by a pattern that ignores case. ui::driveNamed takes the drive from a path under Windows
 * or POSIX syntax. A data combo's list follows its DataSource. The fixture creates folders and
 * empty files, including dot-named ones, and records the folder list's change events and the file
 * list's click events in events.
 */
#include "platform/Failure.h"
#include "tests/support/fixtures/TempFolder.h"
#include "ui/DataCombo.h"
#include "ui/DataSource.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/Form.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/WordTable.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::PathSyntax;

namespace
{

class PathLists : public ::testing::Test
{
protected:
    PathLists()
    {
        // The ".cache" folder and the ".x.mdb" file are dot-named, so the listings can be seen to
        // leave them out.
        for (const char *sub : {"Bases/zeta", "Bases/Alpha", "Bases/.cache"})
            QDir().mkpath(folder.file(sub));
        for (const char *file : {"Bases/TORBSTOC.MDB", "Bases/bdtrad.mdb", "Bases/notes.txt", "Bases/.x.mdb"})
            QFile(folder.file(file)).open(QIODevice::WriteOnly);
        folders.onChange = [this] { events << "change " + folders.path(); };
        files.onClick = [this] { events << "click " + files.fileName(); };
    }
    ~PathLists() override { form.discard(); }

    testing_support::TempFolder folder;
    ui::Form form{"FListes"};
    ui::FolderList &folders = form.add<ui::FolderList>({"Dir1", {0, 0, 3000, 2000}});
    ui::FileList &files = form.add<ui::FileList>({"File1", {0, 2000, 3000, 2000}});
    QStringList events;
};

TEST_F(PathLists, TheFolderListResolvesCaseAndShowsTheChainThenTheVisibleSubFolders)
{
    // "BASES/" in the wrong case, with a trailing slash, resolves to the existing "Bases" with no
    // slash.
    folders.setPath(folder.file("BASES/"));
    const QString bases = folder.file("Bases");
    EXPECT_EQ(folders.path(), bases);
    EXPECT_EQ(folders.list(0), QStringLiteral("/"));
    // The chain of parent folders comes first. The last three entries are the folder itself, then
    // "Alpha" and "zeta"; ".cache" is missing.
    const int own = folders.listCount() - 3;
    EXPECT_EQ(QStringList({folders.list(own), folders.list(own + 1), folders.list(own + 2)}),
              QStringList({bases, bases + "/Alpha", bases + "/zeta"}));
    // Only the first setPath raised a change event.
    folders.setPath(bases); // the same folder: no change
    EXPECT_EQ(events, QStringList({"change " + bases}));

    // A missing folder and a file both throw, and the path stays unchanged.
    EXPECT_THROW(folders.setPath(folder.file("Absent")), platform::Failure);
    EXPECT_THROW(folders.setPath(folder.file("Bases/notes.txt")), platform::Failure);
    EXPECT_EQ(folders.path(), bases);
}

TEST_F(PathLists, TheFileListFiltersIgnoringCaseAndOnlyAChoiceByIndexRaisesClick)
{
    files.setPath(folder.file("bases"));
    files.setPattern("*.MDB");
    // "*.MDB" matches both spellings of the extension, while ".x.mdb" is left out. The entries are
    // sorted without regard to case, and list(2), past the end, reads as empty.
    EXPECT_EQ(QStringList({files.list(0), files.list(1), files.list(2)}),
              QStringList({"bdtrad.mdb", "TORBSTOC.MDB", ""}));
    // The name is matched without regard to case and comes back in the spelling that is listed.
    files.setFileName("torbstoc.mdb");
    EXPECT_EQ(files.fileName(), QStringLiteral("TORBSTOC.MDB"));
    // The narrower pattern leaves one entry and clears the chosen name. Neither setFileName nor
    // setPattern raised a click; setListIndex does.
    files.setPattern("TORBSTOC.MDB");
    EXPECT_EQ(files.listCount(), 1);
    EXPECT_EQ(files.fileName(), QString());
    EXPECT_TRUE(events.isEmpty());
    files.setListIndex(0);
    EXPECT_EQ(events, QStringList({"click TORBSTOC.MDB"}));
    EXPECT_THROW(files.setPath(folder.file("Absent")), platform::Failure);
    // The failed setPath leaves the path as "Bases", the case-resolved form of the "bases" given
    // first.
    EXPECT_EQ(files.path(), folder.file("Bases"));
}

TEST(DriveNames, ADriveIsALetterAndColonOnWindowsAndTheRootOnLinux)
{
    struct Case {
        PathSyntax syntax;
        QString text;
        QString drive;
    };
    // Under Windows syntax the drive letter comes back lower-cased, and a UNC path has no drive.
    // Under POSIX syntax the drive is the root, so a letter and colon give none.
    const Case cases[] = {
        {PathSyntax::windows(), "C:\\Data\\", "c:"},
        {PathSyntax::windows(), "f:", "f:"},
        {PathSyntax::windows(), "\\\\serveur\\partage", ""},
        {PathSyntax::posix(), "/home/torb/", "/"},
        {PathSyntax::posix(), "/h", "/"},
        {PathSyntax::posix(), "C:", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::driveNamed(c.text, c.syntax), c.drive) << c.text.toStdString();
}

TEST(DataCombos, TheListFollowsItsDataSourceAndTheTypedTextStays)
{
    testing_support::WordTable words;
    ui::DataSource source;
    source.setDatabase(words.database());
    // Only W_NUM 1 and 2, in descending order, so "Poire" comes before "pomme".
    source.setRecordSource("SELECT * FROM WORDS WHERE W_NUM <= 2 ORDER BY W_NUM DESC");
    source.refresh();

    ui::Form form{"FCombo"};
    auto &combo = form.add<ui::DataCombo>({"DBC", {0, 0, 3000, 315}});
    QStringList clicks;
    combo.onClick = [&] { clicks << combo.text(); };
    // Text set before binding survives setRowSource. The field name "w_text" finds the W_TEXT
    // column.
    combo.setText("saisi");
    combo.setRowSource(&source, "w_text");
    EXPECT_EQ(QStringList({combo.list(0), combo.list(1), combo.list(2)}),
              QStringList({"Poire", "pomme", ""}));
    EXPECT_EQ(combo.text(), QStringLiteral("saisi"));

    // A new query and a refresh reload the list, and reloading raises no click.
    source.setRecordSource("SELECT * FROM WORDS ORDER BY W_NUM DESC");
    source.refresh();
    EXPECT_EQ(combo.list(0), QStringLiteral("prune"));
    EXPECT_TRUE(clicks.isEmpty());
    // Index 3 in descending order of all rows is "pomme", and choosing it raises the click.
    combo.choose(3);
    EXPECT_EQ(clicks, QStringList({"pomme"}));
    // Unbinding empties the list.
    combo.setRowSource(nullptr, {});
    EXPECT_EQ(combo.listCount(), 0);
}

} // namespace
