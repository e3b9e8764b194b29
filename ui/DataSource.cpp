#include "ui/DataSource.h"

#include "platform/Failure.h"
#include "storage/ErrorNumbers.h"
#include "storage/RowidAlias.h"
#include "ui/TextBox.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace ui
{

namespace
{

// Rows read together when one of them is first needed: about two screens of a grid.
constexpr int RowsPerPage = 64;
// The rows put in French order before the list shows: its first screens.
constexpr size_t FirstOrderedRows = RowsPerPage;
// The most rows a search asks for at once, by their keys.
constexpr size_t LargestSearchStep = 4096;
// Orders kept for an unchanged file: the list shown and the one before it.
constexpr size_t KeptOrders = 2;

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The record source as a sub-query: without the final ";" that a statement may carry.
QString innerSelect(const QString &sql)
{
    QString inner = sql.trimmed();
    while (inner.endsWith(QLatin1Char(';')))
        inner.chop(1);
    return inner;
}

// The record source with the rowid of its table as a first column of that name; nullopt when the
// rowid cannot be added (no plain SELECT, or DISTINCT, whose rows would change with it).
std::optional<QString> withRowid(const QString &select, const QString &name)
{
    static const QRegularExpression plainSelect(QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch start = plainSelect.match(select);
    if (!start.hasMatch())
        return std::nullopt;
    return select.left(start.capturedEnd()) + QStringLiteral("rowid AS ") + name + QStringLiteral(", ") +
           select.mid(start.capturedEnd());
}

// The changed fields with their values, in field order, as a message shows them.
QString fieldsAndValues(const QStringList &fields, const QHash<int, QVariant> &values)
{
    QList<int> changed = values.keys();
    std::sort(changed.begin(), changed.end());
    QStringList shown;
    for (int field : changed)
        shown << QStringLiteral("%1 : « %2 »").arg(fields.at(field), values.value(field).toString());
    return shown.join(QStringLiteral(", "));
}

// The rows after the one taken out move up by one.
template <typename Value> QHash<int, Value> withoutRow(const QHash<int, Value> &rows, int removed)
{
    QHash<int, Value> kept;
    for (auto row = rows.cbegin(); row != rows.cend(); ++row)
        if (row.key() != removed)
            kept.insert(row.key() > removed ? row.key() - 1 : row.key(), row.value());
    return kept;
}

// A field that still holds its value as read. Texts are compared exactly, whatever the field's
// collation; Null only matches Null.
QString sameAsRead(const QString &field)
{
    return quoted(field) + QStringLiteral(" IS ? COLLATE BINARY");
}

QString placeholders(qsizetype count)
{
    QStringList marks(count, QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

} // namespace

DataSource::DataSource(QObject *parent) : QAbstractTableModel(parent) {}

void DataSource::setDatabase(const storage::Database &database)
{
    m_database = database;
}

const storage::Database &DataSource::connected() const
{
    if (!m_database)
        throw platform::Failure(QStringLiteral("La source de données '%1' n'a pas de base").arg(m_sql));
    return *m_database;
}

storage::Rows DataSource::run(const QString &sql, const QVariantList &values) const
{
    return connected().query(sql, values);
}

void DataSource::setRecordSource(const QString &sql, const QVariantList &values,
                                 const QStringList &frenchOrder)
{
    m_sql = sql;
    m_values = values;
    m_frenchOrder = frenchOrder;
}

void DataSource::refresh()
{
    writePendingRows();
    beginResetModel();
    m_stored.clear();
    keepShownOrder();
    m_keys.clear();
    m_order.reset();
    m_current = -1;
    try {
        readShape();
        readKeys();
    } catch (...) {
        m_keys.clear();
        m_order.reset();
        endResetModel();
        reposition(-1);
        throw;
    }
    endResetModel();
    reposition(recordCount() == 0 ? -1 : 0);
}

void DataSource::readShape()
{
    const storage::Rows shape =
        run(QStringLiteral("SELECT * FROM (%1) LIMIT 0").arg(innerSelect(m_sql)), m_values);
    QStringList fields;
    QString table;
    for (int i = 0; i < shape.columnCount(); ++i) {
        const QString fieldTable = shape.columnTable(i);
        if (fieldTable.isEmpty() || (!table.isEmpty() && fieldTable != table))
            throw platform::Failure(
                QStringLiteral("La source de données '%1' ne lit pas les lignes d'une seule table")
                    .arg(m_sql));
        table = fieldTable;
        fields << shape.columnName(i);
    }
    const QString alias = storage::rowidAlias(connected(), table);
    const int keyField = alias.isEmpty() ? -1 : static_cast<int>(fields.indexOf(alias));
    if (keyField >= 0) {
        m_keyColumn = quoted(fields.at(keyField));
        m_keyOfRow = m_keyColumn;
        m_rowsWithKeys = innerSelect(m_sql);
    } else {
        const QString rowKey = quoted(QStringLiteral("DataSource_rowid"));
        const std::optional<QString> source = withRowid(innerSelect(m_sql), rowKey);
        if (!source)
            throw platform::Failure(
                QStringLiteral("La source de données '%1' ne donne pas la clé de sa table").arg(m_sql));
        m_keyColumn = QStringLiteral("rowid");
        m_keyOfRow = rowKey;
        m_rowsWithKeys = *source;
    }
    m_table = table;
    m_fields = fields;
    m_keyField = keyField;
}

void DataSource::readKeys()
{
    if (!m_frenchOrder.isEmpty()) {
        readKeysInFrenchOrder();
        return;
    }
    storage::Rows keys = run(QStringLiteral("SELECT %1 FROM (%2)").arg(m_keyOfRow, m_rowsWithKeys), m_values);
    while (keys.next())
        m_keys.push_back(keys.integer(0));
}

void DataSource::readKeysInFrenchOrder()
{
    QStringList columns{m_keyOfRow};
    for (const QString &field : std::as_const(m_frenchOrder))
        columns << quoted(field);
    const QString sql = QStringLiteral("SELECT %1 FROM (%2)").arg(columns.join(u", "), m_rowsWithKeys);
    const std::pair<qint64, qint64> mark = connected().changeMark();
    std::erase_if(m_keptOrders, [&](const KeptOrder &order) { return order.mark != mark; });
    const auto kept = std::find_if(m_keptOrders.begin(), m_keptOrders.end(), [&](const KeptOrder &order) {
        return order.sql == sql && order.values == m_values;
    });
    if (kept != m_keptOrders.end()) {
        m_keys = kept->keys.expanded();
        m_shownOrder = std::move(*kept);
        m_keptOrders.erase(kept);
        return;
    }
    connected().readWhole([&] {
        storage::Rows rows = run(sql, m_values);
        m_order = std::make_unique<storage::FrenchRowOrder>(
            rows, [database = connected(), sql, values = m_values] { return database.query(sql, values); });
        m_order->orderFirst(FirstOrderedRows);
    });
    m_order->putOrderedKeys(m_keys);
    m_shownOrder = KeptOrder{sql, m_values, mark, {}};
    // The rest of the order waits for the window to show its first screen.
    QTimer::singleShot(0, this, [this] { finishOrder(); });
}

void DataSource::finishOrder() const
{
    if (!m_order)
        return;
    connected().readWhole([this] { m_keys = m_order->takeKeys(); });
    m_order.reset();
}

void DataSource::keepShownOrder()
{
    const std::optional<KeptOrder> shown = std::exchange(m_shownOrder, std::nullopt);
    // An unchanged file gives the same order again: the list and the one before it are kept.
    if (!shown || m_order)
        return;
    if (m_keptOrders.size() == KeptOrders)
        m_keptOrders.erase(m_keptOrders.begin());
    m_keptOrders.push_back(*shown);
    m_keptOrders.back().keys = CompactKeys(m_keys);
    m_keys.clear();
    m_keys.shrink_to_fit();
}

int DataSource::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DataSource::setCurrentRow(int row)
{
    if (row < 0 || row >= recordCount() || row == m_current || m_droppingRow)
        return;
    if (m_current >= 0 && m_leaveCheck && !m_leaveCheck())
        return;
    takeBoundBoxes();
    const int left = m_current;
    const int rows = recordCount();
    try {
        if (isPending(left))
            writeRow(left);
    } catch (const platform::Failure &failure) {
        emit writeFailed(failure.description(), failure.number());
        // The user sees what the other workstation wrote before leaving the row again.
        if (failure.number() == storage::WriteConflict)
            return;
        // A deleted row has left the rows: those after it moved up.
        if (recordCount() < rows && row > left)
            --row;
    }
    reposition(row);
}

void DataSource::setLeaveCheck(std::function<bool()> mayLeave)
{
    m_leaveCheck = std::move(mayLeave);
}

void DataSource::reposition(int row)
{
    m_current = row;
    showBoundBoxes();
    emit repositioned(row);
    // What the window puts in the boxes as it shows the row is not the user's.
    takeShownTexts();
}

void DataSource::bind(TextBox &box, const QString &field)
{
    m_boundBoxes.push_back({&box, box.widget(), field, QString()});
    // A box whose window goes first is dropped, not left dangling.
    QObject::connect(box.widget(), &QObject::destroyed, this, [this](QObject *widget) {
        std::erase_if(m_boundBoxes, [widget](const BoundBox &bound) { return bound.widget == widget; });
    });
    showBoundBoxes();
}

void DataSource::showBoundBoxes()
{
    for (BoundBox &bound : m_boundBoxes) {
        const int field = fieldIndex(bound.field);
        bound.box->setText(m_current < 0 || field < 0 ? QString() : value(m_current, field).toString());
    }
    takeShownTexts();
}

void DataSource::takeShownTexts()
{
    for (BoundBox &bound : m_boundBoxes)
        bound.shown = bound.box->text();
}

void DataSource::takeBoundBoxes()
{
    if (m_current < 0)
        return;
    for (BoundBox &bound : m_boundBoxes) {
        const int field = fieldIndex(bound.field);
        const QString text = bound.box->text();
        if (bound.box->locked() || field < 0 || text == bound.shown)
            continue;
        setValue(m_current, field, text);
        bound.shown = text;
    }
}

void DataSource::writeCurrentRow()
{
    takeBoundBoxes();
    if (isPending(m_current))
        writeRow(m_current);
}

QVariant DataSource::value(int row, int field) const
{
    const auto pending = m_pending.constFind(row);
    if (pending != m_pending.constEnd() && pending->contains(field))
        return pending->value(field);
    return storedRow(row).value(field);
}

bool DataSource::isChanged(int row, int field) const
{
    if (m_pending.value(row).contains(field))
        return true;
    return row == m_current &&
           std::any_of(m_boundBoxes.cbegin(), m_boundBoxes.cend(), [&](const BoundBox &bound) {
               return !bound.box->locked() && fieldIndex(bound.field) == field &&
                      bound.box->text() != bound.shown;
           });
}

void DataSource::giveUpChanges(int row)
{
    if (row < 0 || row >= recordCount())
        return;
    m_pending.remove(row);
    // A row that another workstation deleted has nothing to show.
    if (!inTable(row)) {
        dropRow(row);
        return;
    }
    m_stored.remove(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    if (row == m_current)
        showBoundBoxes();
}

void DataSource::setValue(int row, int field, const QVariant &value)
{
    if (value == this->value(row, field) && value.isNull() == this->value(row, field).isNull())
        return;
    m_pending[row][field] = value;
    emit dataChanged(index(row, field), index(row, field));
}

void DataSource::writePendingRows()
{
    takeBoundBoxes();
    QList<int> rows = m_pending.keys();
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        writeRow(row);
}

void DataSource::writeRow(int row)
{
    finishOrder();
    const QHash<int, QVariant> changes = m_pending.value(row);
    const std::optional<qint64> key = updateIfUnchanged(row, changes);
    if (!key)
        throw changedElsewhere(row);
    m_keys[static_cast<size_t>(row)] = *key;
    Row &stored = m_stored[row];
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        stored[change.key()] = change.value();
    m_pending.remove(row);
}

void DataSource::writeTogether(const std::vector<FieldWrite> &writes, const std::function<void()> &alongside)
{
    finishOrder();
    takeBoundBoxes();
    connected().execute(QStringLiteral("BEGIN IMMEDIATE"));
    std::vector<qint64> keys;
    std::optional<int> changedRow;
    try {
        for (const FieldWrite &write : writes) {
            const std::optional<qint64> key = updateIfUnchanged(write.row, {{write.field, write.value}});
            if (!key) {
                changedRow = write.row;
                break;
            }
            keys.push_back(*key);
        }
        if (!changedRow) {
            if (alongside)
                alongside();
            connected().execute(QStringLiteral("COMMIT"));
        }
    } catch (...) {
        // A failed COMMIT may have ended the transaction already: a refused ROLLBACK says nothing more.
        try {
            connected().execute(QStringLiteral("ROLLBACK"));
        } catch (const platform::Failure &) {
        }
        throw;
    }
    if (changedRow) {
        connected().execute(QStringLiteral("ROLLBACK"));
        throw changedElsewhere(*changedRow);
    }
    for (size_t i = 0; i < writes.size(); ++i) {
        const FieldWrite &write = writes[i];
        m_keys[static_cast<size_t>(write.row)] = keys[i];
        m_stored[write.row][write.field] = write.value;
        // The value written replaces a change of the same field still waiting.
        if (auto pending = m_pending.find(write.row); pending != m_pending.end()) {
            pending->remove(write.field);
            if (pending->isEmpty())
                m_pending.erase(pending);
        }
        emit dataChanged(index(write.row, write.field), index(write.row, write.field));
    }
    showBoundBoxes();
}

std::optional<qint64> DataSource::updateIfUnchanged(int row, const QHash<int, QVariant> &changes)
{
    QStringList assignments;
    QVariantList values;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        assignments << quoted(m_fields.at(change.key())) + QStringLiteral(" = ?");
        values << change.value();
    }
    const QString set =
        QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(quoted(m_table), assignments.join(u", "));
    const qint64 key = m_keys.at(static_cast<size_t>(row));
    if (m_keyField < 0)
        return updateByRowid(set, values, row, key);
    QStringList conditions{m_keyColumn + QStringLiteral(" = ?")};
    values << key;
    const Row &read = storedRow(row);
    for (int field = 0; field < m_fields.size(); ++field) {
        if (field == m_keyField)
            continue;
        conditions << sameAsRead(m_fields.at(field));
        values << read.at(field);
    }
    const int written = connected().execute(set + conditions.join(u" AND "), values);
    return written == 1 ? std::optional(key) : std::nullopt;
}

std::optional<qint64> DataSource::updateByRowid(const QString &update, QVariantList values, int row,
                                                qint64 rowid)
{
    // A table without an integer key may get new rowids when the file is vacuumed: the row to
    // write is the one that still holds every field as it was read, under its rowid if it kept it.
    QStringList sameFields;
    for (const QString &field : std::as_const(m_fields))
        sameFields << sameAsRead(field);
    values << storedRow(row) << rowid;
    storage::Rows written =
        run(update + QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 "
                                    "ORDER BY rowid = ? DESC, rowid LIMIT 1) RETURNING rowid")
                         .arg(quoted(m_table), sameFields.join(u" AND ")),
            values);
    if (!written.next())
        return std::nullopt;
    const qint64 writtenRowid = written.integer(0);
    // Outside a transaction the write is committed by the step that ends the statement, which
    // reports a refused commit.
    while (written.next()) {
    }
    return writtenRowid;
}

platform::Failure DataSource::changedElsewhere(int row)
{
    if (!inTable(row))
        return deletedElsewhere(row);
    const Row read = storedRow(row);
    forgetStoredRows();
    m_stored.remove(row);
    const Row &current = storedRow(row);
    showBoundBoxes();

    QString description =
        QStringLiteral("La ligne modifiée n'existe plus telle qu'elle a été lue dans la table %1 : "
                       "un autre poste l'a changée ou supprimée")
            .arg(m_table);
    // The typed text hides what the other workstation wrote into the same field: the message shows it.
    QHash<int, QVariant> theirs;
    const QHash<int, QVariant> changes = m_pending.value(row);
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        const QVariant &before = read.at(change.key());
        const QVariant &after = current.at(change.key());
        if (before != after || before.isValid() != after.isValid())
            theirs.insert(change.key(), after);
    }
    if (!theirs.isEmpty())
        description +=
            QStringLiteral(" (contenu actuel de ") + fieldsAndValues(m_fields, theirs) + QLatin1Char(')');
    return platform::Failure(description, storage::WriteConflict);
}

bool DataSource::inTable(int row) const
{
    return run(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quoted(m_table), m_keyColumn),
               {m_keys.at(static_cast<size_t>(row))})
        .next();
}

platform::Failure DataSource::deletedElsewhere(int row)
{
    // The typed text goes with the row: the message gives it, to be typed again elsewhere.
    const QString typed = fieldsAndValues(m_fields, m_pending.value(row));
    dropRow(row);
    QString description =
        QStringLiteral("La ligne n'existe plus dans la table %1 : un autre poste l'a supprimée").arg(m_table);
    if (!typed.isEmpty())
        description += QStringLiteral(" ; texte saisi, non enregistré : ") + typed;
    return platform::Failure(description, storage::RecordDeleted);
}

void DataSource::dropRow(int row)
{
    // The rows' order is whole before one of them leaves it.
    finishOrder();
    const bool wasCurrent = row == m_current;
    // The views move their current cell off the row as it goes: this source places its own after.
    const QScopedValueRollback dropping(m_droppingRow, true);
    beginRemoveRows({}, row, row);
    m_keys.erase(m_keys.begin() + row);
    m_stored = withoutRow(m_stored, row);
    m_pending = withoutRow(m_pending, row);
    if (m_current > row)
        --m_current;
    endRemoveRows();
    if (wasCurrent)
        reposition(std::min(row, recordCount() - 1));
}

void DataSource::forgetStoredRows()
{
    for (auto stored = m_stored.begin(); stored != m_stored.end();)
        stored = m_pending.contains(stored.key()) ? std::next(stored) : m_stored.erase(stored);
    if (recordCount() > 0)
        emit dataChanged(index(0, 0), index(recordCount() - 1, columnCount() - 1));
}

int DataSource::findFirst(const QString &condition, const QVariantList &values)
{
    takeBoundBoxes();
    forgetStoredRows();
    showBoundBoxes();
    finishOrder();
    const QString matching =
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3)").arg(m_keyColumn, quoted(m_table), condition);
    const auto firstFound = [this](storage::Rows &matches, size_t from, size_t to) -> std::optional<size_t> {
        QSet<qint64> found;
        while (matches.next())
            found.insert(matches.integer(0));
        const auto begin = m_keys.cbegin() + static_cast<std::ptrdiff_t>(from);
        const auto first = std::find_if(begin, m_keys.cbegin() + static_cast<std::ptrdiff_t>(to),
                                        [&found](qint64 key) { return found.contains(key); });
        return first == m_keys.cbegin() + static_cast<std::ptrdiff_t>(to)
                   ? std::nullopt
                   : std::optional(static_cast<size_t>(first - m_keys.cbegin()));
    };
    // The rows are asked in order, in growing steps, so that a common match ends the search at
    // once; past a few thousand rows one pass over the table costs less.
    size_t from = 0;
    for (size_t step = RowsPerPage; from < m_keys.size() && step <= LargestSearchStep; step *= 2) {
        const size_t to = std::min(m_keys.size(), from + step);
        QVariantList bound = values;
        for (size_t i = from; i < to; ++i)
            bound << QVariant::fromValue(m_keys[i]);
        storage::Rows matches =
            run(matching + QStringLiteral(" AND %1 IN (%2)")
                               .arg(m_keyColumn, placeholders(static_cast<qsizetype>(to - from))),
                bound);
        if (const std::optional<size_t> found = firstFound(matches, from, to))
            return static_cast<int>(*found);
        from = to;
    }
    if (from >= m_keys.size())
        return -1;
    storage::Rows matches = run(matching, values);
    const std::optional<size_t> found = firstFound(matches, from, m_keys.size());
    return found ? static_cast<int>(*found) : -1;
}

const DataSource::Row &DataSource::storedRow(int row) const
{
    auto stored = m_stored.constFind(row);
    if (stored == m_stored.constEnd()) {
        readPage(row / RowsPerPage);
        stored = m_stored.constFind(row);
    }
    return *stored;
}

void DataSource::readPage(int page) const
{
    const size_t first = static_cast<size_t>(page) * RowsPerPage;
    const size_t last = std::min(static_cast<size_t>(recordCount()), first + RowsPerPage);
    if (m_order && last > m_order->orderedCount())
        finishOrder();
    QVariantList keys;
    for (size_t i = first; i < last; ++i)
        keys << QVariant::fromValue(m_keys[i]);
    // The key comes last, after the fields.
    QStringList columns;
    for (const QString &field : m_fields)
        columns << quoted(field);
    columns << m_keyColumn;
    storage::Rows rows =
        run(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                .arg(columns.join(QLatin1Char(',')), quoted(m_table), m_keyColumn, placeholders(keys.size())),
            keys);
    const int keyColumn = static_cast<int>(m_fields.size());
    QHash<qint64, Row> byKey;
    while (rows.next()) {
        Row values;
        for (int column = 0; column < keyColumn; ++column)
            values << rows.value(column);
        byKey.insert(rows.integer(keyColumn), values);
    }
    // A row deleted since the refresh shows Null fields.
    const Row deleted(m_fields.size());
    // A row with changes to write keeps what it was read as.
    for (size_t i = first; i < last; ++i)
        if (!m_stored.contains(static_cast<int>(i)))
            m_stored.insert(static_cast<int>(i), byKey.value(m_keys[i], deleted));
}

int DataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : recordCount();
}

int DataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant DataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return value(index.row(), index.column());
}

bool DataSource::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == m_keyField)
        return false;
    setValue(index.row(), index.column(), value);
    return true;
}

Qt::ItemFlags DataSource::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != m_keyField)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_fields.value(section);
}

} // namespace ui
