/*
 * Tests ui::Grid bound through a DataSource to the word table. It covers column sizes and headers,
 * hiding and renaming columns, and how the grid's 1-based active cell (column, row) and the
 * source's 0-based current row follow each other. It also covers when typed text reaches the
 * table, a leave check that holds the row against every kind of move, and when the cell editor
 * opens. The fixture sets two columns and then binds and refreshes the source. Tests reach the
 * QTableView through view() and the open editor through visibleEditor().
 */
#include "ui/Grid.h"

#include "platform/Failure.h"
#include "ui/CharacterWidth.h"
#include "ui/DataSource.h"
#include "ui/Form.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/WordTable.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A grid of two columns (the text, locked; the note) over the word table in key order.
class GridTest : public ::testing::Test
{
protected:
    // m_form is declared before m_grid, so it exists when this initializer adds the grid to it.
    GridTest() : m_grid(m_form.add<ui::Grid>({QStringLiteral("DBG_WORDS"), {0, 0, 6000, 3000}}))
    {
        m_grid.setColumns({
            {.field = QStringLiteral("W_TEXT"), .header = QStringLiteral("Mot"), .width = 20, .locked = true},
            {.field = QStringLiteral("W_NOTE"), .header = QStringLiteral("Note"), .width = 10},
        });
        m_source.setDatabase(m_table.database());
        m_source.setRecordSource(QStringLiteral("SELECT * FROM WORDS ORDER BY W_NUM"));
        m_grid.setDataSource(&m_source);
        // The refresh comes after binding, so the grid's rows come from the query.
        m_source.refresh();
    }

    // The static_cast relies on the grid's widget being a QTableView.
    QTableView &view() { return *static_cast<QTableView *>(m_grid.widget()); }
    QLineEdit *visibleEditor()
    {
        // Returns the first visible line edit under the viewport, passing over hidden editors, and
        // null when no editor is open.
        for (QLineEdit *editor : view().viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    testing_support::WordTable m_table;
    ui::Form m_form{QStringLiteral("FWORDS")};
    ui::DataSource m_source;
    ui::Grid &m_grid;
};

TEST_F(GridTest, ShowsTheBoundRowsInItsColumns)
{
    EXPECT_EQ(m_grid.maxCols(), 2);
    // Four rows are shown. View row 0 is headed 1, so the grid numbers rows from 1.
    EXPECT_EQ(m_grid.maxRows(), 4);
    EXPECT_EQ(m_grid.columnHeader(1), QStringLiteral("Mot"));
    EXPECT_EQ(view().model()->headerData(0, Qt::Vertical).toInt(), 1);
    // cellText takes (column, row): column 1 of row 2 is "Poire". A row past the end, such as 9,
    // reads as empty instead of throwing.
    EXPECT_EQ(m_grid.cellText(1, 2), QStringLiteral("Poire"));
    EXPECT_EQ(m_grid.cellText(2, 2), QString());
    EXPECT_EQ(m_grid.cellText(2, 9), QString());
    // Widths are in average characters of the grid's font, beside the same cell margins.
    EXPECT_NEAR(view().columnWidth(0) - view().columnWidth(1),
                10 * ui::averageCharacterWidth(QFontMetricsF(view().font())), 1);
    // Column 3 does not exist, and column 0 is below the first column, so both calls throw.
    EXPECT_THROW(m_grid.columnHeader(3), platform::Failure);
    EXPECT_THROW(m_grid.setActiveCell(0, 1), platform::Failure);
}

TEST_F(GridTest, HidesAndRenamesColumns)
{
    // Grid column 2 is view column 1, because the grid counts from 1 and the view from 0.
    m_grid.setColumnHidden(2, true);
    EXPECT_TRUE(view().isColumnHidden(1));
    m_grid.setColumnHidden(2, false);
    EXPECT_FALSE(view().isColumnHidden(1));
    m_grid.setColumnHeader(2, QStringLiteral("Remarque"));
    EXPECT_EQ(view().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Remarque"));
}

TEST_F(GridTest, TheActiveCellAndTheCurrentRowFollowEachOther)
{
    // Column 2, row 3 gives source row 2. Then setCurrentRow(0) gives grid row 1 and leaves the
    // column at 2.
    m_grid.setActiveCell(2, 3);
    EXPECT_EQ(m_source.currentRow(), 2);
    m_source.setCurrentRow(0);
    EXPECT_EQ(m_grid.activeRow(), 1);
    EXPECT_EQ(m_grid.activeCol(), 2);
    m_grid.setActiveCell(2, 7); // past the last row: passed over
    EXPECT_EQ(m_grid.activeRow(), 1);
}

TEST_F(GridTest, TypedTextIsWrittenWhenTheRowIsLeftButALockedColumnRefusesIt)
{
    // Column 1 is W_NOTE and column 2 is the locked W_TEXT. The cell shows "rouge" at once, but
    // the table keeps "fruit" until the row is left.
    m_grid.setActiveCell(2, 1);
    m_grid.setCellText(2, 1, QStringLiteral("rouge"));
    m_grid.setCellText(1, 1, QStringLiteral("pêche"));
    EXPECT_EQ(m_grid.cellText(2, 1), QStringLiteral("rouge"));
    EXPECT_EQ(m_table.stored(1, "W_NOTE").toString(), QStringLiteral("fruit"));

    // Moving to row 2 leaves row 1, which writes "rouge". The locked text stays "pomme" despite
    // "pêche".
    m_grid.setActiveCell(2, 2);
    EXPECT_EQ(m_table.stored(1, "W_NOTE").toString(), QStringLiteral("rouge"));
    EXPECT_EQ(m_table.stored(1, "W_TEXT").toString(), QStringLiteral("pomme"));
}

TEST_F(GridTest, ARowTheDataSourceDoesNotLeaveKeepsTheActiveCellWhateverAsksForTheMove)
{
    // The form is shown so that the key press and mouse click reach the view.
    m_form.show();
    m_grid.setActiveCell(2, 2);
    // The check returns false, so every attempt to leave grid row 2 (source row 1) is refused.
    m_source.setLeaveCheck([] { return false; });
    view().setFocus();
    const struct {
        const char *how;
        std::function<void()> move;
    } moves[] = {
        {"active cell", [&] { m_grid.setActiveCell(2, 4); }},
        {"key", [&] { QTest::keyClick(&view(), Qt::Key_Down); }},
        {"click",
         [&] {
             // Model row 3 is grid row 4, so this click aims at a row the check will refuse.
             const QRect cell = view().visualRect(view().model()->index(3, 1));
             QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cell.center());
         }},
    };
    for (const auto &move : moves) {
        move.move();
        EXPECT_EQ(m_grid.activeRow(), 2) << move.how;
        EXPECT_EQ(m_source.currentRow(), 1) << move.how;
        // The selection must also stay on view row 1, not just the active row.
        const QModelIndexList selected = view().selectionModel()->selectedIndexes();
        EXPECT_TRUE(std::all_of(selected.cbegin(), selected.cend(), [](const QModelIndex &index) {
            return index.row() == 1;
        })) << move.how;
    }
    // An empty function removes the check, and the same Down key then reaches source row 2.
    m_source.setLeaveCheck({});
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(m_source.currentRow(), 2);
}

TEST_F(GridTest, AnEditorClosedOnAnUnchangedCellLeavesANullAlone)
{
    m_grid.setActiveCell(2, 2);
    // Setting an empty text on a cell whose stored note is null marks no row as pending. Leaving
    // the row then keeps the stored value null instead of an empty string.
    m_grid.setCellText(2, 2, QString());
    EXPECT_FALSE(m_source.hasPendingRows());
    m_grid.setActiveCell(2, 3);
    EXPECT_FALSE(m_table.stored(2, "W_NOTE").isValid());
}

TEST_F(GridTest, FinishEditingHandsTheTypedTextToTheDataSource)
{
    m_form.show();
    m_grid.setActiveCell(2, 4);
    // Text typed into an open editor is not yet in the grid or pending for the source.
    view().edit(view().currentIndex());
    QLineEdit *editor = visibleEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("violette"));
    EXPECT_FALSE(m_source.hasPendingRows());

    // finishEditing puts the editor's text into the cell. writePendingRows then stores it without
    // the row being left.
    m_grid.finishEditing();
    EXPECT_EQ(m_grid.cellText(2, 4), QStringLiteral("violette"));
    m_source.writePendingRows();
    EXPECT_EQ(m_table.stored(4, "W_NOTE").toString(), QStringLiteral("violette"));
}

TEST_F(GridTest, TypingOpensTheActiveCellButReachingACellDoesNot)
{
    m_form.show();
    m_grid.setActiveCell(2, 2);
    // Reaching a cell through setActiveCell opens no editor. A typed character opens one holding
    // that character, on the same row.
    EXPECT_EQ(visibleEditor(), nullptr);
    QTest::keyClicks(&view(), QStringLiteral("W"));
    QLineEdit *editor = visibleEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("W"));
    EXPECT_EQ(m_grid.activeRow(), 2);
}

} // namespace
