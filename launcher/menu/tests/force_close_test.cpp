/*
 * Checks the lookup and closing of top-level windows by a word in their titles, and the forced
 * closing of the running modules that uses them. Cherche_Fenetre gives the first visible window
 * whose title holds the word, ignoring case; Ferme_Fenetres closes every window, hidden ones too,
 * whose title holds it with its case. forceCloseModules asks one confirmation, then one question
 * per running module, and runs the close pass of each module that gets Ok. The ForceClose fixture
 * serves scripted windows and dialogs through the doubles' context, and records the dialogs shown
 * and the handles closed.
 */
#include "launcher/menu/ForceClose.h"
#include "launcher/menu/Menuprod.h"
#include "launcher/menu/WindowSearch.h"
#include "launcher/menu/tests/support/MenuDoubles.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace menu;
using platform::TopLevelWindow;
using testing_support::MenuDoubles;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedWindows;
using ui::Answer;

namespace
{

// Text of the first confirmation: Ok goes on to the per-module questions, Cancel ends everything
// at once.
const QString confirmAll = QStringLiteral("Forcer la fermeture de TORBPROD ?");

// The module's word goes into the question as given, so moduleQuestion("TORBSTOC") reads "Forcer
// la fermeture du module TORBSTOC ?".
QString moduleQuestion(const char *word)
{
    return QStringLiteral("Forcer la fermeture du module %1 ?").arg(QString::fromUtf8(word));
}

// The third field is the visibility; only visible windows can be found by the search.
TopLevelWindow shown(platform::WindowHandle handle, const QString &title)
{
    return {handle, title, true};
}

TopLevelWindow hidden(platform::WindowHandle handle, const QString &title)
{
    return {handle, title, false};
}

TEST(WindowSearch, FindsTheFirstVisibleTitledWindowIgnoringCase)
{
    // 250 x's plus "TORB" is 254 characters, so the word ends at the last searched one; one more x
    // pushes it out and the window is not found.
    const QString longPrefix(250, QLatin1Char('x'));
    const struct {
        std::vector<TopLevelWindow> windows;
        const char *word;
        platform::WindowHandle found;
    } cases[] = {
        {{shown(1, "Bloc-notes"), shown(2, "TORBSTOC - Stocks"), shown(3, "TORBSTOC 2")}, "TORBSTOC", 2},
        {{shown(1, "torbstoc (copie)")}, "TORBSTOC", 1},
        {{hidden(1, "TORBSTOC"), shown(2, "TORBSTOC")}, "TORBSTOC", 2},
        {{hidden(1, "TORBSTOC")}, "TORBSTOC", 0},
        {{shown(1, "TORBPLAN")}, "TORPLAN", 0},
        {{shown(1, longPrefix + "TORB")}, "TORB", 1},  // ends at character 254
        {{shown(1, longPrefix + "xTORB")}, "TORB", 0}, // past the search's 254 characters
        {{shown(1, "")}, "", 0},                       // a window without a title is never found
        {{}, "TORBSTOC", 0},
    };
    // A fresh ScriptedWindows per case keeps one case's windows and closings out of the next.
    for (const auto &c : cases) {
        ScriptedWindows windows;
        windows.windows = c.windows;
        // 0 stands for "no window"; the word in the message tells which case failed.
        EXPECT_EQ(Cherche_Fenetre(windows, QString::fromUtf8(c.word)), c.found) << c.word;
    }
}

TEST(WindowSearch, ClosePassReachesEveryWindowHoldingTheWordWithItsCase)
{
    ScriptedWindows windows;
    // 251 x's put "TORBSTOC" at characters 252 to 259, past the 255 the close pass looks at, so
    // hidden window 5 stays while hidden window 2 is closed.
    const QString longPrefix(251, QLatin1Char('x'));
    windows.windows = {
        shown(1, "TORBSTOC - Stocks"),  hidden(2, "Aide TORBSTOC"),         shown(3, "torbstoc"),
        shown(4, "Notes sur TORBSTOC"), hidden(5, longPrefix + "TORBSTOC"), shown(6, "TORBCOM")};
    Ferme_Fenetres(windows, QStringLiteral("TORBSTOC"));
    EXPECT_EQ(windows.closed, (std::vector<platform::WindowHandle>{1, 2, 4}))
        << "lower case and a word past character 255 are left";
}

TEST(WindowSearch, UnreachableWindowsAreNotFoundButFailTheClosePass)
{
    ScriptedWindows windows;
    // The search turns a failed listing into "not found", while the close pass lets the
    // platform::Failure through to its caller.
    windows.unreachable = true;
    EXPECT_EQ(Cherche_Fenetre(windows, QStringLiteral("TORBSTOC")), 0u);
    EXPECT_THROW(Ferme_Fenetres(windows, QStringLiteral("TORBSTOC")), platform::Failure);
}

class ForceClose : public ::testing::Test
{
protected:
    ForceClose() : doubles(QStringLiteral("/opt/torbprod")) {}

    // Both accessors reach into the doubles: the first sets the listing the windows double serves,
    // the second reads the handles it was asked to close.
    std::vector<TopLevelWindow> &windows() { return doubles.windows.windows; }
    const std::vector<platform::WindowHandle> &closed() { return doubles.windows.closed; }

    ScriptedDialogs dialogs;
    MenuDoubles doubles;
};

TEST_F(ForceClose, CancelOnTheFirstQuestionClosesNothing)
{
    windows() = {shown(1, "TORBSTOC"), shown(2, "TORBCOM")};
    // Each expectation queues, in order, the answer to give and the text the dialog must show.
    dialogs.expectMessage(Answer::Cancel, confirmAll);
    forceCloseModules(doubles.context);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Fermetur TORBPROD"));
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::MessageButtons::OkCancel);
    EXPECT_TRUE(closed().empty());
}

TEST_F(ForceClose, WithoutModulesOnlyTheFirstQuestion)
{
    // The composer's window holds no module word, and the hidden TORBSTOC window alone does not
    // make that module running, so no module question follows.
    windows() = {shown(1, "Lupardo de nomenclatures"), hidden(2, "TORBSTOC")};
    dialogs.expectMessage(Answer::Ok, confirmAll);
    forceCloseModules(doubles.context);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(closed().empty()) << "the composer has no word; a hidden window alone asks nothing";
}

TEST_F(ForceClose, OneQuestionPerRunningModuleInListOrder)
{
    // The orders module is in front, yet stock is asked first.
    windows() = {shown(1, "TORBCOM - Commandes"), shown(2, "TORBSTOC - Stocks"), hidden(3, "TORBSTOC aide"),
                 shown(4, "TORBVEH"), shown(5, "torbtmps")};
    dialogs.expectMessage(Answer::Ok, confirmAll);
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBSTOC"));
    dialogs.expectMessage(Answer::Cancel, moduleQuestion("TORBCOM"));
    // "torbtmps" is found by the case-blind search, so it is asked about, but the case-exact close
    // pass then leaves window 5.
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBTMPS"));
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBVEH"));
    forceCloseModules(doubles.context);

    EXPECT_TRUE(dialogs.expectationsMet());
    EXPECT_EQ(dialogs.shown()[1].title, QStringLiteral("Fermeture TORBPROD"));
    // 2 and 3 come from stock, 4 from TORBVEH; 1 stays because orders got Cancel.
    EXPECT_EQ(closed(), (std::vector<platform::WindowHandle>{2, 3, 4}))
        << "the hidden stock window goes with the visible one; lower case asks but is not closed";
}

// The close pass of one module fails: its failure is shown and the next module still gets its turn.
TEST_F(ForceClose, FailureEndsOnlyThatModulesTurn)
{
    class FailingClosePass : public ScriptedWindows
    {
    public:
        int listings = 0;
        std::vector<TopLevelWindow> topLevelWindows() override
        {
            // The second listing throws; with stock asked first, that listing is stock's close
            // pass, and the later listings for orders succeed.
            if (++listings == 2)
                throw platform::Failure(QStringLiteral("Affichage perdu"));
            return windows;
        }
    } failing;
    failing.windows = {shown(1, "TORBSTOC"), shown(2, "TORBCOM")};
    const MenuContext &context = doubles.context;
    // A copy of the doubles' context with only the windows service swapped for the failing one,
    // fields in the context's own order.
    const MenuContext withFailure{
        context.state, context.traduction, context.starter, context.activator,    failing,
        context.keys,  context.shell,      context.clock,   context.programFolder};
    dialogs.expectMessage(Answer::Ok, confirmAll);
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBSTOC"));
    // The failure's text is shown behind "Fermeture module: " with Ok only, and the turn moves to
    // the next module.
    dialogs.expectMessage(Answer::Ok, QStringLiteral("Fermeture module: Affichage perdu"));
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBCOM"));
    forceCloseModules(withFailure);
    EXPECT_TRUE(dialogs.expectationsMet());
    // Only the orders window closes; the stock window 1 survives its failed pass.
    EXPECT_EQ(failing.closed, (std::vector<platform::WindowHandle>{2}));
}

TEST_F(ForceClose, F12AndTheToolsEntryForceCloseWhileOtherKeysPass)
{
    // The Menuprod's form routes the F12 key and the M_KILLAPP entry to the same force-close run.
    Menuprod menuprod(doubles.context);
    windows() = {shown(1, "TORBPRIX")};

    // The key code is passed by reference; the handler zeroes it when it takes the key.
    int key = 123; // F12
    dialogs.expectMessage(Answer::Ok, confirmAll);
    dialogs.expectMessage(Answer::Ok, moduleQuestion("TORBPRIX"));
    menuprod.form().onKeyDown(key, 0);
    EXPECT_EQ(key, 0) << "F12 is consumed";

    dialogs.expectMessage(Answer::Ok, confirmAll);
    // Cancel here keeps this second run from closing window 1 again, so it appears once in the
    // closings.
    dialogs.expectMessage(Answer::Cancel, moduleQuestion("TORBPRIX"));
    menuprod.form().menuEntry(QStringLiteral("M_KILLAPP")).click();

    // Other key codes reach the handler unchanged and raise no dialog, which expectationsMet
    // confirms with the queue empty.
    for (int other : {13, 9, 65, 121}) {
        int code = other;
        menuprod.form().onKeyDown(code, 0);
        EXPECT_EQ(code, other);
    }
    EXPECT_TRUE(dialogs.expectationsMet());
    EXPECT_EQ(closed(), (std::vector<platform::WindowHandle>{1}));
    // No module is started along the way.
    EXPECT_TRUE(doubles.starter.starts().empty()) << "the task table is no part of it";
}

} // namespace
