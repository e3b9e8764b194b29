/*
 * Builds a throwaway installation for the launcher's settings tests and tears it down again. The
 * constructor creates folders, placeholder database files and the two databases from the chosen
 * schema. It then makes the data folder current, points the shared state at it, and builds the
 * translation service, the menu form and FPARSYS last, since each needs what came before. The
 * destructor drops the window before the database handles and then restores the former directory.
 * The read helpers open a new connection on every call, so they see only what has been stored in
 * the files.
 */
#include "launcher/settings/tests/support/DataPathFixture.h"

#include "platform/Files.h"
#include "storage/CreateDatabase.h"
#include "tests/support/fixtures/SchemaFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace testing_support
{

namespace
{

// A converter that hands the translations back as they are.
class SameText : public platform::CharsetConverter
{
public:
    // Nothing to set up, since convert never changes the text.
    void setSourceCharset(const QString &) override {}
    QString convert(const QString &text, const QString &) override { return text; }
};

// An empty optional becomes a null QVariant, which the insert stores as NULL rather than as an
// empty string.
QVariant nullable(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

DataPathFixture::DataPathFixture(const QString &schemaFolder, platform::KeySender *keySender)
    : m_formerDirectory(platform::currentDirectory())
{
    QDir().mkpath(data());
    QDir().mkpath(bases());
    // The placeholder files hold a few bytes, so they are not empty.
    writeFile(bases() + QStringLiteral("/TORBSTOC.MDB"));
    writeFile(bases() + QStringLiteral("/TORBCOM.MDB"));
    storage::createDatabase(data() + QStringLiteral("/DBPATH.MDB"),
                            testing_support::schemaText(QStringLiteral("DBPATH.sql"), schemaFolder));
    storage::createDatabase(data() + QStringLiteral("/BDLOC.MDB"),
                            testing_support::schemaText(QStringLiteral("BDLOC.sql"), schemaFolder));
    platform::setCurrentDirectory(data());
    etat.Rep_Donnees = data() + u'/';
    etat.DB_Path = storage::Database::open(data() + QStringLiteral("/DBPATH.MDB"));
    // The factory hands the service a SameText converter, so looked-up texts come back unchanged.
    m_traduction = std::make_unique<services::Traduction>(etat, [] { return std::make_unique<SameText>(); });
    m_menu = std::make_unique<ui::Form>(QStringLiteral("MENUPROD"));
    // When no key sender is passed, the fixture's own RecordedKeys is used, so keystrokes can be
    // checked afterwards.
    fparsys = std::make_unique<settings::FPARSYS>(
        settings::SettingsContext{etat, *m_traduction, keySender ? *keySender : keys, *m_menu});
}

DataPathFixture::~DataPathFixture()
{
    // The window is destroyed first because its context refers to etat, m_traduction and m_menu.
    fparsys.reset();
    etat.RS_TRAD.reset();
    etat.DB_LOC.reset();
    etat.DB_Path.reset();
    // Runs before m_folder is destroyed, so the temporary folder is no longer the current
    // directory when it goes.
    platform::setCurrentDirectory(m_formerDirectory);
}

void DataPathFixture::addFolderRows(const QList<storage::FolderRow> &rows)
{
    // Values are bound by position, so the seven fields must follow the column order of TPATH.
    for (const storage::FolderRow &row : rows)
        etat.DB_Path->execute(QStringLiteral("INSERT INTO TPATH VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              {row.number, row.product, nullable(row.path), nullable(row.programName),
                               nullable(row.databaseName), row.status, row.network});
}

void DataPathFixture::addSampleRows()
{
    const QString folder = bases() + u'/';
    addFolderRows({
        {1, QStringLiteral("TORBSTOC"), folder, QStringLiteral("zlv0.exe"), QStringLiteral("TORBSTOC.MDB"),
         QStringLiteral("R"), QStringLiteral("T")},
        {2, QStringLiteral("MODELES"), root() + QStringLiteral("/MODELES/"), QStringLiteral("modarin.exe"),
         std::nullopt, QStringLiteral("M"), QStringLiteral(" ")},
        {3, QStringLiteral("TORBCOM"), folder, QStringLiteral("torbcom.exe"), QStringLiteral("TORBCOM.MDB"),
         QStringLiteral("M"), QStringLiteral(" ")},
    });
}

void DataPathFixture::addHistory(const QString &folder)
{
    // Uses a temporary connection of its own, separate from etat.DB_LOC.
    storage::Database::open(data() + QStringLiteral("/BDLOC.MDB"))
        .execute(QStringLiteral("INSERT INTO TMP_MEMOPATH (TMP_PATHBASES) VALUES (?)"), {folder});
}

void DataPathFixture::translate(const QString &french, const QString &translation)
{
    // The database is opened on first use and kept for later calls.
    if (!etat.DB_LOC)
        etat.DB_LOC = storage::Database::open(data() + QStringLiteral("/BDLOC.MDB"));
    etat.DB_LOC->execute(QStringLiteral("INSERT INTO TMP_TRAD (T_ABREGE, T_VALEUR, T_TRAD) VALUES (?, ?, ?)"),
                         {french.left(20), french, translation});
    etat.Num_Langue = 1;
    // The table is reopened on each call with the NTX_ABREGE index set.
    etat.RS_TRAD = etat.DB_LOC->openTable(QStringLiteral("TMP_TRAD"));
    etat.RS_TRAD->setIndex(QStringLiteral("NTX_ABREGE"));
}

void DataPathFixture::writeFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened is skipped without any error.
    if (file.open(QIODevice::WriteOnly))
        file.write("base");
}

QList<storage::FolderRow> DataPathFixture::storedRows() const
{
    storage::Database database = storage::Database::open(data() + QStringLiteral("/DBPATH.MDB"));
    return storage::folderRowsInKeyOrder(database);
}

QStringList DataPathFixture::storedHistory() const
{
    storage::Database database = storage::Database::open(data() + QStringLiteral("/BDLOC.MDB"));
    storage::QueryCursor history =
        database.openQuery(QStringLiteral("SELECT TMP_PATHBASES FROM TMP_MEMOPATH ORDER BY TMP_NUM"));
    QStringList folders;
    for (; !history.atEnd(); history.moveNext())
        folders << history.value(0).toString();
    return folders;
}

void DataPathFixture::open()
{
    fparsys->form().show();
    // The window is activated only if show actually loaded the form.
    if (fparsys->form().isLoaded())
        QApplication::setActiveWindow(fparsys->form().window());
}

} // namespace testing_support
