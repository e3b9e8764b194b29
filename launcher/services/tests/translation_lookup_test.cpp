/*
 * Tests Traduction::TRAD after a language-1 load of a fixed BDTRAD. A whole text is matched
 * regardless of case, its outer blanks are kept around the translation, and a text with no row
 * comes back as it was. The translation then passes through a charset converter, which a second
 * argument can skip. When the converter or the recordset fails, "Proc. TRAD : " and the failure's
 * description are shown and the text is returned.
 */
#include "launcher/services/Traduction.h"
#include "launcher/services/tests/support/ServicesFixture.h"
#include "platform/Failure.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using services::Traduction;
using testing_support::ServicesFixture;

namespace
{

// A converter that fails, as when the component is broken.
class FailingConverter : public platform::CharsetConverter
{
public:
    // Accepts any source charset. Every conversion throws, so the description "Conversion refusée"
    // must reach the message.
    void setSourceCharset(const QString &) override {}
    QString convert(const QString &, const QString &) override
    {
        // The number 5 goes with the failure but plays no part in the expected message.
        throw platform::Failure(QStringLiteral("Conversion refusée"), 5);
    }
};

} // namespace

class TranslationLookup : public testing::Test
{
protected:
    void SetUp() override
    {
        // Some rows differ only in case or accent ("Aide"/"AIDE", "Égalité"/"égalité") to show
        // which one wins. The "Fermer" translation holds a character the default conversion does
        // not keep.
        fixture.createBdtrad({
            {QStringLiteral("QUITTER"), QStringLiteral("Exit")},
            {QStringLiteral("Confirmez la sortie de TORBPROD"), QStringLiteral("Confirm leaving TORBPROD")},
            {QStringLiteral("Confirmez la sortie du module"), QStringLiteral("Confirm leaving the module")},
            {QStringLiteral("Confirmez la sortie"), QStringLiteral("Confirm leaving")},
            {QStringLiteral("Aide"), QStringLiteral("Help")},
            {QStringLiteral("AIDE"), QStringLiteral("HELP")},
            {QStringLiteral("Fermer"), QStringLiteral("Zamknij 中")},
            {QStringLiteral("Menu\tPrincipal"), QStringLiteral("Main menu")},
            {QStringLiteral("État des lieux"), QStringLiteral("Inventory")},
            {QStringLiteral("élan"), QStringLiteral("Momentum")},
            {QStringLiteral("École élémentaire"), QStringLiteral("Primary school")},
            {QStringLiteral("Égalité"), QStringLiteral("Equality")},
            {QStringLiteral("égalité"), QStringLiteral("equality")},
        });
        fixture.createBdloc();
        // Loads language 1 before every test, so RS_TRAD is open on the copied rows.
        fixture.etat.Num_Langue = 1;
        traduction.Init_Traduction();
    }

    ServicesFixture fixture;
    testing_support::ScriptedDialogs dialogs;
    Traduction traduction{fixture.etat};
};

TEST_F(TranslationLookup, FindsTheWholeTextIgnoringCaseAndKeepsItsOuterBlanks)
{
    struct Case {
        QString texte;
        QString result;
    };
    // "Confirmez la sortie " matches "Confirmez la sortie" with its blank put back. A tab is not a
    // blank, and "Zamknij ?" shows the default conversion replacing the character it cannot keep.
    const Case cases[] = {
        {QStringLiteral("  Quitter "), QStringLiteral("  Exit ")},
        {QStringLiteral("Confirmez la sortie de TORBPROD"), QStringLiteral("Confirm leaving TORBPROD")},
        {QStringLiteral("CONFIRMEZ LA SORTIE DU MODULE"), QStringLiteral("Confirm leaving the module")},
        {QStringLiteral("Confirmez la sortie "), QStringLiteral("Confirm leaving ")},
        {QStringLiteral("Confirmez la sortie de"), QStringLiteral("Confirmez la sortie de")},
        {QStringLiteral("aide"), QStringLiteral("Help")}, // the first of the rows equal but for case
        {QStringLiteral("Fermer"), QStringLiteral("Zamknij ?")},
        {QStringLiteral("Menu\tPrincipal"), QStringLiteral("Main menu")},
        {QStringLiteral("Menu Principal"), QStringLiteral("Menu Principal")},
        // Accented capitals, whichever way: the rows lie apart in the index.
        {QStringLiteral("ÉTAT DES LIEUX"), QStringLiteral("Inventory")},
        {QStringLiteral("état des lieux"), QStringLiteral("Inventory")},
        {QStringLiteral("Élan"), QStringLiteral("Momentum")},
        {QStringLiteral("ÉCOLE ÉLÉMENTAIRE"), QStringLiteral("Primary school")},
        {QStringLiteral("école Élémentaire"), QStringLiteral("Primary school")},
        {QStringLiteral("égalité"), QStringLiteral("equality")}, // the row spelled as the text
        {QStringLiteral("ÉGALITÉ"), QStringLiteral("Equality")}, // else the first: "É" before "é"
        {QStringLiteral("État"), QStringLiteral("État")},
        {QStringLiteral("Inconnu"), QStringLiteral("Inconnu")},
        {QStringLiteral("zzz"), QStringLiteral("zzz")},
        {QString(), QString()},
        {QStringLiteral("   "), QStringLiteral("   ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(traduction.TRAD(c.texte), c.result) << c.texte.toStdString();
    // None of these lookups, found or not, shows a message.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TranslationLookup, SecondArgumentSkipsTheConversion)
{
    // Both false and an invalid QVariant skip the conversion, so the character survives.
    EXPECT_EQ(traduction.TRAD(QStringLiteral("Fermer"), false), QStringLiteral("Zamknij 中"));
    EXPECT_EQ(traduction.TRAD(QStringLiteral("Fermer"), QVariant()), QStringLiteral("Zamknij 中"));
}

TEST_F(TranslationLookup, FrenchReturnsTheTextUntouched)
{
    // With French and no recordset, the text is returned as given, leading blank included.
    fixture.etat.Num_Langue = 0;
    fixture.etat.RS_TRAD.reset();
    EXPECT_EQ(traduction.TRAD(QStringLiteral(" Quitter")), QStringLiteral(" Quitter"));
}

TEST_F(TranslationLookup, FailuresShowTheMessageAndGiveTheTextBack)
{
    struct Case {
        services::ConverterFactory factory;
        QString description;
    };
    // The first factory builds a converter whose conversion throws, and the second throws while
    // building. Both reach the same message form.
    const Case cases[] = {
        {[] { return std::make_unique<FailingConverter>(); }, QStringLiteral("Conversion refusée")},
        {[]() -> std::unique_ptr<platform::CharsetConverter> {
             throw platform::Failure(QStringLiteral("Composant absent"), 429);
         },
         QStringLiteral("Composant absent")},
    };
    for (const Case &c : cases) {
        // The factory is passed next to the state. Both cases return "Inconnu" silently, so no
        // converter is asked for on a miss.
        Traduction broken(fixture.etat, c.factory);
        EXPECT_EQ(broken.TRAD(QStringLiteral("Inconnu")),
                  QStringLiteral("Inconnu")); // no lookup hit, no message
        // The message expected on a hit: the prefix plus the failure's description.
        dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Proc. TRAD : ") + c.description);
        EXPECT_EQ(broken.TRAD(QStringLiteral(" Quitter")), QStringLiteral(" Quitter"));
        EXPECT_TRUE(dialogs.expectationsMet());
    }
}

TEST_F(TranslationLookup, WithoutRecordsetTheLookupFailsWithItsMessage)
{
    fixture.etat.RS_TRAD.reset();
    // No text is given here, so any message is accepted; its prefix is checked below.
    dialogs.expectMessage(ui::Answer::Ok);
    EXPECT_EQ(traduction.TRAD(QStringLiteral("Quitter")), QStringLiteral("Quitter"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown().front().text.startsWith(QStringLiteral("Proc. TRAD : ")));
}
