/*
 * Drives the login dialog through real key events against a module database holding two profiles
 * and their rights, with a host form whose menu entries and button the rights act on. LoginDialog
 * wires the shared state to module 1; SharedModuleDatabase sets module 3's database for modules 6
 * and 9; TranslatedLoginDialog adds a translation database and initialises Traduction. Tests check
 * what the host reads (MDP_OK, Profil_Courant), whether the dialog unloaded, the host's controls,
 * and the boxes and mouse pointers ScriptedDialogs records.
 */
#include "launcher/login/F_MDP.h"
#include "launcher/login/MenuRights.h"
#include "launcher/login/tests/support/ModuleDatabase.h"
#include "platform/Files.h"
#include "storage/CreateDatabase.h"
#include "tests/support/fixtures/TempFolder.h"
#include "ui/MenuEntry.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::ModuleDatabase;
using ui::Answer;

namespace
{

// A converter that hands the translations back as they are.
class SameText : public platform::CharsetConverter
{
public:
    void setSourceCharset(const QString &) override {}
    QString convert(const QString &text, const QString &) override { return text; }
};

// The form of a host module: entries M_Stock and M_Tarifs, and the button of the first.
struct HostForm {
    explicit HostForm(const QString &name) : form(name)
    {
        auto &fichier = form.addMenu(QStringLiteral("M_Fichier"), QStringLiteral("Fichier"));
        form.addMenu(QStringLiteral("M_Stock"), QStringLiteral("Stock"), &fichier);
        form.addMenu(QStringLiteral("M_Tarifs"), QStringLiteral("Tarifs"), &fichier);
        // Only M_Stock has a button, so a hidden Stock entry shows both effects while M_Tarifs
        // shows the read-only tag.
        form.add<ui::ThreeDButton>({QStringLiteral("Cmd_Stock"), {0, 0, 1000, 400}, QStringLiteral("Stock")});
    }
    ui::Control &control(const QString &name) const { return *form.find(name); }

    ui::Form form;
};

// The three messages as the dialog shows them untranslated; SameText leaves them as they are.
const QString malforme = QStringLiteral("4 lettres majuscules pour le mot de passe !");
const QString incorrecte = QStringLiteral("Identification incorrecte");
const QString refuse = QStringLiteral("Accès refusé");

class LoginDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // DUPONT loses M_Stock (right 0) and gets M_Tarifs read-only (right 1); O'BRIEN only gets
        // M_Tarifs read-only, its quote checking the bound profile value.
        module.addProfil(QStringLiteral("DUPONT"), QStringLiteral("ABCD"));
        module.addProfil(QStringLiteral("O'BRIEN"), QStringLiteral("WXYZ"));
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Stock"), 0);
        module.addDroit(QStringLiteral("DUPONT"), QStringLiteral("M_Tarifs"), 1);
        module.addDroit(QStringLiteral("O'BRIEN"), QStringLiteral("M_Tarifs"), 1);
        // Module 1 reads the first DB_Module entry.
        etat.Num_Module = 1;
        etat.DB_Module[0].base = module.base;
    }

    void open()
    {
        // The host form is shown first so that it is the form loaded just before the dialog, the
        // one the rights go to.
        host.form.show();
        showDialog();
    }
    // Shown and made the active window at once, as the window system would.
    void showDialog()
    {
        login.form().show();
        QApplication::setActiveWindow(login.form().window());
        // An ASSERT inside a helper only leaves the helper; the test goes on after a failure.
        ASSERT_TRUE(profil().hasFocus());
    }

    ui::TextBox &profil() { return login.form().profil(); }
    ui::TextBox &motDePasse() { return login.form().motDePasse(); }
    QString message() { return login.form().message().text(); }
    QString essai() { return login.form().essai().text(); }

    // Enter pressed in the box; its release reaches whichever box has the focus by then.
    void enter(ui::TextBox &box)
    {
        QTest::keyPress(box.widget(), Qt::Key_Return);
        // The release goes to the focus after the press, which after a known profile is the
        // password box; this is the case the dialog's KeyUp handler must pass over when the
        // password is empty.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyRelease(focus ? focus : box.widget(), Qt::Key_Return);
    }
    void tryPassword(const QString &texte)
    {
        // Focus before text, as a user would; with the profile empty the focus goes back to the
        // profile box.
        motDePasse().setFocus();
        motDePasse().setText(texte);
        enter(motDePasse());
    }

    testing_support::TempFolder folder;
    // Declared after folder, whose path it needs; members are built in declaration order.
    ModuleDatabase module{folder.file(QStringLiteral("TORBSTOC.MDB"))};
    services::SharedState etat;
    // The converter factory gives SameText, so translated texts come back unchanged.
    services::Traduction traduction{etat, [] { return std::make_unique<SameText>(); }};
    testing_support::ScriptedDialogs dialogs;
    HostForm host{QStringLiteral("FHOTE")};
    // Built last, after the state and translation it refers to.
    login::F_MDP login{etat, traduction};
};

TEST_F(LoginDialog, EnterOnAKnownProfileThenTheRightPasswordLogsInAndAppliesTheRights)
{
    open();
    enter(profil()); // empty: nothing happens
    EXPECT_TRUE(profil().hasFocus());
    EXPECT_EQ(message(), QString());

    QTest::keyClicks(profil().widget(), QStringLiteral("dupont"));
    enter(profil());
    EXPECT_EQ(profil().text(), QStringLiteral("DUPONT"));
    EXPECT_TRUE(motDePasse().hasFocus()); // the release arrived here and only kept the focus
    EXPECT_TRUE(dialogs.shown().empty());

    QTest::keyClicks(motDePasse().widget(), QStringLiteral("abcd"));
    enter(motDePasse());
    EXPECT_TRUE(etat.MDP_OK);
    EXPECT_EQ(etat.Profil_Courant, QStringLiteral("DUPONT"));
    EXPECT_FALSE(login.form().isLoaded());
    EXPECT_FALSE(host.control(QStringLiteral("M_Stock")).visible());
    EXPECT_FALSE(host.control(QStringLiteral("Cmd_Stock")).visible());
    EXPECT_EQ(host.control(QStringLiteral("M_Tarifs")).tag(), login::lectureSeule);
    EXPECT_TRUE(dialogs.shown().empty()); // success shows nothing
    // The hourglass is set once the password is well formed and restored when the login succeeds.
    EXPECT_EQ(dialogs.pointers(), (std::vector{ui::MousePointer::Hourglass, ui::MousePointer::Default}));
}

TEST_F(LoginDialog, UnknownProfileIsShownBesideTheBoxesUntilTheNextKey)
{
    open();
    QTest::keyClicks(profil().widget(), QStringLiteral("durand"));
    enter(profil());
    EXPECT_EQ(message(), QStringLiteral("Profil <DURAND> inconnu !!"));
    EXPECT_EQ(profil().text(), QStringLiteral("DURAND"));
    EXPECT_TRUE(profil().hasFocus());
    // Any key other than Enter in a non-empty profile clears the message.
    QTest::keyClick(profil().widget(), Qt::Key_Backspace);
    EXPECT_EQ(message(), QString());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LoginDialog, MalformedPasswordsDoNotCountAndTheThirdAttemptMayStillBeRight)
{
    open();
    profil().setText(QStringLiteral("DUPONT"));
    // Three malformed passwords in a row: none is counted, so the attempt label stays empty.
    for (const QString &mauvais : {QStringLiteral("abc"), QStringLiteral("ab1d"), QStringLiteral("abéd")}) {
        dialogs.expectMessage(Answer::Ok, malforme);
        tryPassword(mauvais);
        EXPECT_EQ(motDePasse().text(), QString());
        EXPECT_TRUE(profil().hasFocus());
    }
    EXPECT_EQ(essai(), QString());

    dialogs.expectMessage(Answer::Ok, incorrecte);
    // Each well-formed wrong code counts: Nb_Essais goes from 1 to 2, then from 2 to 3, and the
    // label shows the new number.
    tryPassword(QStringLiteral("ABCE"));
    EXPECT_EQ(essai(), QStringLiteral(" 2ème essai"));
    EXPECT_TRUE(profil().hasFocus());
    dialogs.expectMessage(Answer::Ok, incorrecte);
    tryPassword(QStringLiteral("ABCE"));
    EXPECT_EQ(essai(), QStringLiteral(" 3ème essai"));
    EXPECT_TRUE(login.form().isLoaded());

    // A right code succeeds whatever the count; only a wrong one at 3 refuses.
    tryPassword(QStringLiteral("abcd"));
    EXPECT_TRUE(etat.MDP_OK);
    EXPECT_FALSE(login.form().isLoaded());
}

TEST_F(LoginDialog, TheThirdWrongPasswordClosesWithoutLogin)
{
    open();
    profil().setText(QStringLiteral("DUPONT"));
    // Two wrong codes bring the count to 3; the third goes past the limit of 2.
    for (int i = 0; i < 2; ++i) {
        dialogs.expectMessage(Answer::Ok, incorrecte);
        tryPassword(QStringLiteral("ZZZZ"));
    }
    dialogs.expectMessage(Answer::Ok, refuse);
    tryPassword(QStringLiteral("ZZZZ"));
    EXPECT_FALSE(login.form().isLoaded());
    EXPECT_FALSE(etat.MDP_OK);
    EXPECT_EQ(etat.Profil_Courant, QString());
    // A refusal applies no rights to the host.
    EXPECT_TRUE(host.control(QStringLiteral("M_Stock")).visible());
}

TEST_F(LoginDialog, AProfileReachedByMouseLogsInAsTypedAndAQuoteIsJustACharacter)
{
    open();
    motDePasse().setFocus(); // no profile yet: sent back
    EXPECT_TRUE(profil().hasFocus());

    // Set directly, so no Enter in the profile box upper-cases it; the password is still
    // upper-cased and the lookup ignores case.
    profil().setText(QStringLiteral("o'brien"));
    tryPassword(QStringLiteral("wxyz"));
    EXPECT_TRUE(etat.MDP_OK);
    // Profil_Courant keeps the text as typed, not upper-cased.
    EXPECT_EQ(etat.Profil_Courant, QStringLiteral("o'brien"));
    EXPECT_EQ(host.control(QStringLiteral("M_Tarifs")).tag(), login::lectureSeule);
    EXPECT_TRUE(host.control(QStringLiteral("M_Stock")).visible());
}

TEST_F(LoginDialog, APasswordTypedBeforeTheProfileIsCheckedByTheEnterThatEndsIt)
{
    open();
    // The password box already holds a valid code when Enter ends the profile; the release then
    // arrives in the password box and logs in at once.
    motDePasse().setText(QStringLiteral("ABCD"));
    profil().setText(QStringLiteral("dupont"));
    enter(profil());
    EXPECT_TRUE(etat.MDP_OK);
    EXPECT_EQ(etat.Profil_Courant, QStringLiteral("DUPONT"));
}

TEST_F(LoginDialog, CloseButtonLeavesTheOutputsAsTheyWere)
{
    // Outputs set beforehand show that the Close button writes neither.
    etat.MDP_OK = true;
    etat.Profil_Courant = QStringLiteral("AVANT");
    open();
    profil().setText(QStringLiteral("DUPONT"));
    login.form().fermer().click();
    EXPECT_FALSE(login.form().isLoaded());
    EXPECT_TRUE(etat.MDP_OK);
    EXPECT_EQ(etat.Profil_Courant, QStringLiteral("AVANT"));
}

// A rights or profile table that cannot be read refuses the login, saying which table of which file.
TEST_F(LoginDialog, UnreadableTablesNeverLetAnybodyIn)
{
    // Drops accumulate over the cases: module 1 fails at TZMN, after its code check passed; module
    // 6 reads TZPR2 and TZMN2, so dropping TZMN2 and then TZPR2 names each in turn.
    const struct {
        qint16 numModule;
        const char *table;
    } cases[] = {{1, "TZMN"}, {6, "TZMN2"}, {6, "TZPR2"}};
    // Module 6 uses the third entry, here the same database, which gets a TZPR2 profile so module
    // 6 gets past the code check.
    etat.DB_Module[2].base = module.base;
    module.addProfil(QStringLiteral("DUPONT"), QStringLiteral("ABCD"), QStringLiteral("TZPR2"));
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        SCOPED_TRACE(c.table);
        etat.Num_Module = c.numModule;
        etat.Profil_Courant = QStringLiteral("AVANT");
        // Released before each DROP, as an earlier case's reads may still hold the table.
        module.base.releaseReadLocks();
        module.base.execute(QStringLiteral("DROP TABLE %1").arg(table));
        // The dialog is shown again on each case; its load resets the attempt count and the boxes.
        open();
        profil().setText(QStringLiteral("DUPONT"));
        // Expects one box of any text; its text is checked through texts() below.
        dialogs.expectMessage();
        tryPassword(QStringLiteral("ABCD"));
        EXPECT_FALSE(etat.MDP_OK);
        EXPECT_EQ(etat.Profil_Courant, QStringLiteral("AVANT"));
        EXPECT_FALSE(login.form().isLoaded());
        EXPECT_TRUE(host.control(QStringLiteral("M_Stock")).visible());
        ASSERT_FALSE(dialogs.texts().isEmpty());
        const QString text = dialogs.texts().last();
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("Connexion refusée : la table %1 de la base %2 ").arg(table, module.base.path())))
            << text.toStdString();
        EXPECT_EQ(dialogs.pointers().back(), ui::MousePointer::Default);
    }
}

// Module 6 and module 9 read the database of module 3.
class SharedModuleDatabase : public LoginDialog
{
protected:
    void SetUp() override
    {
        // MARTIN's code is AAAA in TZPR and MMMM in TZPR2; DURAND exists only in TZPR2, so module
        // 6, which looks profiles up in TZPR, calls it unknown. M_Tarifs is hidden through TZMN,
        // M_Stock through TZMN2.
        plan.addProfil(QStringLiteral("MARTIN"), QStringLiteral("AAAA"));
        plan.addProfil(QStringLiteral("MARTIN"), QStringLiteral("MMMM"), QStringLiteral("TZPR2"));
        plan.addProfil(QStringLiteral("DURAND"), QStringLiteral("DDDD"), QStringLiteral("TZPR2"));
        plan.addDroit(QStringLiteral("MARTIN"), QStringLiteral("M_Tarifs"), 0);
        plan.addDroit(QStringLiteral("MARTIN"), QStringLiteral("M_Stock"), 0, QStringLiteral("TZMN2"));
        // The base SetUp is not called: only module 3's entry is set, and each test sets
        // Num_Module itself.
        etat.DB_Module[2].base = plan.base;
    }

    ModuleDatabase plan{folder.file(QStringLiteral("TORBPLAN.MDB"))};
};

TEST_F(SharedModuleDatabase, Module6ChecksTheProfileInTzprAndThePasswordAndRightsInTheSuffixedTables)
{
    etat.Num_Module = 6;
    open();
    profil().setText(QStringLiteral("durand"));
    enter(profil());
    EXPECT_EQ(message(), QStringLiteral("Profil <DURAND> inconnu !!"));

    profil().setText(QStringLiteral("martin"));
    enter(profil());
    EXPECT_TRUE(motDePasse().hasFocus());
    dialogs.expectMessage(Answer::Ok, incorrecte);
    // AAAA is right only in TZPR; module 6 checks TZPR2, so it is a wrong attempt and MMMM then
    // succeeds.
    tryPassword(QStringLiteral("AAAA"));
    tryPassword(QStringLiteral("MMMM"));
    EXPECT_TRUE(etat.MDP_OK);
    // Rights come from TZMN2: M_Stock hidden, M_Tarifs untouched.
    EXPECT_FALSE(host.control(QStringLiteral("M_Stock")).visible());
    EXPECT_TRUE(host.control(QStringLiteral("M_Tarifs")).visible());
}

TEST_F(SharedModuleDatabase, Module9TakesItsNumberFromTabModuleAndRightsGoToTheFirstForm)
{
    etat.Num_Module = 9;
    // Tab_Module's first entry 6 makes module 9 use module 6's database, the third entry, yet
    // without the suffix, which goes by Num_Module alone.
    etat.Tab_Module = {6};
    // Two host forms: for module 9 the rights go to the first loaded, not the one shown last.
    HostForm second(QStringLiteral("FSECOND"));
    host.form.show();
    second.form.show();
    showDialog();
    profil().setText(QStringLiteral("MARTIN"));
    tryPassword(QStringLiteral("AAAA")); // TZPR: no suffix with module 9
    EXPECT_TRUE(etat.MDP_OK);
    EXPECT_FALSE(host.control(QStringLiteral("M_Tarifs")).visible());
    EXPECT_TRUE(second.control(QStringLiteral("M_Tarifs")).visible());
}

// The dialog's design texts and its three messages go through TRAD; the two labels it fills do not.
class TranslatedLoginDialog : public LoginDialog
{
protected:
    void SetUp() override
    {
        LoginDialog::SetUp();
        const QString bdtrad = folder.file(QStringLiteral("BDTRAD.MDB"));
        storage::createDatabase(bdtrad, testing_support::schemaText(QStringLiteral("BDTRAD.sql")));
        storage::Database trad = storage::Database::open(bdtrad);
        // Only these texts have translations; others, the malformed-password message among them,
        // stay French.
        for (const auto &[francais, anglais] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Profil utilisateur", "User profile"},
                 {"&Fermer", "&Close"},
                 {"Fermer la fenêtre", "Close the window"},
                 {"Identification incorrecte", "Wrong login"},
                 {"2ème essai", "2nd attempt"},
                 {"Profil <DURAND> inconnu !!", "Unknown DURAND"}})
            trad.execute(QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1) VALUES (?, ?)"),
                         {QString::fromUtf8(francais), QString::fromUtf8(anglais)});
        // Init_Traduction runs with the current directory set to the folder that holds BDLOC.MDB.
        storage::createDatabase(folder.file(QStringLiteral("BDLOC.MDB")),
                                testing_support::schemaText(QStringLiteral("BDLOC.sql")));
        platform::setCurrentDirectory(folder.path());
        etat.Chemin_BaseTrad = folder.path() + u'/';
        etat.Nom_BaseTrad = QStringLiteral("BDTRAD.MDB");
        etat.Num_Langue = 1;
        traduction.Init_Traduction();
    }
    void TearDown() override
    {
        // The translation recordset and local database are reset before the temporary folder goes,
        // and the former directory is restored so later tests do not run inside it.
        etat.RS_TRAD.reset();
        etat.DB_LOC.reset();
        platform::setCurrentDirectory(formerDirectory);
    }

    // Taken when the fixture is built, before SetUp changes the directory.
    QString formerDirectory = platform::currentDirectory();
};

TEST_F(TranslatedLoginDialog, DesignTextsAndMessagesAreTranslatedTheFilledLabelsAreNot)
{
    open();
    EXPECT_EQ(login.form().get<ui::Label>(QStringLiteral("Label1")).text(), QStringLiteral("User profile"));
    EXPECT_EQ(login.form().fermer().text(), QStringLiteral("&Close"));
    EXPECT_EQ(login.form().fermer().toolTip(), QStringLiteral("Close the window"));

    profil().setText(QStringLiteral("durand"));
    enter(profil());
    // The dialog builds the profile message and does not pass it through TRAD, although a
    // translation exists for it.
    EXPECT_EQ(message(), QStringLiteral("Profil <DURAND> inconnu !!"));

    profil().setText(QStringLiteral("DUPONT"));
    dialogs.expectMessage(Answer::Ok, QStringLiteral("Wrong login"));
    tryPassword(QStringLiteral("ZZZZ"));
    // The attempt label is not translated, despite the entry for its text.
    EXPECT_EQ(essai(), QStringLiteral(" 2ème essai"));
    dialogs.expectMessage(Answer::Ok, malforme); // no translation: the French text
    tryPassword(QStringLiteral("ZZ"));
}

} // namespace
