/*
 * Tests Traduction::Init_Traduction, which loads the translations of the state's language. It
 * copies the BDTRAD rows that hold a translation into TMP_TRAD of BDLOC and leaves RS_TRAD open on
 * index NTX_ABREGE, or it ends the launcher after a message when a database is missing. The
 * parameterized suite runs each case both on the schema tables and on bare tables. CopiedOnce
 * stands for successive launcher starts on one installation, to show when an earlier copy is
 * reused and when it is made again. The last test shows that a start waits for a compaction held
 * by another program.
 */
#include "launcher/services/LauncherEnd.h"
#include "launcher/services/Traduction.h"
#include "launcher/services/TranslationSource.h"
#include "launcher/services/tests/support/ServicesFixture.h"
#include "platform/Failure.h"
#include "tests/support/fixtures/HeldCompaction.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using services::Traduction;
using testing_support::ServicesFixture;

namespace
{

// The scripted dialogs match these texts exactly, so they must stay equal to what Traduction
// shows.
const QString BaseMissing = QStringLiteral("Base de traduction non trouvée (Translation database not found)");
const QString LocalMissing = QStringLiteral("Répertoire TORBPROD incomplet (BDLOC introuvable)");

} // namespace

// Run on the tables of schema/ and on tables with only their defined fields.
class TranslationLoading : public testing::TestWithParam<bool>
{
protected:
    // A true parameter selects the bare tables and false selects the schema tables; the
    // instantiation names them "Bare" and "Schema".
    ServicesFixture fixture{GetParam() ? testing_support::bareSchemaFolder()
                                       : testing_support::schemaFolder()};
    testing_support::ScriptedDialogs dialogs;
    // Declared last, so the fixture and the scripted dialogs are built before Traduction takes the
    // state.
    Traduction traduction{fixture.etat};
};

TEST_P(TranslationLoading, FrenchTouchesNoFile)
{
    // Both databases missing: nothing is even tested.
    traduction.Init_Traduction();
    // No database was made and the language is left as the state set it. The French start opens
    // neither BDLOC nor the recordset, and it shows nothing.
    EXPECT_FALSE(fixture.etat.DB_LOC);
    EXPECT_FALSE(fixture.etat.RS_TRAD);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(TranslationLoadingChecks, MissingDatabaseEndsTheLauncherAfterItsMessage)
{
    struct Case {
        bool bdtrad;
        bool bdloc;
        QString message;
    };
    // BDTRAD missing is reported whether or not BDLOC exists. BDLOC's absence is reported only
    // once BDTRAD is found.
    const Case cases[] = {
        {false, false, BaseMissing}, {false, true, BaseMissing}, {true, false, LocalMissing}};
    for (const Case &c : cases) {
        // A fresh fixture for each case, so databases made for one case do not carry over to the
        // next.
        ServicesFixture folders;
        if (c.bdtrad)
            folders.createBdtrad({});
        if (c.bdloc)
            folders.createBdloc();
        // A non-French language, so the databases are actually looked for.
        folders.etat.Num_Langue = 1;
        testing_support::ScriptedDialogs scripted;
        scripted.expectMessage(ui::Answer::Ok, c.message);
        Traduction loading(folders.etat);
        EXPECT_THROW(loading.Init_Traduction(), services::LauncherEnd) << c.message.toStdString();
        // DB_LOC stays unset when the launcher ends.
        EXPECT_FALSE(folders.etat.DB_LOC);
    }
}

TEST_P(TranslationLoading, TranslationFolderWithoutFinalSeparatorIsMissing)
{
    fixture.createBdtrad({});
    fixture.createBdloc();
    fixture.etat.Num_Langue = 1;
    // Removes the '/' the fixture put at the end of the folder, so the folder and the name no
    // longer make up the file's path.
    fixture.etat.Chemin_BaseTrad.chop(1);
    dialogs.expectMessage(ui::Answer::Ok, BaseMissing);
    EXPECT_THROW(traduction.Init_Traduction(), services::LauncherEnd);
}

TEST_P(TranslationLoading, CopiesTheLanguageRowsThatHoldATranslation)
{
    // Only the first two rows have a language-1 translation. "Sans traduction" has Null there and
    // "Vide" has an empty text, and both are left out of the copy.
    fixture.createBdtrad(
        {{QStringLiteral("Quitter"), QStringLiteral("Exit"), QStringLiteral("Zakończ")},
         {QStringLiteral("Confirmez la sortie de TORBPROD"), QStringLiteral("Confirm exit"), {}},
         {QStringLiteral("Sans traduction"), {}, QStringLiteral("Bez")},
         {QStringLiteral("Vide"), QString(), QStringLiteral("Pusty")}});
    fixture.createBdloc();
    {
        storage::Database local = storage::Database::open(fixture.data() + QStringLiteral("/BDLOC.MDB"));
        // A stale row that the copy must remove.
        local.execute(QStringLiteral("INSERT INTO TMP_TRAD VALUES ('Ancienne', 'Ancienne', 'Old')"));
    }
    fixture.etat.Num_Langue = 1;

    traduction.Init_Traduction();

    // T_ABREGE holds the first 20 characters of T_VALEUR. "Confirmez la sortie " is exactly 20,
    // trailing blank included, while "Quitter" is kept whole. The rows are in key order, so "C"
    // comes before "Q".
    EXPECT_EQ(fixture.tmpTradRows(),
              (QStringList{QStringLiteral("Confirmez la sortie |Confirmez la sortie de TORBPROD|"
                                          "Confirm exit"),
                           QStringLiteral("Quitter|Quitter|Exit")}));
    EXPECT_EQ(fixture.etat.Num_Langue, 1);
    ASSERT_TRUE(fixture.etat.RS_TRAD);
    // The recordset is left on the index that the lookups search.
    EXPECT_EQ(fixture.etat.RS_TRAD->index(), QStringLiteral("NTX_ABREGE"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_P(TranslationLoading, LanguageWithoutTranslationsEmptiesTheTableAndFallsBackToFrench)
{
    // Neither row has a language-2 translation: one is empty and the other is Null.
    fixture.createBdtrad({{QStringLiteral("Quitter"), QStringLiteral("Exit"), QString()},
                          {QStringLiteral("Aide"), QStringLiteral("Help"), {}}});
    fixture.createBdloc();
    fixture.etat.Num_Langue = 1;
    traduction.Init_Traduction();
    // Dropped so that the second call starts without the recordset of the first.
    fixture.etat.RS_TRAD.reset();

    fixture.etat.Num_Langue = 2;
    traduction.Init_Traduction();

    EXPECT_TRUE(fixture.tmpTradRows().isEmpty());
    // With nothing to copy, TMP_TRAD is emptied, the language falls back to 0 and the recordset is
    // still opened.
    EXPECT_EQ(fixture.etat.Num_Langue, 0);
    EXPECT_TRUE(fixture.etat.RS_TRAD);
}

// A copy that fails leaves the rows that the launchers of the data folder read until then.
TEST_P(TranslationLoading, UnknownLanguageColumnFailsToTheCallerWithTheRowsOfTheLastCopyKept)
{
    // The fixture fills only T_TRAD1 and T_TRAD2, and the test name calls language 3 a column that
    // is not known.
    fixture.createBdtrad({{QStringLiteral("Quitter"), QStringLiteral("Exit"), {}}});
    fixture.createBdloc();
    fixture.etat.Num_Langue = 1;
    traduction.Init_Traduction();
    fixture.etat.RS_TRAD.reset();
    const QStringList copied = fixture.tmpTradRows();
    ASSERT_EQ(copied, QStringList{QStringLiteral("Quitter|Quitter|Exit")});

    fixture.etat.Num_Langue = 3;
    // The failure reaches the caller as platform::Failure with no dialog, and TMP_TRAD keeps the
    // language-1 rows.
    EXPECT_THROW(traduction.Init_Traduction(), platform::Failure);
    EXPECT_EQ(fixture.tmpTradRows(), copied);
    // The record still names what the rows were copied from.
    if (services::recordsTranslationSource(*fixture.etat.DB_LOC))
        EXPECT_EQ(services::recordedTranslationSource(*fixture.etat.DB_LOC)->language, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_P(TranslationLoading, TheLookupFindsTheCopiedRowsIgnoringCase)
{
    fixture.createBdtrad(
        {{QStringLiteral("Quitter"), QStringLiteral("Exit"), {}},
         {QStringLiteral("Confirmez la sortie de TORBPROD"), QStringLiteral("Confirm leaving TORBPROD"), {}},
         {QStringLiteral("Confirmez la sortie du module"),
          QStringLiteral("Confirm leaving the module"),
          {}}});
    fixture.createBdloc();
    fixture.etat.Num_Langue = 1;
    traduction.Init_Traduction();
    // The match ignores case and surrounding blanks, and the blanks of the text are put back
    // around the translation.
    EXPECT_EQ(traduction.TRAD(QStringLiteral("  QUITTER ")), QStringLiteral("  Exit "));
    EXPECT_EQ(traduction.TRAD(QStringLiteral("confirmez la sortie du MODULE")),
              QStringLiteral("Confirm leaving the module"));
    // A prefix of two rows matches neither, so the text comes back unchanged.
    EXPECT_EQ(traduction.TRAD(QStringLiteral("Confirmez la sortie")), QStringLiteral("Confirmez la sortie"));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The key holds 20 characters whichever way they are stored: an emoji is one, as in the copy.
TEST_P(TranslationLoading, ACharacterOutsideThe16BitRangeCountsOnceInTheKey)
{
    // The emoji is one character but two UTF-16 units. The key is the emoji plus A to S, which
    // makes 20 characters.
    const QString alphabet = QStringLiteral("😀ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The second row's whole text equals the first row's key, so the lookup must tell the two
    // apart by the full text.
    fixture.createBdtrad({{alphabet, QStringLiteral("Smiley alphabet"), {}},
                          {QStringLiteral("😀ABCDEFGHIJKLMNOPQRS"), QStringLiteral("Smiley key"), {}},
                          {QStringLiteral("😀court"), QStringLiteral("Smiley short"), {}}});
    fixture.createBdloc();
    fixture.etat.Num_Langue = 1;
    traduction.Init_Traduction();

    EXPECT_TRUE(fixture.tmpTradRows().contains(QStringLiteral("😀ABCDEFGHIJKLMNOPQRS|") + alphabet +
                                               QStringLiteral("|Smiley alphabet")));
    EXPECT_EQ(traduction.TRAD(alphabet), QStringLiteral("Smiley alphabet"));
    // A leading blank and lower case still find the full row, and the blank is kept in the result.
    EXPECT_EQ(traduction.TRAD(QStringLiteral(" 😀abcdefghijklmnopqrstuvwxyz")),
              QStringLiteral(" Smiley alphabet"));
    EXPECT_EQ(traduction.TRAD(QStringLiteral("😀ABCDEFGHIJKLMNOPQRS")), QStringLiteral("Smiley key"));
    EXPECT_EQ(traduction.TRAD(QStringLiteral("😀court")), QStringLiteral("Smiley short"));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The second lambda names the instances so that each test shows which kind of tables it ran on.
INSTANTIATE_TEST_SUITE_P(Tables, TranslationLoading, testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Bare" : "Schema"; });

// The copy is skipped only while TMP_TRAD provably holds the rows of BDTRAD.MDB as it stands.
// An installation whose launcher has started once in language 1.
struct CopiedOnce {
    // The installation shared by all the starts. Each start builds its own state apart from this
    // fixture's state.
    ServicesFixture fixture;
    testing_support::ScriptedDialogs dialogs;

    CopiedOnce()
    {
        fixture.createBdtrad(
            {{QStringLiteral("Quitter"), QStringLiteral("Exit"), QStringLiteral("Zakończ")}});
        fixture.createBdloc();
        // The first start, in language 1, makes the copy and records its source.
        nextStart(1);
    }

    QString bdtrad() const { return fixture.bases() + QStringLiteral("/BDTRAD.MDB"); }
    storage::Database bdloc() const
    {
        return storage::Database::open(fixture.data() + QStringLiteral("/BDLOC.MDB"));
    }
    // A row that no copy makes: it survives only when the next start copies nothing.
    void addStrayRow()
    {
        // Opens BDLOC for this one statement only.
        bdloc().execute(QStringLiteral("INSERT INTO TMP_TRAD VALUES ('Egare', 'Egare', 'Stray')"));
    }
    // The next start of the launcher, with a state of its own; TMP_TRAD's rows after it.
    QStringList nextStart(qint16 language)
    {
        // A fresh state per start, so no handle of an earlier start is reused. Only the folder and
        // name of BDTRAD are taken from the fixture.
        services::SharedState etat;
        etat.Chemin_BaseTrad = fixture.etat.Chemin_BaseTrad;
        etat.Nom_BaseTrad = fixture.etat.Nom_BaseTrad;
        etat.Num_Langue = language;
        // The temporary Traduction is destroyed at the end of this statement. etat lives until the
        // return, after TMP_TRAD is read.
        Traduction(etat).Init_Traduction();
        EXPECT_TRUE(etat.RS_TRAD);
        return fixture.tmpTradRows();
    }
};

TEST(TranslationCopyReuse, UnchangedDatabaseIsNotCopiedAgain)
{
    CopiedOnce installation;
    storage::Database local = installation.bdloc();
    // The record written by the first start must equal the source computed now for BDTRAD in
    // language 1, path included.
    const auto recorded = services::recordedTranslationSource(local);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded, services::currentTranslationSource(installation.bdtrad(), 1));
    EXPECT_EQ(recorded->path, installation.bdtrad());
    installation.addStrayRow();
    // The stray row survives, so the second start copied nothing. "Egare" comes first in key
    // order.
    EXPECT_EQ(installation.nextStart(1), (QStringList{"Egare|Egare|Stray", "Quitter|Quitter|Exit"}));
}

TEST(TranslationCopyReuse, AnyChangeOfTheSourceCopiesAgain)
{
    // The UPDATE has no WHERE clause, so every row's language-1 translation changes.
    const auto edit = [](const QString &bdtrad, const char *translation) {
        storage::Database::open(bdtrad).execute(QStringLiteral("UPDATE TTRAD SET T_TRAD1 = ?"),
                                                {QString::fromUtf8(translation)});
    };
    // Only the change counter tells this edit: same size, same inode, modification time put back.
    const auto editUnseen = [&](const QString &bdtrad) {
        const QByteArray path = bdtrad.toLocal8Bit();
        struct stat before;
        ASSERT_EQ(::stat(path.constData(), &before), 0);
        edit(bdtrad, "Quit");
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    };
    struct Case {
        const char *what;
        std::function<void(CopiedOnce &)> change;
        qint16 language;
        QStringList rows;
    };
    // The four cases are an engine edit, an edit with its times put back, another language, and a
    // BDLOC without the record table. Each must make a new copy.
    const Case cases[] = {
        {"edited through the engine",
         [&](CopiedOnce &i) { edit(i.bdtrad(), "Sortir"); },
         1,
         {"Quitter|Quitter|Sortir"}},
        {"edited unseen but for the counter",
         [&](CopiedOnce &i) { editUnseen(i.bdtrad()); },
         1,
         {"Quitter|Quitter|Quit"}},
        {"other language", [](CopiedOnce &) {}, 2, {"Quitter|Quitter|Zakończ"}},
        {"older BDLOC without the record",
         [](CopiedOnce &i) { i.bdloc().execute(QStringLiteral("DROP TABLE TMP_TRADSOURCE")); },
         1,
         {"Quitter|Quitter|Exit"}},
    };
    for (const Case &c : cases) {
        CopiedOnce installation;
        // The stray row is in place before the change, so seeing exactly c.rows proves a copy
        // replaced TMP_TRAD.
        installation.addStrayRow();
        c.change(installation);
        EXPECT_EQ(installation.nextStart(c.language), c.rows) << c.what;
        // Started again without a change: the same rows, kept or copied again.
        EXPECT_EQ(installation.nextStart(c.language), c.rows) << c.what;
    }
}

// BDTRAD.MDB changed, and another program compacts it as the launcher starts: the start waits
// for the compaction as for a busy file, then copies.
TEST(TranslationCopyDuringACompaction, TheStartWaitsForItThenCopies)
{
    CopiedOnce installation;
    storage::Database::open(installation.bdtrad())
        .execute(QStringLiteral("UPDATE TTRAD SET T_TRAD1 = 'Leave'"));
    // The compaction is held while the next start runs; the start must still copy the edited
    // "Leave".
    const testing_support::HeldCompaction compaction(installation.bdtrad(), 300);
    EXPECT_EQ(installation.nextStart(1), QStringList{QStringLiteral("Quitter|Quitter|Leave")});
    // The wait happens without asking the user anything.
    EXPECT_TRUE(installation.dialogs.shown().empty());
}
