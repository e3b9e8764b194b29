/*
 * Checks ui::DataSource on the word table. It covers reading a record source with bound values and
 * refusing queries that cannot be written back. It covers edits that wait as pending rows until
 * the current row moves, a write is requested or a refresh comes. It covers failed writes that
 * keep the change, and findFirst over the shown order. BoundBoxTest binds two text boxes and
 * checks that they follow the current row and that typed text becomes a change only when written.
 * FrenchOrderedSource adds 9000 rows and compares the shown order and findFirst with a query
 * sorted by storage::inFrenchOrder.
 */
#include "ui/DataSource.h"

#include "platform/Failure.h"
#include "storage/FrenchOrder.h"
#include "tests/support/fixtures/SqliteCommand.h"
#include "ui/Form.h"
#include "ui/TextBox.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/WordTable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

// A data source on the word table.
class DataSourceTest : public ::testing::Test
{
protected:
    // m_table is declared before m_source, so the database exists before the source and is
    // destroyed after it.
    void SetUp() override { m_source.setDatabase(m_table.database()); }

    void exec(const char *sql) { m_table.exec(sql); }
    QVariant stored(int key, const char *field) { return m_table.stored(key, field); }
    // Reads W_TEXT of every row through the source, in the source's own order.
    QStringList texts()
    {
        QStringList shown;
        for (int row = 0; row < m_source.recordCount(); ++row)
            shown << m_source.value(row, m_source.fieldIndex(QStringLiteral("W_TEXT"))).toString();
        return shown;
    }
    void show(const char *sql, const QVariantList &values = {})
    {
        // The query only runs at refresh: the refusal test calls setRecordSource alone and expects
        // refresh to throw.
        m_source.setRecordSource(QString::fromUtf8(sql), values);
        m_source.refresh();
    }

    testing_support::WordTable m_table;
    ui::DataSource m_source;
};

TEST_F(DataSourceTest, ShowsTheRowsOfTheRecordSourceInItsOrderWithBoundValues)
{
    // The spy is set before the first refresh so the repositioning to row 0 is caught.
    QSignalSpy repositioned(&m_source, &ui::DataSource::repositioned);
    show("SELECT * FROM WORDS WHERE W_TEXT <> ? ORDER BY W_TEXT COLLATE NOCASE;", {QStringLiteral("prune")});

    // NOCASE puts "Poire" between "abricot" and "pomme", and the bound value leaves out "prune".
    EXPECT_EQ(texts(), (QStringList{"abricot", "Poire", "pomme"}));
    EXPECT_EQ(m_source.fieldNames(), (QStringList{"W_NUM", "W_TEXT", "W_NOTE"}));
    EXPECT_EQ(m_source.tableName(), QStringLiteral("WORDS"));
    // The integer key is the rows' identity, not an editable field.
    EXPECT_FALSE(m_source.flags(m_source.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m_source.flags(m_source.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(m_source.currentRow(), 0);
    ASSERT_EQ(repositioned.count(), 1);
    EXPECT_EQ(repositioned.at(0).at(0).toInt(), 0);

    // The lower-case name still finds the field, so lookup ignores case.
    const int note = m_source.fieldIndex(QStringLiteral("w_note"));
    EXPECT_FALSE(m_source.value(0, note).isNull()); // "" stays apart from Null
    EXPECT_EQ(m_source.value(0, note).toString(), QString());
    EXPECT_TRUE(m_source.value(1, note).isNull());
    // Null comes back as an invalid QVariant, while the empty text of row 0 is valid.
    EXPECT_FALSE(m_source.value(1, note).isValid());
}

TEST_F(DataSourceTest, AnEmptyRecordSourceHasNoCurrentRow)
{
    show("SELECT * FROM WORDS WHERE W_TEXT = ?", {QStringLiteral("kiwi")});
    EXPECT_EQ(m_source.recordCount(), 0);
    // With no rows, the current row is -1 rather than 0.
    EXPECT_EQ(m_source.currentRow(), -1);
}

TEST_F(DataSourceTest, RefusesARecordSourceThatCannotBeWrittenBack)
{
    // Each query fails in a different way: a DISTINCT, a computed column, and a missing table.
    for (const char *sql : {"SELECT DISTINCT W_TEXT FROM WORDS", "SELECT W_NUM, upper(W_TEXT) FROM WORDS",
                            "SELECT * FROM MISSING"}) {
        m_source.setRecordSource(QString::fromUtf8(sql));
        EXPECT_THROW(m_source.refresh(), platform::Failure) << sql;
    }
}

TEST_F(DataSourceTest, AChangeIsWrittenWhenTheCurrentRowMovesOn)
{
    show("SELECT * FROM WORDS ORDER BY W_NUM");
    const int text = m_source.fieldIndex(QStringLiteral("W_TEXT"));
    // setData only marks the row pending. The table still holds the old text until the row is
    // left.
    ASSERT_TRUE(m_source.setData(m_source.index(0, text), QStringLiteral("pomme d'api")));

    EXPECT_TRUE(m_source.isPending(0));
    EXPECT_EQ(m_source.value(0, text).toString(), QStringLiteral("pomme d'api"));
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("pomme"));

    // Leaving row 0 writes it, and the shown value stays the new text.
    m_source.setCurrentRow(1);
    EXPECT_FALSE(m_source.hasPendingRows());
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("pomme d'api"));
    EXPECT_EQ(m_source.value(0, text).toString(), QStringLiteral("pomme d'api"));
}

TEST_F(DataSourceTest, PendingRowsAreWrittenOnRequestAndBeforeARefresh)
{
    show("SELECT * FROM WORDS ORDER BY W_NUM");
    const int note = m_source.fieldIndex(QStringLiteral("W_NOTE"));
    // Row 1 is not the current row, so this change waits until an explicit write.
    m_source.setValue(1, note, QStringLiteral("à pépins"));
    m_source.writePendingRows();
    EXPECT_EQ(stored(2, "W_NOTE").toString(), QStringLiteral("à pépins"));

    m_source.setValue(2, note, QStringLiteral("sec"));
    // The new record source does not show key 3 at all, yet its pending change is written before
    // the refresh drops it.
    show("SELECT * FROM WORDS WHERE W_NUM = 4");
    EXPECT_EQ(stored(3, "W_NOTE").toString(), QStringLiteral("sec"));
}

// A refused write never holds the user in the row: the change waits in its row, written when the
// row is left again, or given up.
TEST_F(DataSourceTest, AFailedWriteSaysWhyKeepsTheChangeAndLetsTheUserGoOn)
{
    // The trigger aborts every UPDATE with a locking message, so each write attempt fails the same
    // way.
    exec("CREATE TRIGGER held BEFORE UPDATE ON WORDS BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    show("SELECT * FROM WORDS ORDER BY W_NUM");
    const int text = m_source.fieldIndex(QStringLiteral("W_TEXT"));
    QSignalSpy failed(&m_source, &ui::DataSource::writeFailed);
    m_source.setValue(0, text, QStringLiteral("pommes"));

    // The move goes through despite the failure. writeFailed carries the database message as its
    // first argument.
    m_source.setCurrentRow(2);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("locked")));
    EXPECT_EQ(m_source.currentRow(), 2);
    EXPECT_TRUE(m_source.isPending(0));
    EXPECT_EQ(m_source.value(0, text).toString(), QStringLiteral("pommes"));
    // Other rows are left without a word; the row itself, left again, tries again.
    m_source.setCurrentRow(1);
    // Returning to row 0 is not a write. Leaving it again at the next step retries and fails a
    // second time.
    m_source.setCurrentRow(0);
    EXPECT_EQ(failed.count(), 1);
    m_source.setCurrentRow(1);
    EXPECT_EQ(failed.count(), 2);
    // Explicit writes and refresh throw instead of signalling, and the failed refresh keeps the
    // four rows.
    EXPECT_THROW(m_source.writePendingRows(), platform::Failure);
    EXPECT_THROW(m_source.refresh(), platform::Failure);
    EXPECT_EQ(m_source.recordCount(), 4);

    exec("DROP TRIGGER held");
    // Once the trigger is gone, leaving row 0 writes the waiting change without another signal.
    m_source.setCurrentRow(0);
    m_source.setCurrentRow(1);
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("pommes"));
    EXPECT_EQ(failed.count(), 2);
}

TEST_F(DataSourceTest, GivingUpTheChangesOfARowShowsItAsTheTableNowHoldsIt)
{
    show("SELECT * FROM WORDS ORDER BY W_NUM");
    const int text = m_source.fieldIndex(QStringLiteral("W_TEXT"));
    m_source.setValue(0, text, QStringLiteral("pommes"));
    // The table changes behind the source. giveUpChanges then reloads the row, so the new note
    // shows and the edited text is dropped.
    exec("UPDATE WORDS SET W_NOTE = 'reinette' WHERE W_NUM = 1");
    m_source.giveUpChanges(0);
    EXPECT_FALSE(m_source.hasPendingRows());
    EXPECT_EQ(m_source.value(0, text).toString(), QStringLiteral("pomme"));
    EXPECT_EQ(m_source.value(0, m_source.fieldIndex(QStringLiteral("W_NOTE"))).toString(),
              QStringLiteral("reinette"));
    // Leaving the row afterwards writes nothing.
    m_source.setCurrentRow(1);
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("pomme"));
}

TEST_F(DataSourceTest, FindFirstLooksAmongTheShownRowsInTheirOrder)
{
    // The bound 1 excludes key 1. In NOCASE descending order the rows are prune, Poire, abricot.
    show("SELECT * FROM WORDS WHERE W_NUM > ? ORDER BY W_TEXT COLLATE NOCASE DESC", {1});
    // prune, Poire, abricot: "pomme" (key 1) matches too but is not shown.
    EXPECT_EQ(m_source.findFirst(QStringLiteral("W_TEXT LIKE ?"), {QStringLiteral("p%")}), 0);
    EXPECT_EQ(m_source.findFirst(QStringLiteral("W_NOTE IS NULL"), {}), 1);
    EXPECT_EQ(m_source.findFirst(QStringLiteral("W_TEXT = ?"), {QStringLiteral("pomme")}), -1);
    EXPECT_EQ(m_source.currentRow(), 0);
}

// A locked box that shows the text and a box where the note is typed, both bound to the source.
class BoundBoxTest : public DataSourceTest
{
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        // A locked box's text must never become a change, which is checked after writeCurrentRow.
        m_text.setLocked(true);
        // Both boxes are bound before show, so the first refresh fills them.
        m_source.bind(m_text, QStringLiteral("w_text"));
        m_source.bind(m_note, QStringLiteral("W_NOTE"));
        show("SELECT * FROM WORDS ORDER BY W_NUM");
    }

    ui::Form m_form{QStringLiteral("FWORDS")};
    // The form owns the boxes, and add returns references to them.
    ui::TextBox &m_text = m_form.add<ui::TextBox>({QStringLiteral("CTX_Text"), {0, 0, 2000, 300}});
    ui::TextBox &m_note = m_form.add<ui::TextBox>(
        ui::ControlDesign(QStringLiteral("CTX_Note"), {0, 400, 2000, 600}).severalLines());
};

TEST_F(BoundBoxTest, TheBoxesShowTheFieldsOfEachNewCurrentRow)
{
    EXPECT_EQ(m_text.text(), QStringLiteral("pomme"));
    EXPECT_EQ(m_note.text(), QStringLiteral("fruit"));
    m_source.setCurrentRow(1);
    EXPECT_EQ(m_text.text(), QStringLiteral("Poire"));
    // A Null note shows as an empty box.
    EXPECT_EQ(m_note.text(), QString());

    // Left untouched, a box leaves its Null field alone.
    m_source.setCurrentRow(2);
    EXPECT_FALSE(m_source.hasPendingRows());
    // Passing over the row leaves the stored Null as Null, not "".
    EXPECT_FALSE(stored(2, "W_NOTE").isValid());

    show("SELECT * FROM WORDS WHERE W_NUM > 9");
    EXPECT_EQ(m_text.text(), QString());
    EXPECT_EQ(m_note.text(), QString());
}

TEST_F(BoundBoxTest, TextTypedInAnUnlockedBoxIsWrittenOnRequestOrWhenTheRowIsLeft)
{
    m_note.setText(QStringLiteral("rouge\r\net sucrée"));
    m_text.setText(QStringLiteral("pêche"));
    // Typing alone marks nothing pending. The box text is taken when the row is written.
    EXPECT_FALSE(m_source.hasPendingRows());
    m_source.writeCurrentRow();
    // The carriage return and line feed are stored as typed.
    EXPECT_EQ(stored(1, "W_NOTE").toString(), QStringLiteral("rouge\r\net sucrée"));
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("pomme"));

    m_source.setCurrentRow(3);
    m_note.setText(QStringLiteral("violette"));
    // Leaving row 3 (key 4) writes "violette". Row 0 then shows the note written before.
    m_source.setCurrentRow(0);
    EXPECT_EQ(stored(4, "W_NOTE").toString(), QStringLiteral("violette"));
    EXPECT_EQ(m_note.text(), QStringLiteral("rouge\r\net sucrée"));
}

TEST_F(BoundBoxTest, AFailedWriteOfTheCurrentRowKeepsTheTypedText)
{
    exec("CREATE TRIGGER held BEFORE UPDATE ON WORDS BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    m_note.setText(QStringLiteral("mûre"));
    // writeCurrentRow throws instead of signalling, and the typed note stays in its box.
    EXPECT_THROW(m_source.writeCurrentRow(), platform::Failure);
    EXPECT_TRUE(m_source.isPending(0));
    EXPECT_EQ(m_note.text(), QStringLiteral("mûre"));

    exec("DROP TRIGGER held");
    m_source.writeCurrentRow();
    EXPECT_EQ(stored(1, "W_NOTE").toString(), QStringLiteral("mûre"));
}

TEST_F(BoundBoxTest, AfterAnotherWorkstationsChangeTheTypedTextStaysOverTheRowsCurrentContent)
{
    m_note.setText(QStringLiteral("mûre"));
    // sqlite3Command changes the file through another connection, as a second workstation would.
    testing_support::sqlite3Command(m_table.path(),
                                    QStringLiteral("UPDATE WORDS SET W_TEXT = 'reinette' WHERE W_NUM = 1;"));
    // The row no longer matches what was read, so the write is refused. The untouched box shows
    // the new content while the typed box keeps its text.
    EXPECT_THROW(m_source.writeCurrentRow(), platform::Failure);
    EXPECT_EQ(m_note.text(), QStringLiteral("mûre"));
    EXPECT_EQ(m_text.text(), QStringLiteral("reinette"));
    EXPECT_EQ(stored(1, "W_NOTE").toString(), QStringLiteral("fruit"));

    m_source.writeCurrentRow(); // the user applies it again, knowing
    EXPECT_EQ(stored(1, "W_NOTE").toString(), QStringLiteral("mûre"));
    EXPECT_EQ(stored(1, "W_TEXT").toString(), QStringLiteral("reinette"));
}

TEST_F(BoundBoxTest, WhatTheWindowPutsInABoxAsItShowsARowIsNotTheUsersChange)
{
    // The handler runs as each row is shown. What it writes into the box must not count as the
    // user's change.
    QObject::connect(&m_source, &ui::DataSource::repositioned, &m_source, [this] {
        if (m_note.text().isEmpty())
            m_note.setText(QStringLiteral("(sans note)"));
    });
    m_source.setCurrentRow(1);
    EXPECT_EQ(m_note.text(), QStringLiteral("(sans note)"));
    EXPECT_FALSE(m_source.isChanged(1, m_source.fieldIndex(QStringLiteral("W_NOTE"))));
    m_source.setCurrentRow(2);
    EXPECT_FALSE(m_source.hasPendingRows());
    EXPECT_FALSE(stored(2, "W_NOTE").isValid());
}

TEST_F(DataSourceTest, ATableWithoutAnIntegerKeyIsReadAndWrittenByRowid)
{
    // Neither table has an INTEGER PRIMARY KEY: one has no key and one has a text key. Both are
    // read and written by rowid.
    for (const char *table : {"CREATE TABLE PLAIN (P_TEXT TEXT, P_NOTE TEXT)",
                              "CREATE TABLE PLAIN (P_TEXT TEXT PRIMARY KEY, P_NOTE TEXT)"}) {
        exec("DROP TABLE IF EXISTS PLAIN");
        exec(table);
        exec("INSERT INTO PLAIN VALUES ('kiwi', 'vert'), ('cerise', NULL), ('datte', 'sèche')");
        // Leading spaces and lower-case keywords are accepted in the record source.
        show("  select * from PLAIN WHERE P_TEXT <> ? order by P_TEXT;", {QStringLiteral("datte")});
        const int note = m_source.fieldIndex(QStringLiteral("P_NOTE"));
        EXPECT_EQ(m_source.fieldNames(), (QStringList{"P_TEXT", "P_NOTE"})) << table;
        // Ordered by text and without "datte", row 0 is "cerise" with its Null note.
        EXPECT_FALSE(m_source.value(0, note).isValid()) << table;
        EXPECT_EQ(m_source.value(1, note).toString(), QStringLiteral("vert")) << table;
        EXPECT_EQ(m_source.findFirst(QStringLiteral("P_NOTE = ?"), {QStringLiteral("vert")}), 1) << table;

        m_source.setValue(0, note, QStringLiteral("rouge"));
        // The write must find "cerise" by its rowid.
        m_source.writePendingRows();
        storage::Rows written =
            m_table.database().query(QStringLiteral("SELECT P_NOTE FROM PLAIN WHERE P_TEXT = 'cerise'"));
        ASSERT_TRUE(written.next());
        EXPECT_EQ(written.value(0).toString(), QStringLiteral("rouge")) << table;
    }
}

// Only a key that is the rowid under its own name identifies the rows; any other key may hold
// what no rowid can.
TEST_F(DataSourceTest, AKeyThatIsNotTheRowidLeavesTheRowsKnownByTheirRowid)
{
    const struct {
        const char *table;
        bool keyEditable;
    } tables[] = {
        {"CREATE TABLE KEYED (K INT PRIMARY KEY, V TEXT)", true},
        {"CREATE TABLE KEYED (K INTEGER PRIMARY KEY DESC, V TEXT)", true},
        {"CREATE TABLE KEYED (K integer PRIMARY KEY, V TEXT)", false},
    };
    for (const auto &table : tables) {
        SCOPED_TRACE(table.table);
        exec("DROP TABLE IF EXISTS KEYED");
        exec(table.table);
        const bool rowidKey = !table.keyEditable;
        // Non-rowid keys receive values no rowid can hold: 1.5, 'x' and NULL. In the rowid table,
        // NULL is given a new rowid.
        exec(rowidKey
                 ? "INSERT INTO KEYED VALUES (1, 'un'), (5, 'cinq'), (3, 'trois'), (NULL, 'sans')"
                 : "INSERT INTO KEYED VALUES (1, 'un'), (1.5, 'un et demi'), ('x', 'ixe'), (NULL, 'sans')");
        show("SELECT * FROM KEYED ORDER BY V");
        const int value = m_source.fieldIndex(QStringLiteral("V"));
        QStringList shown;
        for (int row = 0; row < m_source.recordCount(); ++row)
            shown << m_source.value(row, value).toString();
        EXPECT_EQ(shown, rowidKey ? QStringList({"cinq", "sans", "trois", "un"})
                                  : QStringList({"ixe", "sans", "un", "un et demi"}));
        EXPECT_EQ(bool(m_source.flags(m_source.index(0, 0)) & Qt::ItemIsEditable), table.keyEditable);

        // In both orders row 1 is "sans", the row inserted with a NULL key, and exactly one stored
        // row must change.
        m_source.setValue(1, value, QStringLiteral("aucune"));
        m_source.writePendingRows();
        storage::Rows written =
            m_table.database().query(QStringLiteral("SELECT count(*) FROM KEYED WHERE V = 'aucune'"));
        ASSERT_TRUE(written.next());
        EXPECT_EQ(written.integer(0), 1);
    }
}

} // namespace

namespace
{

// A data source on a table of many more rows than the first screens, in French order by W_TEXT.
class FrenchOrderedSource : public DataSourceTest
{
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        // Texts "mot 0" ... in an order unlike the keys', some with an accented capital.
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
             "INSERT INTO WORDS (W_TEXT, W_NOTE) SELECT CASE WHEN i % 3 = 0 THEN 'Élan ' ELSE 'mot ' END || "
             "((i * 7919) % 9000), CASE WHEN i % 1000 = 0 THEN 'rare' END FROM n");
        // There is no ORDER BY in the query; the order comes from the third argument, W_TEXT.
        m_source.setRecordSource(QStringLiteral("SELECT * FROM WORDS"), {}, {QStringLiteral("W_TEXT")});
        m_source.refresh();
    }
    // Every text of the list in the order shown, each read as the grid reads it.
    QStringList shown() { return texts(); }
    QStringList expected()
    {
        // Ties on the text are broken by W_NUM.
        storage::Rows rows =
            m_table.database().query(QStringLiteral("SELECT W_TEXT FROM WORDS ORDER BY %1, W_NUM")
                                         .arg(storage::inFrenchOrder("W_TEXT")));
        QStringList ordered;
        while (rows.next())
            ordered << rows.value(0).toString();
        return ordered;
    }
};

TEST_F(FrenchOrderedSource, ShowsEveryRowInFrenchOrderAndARowAnotherWorkstationAddsMeanwhile)
{
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(shown().first(), QStringLiteral("abricot"));

    // The row is inserted from another connection, and only the refresh brings it in, ahead of
    // "abricot".
    testing_support::sqlite3Command(m_table.path(),
                                    QStringLiteral("INSERT INTO WORDS (W_TEXT) VALUES ('Abeille');"));
    m_source.refresh();
    EXPECT_EQ(shown().first(), QStringLiteral("Abeille"));
    EXPECT_EQ(shown(), expected());

    // A row written through the data source itself changes the file too.
    m_source.setValue(m_source.recordCount() - 1, m_source.fieldIndex(QStringLiteral("W_TEXT")),
                      QStringLiteral("aa"));
    m_source.refresh();
    EXPECT_EQ(shown().first(), QStringLiteral("aa"));
    EXPECT_EQ(shown(), expected());
}

// The search walks the current order and stops at the first row that meets the condition, near
// the top or far down.
TEST_F(FrenchOrderedSource, FindsTheFirstMatchOfTheCurrentOrderWhereverItLies)
{
    // The cases cover the 'rare' notes, texts near the top and far down, an OR whose first match
    // is row 20 rather than row 8999, and a text that is absent.
    const QStringList order = expected();
    const struct {
        const char *condition;
        QVariantList values;
    } cases[] = {
        {"W_NOTE = ?", {QStringLiteral("rare")}},
        {"W_TEXT = ?", {order.at(10)}},
        {"W_TEXT = ?", {order.at(8500)}},
        {"W_TEXT = ? OR W_TEXT = ?", {order.at(8999), order.at(20)}},
        {"W_TEXT = ?", {QStringLiteral("absent")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.condition);
        int first = -1;
        // The expected row is found by walking the reference order. The 'rare' case reads the note
        // through the source, which relies on the shown order equalling that order.
        for (int row = 0; row < order.size() && first < 0; ++row) {
            const QString text = order.at(row);
            if (c.values.contains(text) ||
                (c.values.contains(QStringLiteral("rare")) &&
                 m_source.value(row, m_source.fieldIndex(QStringLiteral("W_NOTE"))) ==
                     QStringLiteral("rare")))
                first = row;
        }
        EXPECT_EQ(m_source.findFirst(QString::fromUtf8(c.condition), c.values), first);
    }
}

} // namespace
