/*
 * Tests the dialog layer two ways. A ScriptedDialogs instance installs itself as ui::dialogs() and
 * answers message and input boxes from a queue of expectations. It records every box shown (its
 * text, title, buttons and default text) and every mouse pointer set. It reports non-fatal
 * failures for boxes it did not expect and for expectations left unused. Nested instances stack,
 * and each one puts back the dialogs that were current before it. The real Qt boxes are checked
 * for French button texts under runProgram and for a width no smaller than their title bar.
 */
#include "ui/Dialogs.h"
#include "ui/Program.h"
#include "ui/QtDialogs.h"
#include "ui/TitleWidth.h"
#include "ui/tests/support/ScriptedDialogs.h"
#include "ui/tests/QtPrinters.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

using testing_support::ScriptedDialogs;
using ui::Answer;
using ui::MessageButtons;

TEST(ScriptedDialogs, AnswersFromItsQueueAndRecordsWhatWasShown)
{
    // The application name is set so that a message box given no title can be seen to take it, as
    // shown()[0].title checks.
    QCoreApplication::setApplicationName(QStringLiteral("torbprod"));
    ScriptedDialogs scripted;
    // Expectations are used in order, and this one gives both the answer and the text the box must
    // show. The last, bare expectMessage accepts any message box and gives Ok to the Ok-only box
    // shown fourth.
    scripted.expectMessage(Answer::Yes, QStringLiteral("Confirmez la sortie de TORBPROD"));
    scripted.expectInput(QStringLiteral("2"));
    // A nullopt answer scripts a cancelled input box, so the third call returns nullopt even
    // though it offers "x" as its default text.
    scripted.expectInput(std::nullopt);
    scripted.expectMessage();

    EXPECT_EQ(ui::dialogs().message(QStringLiteral("Confirmez la sortie de TORBPROD"), MessageButtons::YesNo),
              Answer::Yes);
    EXPECT_EQ(ui::dialogs().input(QStringLiteral("Choix de la langue (1 ou 2)")), QStringLiteral("2"));
    EXPECT_EQ(ui::dialogs().input(QStringLiteral("Argument de recherche : "), QString(), QStringLiteral("x")),
              std::nullopt);
    EXPECT_EQ(ui::dialogs().message(QStringLiteral("Fin"), MessageButtons::Ok, QStringLiteral("VOSKERAND")),
              Answer::Ok);
    // Pointer changes use up no expectation; they are only recorded in pointers().
    ui::dialogs().setMousePointer(ui::MousePointer::Hourglass);
    ui::dialogs().setMousePointer(ui::MousePointer::Default);

    // All four queued expectations were used by the four boxes, so nothing is left unmet.
    EXPECT_TRUE(scripted.expectationsMet());
    EXPECT_EQ(scripted.texts(), QStringList({"Confirmez la sortie de TORBPROD", "Choix de la langue (1 ou 2)",
                                             "Argument de recherche : ", "Fin"}));
    // Indexes into shown() follow the order the boxes appeared in, counting input boxes as well as
    // message boxes.
    EXPECT_EQ(scripted.shown()[0].title, "torbprod"); // no title: the program's
    EXPECT_EQ(scripted.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(scripted.shown()[2].defaultText, "x");
    EXPECT_EQ(scripted.shown()[3].title, "VOSKERAND");
    EXPECT_EQ(scripted.pointers(),
              (std::vector<ui::MousePointer>{ui::MousePointer::Hourglass, ui::MousePointer::Default}));
}

TEST(ScriptedDialogs, FailsTheTestOnABoxItDidNotExpect)
{
    using testing_support::UnexpectedDialog;
    // Each block must record a non-fatal failure whose message contains the given text. The
    // failure is reported by the scripted dialogs, while the UnexpectedDialog throw stops the code
    // that asked.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            EXPECT_THROW(ui::dialogs().message(QStringLiteral("Surprise"), MessageButtons::OkCancel),
                         UnexpectedDialog);
        },
        "unexpected message box : Surprise");
    EXPECT_NONFATAL_FAILURE(
        {
            // A question asked again until it is answered ends at the first unexpected ask.
            ScriptedDialogs scripted;
            scripted.expectInput(QStringLiteral("3"));
            EXPECT_THROW(while (ui::dialogs().input(QStringLiteral("Choix de la langue (1 ou 2)")) !=
                                QStringLiteral("1")){},
                         UnexpectedDialog);
            EXPECT_EQ(scripted.shown().size(), 2u);
        },
        "unexpected input box : Choix de la langue (1 ou 2)");
    // A queued message expectation met by an input box is a mismatch of kind.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            scripted.expectMessage();
            EXPECT_THROW(ui::dialogs().input(QStringLiteral("Argument")), UnexpectedDialog);
        },
        "expected message box, got input box");
    // No throw is expected here: the wrong text is reported, and the call still returns.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            scripted.expectMessage(Answer::Ok, QStringLiteral("Attendu"));
            ui::dialogs().message(QStringLiteral("Autre"));
        },
        "expected \"Attendu\"");
    // A Yes answer cannot come from a box that offers only OK.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            scripted.expectMessage(Answer::Yes);
            EXPECT_THROW(ui::dialogs().message(QStringLiteral("OK seulement")), UnexpectedDialog);
        },
        "cannot give the scripted answer");
    // An expectation still queued is reported when the scripted object is destroyed.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            scripted.expectInput(QStringLiteral("1"));
        },
        "was never shown");
}

TEST(ScriptedDialogs, RestoresTheDialogsBeforeIt)
{
    // The address is taken before any scripted instance exists, so the last check compares against
    // whatever was installed before the test.
    ui::Dialogs *before = &ui::dialogs();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            // Each new instance becomes the current dialogs, and leaving its scope restores the
            // outer instance rather than the original.
            EXPECT_EQ(&ui::dialogs(), &inner);
        }
        EXPECT_EQ(&ui::dialogs(), &outer);
    }
    EXPECT_EQ(&ui::dialogs(), before);
}

// Every program runs through runProgram, which puts the toolkit's buttons in French.
TEST(QtDialogs, MessageBoxButtonsAreFrench)
{
    // The expected texts are listed in sorted order, because the order of buttons() is sorted
    // before comparing.
    const struct {
        MessageButtons buttons;
        QStringList texts;
    } cases[] = {
        {MessageButtons::Ok, {"OK"}},
        {MessageButtons::OkCancel, {"Annuler", "OK"}},
        {MessageButtons::YesNo, {"Non", "Oui"}},
    };
    for (const auto &each : cases) {
        QStringList texts;
        // runProgram is what makes the toolkit's buttons French, so the box is built inside its
        // callback.
        ui::runProgram([&] {
            const auto box =
                ui::messageBox(QStringLiteral("Confirmez la sortie de TORBPROD"), each.buttons, {});
            for (const QAbstractButton *button : box->buttons())
                texts << button->text().remove(QLatin1Char('&')); // the mnemonic's mark
        });
        texts.sort();
        EXPECT_EQ(texts, each.texts);
    }
}

// A short text, as the compaction's final "Traitement terminé...", leaves the box as wide as its title.
TEST(QtDialogs, MessageBoxIsAtLeastAsWideAsItsTitle)
{
    // The title is much longer than the text, so the width check tests the title and not the text.
    const auto box = ui::messageBox(QStringLiteral("Traitement terminé..."), MessageButtons::Ok,
                                    QStringLiteral("Compacter/Réparer Bases de Données TORBPROD"));
    // Showing the box gives it a real layout, so width() is the width the user sees.
    box->show();
    EXPECT_GE(box->width(), ui::titleBarWidth(box->windowTitle()));
    // This guards that the title is wide enough for the first check to mean something, by
    // comparing it with a shorter string.
    EXPECT_GT(ui::titleBarWidth(box->windowTitle()), ui::titleBarWidth(QStringLiteral("pressolite")));
    box->hide();
}

} // namespace
