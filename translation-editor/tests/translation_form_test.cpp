/*
 * Tests of the editor's window through its grid, its buttons and scripted dialogs. They cover the
 * chosen language's column and the selection, search, sort and restore buttons. They cover when an
 * edit is written, and what happens when a write is refused, held by another workstation's lock,
 * or aimed at a row another workstation changed or deleted. Each test runs on the schema tables
 * and on bare ones. The fixture's members are built in declaration order, so the sample rows and
 * the current data folder exist before the form. The open helper answers the language question
 * before showing the form.
 */
#include "translation-editor/TranslationForm.h"

#include "storage/tests/support/InUse.h"
#include "tests/support/fixtures/HeldCompaction.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "tests/support/fixtures/SqliteCommand.h"
#include "tests/support/fixtures/WriteLock.h"
#include "translation-editor/tests/support/EditorInstallation.h"
#include "ui/Grid.h"
#include "ui/TextBox.h"
#include "ui/ThreeDButton.h"
#include "ui/tests/support/ScriptedDialogs.h"
#include "ui/tests/QtPrinters.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using testing_support::EditorInstallation;
using testing_support::ScriptedDialogs;
using testing_support::WriteLock;

const QString LanguagePrompt = QStringLiteral("Choix de la langue (1 ou 2)");
const QString SelectionPrompt = QStringLiteral("Argument de sélection : ");
const QString SearchPrompt = QStringLiteral("Argument de recherche : ");
// Grid columns count from 1: the French text, then language 1 (column 2), then language 2 (column
// 3).
constexpr int FrenchColumn = 1;

// Run on the tables of schema/ and on tables with only their defined fields (no row key).
class TranslationFormTest : public ::testing::TestWithParam<bool>
{
protected:
    void open(int language)
    {
        // The answer must be scripted before show, which asks the language while loading.
        m_dialogs.expectInput(QString::number(language), LanguagePrompt);
        m_form.show();
        ASSERT_TRUE(m_form.isLoaded());
    }
    ui::Grid &grid() { return m_form.grid(); }
    QStringList frenchTexts()
    {
        QStringList texts;
        // Grid rows count from 1 up to maxRows.
        for (int row = 1; row <= grid().maxRows(); ++row)
            texts << grid().cellText(FrenchColumn, row);
        return texts;
    }
    QString activeFrenchText() { return grid().cellText(FrenchColumn, grid().activeRow()); }
    void clickListButton(int index)
    {
        // The list buttons by index: 0 selects, 1 searches, 2 sorts by the French text, 3 restores
        // the initial list.
        m_form.get<ui::ThreeDButton>(QStringLiteral("Cmd_Op_ListeTrad"), index).click();
    }
    void select(const std::optional<QString> &answer)
    {
        m_dialogs.expectInput(answer, SelectionPrompt);
        clickListButton(0);
    }
    void search(const QString &answer)
    {
        m_dialogs.expectInput(answer, SearchPrompt);
        clickListButton(1);
    }
    void quit() { m_form.get<ui::ThreeDButton>(QStringLiteral("Cmd_Quitter")).click(); }
    // Types a language 1 text into the first row and leaves it while the database refuses writes:
    // the user is told, and goes on to the second row.
    void typeHelpAndLeaveTheRowUnwritten()
    {
        // Row 1 of the initial list is "l'aide"; its language 1 cell gets "Help".
        grid().setCellText(2, 1, QStringLiteral("Help"));
        // The message is expected before the row is left, because leaving is what tries the write.
        m_dialogs.expectMessage();
        grid().setActiveCell(2, 2);
        ASSERT_FALSE(m_dialogs.shown().empty());
        EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("database is locked")));
        EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("Le texte saisi est conservé")));
        EXPECT_EQ(grid().cellText(2, 1), QStringLiteral("Help"));
        // Despite the refusal, the user has reached row 2.
        EXPECT_EQ(grid().activeRow(), 2);
    }
    QTableView *view() { return static_cast<QTableView *>(grid().widget()); }
    void sqlite3Command(const QString &sql)
    {
        QCoreApplication::processEvents(); // idle: the editor holds no read of the file
        testing_support::sqlite3Command(m_installation.translationDatabase(), sql);
    }
    QString comment() { return m_form.get<ui::TextBox>(QStringLiteral("CTX_Commentaire")).text(); }

    static tools::SampleOptions options(bool bareTables)
    {
        tools::SampleOptions options = testing_support::withoutPrograms();
        if (bareTables)
            options.schemaFolder = testing_support::bareSchemaFolder();
        return options;
    }

    // Declared first: the installation, and its current folder, must exist when the form member is
    // built.
    EditorInstallation m_installation{options(GetParam())};
    ScriptedDialogs m_dialogs;
    peluvar::TranslationForm m_form;
};

TEST_P(TranslationFormTest, ShowsOnlyTheChosenLanguageBesideTheFrenchTextInTheInitialOrder)
{
    open(2);
    EXPECT_EQ(m_form.caption(),
              QStringLiteral("Saisie des traductions (%1/BDTRAD.MDB)").arg(m_installation.databases()));
    // Three columns whatever the language; the language not chosen is hidden and the French one is
    // locked.
    ASSERT_EQ(grid().maxCols(), 3);
    EXPECT_EQ(grid().columnHeader(1), QStringLiteral("Langue française"));
    EXPECT_FALSE(grid().columnHidden(1));
    EXPECT_TRUE(grid().columnLocked(1));
    EXPECT_TRUE(grid().columnHidden(2));
    EXPECT_EQ(grid().columnHeader(3), QStringLiteral("Langue 2"));
    EXPECT_FALSE(grid().columnHidden(3));

    // Ordered by the language 1 column whatever the language chosen.
    EXPECT_EQ(frenchTexts(), EditorInstallation::initialOrder());
    // The cursor starts on the first row in the chosen language's column.
    EXPECT_EQ(grid().activeCol(), 3);
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(grid().cellText(3, 1), QStringLiteral("Pomoc"));
    EXPECT_EQ(comment(), QStringLiteral("Note sur l'aide"));
    // Row 6 of the initial list is "Devis"; the comment follows the active row.
    grid().setActiveCell(3, 6);
    EXPECT_EQ(comment(), QStringLiteral("Note sur Devis"));

    // The folder table stays open while the program runs.
    EXPECT_TRUE(testing_support::isInUse(m_installation.data() + QStringLiteral("/DBPATH.MDB")));
}

TEST_P(TranslationFormTest, SelectsTheRowsThatBeginWithTheAnswerWithoutItsOuterBlanks)
{
    open(1);
    const QStringList all = EditorInstallation::initialOrder();
    // Answers are trimmed and matched as a prefix of the French text, ignoring case and accented
    // capitals. A quote is taken as plain text and matches no row. An empty answer and a cancel
    // both bring back the whole list.
    const struct {
        std::optional<QString> answer;
        QStringList rows;
    } cases[] = {
        {QStringLiteral("  fer "), {"Fermer la fenêtre", "Fermez d'abord tous les modules"}},
        {QStringLiteral("L'AIDE"), {"l'aide"}},
        {QStringLiteral("Fermez d'"), {"Fermez d'abord tous les modules"}},
        {QStringLiteral("FERMER LA FENÊTRE"), {"Fermer la fenêtre"}},
        {QStringLiteral("' OR 1=1 --"), {}},
        {QStringLiteral("zzz"), {}},
        {QString(), all},
        {std::nullopt, all},
    };
    for (const auto &selection : cases) {
        select(selection.answer);
        EXPECT_EQ(frenchTexts(), selection.rows) << selection.answer.value_or("Cancel").toStdString();
    }
    EXPECT_TRUE(m_form.isLoaded());
    // Every scripted answer was used.
    EXPECT_TRUE(m_dialogs.expectationsMet());
}

TEST_P(TranslationFormTest, AnEmptySelectionShowsNoRowAndNoComment)
{
    open(1);
    select(QStringLiteral("zzz"));
    // With no row, the comment is empty and a search leaves the active row at 0.
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(comment(), QString());
    search(QStringLiteral("a"));
    EXPECT_EQ(grid().activeRow(), 0);
}

TEST_P(TranslationFormTest, SearchMovesToTheFirstRowOfTheCurrentOrderThatContainsTheAnswer)
{
    open(1);
    // The search matches text anywhere, ignoring case, in the current order: "ER" first hits
    // "Fermer la fenêtre", row 2, since "l'aide" has no "er". The cursor goes to the language 1
    // column.
    search(QStringLiteral("ER"));
    EXPECT_EQ(activeFrenchText(), QStringLiteral("Fermer la fenêtre"));
    EXPECT_EQ(grid().activeCol(), 2);
    search(QStringLiteral("d'abord"));
    EXPECT_EQ(activeFrenchText(), QStringLiteral("Fermez d'abord tous les modules"));
    // No match leaves the cursor where it was.
    search(QStringLiteral("absent"));
    EXPECT_EQ(activeFrenchText(), QStringLiteral("Fermez d'abord tous les modules"));

    // In the French order, "Achats" has no "i", so "Devis" is the first row that does.
    clickListButton(2);
    search(QStringLiteral("i"));
    EXPECT_EQ(activeFrenchText(), QStringLiteral("Devis"));
}

TEST_P(TranslationFormTest, SearchInASelectionLooksOnlyAmongTheSelectedRows)
{
    open(1);
    // The selection holds only the two "Fer…" rows; "Quit" is found in neither, so the cursor
    // stays on row 1.
    select(QStringLiteral("Fer"));
    search(QStringLiteral("Quit"));
    EXPECT_EQ(grid().activeRow(), 1);
    // "MODULES" matches the second selected row, ignoring case.
    search(QStringLiteral("MODULES"));
    EXPECT_EQ(grid().activeRow(), 2);
}

TEST_P(TranslationFormTest, SortOrdersByTheFrenchTextAndRestoreBringsBackTheInitialList)
{
    open(2);
    // Sorting keeps the selection's rows in French order, with the cursor in the language 2
    // column. Restoring brings back every row in the initial order, with language 2 still shown.
    select(QStringLiteral("F"));
    clickListButton(2);
    EXPECT_EQ(frenchTexts(), EditorInstallation::frenchOrder());
    EXPECT_EQ(grid().activeCol(), 3);
    clickListButton(3);
    EXPECT_EQ(frenchTexts(), EditorInstallation::initialOrder());
    EXPECT_FALSE(grid().columnHidden(3));
    EXPECT_TRUE(grid().columnHidden(2));
}

// Accented capitals sort among their letters in both orders; accents, then case, break ties.
TEST_P(TranslationFormTest, BothOrdersSortFrenchTextIgnoringAccentsAndCaseFirst)
{
    // French text and language 1, inserted in no particular order.
    const char *const rows[][2] = {
        {"Zone", "Zone"},
        {"côte", "côte"},
        {"étiquette", "étiquette"},
        {"coté", nullptr},
        {"Bons", "Bons"},
        {"Échéance", "Échéance"},
        {"Cote", ""},
        {"Fermer", "Fermer"},
        {"Côte", "côte"},
        {"achats", "achats"},
        {"cote", nullptr},
        {"Devis client", "Devis client"},
        {"Aide devis", "Aide devis"},
    };
    // Rows that differ only by accents and case, replacing the sample.
    m_installation.execute(QStringLiteral("DELETE FROM TTRAD"));
    for (const auto &row : rows)
        m_installation.execute(
            QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1) VALUES (?, ?)"),
            {QString::fromUtf8(row[0]), row[1] ? QVariant(QString::fromUtf8(row[1])) : QVariant()});
    open(1);
    const struct {
        int button;
        QStringList order;
    } orders[] = {
        // Language 1 first (Null, then "", then the texts), then the French text.
        {3,
         {"cote", "coté", "Cote", "achats", "Aide devis", "Bons", "côte", "Côte", "Devis client", "Échéance",
          "étiquette", "Fermer", "Zone"}},
        {2,
         {"achats", "Aide devis", "Bons", "cote", "Cote", "coté", "côte", "Côte", "Devis client", "Échéance",
          "étiquette", "Fermer", "Zone"}},
    };
    // Restore orders by language 1 first: the Null rows "cote" and "coté", then "Cote" with "",
    // then the texts. Sort orders by the French text alone. In both, accents and then case break
    // ties.
    for (const auto &order : orders) {
        clickListButton(order.button);
        EXPECT_EQ(frenchTexts(), order.order) << order.button;
    }
    // The order is the queries' own: the file declares nothing that the sqlite3 command lacks.
    EXPECT_EQ(testing_support::sqlite3Command(m_installation.translationDatabase(),
                                              QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
}

TEST_P(TranslationFormTest, StartsOnceAnotherProgramsCompactionOfItsDatabaseIsOver)
{
    // Another program's compaction of the database is held while the form opens; the open waits
    // for it instead of failing.
    const testing_support::HeldCompaction compaction(m_installation.translationDatabase(), 300);
    open(1);
    EXPECT_EQ(frenchTexts(), EditorInstallation::initialOrder());
    // No message was shown during the wait.
    EXPECT_TRUE(m_dialogs.expectationsMet());
}

TEST_P(TranslationFormTest, AnEditIsWrittenWhenTheRowIsLeftAndTheFrenchTextIsLocked)
{
    open(1);
    grid().setCellText(2, 1, QStringLiteral("Help"));
    // The French column is locked: its typed text is not kept.
    grid().setCellText(FrenchColumn, 1, QStringLiteral("l'aide en ligne"));
    // Nothing is written while the row stays current.
    EXPECT_FALSE(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).isValid());

    // Leaving row 1 writes its edit.
    grid().setActiveCell(2, 2);
    EXPECT_EQ(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).toString(),
              QStringLiteral("Help"));
    EXPECT_EQ(grid().cellText(FrenchColumn, 1), QStringLiteral("l'aide"));
}

TEST_P(TranslationFormTest, TextBeingTypedAtTheQuitButtonIsWritten)
{
    open(2);
    // The view's model counts from 0: model row 5 is "Devis", and model column 2 is the language 2
    // column (grid column 3).
    auto *view = static_cast<QTableView *>(grid().widget());
    const QModelIndex devis = view->model()->index(5, 2);
    ASSERT_EQ(view->model()->data(view->model()->index(5, 0)).toString(), QStringLiteral("Devis"));
    view->setCurrentIndex(devis);
    view->edit(devis);
    QLineEdit *editor = nullptr;
    // The visible line edit is the one the view opened for the cell.
    for (QLineEdit *candidate : view->viewport()->findChildren<QLineEdit *>())
        if (candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Oferty"));

    // The quit hands the text still in the cell editor to the data source and writes it before
    // unloading.
    quit();
    EXPECT_FALSE(m_form.isLoaded());
    EXPECT_EQ(m_installation.stored(QStringLiteral("Devis"), QStringLiteral("T_TRAD2")).toString(),
              QStringLiteral("Oferty"));
}

TEST_P(TranslationFormTest, AWriteThatFailsSaysSoAndKeepsTheTypedText)
{
    open(1);
    // A trigger that fails every update with a lock's message.
    m_installation.execute(QStringLiteral("CREATE TRIGGER held BEFORE UPDATE ON TTRAD "
                                          "BEGIN SELECT RAISE(ABORT, 'database is locked'); END"));
    typeHelpAndLeaveTheRowUnwritten();

    // A list change first writes the edit: refused, the list stays.
    m_dialogs.expectInput(QStringLiteral("Fer"), SelectionPrompt);
    m_dialogs.expectMessage();
    clickListButton(0);
    EXPECT_EQ(frenchTexts(), EditorInstallation::initialOrder());

    // At the quit with an edit unwritten, the user gets a Yes/No question; No keeps the form
    // loaded.
    m_dialogs.expectMessage(ui::Answer::No);
    quit();
    EXPECT_TRUE(m_form.isLoaded());
    EXPECT_EQ(m_dialogs.shown().back().buttons, ui::MessageButtons::YesNo);

    // With the trigger gone, the quit writes the kept edit and the form unloads.
    m_installation.execute(QStringLiteral("DROP TRIGGER held"));
    quit();
    EXPECT_FALSE(m_form.isLoaded());
    EXPECT_EQ(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).toString(),
              QStringLiteral("Help"));
}

TEST_P(TranslationFormTest, AnEditDoesNotReplaceWhatAnotherWorkstationWroteSinceTheRowWasRead)
{
    open(1);
    const int achats = 4; // "Achats", read as "Purchasing"
    const struct {
        const char *who;
        std::function<void()> write;
    } others[] = {
        {"another workstation",
         [&] {
             m_installation.execute(
                 QStringLiteral("UPDATE TTRAD SET T_TRAD1 = 'Buying' WHERE T_VALEUR = 'Achats'"));
         }},
        {"the sqlite3 command",
         [&] {
             QCoreApplication::processEvents(); // idle: the editor holds no read of the file
             testing_support::sqlite3Command(
                 m_installation.translationDatabase(),
                 QStringLiteral("UPDATE TTRAD SET T_TRAD1 = 'Buying' WHERE T_VALEUR = 'Achats';"));
         }},
    };
    for (const auto &other : others) {
        SCOPED_TRACE(other.who);
        // Each pass starts from "Purchasing", read into the list by a restore.
        m_installation.execute(
            QStringLiteral("UPDATE TTRAD SET T_TRAD1 = 'Purchasing' WHERE T_VALEUR = 'Achats'"));
        clickListButton(3); // the list read again: "Purchasing"
        grid().setActiveCell(2, achats);
        // The other write comes after the row was read and before the edit is typed.
        other.write();
        grid().setCellText(2, achats, QStringLiteral("Procurement"));
        m_dialogs.expectMessage();
        // Leaving the row finds the stored value differs from the one read. The write is refused,
        // the message quotes the other's value, and the row stays current with the typed text.
        grid().setActiveCell(2, 1);
        ASSERT_FALSE(m_dialogs.shown().empty());
        EXPECT_TRUE(
            m_dialogs.texts().last().contains(QStringLiteral("un autre poste l'a changée ou supprimée")));
        EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("T_TRAD1 : « Buying »")));
        EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("Le texte saisi est conservé")));
        EXPECT_EQ(m_installation.stored(QStringLiteral("Achats"), QStringLiteral("T_TRAD1")).toString(),
                  QStringLiteral("Buying"));
        EXPECT_EQ(grid().activeRow(), achats);
        EXPECT_EQ(grid().cellText(2, achats), QStringLiteral("Procurement"));

        // Left again, knowingly: written.
        grid().setActiveCell(2, 1);
        EXPECT_EQ(m_installation.stored(QStringLiteral("Achats"), QStringLiteral("T_TRAD1")).toString(),
                  QStringLiteral("Procurement"));
    }
    EXPECT_EQ(testing_support::sqlite3Command(m_installation.translationDatabase(),
                                              QStringLiteral("PRAGMA integrity_check;")),
              QStringLiteral("ok"));
}

TEST_P(TranslationFormTest, AnEditHeldBackByAnotherWorkstationsLockIsKeptAndWrittenOnceTheLockIsGone)
{
    open(1);
    // The wait for the lock is cut short; what follows the wait is what counts here.
    m_form.texts().database()->execute(QStringLiteral("PRAGMA busy_timeout = 50"));
    {
        // Another connection holds the write lock for this block; the form's write waits at most
        // the 50 milliseconds set above, then is refused.
        const WriteLock otherWorkstation(m_installation.translationDatabase());
        typeHelpAndLeaveTheRowUnwritten();
        EXPECT_FALSE(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).isValid());
    }
    // Its row left again.
    grid().setActiveCell(2, 1);
    grid().setActiveCell(2, 3);
    EXPECT_EQ(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).toString(),
              QStringLiteral("Help"));
    EXPECT_TRUE(m_dialogs.expectationsMet());
}

TEST_P(TranslationFormTest, ARefusedEditNeverHoldsTheUserAndEscapeInItsRowGivesItUp)
{
    open(1);
    const size_t asked = m_dialogs.shown().size(); // the language
    const auto told = [&] { return m_dialogs.shown().size() - asked; };
    // A trigger that fails every update as a read-only database would.
    m_installation.execute(
        QStringLiteral("CREATE TRIGGER held BEFORE UPDATE ON TTRAD "
                       "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    grid().setCellText(2, 1, QStringLiteral("Help"));
    m_dialogs.expectMessage();
    grid().setActiveCell(2, 2);
    // One message for the refusal, and row 2 is still reached.
    ASSERT_EQ(told(), 1u);
    EXPECT_EQ(grid().activeRow(), 2);
    // Other rows come and go without a word.
    QTest::keyClick(view(), Qt::Key_Down);
    EXPECT_EQ(grid().activeRow(), 3);
    EXPECT_EQ(told(), 1u);
    // Left again, its row tries again.
    grid().setActiveCell(2, 1);
    EXPECT_EQ(grid().cellText(2, 1), QStringLiteral("Help"));
    m_dialogs.expectMessage();
    // Leaving by the Down key tries the write again: a second message, and the cursor still
    // reaches row 2.
    QTest::keyClick(view(), Qt::Key_Down);
    EXPECT_EQ(told(), 2u);
    EXPECT_EQ(grid().activeRow(), 2);
    // Escape in its row gives the edit up and shows what is stored.
    grid().setActiveCell(2, 1);
    QTest::keyClick(view(), Qt::Key_Escape);
    // Escape gives the edit up: the cell shows the stored Null of language 1 as empty.
    EXPECT_EQ(grid().cellText(2, 1), QString());
    // Leaving the row and changing the list then try no write: still two messages.
    grid().setActiveCell(2, 2);
    clickListButton(2);
    EXPECT_EQ(told(), 2u);
    EXPECT_FALSE(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).isValid());
}

// Every way out of a row that another workstation deleted tells it once, with the text typed into
// it (Escape gives the text up without a word), and the row leaves the list.
TEST_P(TranslationFormTest, ARowAnotherWorkstationDeletedIsToldOnceAndLeavesTheList)
{
    open(1);
    // Row 6 of the initial list is "Devis".
    const int devis = 6;
    const struct {
        const char *way;
        std::function<void()> leave;
        bool told;
    } ways[] = {
        {"a click on another row", [&] { grid().setActiveCell(2, 1); }, true},
        {"the up arrow", [&] { QTest::keyClick(view(), Qt::Key_Up); }, true},
        {"Restauration", [&] { clickListButton(3); }, true},
        {"Escape", [&] { QTest::keyClick(view(), Qt::Key_Escape); }, false},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        // Each pass puts "Devis" back if an earlier pass removed it, then restores the list so it
        // shows.
        m_installation.execute(
            QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1) SELECT 'Devis', 'Quotes' "
                           "WHERE NOT EXISTS (SELECT 1 FROM TTRAD WHERE T_VALEUR = 'Devis')"));
        clickListButton(3);
        grid().setActiveCell(2, devis);
        ASSERT_EQ(activeFrenchText(), QStringLiteral("Devis"));
        grid().setCellText(2, devis, QStringLiteral("Offers"));
        // The sqlite3 command deletes the row while its edit is pending.
        sqlite3Command(QStringLiteral("DELETE FROM TTRAD WHERE T_VALEUR = 'Devis';"));
        const size_t before = m_dialogs.shown().size();
        if (way.told)
            m_dialogs.expectMessage();
        way.leave();
        // Exactly one message for every way out but Escape.
        ASSERT_EQ(m_dialogs.shown().size(), before + (way.told ? 1 : 0));
        if (way.told) {
            EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("un autre poste l'a supprimée")));
            EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("T_TRAD1 : « Offers »")));
        }
        EXPECT_FALSE(frenchTexts().contains(QStringLiteral("Devis")));
        // Five of the six rows are left.
        EXPECT_EQ(grid().maxRows(), 5);
        // The user goes on: other rows, another list, without a word.
        grid().setActiveCell(2, 2);
        grid().setActiveCell(2, 3);
        clickListButton(2);
        // The rows and list visited after the removal bring no further message.
        EXPECT_EQ(m_dialogs.shown().size(), before + (way.told ? 1 : 0));
    }
    EXPECT_TRUE(m_dialogs.expectationsMet());
}

// What the search finds is what the grid shows: rows another program changed are read again.
TEST_P(TranslationFormTest, SearchLandsOnTheRowAsItNowStands)
{
    open(1);
    ASSERT_TRUE(frenchTexts().contains(QStringLiteral("Achats")));
    // Another program changes the French text after the list was read.
    sqlite3Command(QStringLiteral("UPDATE TTRAD SET T_VALEUR = 'Achats groupés' WHERE T_VALEUR = 'Achats';"));
    search(QStringLiteral("groupés"));
    // The search reads the changed rows again, so the grid shows the new text and not the old.
    EXPECT_EQ(activeFrenchText(), QStringLiteral("Achats groupés"));
    EXPECT_FALSE(frenchTexts().contains(QStringLiteral("Achats")));
}

// Another program filled the table again, in another order: every row has a new rowid.
void renumberRows(const EditorInstallation &installation)
{
    // Copied out, emptied and copied back in descending French order: same contents, new rowids.
    installation.execute(QStringLiteral("CREATE TABLE KEPT AS SELECT * FROM TTRAD"));
    installation.execute(QStringLiteral("DELETE FROM TTRAD"));
    installation.execute(QStringLiteral("INSERT INTO TTRAD SELECT * FROM KEPT ORDER BY T_VALEUR DESC"));
    installation.execute(QStringLiteral("DROP TABLE KEPT"));
}

using RowsWithoutKeyTest = TranslationFormTest;

TEST_P(RowsWithoutKeyTest, AnEditFindsItsRowUnderANewRowidAndNeverWritesAnother)
{
    open(1);
    // The rowids change under the open list.
    renumberRows(m_installation);
    grid().setCellText(2, 1, QStringLiteral("Help"));
    // The edit of "l'aide" reaches its own row under its new rowid.
    grid().setActiveCell(2, 2);
    EXPECT_EQ(m_installation.stored(QStringLiteral("l'aide"), QStringLiteral("T_TRAD1")).toString(),
              QStringLiteral("Help"));
    // No other row took the text.
    for (const char *other : {"Fermer la fenêtre", "Devis", "Quitter"})
        EXPECT_NE(m_installation.stored(QString::fromUtf8(other), QStringLiteral("T_TRAD1")).toString(),
                  QStringLiteral("Help"))
            << other;

    // A row that another workstation changed meanwhile is not taken for this one.
    m_installation.execute(
        QStringLiteral("UPDATE TTRAD SET T_COMMENTAIRE = 'changée' WHERE T_VALEUR = 'Quitter'"));
    // Renumbered again after the change, so neither the rowid nor the contents read match any
    // stored row.
    renumberRows(m_installation);
    // Row 5 of the initial list is "Quitter".
    grid().setActiveCell(2, 5);
    grid().setCellText(2, 5, QStringLiteral("Exit"));
    m_dialogs.expectMessage();
    // Leaving the row tries the write; refused, the typed text stays in the grid.
    grid().setActiveCell(2, 1);
    ASSERT_FALSE(m_dialogs.shown().empty());
    EXPECT_TRUE(m_dialogs.texts().last().contains(QStringLiteral("Le texte saisi est conservé")));
    EXPECT_EQ(grid().cellText(2, 5), QStringLiteral("Exit"));
    EXPECT_EQ(m_installation.stored(QStringLiteral("Quitter"), QStringLiteral("T_TRAD1")).toString(),
              QStringLiteral("Quit"));
    // No row holds "Exit"; if one did, the failure would name its French text.
    storage::QueryCursor exits =
        storage::Database::open(m_installation.translationDatabase())
            .openQuery(QStringLiteral("SELECT T_VALEUR FROM TTRAD WHERE T_TRAD1 = 'Exit'"));
    EXPECT_TRUE(exits.atEnd()) << exits.value(0).toString().toStdString();
}

// Every TranslationFormTest runs on the schema tables and on the bare ones.
INSTANTIATE_TEST_SUITE_P(Tables, TranslationFormTest, ::testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });
// The rowid tests run only on the bare tables, which have no row key.
INSTANTIATE_TEST_SUITE_P(Tables, RowsWithoutKeyTest, ::testing::Values(true),
                         [](const auto &) { return "Bare"; });

} // namespace
