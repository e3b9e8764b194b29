/*
 * Tests ui::runProgram, which runs a start-up function, then the event loop, and returns the exit
 * code. Each fixture test shows the form MENUPROD with one button, queues the expected failure
 * report in ScriptedDialogs, then checks the code and the state the form is left in. A failure
 * thrown while loading, on activation or in a click is reported as "Erreur d'exécution 'n'" and
 * gives 1. The last form unloading, or endProgram, gives the code asked for. ReportedFailure
 * checks how standard-library exceptions become French descriptions and numbers.
 */
#include "platform/Failure.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/tests/support/ScriptedDialogs.h"
#include "ui/tests/QtPrinters.h"

#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <gtest/gtest.h>
#include <system_error>

namespace
{

using testing_support::ScriptedDialogs;

class Program : public ::testing::Test
{
protected:
    ui::Form menu{QStringLiteral("MENUPROD")};
    ui::ThreeDButton &button = menu.add<ui::ThreeDButton>({"Cmd_Outils", {0, 7920, 2355, 735}, "Outils"});
    ScriptedDialogs scripted;

    // Discards the form after each test, whatever state the test left it in.
    void TearDown() override { menu.discard(); }
};

TEST_F(Program, AFailedStartUpReportsOnceAndEndsWithoutAWindow)
{
    // Thrown while loading, before any window shows; the number 13 appears between quotes in the
    // report.
    menu.onLoad = [] { throw platform::Failure(QStringLiteral("Incompatibilité de type"), 13); };
    scripted.expectMessage(ui::Answer::Ok,
                           QStringLiteral("Erreur d'exécution '13' :\n\nIncompatibilité de type"));

    EXPECT_EQ(ui::runProgram([this] { menu.show(); }), 1);
    EXPECT_FALSE(menu.isShown());
    EXPECT_FALSE(menu.isLoaded());
    EXPECT_TRUE(ui::loadedForms().empty());
}

TEST_F(Program, AFailureAfterTheWindowShowedHidesIt)
{
    // An exception that is no platform::Failure is reported with number 0, its what() text in
    // brackets after "Erreur interne du programme".
    menu.onActivate = [] { throw std::out_of_range("vector"); };
    scripted.expectMessage(
        ui::Answer::Ok, QStringLiteral("Erreur d'exécution '0' :\n\nErreur interne du programme (vector)"));

    EXPECT_EQ(ui::runProgram([this] { menu.show(); }), 1);
    EXPECT_FALSE(menu.isShown());
}

// What the report shows for the failures of the standard library: French first, their own text in
// brackets.
TEST(ReportedFailure, DescribesTheStandardLibrarysFailuresInFrench)
{
    // ENOSPC gives number 61; only the French start is compared, because the bracketed text comes
    // from the system.
    const platform::Failure full = ui::reportedFailure(std::system_error(ENOSPC, std::generic_category()));
    EXPECT_TRUE(full.description().startsWith(QStringLiteral("Erreur du système : disque plein (")))
        << full.description().toStdString();
    EXPECT_EQ(full.number(), 61);
    const platform::Failure memory = ui::reportedFailure(std::bad_alloc());
    EXPECT_EQ(memory.description(), QStringLiteral("Mémoire insuffisante"));
    EXPECT_EQ(memory.number(), 7);
    // A platform::Failure passes through with its own description and number.
    const platform::Failure own =
        ui::reportedFailure(platform::Failure(QStringLiteral("Fichier introuvable"), 53));
    EXPECT_EQ(own.description(), QStringLiteral("Fichier introuvable"));
    EXPECT_EQ(own.number(), 53);
}

TEST_F(Program, AnUntrappedFailureInAnEventEndsTheRunningProgram)
{
    button.onClick = [] { throw platform::Failure(QStringLiteral("Fichier introuvable"), 53); };
    scripted.expectMessage(ui::Answer::Ok,
                           QStringLiteral("Erreur d'exécution '53' :\n\nFichier introuvable"));

    const int code = ui::runProgram([this] {
        menu.show();
        // The click is queued on a zero timer, so it runs inside the event loop that runProgram
        // starts once the start-up function has returned.
        QTimer::singleShot(0, [this] { button.click(); });
    });
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(menu.isShown());
    // One shown box means the failure is reported once and not a second time as the program ends.
    EXPECT_EQ(scripted.shown().size(), 1u);
}

TEST_F(Program, TheLastFormUnloadingEndsTheProgramNormally)
{
    bool unloaded = false;
    menu.onUnload = [&](bool &) { unloaded = true; };
    const int code = ui::runProgram([this] {
        menu.show();
        // Closing the window from inside the loop unloads the form and runs onUnload; as it is the
        // last form, the loop ends with 0.
        QTimer::singleShot(0, [this] { menu.window()->close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(unloaded);
}

TEST_F(Program, EndDuringTheStartSkipsTheEventLoop)
{
    bool unloadRan = false;
    menu.onUnload = [&](bool &) { unloadRan = true; };
    EXPECT_EQ(ui::runProgram([this] {
                  menu.show();
                  // Ending during start-up returns 0 without entering the loop: the form ends up
                  // unloaded, yet onUnload never runs.
                  ui::endProgram(0);
              }),
              0);
    EXPECT_FALSE(unloadRan);
    EXPECT_FALSE(menu.isLoaded());
}

} // namespace
