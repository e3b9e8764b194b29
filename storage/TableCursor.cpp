/*
 * Moves over one table, one row at a time, in the order of a chosen index, or of rowid alone when
 * none is chosen. Each move runs a one-row SELECT ordered by the index's key columns and then
 * rowid, with a condition relative to a key. The position is thus held by the key values of the
 * current row, not by an open SQLite cursor. State keeps the composed statements for each
 * condition shape. setIndex rebuilds the order, drops those statements and moves to the first row.
 * Every fetch copies the rowid and all fields of the row it finds.
 */
#include "storage/TableCursor.h"

#include "storage/Connection.h"
#include "storage/ErrorNumbers.h"
#include "storage/FieldNames.h"
#include "storage/KeyCondition.h"
#include "storage/SqliteValues.h"

#include <QVector>
#include <map>
#include <utility>

namespace storage
{

namespace
{

QString canonicalTableName(Connection &connection, const QString &table)
{
    // Views are not matched. The result gives the table's stored spelling for a name in any case,
    // or throws when there is no such table.
    StatementRun lookup(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                   "AND name = ?1 COLLATE NOCASE"));
    bindValue(lookup.get(), 1, table);
    if (!lookup.step())
        throw tableNotFoundFailure(table, connection.path());
    return columnValue(lookup.get(), 0).toString();
}

QStringList columnNames(Connection &connection, const QString &table)
{
    // Declared order, which is also the order of the select list built in the constructor.
    StatementRun columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"));
    bindValue(columns.get(), 1, table);
    QStringList names;
    while (columns.step())
        names << columnValue(columns.get(), 0).toString();
    return names;
}

// The suite's indexes order and compare texts ignoring case: an index made without a collation
// of its own (SQLite's BINARY) is read as NOCASE, at the cost of not being used by SQLite.
QString indexCollation(const QString &declared)
{
    // Example: "BINARY" gives "NOCASE", while "RTRIM" is kept as declared.
    return declared.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NOCASE")
                                                                               : declared;
}

} // namespace

struct TableCursor::State {
    std::shared_ptr<Connection> connection;
    QString table;
    FieldNames fields;
    // Column 0 of the select list is rowid, and field i is column i + 1.
    QString selectFrom;

    // Empty when rows go in rowid order.
    QString index;
    QStringList indexFields;
    // The index's key expressions with their collation, then rowid: the cursor's total order.
    QStringList orderColumns;
    // The position in fields of each index field, used to read the current key from values.
    QVector<int> keyPositions;
    QString orderBy;

    // False at the end of the table, or when nothing matched.
    bool hasRow = false;
    qint64 rowid = 0;
    QVariantList values;
    // Set only by seek; moves leave it as it is.
    bool noMatch = false;

    // The statement of each key condition shape, composed once per index: seeks and moves
    // are the hot path of lookups and need no SQL text.
    std::map<std::pair<KeyComparison, QVector<bool>>, sqlite3_stmt *> keyStatements;
    // The first index field from a value on, composed once per index.
    sqlite3_stmt *firstKeyStatement = nullptr;

    // The SELECT completed by the condition (values at ?1...), kept by the connection.
    sqlite3_stmt *statementFor(const QString &condition);
    // The one for the leading order columns compared to values of which those marked are Null.
    sqlite3_stmt *keyStatement(KeyComparison comparison, const QVector<bool> &nulls);
    void requireIndex() const;
    // Runs the statement with its values and takes its first row.
    void fetch(sqlite3_stmt *statement, const QVariantList &parameters);
    void fetchAfterCurrent();
    void requireRow() const;
};

sqlite3_stmt *TableCursor::State::statementFor(const QString &condition)
{
    return connection->cachedStatement(
        selectFrom + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) + orderBy +
        QStringLiteral(" LIMIT 1"));
}

sqlite3_stmt *TableCursor::State::keyStatement(KeyComparison comparison, const QVector<bool> &nulls)
{
    // On first use of a shape the map inserts a null entry, which is then composed. The key also
    // holds which values are Null, so each pattern of Nulls gets its own condition. Example: one
    // value on a two-field index compares only the first order column.
    sqlite3_stmt *&kept = keyStatements[{comparison, nulls}];
    if (!kept)
        kept = statementFor(keyCondition(orderColumns.mid(0, nulls.size()), nulls, comparison));
    return kept;
}

void TableCursor::State::requireIndex() const
{
    if (indexFields.isEmpty())
        throw platform::Failure(QStringLiteral("Aucun index en cours sur la table '%1'").arg(table),
                                IndexNotFound);
}

void TableCursor::State::fetch(sqlite3_stmt *statement, const QVariantList &parameters)
{
    connection->holdReads();
    StatementRun run(statement);
    bindValues(run.get(), parameters);
    // The statement stays kept by the connection; only this run ends with the function.
    hasRow = run.step();
    if (!hasRow)
        return;
    rowid = sqlite3_column_int64(run.get(), 0);
    // Values are copied, so they stay readable after the run ends.
    values.resize(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        values[i] = columnValue(run.get(), i + 1);
}

void TableCursor::State::fetchAfterCurrent()
{
    QVariantList current;
    QVector<bool> nulls;
    // The key values and rowid together form a total order, so Greater skips exactly the current
    // row even among equal keys. Example: rows (Dupont, rowid 4) and (Dupont, rowid 9), with
    // (Dupont, 4) current: the next is (Dupont, 9).
    for (const int position : std::as_const(keyPositions)) {
        current << values[position];
        nulls << values[position].isNull();
    }
    current << rowid;
    // rowid is never Null.
    nulls << false;
    fetch(keyStatement(KeyComparison::Greater, nulls), current);
}

void TableCursor::State::requireRow() const
{
    if (!hasRow)
        throw noCurrentRecordFailure();
}

TableCursor::TableCursor(std::shared_ptr<Connection> connection, const QString &table)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.connection = std::move(connection);
    s.table = canonicalTableName(*s.connection, table);
    s.fields = FieldNames(columnNames(*s.connection, s.table),
                          QStringLiteral("la table '%1' de la base '%2'").arg(s.table, s.connection->path()));
    // rowid goes first, so fetch finds it at column 0.
    QStringList selected{QStringLiteral("rowid")};
    for (const QString &field : s.fields.names())
        selected << quoted(field);
    s.selectFrom =
        QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), quoted(s.table));
    // Starts in rowid order on the first row.
    setIndex(QString());
}

TableCursor::TableCursor(TableCursor &&) noexcept = default;
TableCursor &TableCursor::operator=(TableCursor &&) noexcept = default;
TableCursor::~TableCursor() = default;

const QString &TableCursor::tableName() const
{
    return m_state->table;
}

QStringList TableCursor::fieldNames() const
{
    return m_state->fields.names();
}

void TableCursor::setIndex(const QString &indexName)
{
    State &s = *m_state;
    QStringList fields;
    QStringList columns;
    QVector<int> positions;
    QString stored;
    if (!indexName.isEmpty()) {
        // SQLite's index names belong to the whole file: ours are "<table>.<index>".
        StatementRun lookup(*s.connection,
                            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                           "AND tbl_name = ?1 AND name = ?2 COLLATE NOCASE"));
        // The table name is matched exactly, and the index name with NOCASE.
        bindValues(lookup.get(), {s.table, s.table + QLatin1Char('.') + indexName});
        if (!lookup.step())
            throw platform::Failure(
                QStringLiteral("Index '%1' introuvable sur la table '%2'").arg(indexName, s.table),
                IndexNotFound);
        stored = columnValue(lookup.get(), 0).toString();
        // key = 1 keeps the index's own columns and leaves out the rowid SQLite appends.
        StatementRun keys(*s.connection,
                          QStringLiteral("SELECT name, coll, \"desc\" FROM pragma_index_xinfo(?1) "
                                         "WHERE key = 1 ORDER BY seqno"));
        bindValue(keys.get(), 1, stored);
        while (keys.step()) {
            const QVariant field = columnValue(keys.get(), 0);
            // A Null name is an expression or rowid column, and a nonzero desc is a descending
            // one; both are refused.
            if (field.isNull() || columnValue(keys.get(), 2).toInt() != 0)
                throw platform::Failure(
                    QStringLiteral(
                        "Index '%1' de la table '%2' : seuls les champs en ordre croissant sont gérés")
                        .arg(indexName, s.table),
                    InvalidArgument);
            fields << field.toString();
            positions << s.fields.position(field.toString());
            columns << quoted(field.toString()) + QStringLiteral(" COLLATE ") +
                           quoted(indexCollation(columnValue(keys.get(), 1).toString()));
        }
    }
    // rowid comes last, so the order is total even on an index that is not unique.
    columns << QStringLiteral("rowid");
    s.index = indexName.isEmpty() ? QString() : indexName;
    s.indexFields = fields;
    s.orderColumns = columns;
    s.keyPositions = positions;
    s.orderBy = QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
    // These statements were composed for the old order. Only this map is emptied; the connection
    // keeps the statements it holds.
    s.keyStatements.clear();
    s.firstKeyStatement = nullptr;
    moveFirst();
}

const QString &TableCursor::index() const
{
    return m_state->index;
}

QStringList TableCursor::indexFields() const
{
    return m_state->indexFields;
}

bool TableCursor::seek(SeekOperator op, const QVariantList &key)
{
    State &s = *m_state;
    s.requireIndex();
    // From one value up to as many values as the index has fields. Example: 3 values on a
    // two-field index throw.
    if (key.isEmpty() || key.size() > s.indexFields.size())
        throw platform::Failure(
            QStringLiteral("L'index '%1' de la table '%2' a %3 champ(s), %4 valeur(s) données")
                .arg(s.index, s.table)
                .arg(s.indexFields.size())
                .arg(key.size()),
            InvalidArgument);
    QVector<bool> nulls;
    for (const QVariant &value : key)
        nulls << value.isNull();
    // Equal stays Equal; any other operator seeks the first row at or after the key.
    s.fetch(s.keyStatement(op == SeekOperator::Equal ? KeyComparison::Equal : KeyComparison::GreaterOrEqual,
                           nulls),
            key);
    // The state is reached through a pointer, so it can change inside this const method.
    s.noMatch = !s.hasRow;
    return s.hasRow;
}

QVariant TableCursor::firstKeyFrom(const QVariant &value) const
{
    State &s = *m_state;
    s.requireIndex();
    // Composed on first use and reset by setIndex. It compares and orders by the first index field
    // in its collation and returns that field's value, or an invalid QVariant when no row is at or
    // after the value.
    if (!s.firstKeyStatement)
        s.firstKeyStatement = s.connection->cachedStatement(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ?1 ORDER BY %3 LIMIT 1")
                .arg(quoted(s.indexFields.first()), quoted(s.table), s.orderColumns.first()));
    s.connection->holdReads();
    StatementRun run(s.firstKeyStatement);
    bindValue(run.get(), 1, value);
    return run.step() ? columnValue(run.get(), 0) : QVariant();
}

bool TableCursor::noMatch() const
{
    return m_state->noMatch;
}

void TableCursor::moveFirst()
{
    // With no condition, this finds the first row in the order, or sets hasRow to false on an
    // empty table.
    m_state->fetch(m_state->statementFor(QString()), {});
}

void TableCursor::moveNext()
{
    // Moving past the end throws instead of wrapping.
    m_state->requireRow();
    m_state->fetchAfterCurrent();
}

bool TableCursor::atEnd() const
{
    return !m_state->hasRow;
}

qint64 TableCursor::recordCount() const
{
    StatementRun count(*m_state->connection,
                       QStringLiteral("SELECT count(*) FROM ") + quoted(m_state->table));
    // count(*) always gives one row.
    count.step();
    return sqlite3_column_int64(count.get(), 0);
}

QVariant TableCursor::value(const QString &field) const
{
    const State &s = *m_state;
    const int position = s.fields.position(field);
    s.requireRow();
    // The value as fetched, not reread from the table.
    return s.values[position];
}

} // namespace storage
