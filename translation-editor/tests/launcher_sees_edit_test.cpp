/*
 * Checks that a language 1 edit written at the editor's quit is what the launcher's translation
 * service returns afterwards. That service is built on a state naming the language and the folder
 * and file of the translation database.
 */
#include "translation-editor/TranslationForm.h"

#include "launcher/services/Traduction.h"
#include "translation-editor/tests/support/EditorInstallation.h"
#include "ui/Grid.h"
#include "ui/ThreeDButton.h"
#include "ui/tests/support/ScriptedDialogs.h"
#include "ui/tests/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// What the launcher shows for the French text at its next start in the language.
QString launcherTranslation(const testing_support::EditorInstallation &installation, int language,
                            const QString &french)
{
    // The state a launcher start holds: the language number and the translation database's folder,
    // with its final "/", and its file name.
    services::SharedState etat;
    etat.Num_Langue = static_cast<qint16>(language);
    etat.Chemin_BaseTrad = installation.databases() + QLatin1Char('/');
    etat.Nom_BaseTrad = QStringLiteral("BDTRAD.MDB");
    services::Traduction traduction(etat);
    traduction.Init_Traduction();
    return traduction.TRAD(french);
}

TEST(LauncherSeesEditTest, AnEditMadeInTheEditorIsShownByTheLauncherAtItsNextStart)
{
    testing_support::EditorInstallation installation(testing_support::withoutPrograms());
    // Before the edit, the row's language 1 column is empty and the French text comes back
    // unchanged.
    EXPECT_EQ(launcherTranslation(installation, 1, QStringLiteral("l'aide")), QStringLiteral("l'aide"));
    {
        testing_support::ScriptedDialogs dialogs;
        peluvar::TranslationForm form;
        dialogs.expectInput(QStringLiteral("1"));
        form.show();
        // The row of "l'aide" comes first: its language 1 column is empty.
        form.grid().setCellText(2, 1, QStringLiteral("Help"));
        // The quit writes the pending edit; the form is unloaded once it is written.
        form.get<ui::ThreeDButton>(QStringLiteral("Cmd_Quitter")).click();
        ASSERT_FALSE(form.isLoaded());
    }
    EXPECT_EQ(launcherTranslation(installation, 1, QStringLiteral("l'aide")), QStringLiteral("Help"));
}

} // namespace
