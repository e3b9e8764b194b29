/*
 * Tests of the editor's start. BDTRAD.MDB is found through the folder table TPATH of DBPATH.MDB,
 * and the folder is asked for when the file is not there. Messages are given for a missing path,
 * an empty table, and a damaged or missing DBPATH.MDB. The language question is asked again until
 * it gets exactly 1 or 2. The fixture's installation makes its data folder current. Its scripted
 * dialogs take each expected answer in turn and keep every box shown, which the tests read back.
 */
#include "translation-editor/EditorStart.h"

#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/WatchedFifo.h"
#include "translation-editor/tests/support/EditorInstallation.h"
#include "ui/tests/support/AnsweredQtBoxes.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

using testing_support::EditorInstallation;
using testing_support::ScriptedDialogs;

// The folder question as every folder test expects it.
const QString PathPrompt = QStringLiteral("Chemin d'accès à la base de traduction :");

class EditorStartTest : public ::testing::Test
{
protected:
    void changeFolderTable(const QString &sql, const QVariantList &values = {})
    {
        // Each call opens a connection of its own, dropped at the end of the statement.
        storage::Database::open(m_installation.data() + QStringLiteral("/DBPATH.MDB")).execute(sql, values);
    }
    std::optional<peluvar::TranslationDatabase> find()
    {
        return peluvar::findTranslationDatabase(m_installation.data(), m_dialogs);
    }

    EditorInstallation m_installation{testing_support::withoutPrograms()};
    ScriptedDialogs m_dialogs;
};

TEST_F(EditorStartTest, FindsTheDatabaseInTheFolderOfTheFirstTpathRowWithoutAsking)
{
    const auto found = find();
    ASSERT_TRUE(found);
    // The folder keeps its final "/"; the caption is the title followed by the folder and
    // BDTRAD.MDB in parentheses.
    EXPECT_EQ(found->folder, m_installation.databases() + QLatin1Char('/'));
    EXPECT_EQ(found->path, m_installation.translationDatabase());
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_EQ(peluvar::captionWithDatabase(QStringLiteral("Saisie des traductions"), found->folder),
              QStringLiteral("Saisie des traductions (%1/BDTRAD.MDB)").arg(m_installation.databases()));
}

// TPATH_NUM 2 is stored before TPATH_NUM 1, yet its folder is the one found: the row stored first
// wins, not the lowest number.
TEST(EditorStartOnAPlainTable, TakesTheRowStoredFirstAsTheLauncherDoesWhateverItsKey)
{
    tools::SampleOptions options = testing_support::withoutPrograms();
    // Tables with only their defined fields, as in the form tests' bare case.
    options.schemaFolder = testing_support::bareSchemaFolder();
    EditorInstallation installation(options);
    storage::Database folders = storage::Database::open(installation.data() + QStringLiteral("/DBPATH.MDB"));
    folders.execute(QStringLiteral("DELETE FROM TPATH"));
    const QString insert =
        QStringLiteral("INSERT INTO TPATH (TPATH_NUM, TPATH_PROD, TPATH_PATH) VALUES (?, ?, ?)");
    folders.execute(insert, {2, QStringLiteral("TORBTRAD"), installation.databases() + QLatin1Char('/')});
    folders.execute(
        insert, {1, QStringLiteral("MODELES"), installation.installation().templates() + QLatin1Char('/')});
    ScriptedDialogs dialogs;

    const auto found = peluvar::findTranslationDatabase(installation.data(), dialogs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, installation.translationDatabase());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EditorStartTest, AsksForTheFolderWhenTheDatabaseIsNotThere)
{
    // Row 1 points at the templates folder, which holds no BDTRAD.MDB, so the folder question is
    // asked and answered with the databases folder.
    const QString elsewhere = m_installation.installation().templates() + QLatin1Char('/');
    changeFolderTable(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ? WHERE TPATH_NUM = 1"), {elsewhere});
    m_dialogs.expectInput(m_installation.databases() + QLatin1Char('/'), PathPrompt);

    const auto found = find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, m_installation.translationDatabase());
    ASSERT_EQ(m_dialogs.shown().size(), 1u);
    EXPECT_EQ(m_dialogs.shown()[0].title, QStringLiteral("Accés à la base"));
    // The question offers as its default the folder that TPATH held.
    EXPECT_EQ(m_dialogs.shown()[0].defaultText, elsewhere);
}

// A folder row that any user may edit: the real boxes show it as it stands and never read the
// picture it names.
TEST_F(EditorStartTest, TheFolderQuestionAndItsAnswerShowTheFolderAsPlainText)
{
    // A named pipe whose readers are counted: a box loading it as a picture would show up as a
    // reader.
    const testing_support::WatchedFifo fifo;
    // Markup and an image tag naming the pipe, stored as the folder.
    const QString folder = QStringLiteral("<b>Dossier</b> <img src=\"%1\">/").arg(fifo.path());
    changeFolderTable(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ? WHERE TPATH_NUM = 1"), {folder});
    // Real Qt boxes, each answered Ok, whose texts and offered defaults are kept.
    const testing_support::AnsweredQtBoxes boxes(ui::Answer::Ok);

    // Ok keeps the offered folder, which holds no database, so nothing is found and the missing
    // file is told.
    EXPECT_FALSE(peluvar::findTranslationDatabase(m_installation.data(), ui::dialogs()));
    EXPECT_EQ(boxes.shown(),
              QStringList({PathPrompt, folder + QStringLiteral("BDTRAD.MDB introuvable ...")}));
    EXPECT_EQ(boxes.offered(), QStringList{folder});
    EXPECT_EQ(fifo.readers(), 0) << "a box opened the pipe";
}

TEST_F(EditorStartTest, CancellingThePathQuestionFindsTheDatabaseOfTheCurrentFolder)
{
    // Every TPATH row points to a folder that does not exist.
    changeFolderTable(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ?"), {QStringLiteral("/nowhere/")});
    // The copy has a lower-case name, while the path found has the upper-case one.
    ASSERT_TRUE(QFile::copy(m_installation.translationDatabase(),
                            m_installation.data() + QStringLiteral("/bdtrad.mdb")));
    m_dialogs.expectInput(std::nullopt, PathPrompt);

    const auto found = find();
    ASSERT_TRUE(found);
    // With the question cancelled, the folder is empty and the path is taken in the current
    // folder.
    EXPECT_EQ(found->folder, QString());
    EXPECT_EQ(found->path, m_installation.data() + QStringLiteral("/BDTRAD.MDB"));
}

TEST_F(EditorStartTest, EndsWithTheMissingPathWhenTheAnswerNamesNoDatabase)
{
    changeFolderTable(QStringLiteral("UPDATE TPATH SET TPATH_PATH = ?"), {QStringLiteral("/nowhere/")});
    // The file name follows the answer directly: a folder typed without its final "/" misses it.
    m_dialogs.expectInput(m_installation.databases(), PathPrompt);
    // The message joins the answer and the file name with nothing between them.
    m_dialogs.expectMessage(ui::Answer::Ok,
                            m_installation.databases() + QStringLiteral("BDTRAD.MDB introuvable ..."));
    EXPECT_FALSE(find());

    // Cancelled, with no database in the current folder, the message names only the file.
    m_dialogs.expectInput(std::nullopt, PathPrompt);
    m_dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("BDTRAD.MDB introuvable ..."));
    EXPECT_FALSE(find());
}

TEST_F(EditorStartTest, TellsWhichPartOfTheFolderTableIsMissing)
{
    // Row 1 with a Null path: the message says the row has no path.
    changeFolderTable(QStringLiteral("UPDATE TPATH SET TPATH_PATH = NULL WHERE TPATH_NUM = 1"));
    m_dialogs.expectMessage();
    EXPECT_FALSE(find());
    EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("n'a pas de chemin")));

    // With no row at all, the message names TPATH and says it is empty.
    changeFolderTable(QStringLiteral("DELETE FROM TPATH"));
    m_dialogs.expectMessage();
    EXPECT_FALSE(find());
    EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("TPATH")));
    EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("est vide")));

    // A damaged file is told in French, with its name.
    const QString dbpath = m_installation.data() + QStringLiteral("/DBPATH.MDB");
    {
        QFile file(dbpath);
        // Resized to 4096 bytes, the file can no longer be read as a database.
        ASSERT_TRUE(file.resize(4096));
    }
    m_dialogs.expectMessage();
    EXPECT_FALSE(find());
    EXPECT_TRUE(
        m_dialogs.texts().last().startsWith(QStringLiteral("La base '%1' est endommagée").arg(dbpath)))
        << m_dialogs.texts().last().toStdString();

    // With DBPATH.MDB gone, the message is its full path followed by " introuvable ...".
    QFile::remove(dbpath);
    m_dialogs.expectMessage(ui::Answer::Ok, dbpath + QStringLiteral(" introuvable ..."));
    EXPECT_FALSE(find());
}

TEST(LanguageQuestionTest, AsksAgainUntilTheAnswerIsExactlyOneOrTwo)
{
    ScriptedDialogs dialogs;
    const QString prompt = QStringLiteral("Choix de la langue (1 ou 2)");
    // Refused in turn: cancel, an empty answer, a trailing blank, a leading blank, 3, and a
    // leading zero.
    for (const std::optional<QString> &refused :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("1 "),
          std::optional<QString>(" 2"), std::optional<QString>("3"), std::optional<QString>("01")})
        dialogs.expectInput(refused, prompt);
    dialogs.expectInput(QStringLiteral("2"), prompt);

    EXPECT_EQ(peluvar::askLanguage(dialogs), 2);
    // Six refusals plus the accepted answer make seven questions.
    EXPECT_EQ(dialogs.shown().size(), 7u);
    // The question offers no default text.
    EXPECT_EQ(dialogs.shown()[0].defaultText, QString());

    // A new call asks again.
    dialogs.expectInput(QStringLiteral("1"), prompt);
    EXPECT_EQ(peluvar::askLanguage(dialogs), 1);
}

} // namespace
