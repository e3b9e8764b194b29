/*
 * Tests the login lookups against a module database built in a temporary folder. The first test
 * takes a table of cases through the functions that turn a module count into a module number and a
 * table suffix, and checks which module numbers have a database slot. The parameterised suite
 * fills the profile and rights tables in SetUp, with mixed case, an apostrophe, a non-ASCII name
 * and a profile held only in suffixed tables. It then checks profile lookup, the password code
 * check and the restricted rights list, once on the full schema and once on bare tables.
 */
#include "launcher/login/LoginTables.h"
#include "launcher/login/Mdp.h"
#include "launcher/login/tests/support/ModuleDatabase.h"
#include "tests/support/fixtures/TempFolder.h"

#include <gtest/gtest.h>

using testing_support::ModuleDatabase;

namespace
{

TEST(LoginModule, NumberSuffixAndDatabaseFollowTheHostsSetUp)
{
    // One host setup per row: the module count and module list in, the module number and table
    // suffix expected out.
    struct Case {
        qint16 numModule;
        std::vector<qint16> tabModule;
        int numero;
        const char *suffixe;
    };
    const Case cases[] = {
        {1, {}, 1, ""}, {3, {}, 3, ""}, {6, {}, 6, "2"}, {9, {6}, 6, ""}, {9, {2, 5}, 2, ""}, {9, {}, 0, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(login::numeroModule(c.numModule, c.tabModule), c.numero) << c.numModule;
        EXPECT_EQ(login::suffixeTable(c.numModule), QString::fromLatin1(c.suffixe)) << c.numModule;
    }

    testing_support::TempFolder folder;
    services::SharedState etat;
    // Only slot 2 gets a database, so modules 3 and 6 both find it.
    etat.DB_Module[2].base = ModuleDatabase(folder.file(QStringLiteral("TORBPLAN.MDB"))).base;
    EXPECT_EQ(login::baseModule(etat, 3)->path(), etat.DB_Module[2].base->path());
    EXPECT_EQ(login::baseModule(etat, 6)->path(), etat.DB_Module[2].base->path()); // module 6 shares it
    // These numbers reach no filled slot and must give no database.
    for (int sansBase : {0, 1, 7, 9})
        EXPECT_FALSE(login::baseModule(etat, sansBase)) << sansBase;
}

// Run on the tables of schema/ and on tables with only their defined fields.
class LoginTables : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // MARTIN goes only into TZPR2 and TZMN2, the tables with suffix 2, so lookups without a
        // suffix must miss it.
        module.addProfil(QStringLiteral("DUPONT"), QStringLiteral("ABCD"));
        module.addProfil(QStringLiteral("O'BRIEN"), QStringLiteral("WXYZ"));
        module.addProfil(QStringLiteral("ÉLODIE"), QStringLiteral("EEEE"));
        module.addProfil(QStringLiteral("MARTIN"), QStringLiteral("MMMM"), QStringLiteral("TZPR2"));
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Stock"), 0);
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Tarifs"), 1);
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Achats"), 0.5);
        // Rights 2 and 7 are dropped from droitsRestreints below, while 0, 1 and 0.5 are kept.
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Devis"), 2);
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Plan"), 7);
        module.addDroit(QStringLiteral("O'BRIEN"), QStringLiteral("M_Stock"), 1);
        module.addDroit(QStringLiteral("ÉLODIE"), QStringLiteral("M_Tarifs"), 0);
        module.addDroit(QStringLiteral("MARTIN"), QStringLiteral("M_Plan"), 0, QStringLiteral("TZMN2"));
    }

    // Writes each right as name=access so that a whole list compares in one assertion, e.g.
    // M_Achats=0.5 or M_Stock=0.
    static QStringList names(const std::vector<login::DroitMenu> &droits)
    {
        QStringList lignes;
        for (const login::DroitMenu &droit : droits)
            lignes << QStringLiteral("%1=%2").arg(droit.nom).arg(droit.acces);
        return lignes;
    }

    testing_support::TempFolder folder;
    // The member is built before SetUp, and the parameter chooses the bare tables when true and
    // the full schema when false.
    ModuleDatabase module{folder.file(QStringLiteral("TORBSTOC.MDB")),
                          GetParam() ? testing_support::bareSchemaFolder() : testing_support::schemaFolder()};
};

TEST_P(LoginTables, ProfileExistsIgnoringCaseAndAlwaysInTzpr)
{
    // Case folding must hold for non-ASCII names too, the apostrophe must not break the query, and
    // a text made of quotes and OR must match no row.
    EXPECT_TRUE(login::existeProfil(module.base, QStringLiteral("DUPONT")));
    EXPECT_TRUE(login::existeProfil(module.base, QStringLiteral("dupont")));
    EXPECT_TRUE(login::existeProfil(module.base, QStringLiteral("élodie"))); // beyond ASCII too
    EXPECT_TRUE(login::existeProfil(module.base, QStringLiteral("O'BRIEN")));
    EXPECT_FALSE(login::existeProfil(module.base, QStringLiteral("MARTIN"))); // only in TZPR2
    EXPECT_FALSE(login::existeProfil(module.base, QStringLiteral("X' OR '1'='1")));
}

TEST_P(LoginTables, PasswordCheckSeeksTheSuffixedTable)
{
    // The table stores the code, not the password, so the test computes it with the same Code_MDP
    // used when filling the table, and abcd + 1 is some other code.
    const qint32 abcd = login::Code_MDP(QStringLiteral("ABCD"));
    EXPECT_TRUE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("DUPONT"), abcd));
    EXPECT_TRUE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("dupont"), abcd));
    EXPECT_FALSE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("DUPONT"), abcd + 1));
    const qint32 eeee = login::Code_MDP(QStringLiteral("EEEE"));
    EXPECT_TRUE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("élodie"), eeee)); // beyond ASCII
    EXPECT_FALSE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("élodie"), abcd));
    EXPECT_TRUE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("O'BRIEN"),
                                          login::Code_MDP(QStringLiteral("WXYZ"))));
    const qint32 mmmm = login::Code_MDP(QStringLiteral("MMMM"));
    EXPECT_FALSE(login::profilEtCodeConnus(module.base, {}, QStringLiteral("MARTIN"), mmmm));
    // The suffix 2 sends the check to TZPR2, the only table that holds MARTIN.
    EXPECT_TRUE(login::profilEtCodeConnus(module.base, QStringLiteral("2"), QStringLiteral("MARTIN"), mmmm));
}

TEST_P(LoginTables, RightsBelowFullAccessOfTheProfileOnly)
{
    // The expected list keeps the order the rows were inserted in and leaves out M_Devis at 2 and
    // M_Plan at 7.
    EXPECT_EQ(names(login::droitsRestreints(module.base, {}, QStringLiteral("DUPONT"))),
              QStringList({"M_Stock=0", "M_Tarifs=1", "M_Achats=0.5"}));
    EXPECT_EQ(names(login::droitsRestreints(module.base, {}, QStringLiteral("Dupont"))).size(), 3);
    EXPECT_EQ(names(login::droitsRestreints(module.base, {}, QStringLiteral("O'BRIEN"))),
              QStringList({"M_Stock=1"}));
    EXPECT_EQ(names(login::droitsRestreints(module.base, {}, QStringLiteral("élodie"))),
              QStringList({"M_Tarifs=0"}));
    EXPECT_TRUE(login::droitsRestreints(module.base, {}, QStringLiteral("MARTIN")).empty());
    EXPECT_EQ(names(login::droitsRestreints(module.base, QStringLiteral("2"), QStringLiteral("MARTIN"))),
              QStringList({"M_Plan=0"}));
    // A quoted profile text matches no row and yields an empty list rather than every right.
    EXPECT_TRUE(login::droitsRestreints(module.base, {}, QStringLiteral("' OR ''='")).empty());
}

// Other tools make the rights column without a type: a right stored as text is still a number, and
// a text that is no number hides its entry.
TEST_P(LoginTables, RightsAreNumbersWhateverTheirStorageClass)
{
    // With no column types, each inserted value keeps the storage class it was given.
    module.base.execute(QStringLiteral("DROP TABLE TZMN"));
    module.base.execute(QStringLiteral("CREATE TABLE TZMN (TZMN_PROFIL, TZMN_NOM, TZMN_ACCES)"));
    const std::pair<const char *, QVariant> rows[] = {
        {"M_Texte0", QStringLiteral("0")},
        {"M_Texte1", QStringLiteral("1")},
        {"M_Blancs", QStringLiteral(" 0 ")},
        {"M_Texte2", QStringLiteral("2")},
        {"M_Texte10", QStringLiteral("10")},
        {"M_Illisible", QStringLiteral("tout")},
        {"M_Reel", 1.5},
        {"M_Entier", 0},
    };
    for (const auto &[nom, acces] : rows)
        module.addDroit(QStringLiteral("DUPONT"), QString::fromLatin1(nom), acces);
    // Texts 0 and 1 read as numbers, and so does 0 with blanks around it. Texts 2 and 10 are
    // dropped like full access, tout reads as 0 and stays, and the real 1.5 and the integer 0
    // pass.
    EXPECT_EQ(
        names(login::droitsRestreints(module.base, {}, QStringLiteral("DUPONT"))),
        QStringList({"M_Texte0=0", "M_Texte1=1", "M_Blancs=0", "M_Illisible=0", "M_Reel=1.5", "M_Entier=0"}));
}

// Names the two instances Schema and Bare after the parameter.
INSTANTIATE_TEST_SUITE_P(Tables, LoginTables, testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });

} // namespace
