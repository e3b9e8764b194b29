/*
 * Drives the real login dialog with key presses on a display to see where the keyboard lands after
 * a rejected password. One profile goes into a module database, and the shared state points module
 * 1 at it. The dialog is shown modal over a host form, while boxes records each message box text
 * and its callback presses Return. The test types a profile and a wrong password, then waits for
 * the one error text. It checks that Alt+F then closes the dialog without logging in.
 */
#include "launcher/login/F_MDP.h"
#include "launcher/login/tests/support/ModuleDatabase.h"
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/FocusDisplay.h"
#include "tests/support/fixtures/TempFolder.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/OnDisplay.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::pressKeys;

// After "Identification incorrecte" the dialog has the keyboard back in its profile box, where its
// own keys work again: Alt+F is its "&Fermer", not an "f" typed into the profile.
TEST(LoginKeys, AltFClosesTheDialogAfterAWrongPassword)
{
    testing_support::TempFolder folder;
    testing_support::ModuleDatabase module(folder.file(QStringLiteral("TORBSTOC.MDB")));
    module.addProfil(QStringLiteral("DUP"), QStringLiteral("ABCD"));
    services::SharedState etat;
    // Module 1 reads slot 0, so the dialog finds its profiles in the database made above.
    etat.Num_Module = 1;
    etat.DB_Module[0].base = module.base;
    services::Traduction traduction(etat);
    ui::Form host(QStringLiteral("FHOTE"));
    login::F_MDP login(etat, traduction);
    testing_support::RealBoxes boxes([] { pressKeys({QStringLiteral("Return")}); });
    host.show();
    // Modal, as a host shows it, without waiting in it.
    login.form().window()->setWindowModality(Qt::ApplicationModal);
    login.form().show();
    // Every later step depends on key presses reaching this window, so the test stops here if it
    // is not active.
    ASSERT_TRUE(testing_support::activeUnderPointer(login.form().window()));

    ASSERT_TRUE(testing_support::keyboardIn(login.form(), "CTX_MDP_PROFIL"));
    pressKeys({QStringLiteral("d"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("Return")});
    ASSERT_TRUE(testing_support::keyboardIn(login.form(), "CTX_MDP_PSWD"))
        << "Enter on a known profile goes on to the password";
    pressKeys({QStringLiteral("z"), QStringLiteral("z"), QStringLiteral("z"), QStringLiteral("z"),
               QStringLiteral("Return")});
    // Exactly this one text must appear, so no other box came before the error.
    ASSERT_TRUE(eventually([&] { return boxes.texts() == QStringList{"Identification incorrecte"}; }));
    EXPECT_TRUE(testing_support::keyboardIn(login.form(), "CTX_MDP_PROFIL"));

    pressKeys({QStringLiteral("alt+f")});
    EXPECT_TRUE(eventually([&] { return !login.form().isLoaded(); })) << "Alt+F closes the dialog";
    // The profile still reads DUP, so the f of Alt+F was not typed into the profile box.
    EXPECT_EQ(login.form().profil().text(), QStringLiteral("DUP"));
    EXPECT_FALSE(etat.MDP_OK);
    host.discard();
}

} // namespace
