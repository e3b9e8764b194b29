/*
 * Builds a throwaway installation for the service tests. The constructor makes the data and
 * database folders inside the temporary folder, makes the data folder the current directory and
 * points the shared state at the database folder. The destructor closes the state's translation
 * handles before it restores the former directory. createBdtrad and createBdloc build databases
 * from the schema folder given at construction, and tmpTradRows reads TMP_TRAD back. writeFile and
 * readFile mark the running test as failed instead of throwing.
 */
#include "launcher/services/tests/support/ServicesFixture.h"

#include "platform/Files.h"
#include "storage/CreateDatabase.h"
#include "storage/Database.h"
#include "tests/support/fixtures/SchemaFiles.h"

#include <QDir>
#include <QFile>

namespace testing_support
{

namespace
{

// An absent optional becomes an invalid QVariant, so the INSERT binds Null. An empty but present
// text stays a value and is not Null.
QVariant nullable(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

ServicesFixture::ServicesFixture(QString schemaFolder)
    : m_schemaFolder(std::move(schemaFolder)), m_formerDirectory(platform::currentDirectory())
{
    QDir().mkpath(data());
    QDir().mkpath(bases());
    platform::setCurrentDirectory(data());
    // The final '/' matters: a loading test removes it and the database is then reported as not
    // found.
    etat.Chemin_BaseTrad = bases() + u'/';
    etat.Nom_BaseTrad = QStringLiteral("BDTRAD.MDB");
}

ServicesFixture::~ServicesFixture()
{
    // etat is declared before m_folder, so it would be destroyed after the temporary folder is
    // removed. Resetting it here closes the recordset and the local database first.
    etat.RS_TRAD.reset();
    etat.DB_LOC.reset();
    platform::setCurrentDirectory(m_formerDirectory);
}

void ServicesFixture::createBdtrad(const QList<TranslationRow> &rows)
{
    const QString path = bases() + QStringLiteral("/BDTRAD.MDB");
    storage::createDatabase(path, testing_support::schemaText(QStringLiteral("BDTRAD.sql"), m_schemaFolder));
    storage::Database database = storage::Database::open(path);
    for (const TranslationRow &row : rows)
        database.execute(QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1, T_TRAD2) VALUES (?, ?, ?)"),
                         {row.valeur, nullable(row.trad1), nullable(row.trad2)});
}

void ServicesFixture::createBdloc()
{
    storage::createDatabase(data() + QStringLiteral("/BDLOC.MDB"),
                            testing_support::schemaText(QStringLiteral("BDLOC.sql"), m_schemaFolder));
}

QStringList ServicesFixture::tmpTradRows() const
{
    storage::Database database = storage::Database::open(data() + QStringLiteral("/BDLOC.MDB"));
    storage::TableCursor cursor = database.openTable(QStringLiteral("TMP_TRAD"));
    cursor.setIndex(QStringLiteral("NTX_ABREGE"));
    QStringList rows;
    // The cursor follows the NTX_ABREGE index, so the rows come in key order. A Null field reads
    // back as an empty text.
    for (; !cursor.atEnd(); cursor.moveNext())
        rows << QStringList{cursor.value(QStringLiteral("T_ABREGE")).toString(),
                            cursor.value(QStringLiteral("T_VALEUR")).toString(),
                            cursor.value(QStringLiteral("T_TRAD")).toString()}
                    .join(u'|');
    return rows;
}

void ServicesFixture::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // ASSERT_TRUE returns from this void function when it fails, so nothing is written and the
    // test is marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ServicesFixture::readFile(const QString &path) const
{
    QFile file(path);
    // EXPECT_TRUE lets the function go on: a file that cannot be opened gives an empty array after
    // the failure is recorded with its path.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace testing_support
