/*
 * Exercises the start of the template window against a sample installation built by
 * TemplateInstallation: which folder table (DBPATH.MDB) is read, what happens when it is absent,
 * empty, unreadable or lacks its row of key 2, and how the window shows the stored template
 * folder. Each test first alters the installation's files or the current folder. It then calls
 * start() or reads the template row, and checks the returned window, the loaded forms and the
 * messages recorded by m_dialogs. Subclasses pass sample options to the fixture's constructor, so
 * the installation is built differently before any test body runs.
 */
#include "template-manager/tests/support/TemplateInstallation.h"

#include "platform/Failure.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tools/sample-installation/SampleDatabases.h"
#include "ui/Form.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

using modarin::FModarin;
using testing_support::TemplateInstallation;

// The exact text the dialog must show when TPATH holds no row.
const QString kEmptyTable = "La table TPATH est vide. Chemins d'accès non définis";

class TemplateStartTest : public TemplateInstallation
{
protected:
    using TemplateInstallation::TemplateInstallation;

    // A folder table whose row 2 names the folder given.
    void makeFolderTable(const QString &file, const QString &templates)
    {
        // Builds a new database at the given file from the shared schema, holding this single row
        // of key 2, so the template folder read from that file is the one passed in.
        tools::createSampleDatabase(file, testing_support::schemaFolder(),
                                    {tools::folderTableRows({{2, "MODELES", templates, {}, {}, "M", " "}})});
    }
    void changeFolderTable(const QString &sql)
    {
        // Acts on the fixture's own folder table after the installation has been built, so a test
        // can delete or blank its rows.
        storage::Database::open(m_installation.path("SOC1/DBPATH.MDB")).execute(sql);
    }
    std::optional<QString> templateRowFolder()
    {
        // Uses the same folder lookup and dialogs as the program, so the current folder set by a
        // test decides which table is read.
        const std::optional<modarin::TemplateRow> row = modarin::readTemplateRow(m_folders, m_dialogs);
        EXPECT_TRUE(row);
        // row->folder is itself optional: "no row" and "a row without folder" both come back as
        // nullopt, but only the first also fails the expectation above.
        return row ? row->folder : std::nullopt;
    }
};

TEST_F(TemplateStartTest, TheFolderTableOfTheCurrentFolderComesBeforeTheInstallationFolder)
{
    makeFolderTable(m_folders.installation + "DBPATH.MDB", "/installation/modeles/");
    // The fixture's table in the current folder names templateFolder(), so it wins over the
    // "/installation/modeles/" table written to the installation folder.
    EXPECT_EQ(templateRowFolder(), templateFolder());

    // Without one in the current folder, the installation folder's is read, whatever the current folder.
    m_folders.current = m_installation.templates();
    EXPECT_EQ(templateRowFolder(), "/installation/modeles/");
    EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(TemplateStartTest, WithoutAFolderTableTheMessageNamesTheProgramFolderAndNoWindowComes)
{
    // The templates folder holds no DBPATH.MDB, yet the message names the programs folder, not the
    // current one.
    m_folders.current = m_installation.templates();
    m_dialogs.expectMessage(ui::Answer::Ok,
                            "Fichier " + m_installation.programs() + "/DBPATH.MDB introuvable...");
    // start() returns no window, and no form is left loaded.
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(ui::loadedForms().empty());
}

TEST_F(TemplateStartTest, AnEmptyFolderTableEndsTheProgramAfterItsMessage)
{
    // Every row goes, so the table exists but gives no folder at all.
    changeFolderTable("DELETE FROM TPATH");
    m_dialogs.expectMessage(ui::Answer::Ok, kEmptyTable);
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(ui::loadedForms().empty());
}

TEST_F(TemplateStartTest, AFolderTableThatCannotBeReadIsARuntimeError)
{
    QFile file(m_installation.path("SOC1/DBPATH.MDB"));
    // Truncating and writing plain text leaves a file that is not a database. Opening it is
    // expected to throw platform::Failure rather than show a message.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("pas une base de données, mais un texte assez long pour remplir un en-tête");
    file.close();
    EXPECT_THROW(start(), platform::Failure);
}

TEST_F(TemplateStartTest, TheWindowShowsTheTemplateFolderAsStored)
{
    FModarin *window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShown());
    // The label and cheminDot both carry the folder exactly as stored, with nothing added or
    // trimmed.
    EXPECT_EQ(window->pathLabel().text(), templateFolder());
    EXPECT_EQ(window->cheminDot(), templateFolder());
    EXPECT_TRUE(window->hasSignets());
    EXPECT_TRUE(m_dialogs.shown().empty());
}

class TemplateRowOrderTest : public TemplateStartTest
{
public:
    // Row 2 is stored last, with a folder that has no final separator.
    static tools::SampleOptions rowTwoLast()
    {
        tools::SampleOptions options;
        // Rows stored in key order 5, 1, 2 check that the lookup goes by TPATH_NUM and not by
        // position.
        options.folderRows =
            QList<storage::FolderRow>{{5, "TORBPRIX", QString("/bases/"), {}, {}, "M", " "},
                                      {1, "TORBSTOC", QString("/bases/"), {}, {}, "M", " "},
                                      {2, "MODELES", QString("/srv/Modèles"), {}, {}, "M", " "}};
        return options;
    }
    // The options reach the base constructor, so the installation is built with these rows before
    // the test body runs.
    TemplateRowOrderTest() : TemplateStartTest(rowTwoLast()) {}
};

TEST_F(TemplateRowOrderTest, KeyTwoIsFoundWhereverItIsStoredAndItsFolderIsTakenUnchanged)
{
    FModarin *window = start();
    ASSERT_NE(window, nullptr);
    // "/srv/Modèles" has no final separator, and none is appended.
    EXPECT_EQ(window->cheminDot(), "/srv/Modèles");
    EXPECT_EQ(window->pathLabel().text(), "/srv/Modèles");
}

// The folder table and SIGNETS.MDB with only the fields of their tables: no row key of ours.
class BareTablesTemplateStartTest : public TemplateStartTest
{
protected:
    static tools::SampleOptions bareRowTwoLast()
    {
        tools::SampleOptions options = TemplateRowOrderTest::rowTwoLast();
        // The same rows, but the tables carry only their own fields.
        options.schemaFolder = testing_support::bareSchemaFolder();
        return options;
    }
    BareTablesTemplateStartTest() : TemplateStartTest(bareRowTwoLast()) {}
};

TEST_F(BareTablesTemplateStartTest, KeyTwoIsFoundAndTheBookmarksLoad)
{
    FModarin *window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cheminDot(), "/srv/Modèles");
    // The streamed text is printed only if a message was shown.
    EXPECT_TRUE(m_dialogs.shown().empty()) << "no \"Form load : \" message";
}

TEST_F(TemplateStartTest, WithoutARowOfKeyTwoTheWindowComesWithoutFolderOrTemplates)
{
    // The table stays and is not empty, only its row of key 2 is gone, so start() still gives a
    // window.
    changeFolderTable("DELETE FROM TPATH WHERE TPATH_NUM = 2");
    FModarin *window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShown());
    // With no folder, the path label is hidden and the template list stays empty.
    EXPECT_FALSE(window->pathLabel().visible());
    EXPECT_TRUE(window->cheminDot().isEmpty());
    EXPECT_EQ(window->templateList().listCount(), 0);
    EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(TemplateStartTest, ARowOfKeyTwoWithoutFolderIsTakenAsNoTemplateRow)
{
    // A NULL TPATH_PATH is read the same way as a missing row.
    changeFolderTable("UPDATE TPATH SET TPATH_PATH = NULL WHERE TPATH_NUM = 2");
    EXPECT_EQ(templateRowFolder(), std::nullopt);
}

class MissingSignetsTest : public TemplateStartTest
{
protected:
    static tools::SampleOptions withoutSignets()
    {
        tools::SampleOptions options;
        // The installation is built without the bookmarks database.
        options.leaveOut = QStringList{"programmes/SIGNETS.MDB"};
        return options;
    }
    MissingSignetsTest() : TemplateStartTest(withoutSignets()) {}
};

TEST_F(MissingSignetsTest, OneFormLoadMessageThenTheWindowWorks)
{
    m_dialogs.expectMessage();
    FModarin *window = start();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(m_dialogs.shown().size(), 1u);
    EXPECT_TRUE(m_dialogs.shown()[0].text.startsWith("Form load : "))
        << m_dialogs.shown()[0].text.toStdString();
    EXPECT_FALSE(window->hasSignets());

    // Without bookmarks, the 11 templates are still listed and can still be chosen, opened and
    // quit.
    EXPECT_EQ(window->templateList().listCount(), 11);
    window->templateList().setText("D12.DOT");
    EXPECT_EQ(window->infoLabel().text(), "Devis (TORBPRIX) ou Autres");
    window->openButton().click();
    EXPECT_EQ(m_office.log.first(), "1 open " + templateFolder() + "D12.DOT");
    window->quitButton().click();
    EXPECT_FALSE(window->isLoaded());
    // Opening and quitting added no further message after the "Form load : " one.
    EXPECT_EQ(m_dialogs.shown().size(), 1u);
}

} // namespace
