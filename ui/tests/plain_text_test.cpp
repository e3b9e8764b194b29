/*
 * Checks that texts which markup could change are shown exactly as given. This covers message and
 * input boxes, each kind of control's caption or entry, tool tips, menu entries and form captions.
 * hostileTexts builds its texts around a watched named pipe. The pipe's reader count, checked at
 * the end, shows whether any rendering opened the picture's path. Each check first shows and
 * paints the widget, so any markup would be laid out. It then reads back the text, or the text
 * format, that the user sees.
 */
#include "tests/support/fixtures/WatchedFifo.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/MenuEntry.h"
#include "ui/OptionButton.h"
#include "ui/QtDialogs.h"
#include "ui/StatusBar.h"
#include "ui/TextBox.h"
#include "ui/ThreeDButton.h"
#include "ui/tests/QtPrinters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using testing_support::WatchedFifo;

// Texts as any user of the server folder may leave them in a translation, a folder row or an INI
// file: markup, a picture read from a named pipe, Qt's title mark, several lines.
QStringList hostileTexts(const WatchedFifo &fifo)
{
    // The picture's src is the pipe's path, so loading it as an image would open the pipe.
    const QString picture = QStringLiteral("<img src=\"%1\">").arg(fifo.path());
    // The third text adds "[*]", an entity, a tag, a newline and edge spaces. Window titles,
    // plain-text handling and HTML parsing would each change one of these.
    return {QStringLiteral("<b>Quitter ?</b> ") + picture, picture,
            QStringLiteral("<p>Dossier [*] &amp; <i>\"SOC1\"</i></p>\n  deuxième <br>ligne ")};
}

// Shows the widget and has it laid out and painted, as a user would see it.
void showPainted(QWidget &widget)
{
    widget.show();
    // grab renders the widget into a pixmap, which forces layout and painting.
    widget.grab();
}

QLabel *toolTipLabel()
{
    // The tool tip is found among top-level widgets by its object name, and only while it is
    // visible.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    return nullptr;
}

// The text the user reads in the tool tip that the widget shows when the pointer rests on it.
QString shownToolTip(QWidget &widget)
{
    // A tool-tip help event at point (2, 2), with its matching global position, as if the pointer
    // rested there.
    QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &rest);
    // qWaitFor processes events until the label appears or the wait times out. The marker returned
    // when no tip appears can never equal an input text.
    if (!QTest::qWaitFor([] { return toolTipLabel() != nullptr; }))
        return QStringLiteral("(no tool tip)");
    QLabel *tip = toolTipLabel();
    // The label is painted so that rich text would be laid out, and any image loaded, before it is
    // read.
    tip->grab();
    QTextDocument read;
    // Plain text is taken as it is; other text is parsed as HTML. A tip rendered as rich text
    // would then lose its tags and decode its entities, and so differ from the input.
    if (tip->textFormat() == Qt::PlainText)
        read.setPlainText(tip->text());
    else
        read.setHtml(tip->text());
    // Hiding the tip keeps a leftover label from being found by the next call.
    QToolTip::hideText();
    return read.toPlainText();
}

TEST(PlainText, MessageAndInputBoxesShowTheirTextsAndTitlesAsTheyStand)
{
    const WatchedFifo fifo;
    for (const QString &text : hostileTexts(fifo)) {
        const auto message = ui::messageBox(text, ui::MessageButtons::OkCancel, text);
        showPainted(*message);
        // "qt_msgbox_label" is the object name of QMessageBox's text label.
        const auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The title is read from the window handle, as the window system receives it, so "[*]"
        // must survive there.
        EXPECT_EQ(message->windowHandle()->title(), text);

        // The same text goes into all three arguments, so the prompt, the entry text and the title
        // are each checked against it.
        const auto input = ui::inputBox(text, text, text);
        showPainted(*input);
        const auto *prompt = input->findChild<QLabel *>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->text(), text);
        EXPECT_EQ(prompt->textFormat(), Qt::PlainText);
        EXPECT_EQ(input->findChild<QLineEdit *>()->text(), text);
        EXPECT_EQ(input->windowHandle()->title(), text);
    }
    // Zero readers means no text was taken as a picture and loaded.
    EXPECT_EQ(fifo.readers(), 0) << "a text opened the pipe";
}

// Each kind of control with the text it shows: caption, entry, header or panel.
struct Kind {
    const char *name;
    // make adds a control of the kind to the form; shown reads back the text it displays.
    std::function<ui::Control &(ui::Form &, const QString &)> make;
    std::function<QString(const ui::Control &)> shown;
};

template <class Widget> Widget *widgetOf(const ui::Control &control)
{
    // qobject_cast gives null when the widget is of another class.
    return qobject_cast<Widget *>(control.widget());
}

QString buttonText(const ui::Control &control)
{
    return widgetOf<QAbstractButton>(control)->text();
}

const ui::TwipsRect kPlace{0, 0, 3000, 1500};

// A control of that kind whose design caption is the text.
template <class Captioned>
std::function<ui::Control &(ui::Form &, const QString &)> captioned(const char *name)
{
    return [name](ui::Form &form, const QString &text) -> ui::Control & {
        return form.add<Captioned>({name, kPlace, text});
    };
}

// A label's text as the user reads it: a text that Qt would take for rich text is not.
QString asRead(const QLabel *label)
{
    // A label Qt would render as rich text yields a marker that never equals the input, so such a
    // label fails the comparison.
    return label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("(rich text)");
}

std::vector<Kind> kinds()
{
    return {
        {"label", captioned<ui::Label>("LBL"),
         [](const ui::Control &control) { return asRead(widgetOf<QLabel>(control)); }},
        {"command button", captioned<ui::CommandButton>("CMD"), buttonText},
        {"3-D button", captioned<ui::ThreeDButton>("BTN"), buttonText},
        {"check box", captioned<ui::CheckBox>("CHK"), buttonText},
        {"option button", captioned<ui::OptionButton>("OPT"), buttonText},
        {"frame", captioned<ui::Frame>("FRA"),
         [](const ui::Control &control) { return widgetOf<QGroupBox>(control)->title(); }},
        {"text box",
         [](ui::Form &form, const QString &text) -> ui::Control & {
             auto &box = form.add<ui::TextBox>({"CTX", kPlace});
             box.setText(text);
             return box;
         },
         [](const ui::Control &control) { return control.text(); }},
        {"list entry",
         [](ui::Form &form, const QString &text) -> ui::Control & {
             auto &list = form.add<ui::ListBox>({"LST", kPlace});
             list.addItem(text);
             return list;
         },
         [](const ui::Control &control) { return widgetOf<QListWidget>(control)->item(0)->text(); }},
        {"combo box entry",
         [](ui::Form &form, const QString &text) -> ui::Control & {
             auto &combo = form.add<ui::ComboBox>({"CBO", kPlace});
             combo.addItem(text);
             return combo;
         },
         [](const ui::Control &control) { return widgetOf<QComboBox>(control)->itemText(0); }},
        {"grid header",
         [](ui::Form &form, const QString &text) -> ui::Control & {
             auto &grid = form.add<ui::Grid>({"GRD", kPlace});
             // One column, bound to field F, whose header is the text.
             grid.setColumns({{QStringLiteral("F"), text}});
             return grid;
         },
         [](const ui::Control &control) {
             const auto *view = qobject_cast<QTableView *>(control.widget());
             return view->model()->headerData(0, Qt::Horizontal).toString();
         }},
        {"status line",
         [](ui::Form &form, const QString &text) -> ui::Control & {
             auto &bar = form.add<ui::StatusBar>({"SBR", {0, 0, 0, 255}});
             // The text goes into panel 1; shown then reads the status bar's first QLabel child.
             bar.setPanelText(1, text);
             return bar;
         },
         [](const ui::Control &control) { return asRead(control.widget()->findChild<QLabel *>()); }},
    };
}

TEST(PlainText, EveryKindOfControlShowsItsTextAndToolTipAsTheyStand)
{
    const WatchedFifo fifo;
    for (const QString &text : hostileTexts(fifo)) {
        // Each text and kind gets a fresh form, which is discarded at the end of the round, so
        // controls do not pile up.
        for (const Kind &kind : kinds()) {
            SCOPED_TRACE(kind.name);
            ui::Form form(QStringLiteral("FTEXTES"));
            form.setCaption(text);
            ui::Control &control = kind.make(form, text);
            control.setToolTip(text);
            // A menu entry captioned with the text, checked through its QAction.
            ui::MenuEntry &entry = form.addMenu(QStringLiteral("M_Texte"), text);
            form.show();
            // The whole window is painted so its caption, menu and control are laid out before
            // they are read.
            form.window()->grab();

            EXPECT_EQ(kind.shown(control), text);
            // The tool tip is raised on the control's own widget, where setToolTip put it.
            EXPECT_EQ(shownToolTip(*control.widget()), text);
            EXPECT_EQ(entry.action()->text(), text);
            EXPECT_EQ(form.caption(), text);
            EXPECT_EQ(form.window()->windowHandle()->title(), text);
            form.discard();
        }
    }
    EXPECT_EQ(fifo.readers(), 0) << "a text opened the pipe";
}

} // namespace
