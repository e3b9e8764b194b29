/*
 * Presents a DataSource to the grid as a table whose columns are the GridColumn list and whose
 * rows are the source's rows. Each column names a field, which fieldOf looks up in the source on
 * every call, so the model keeps no copy of any value. Reads, writes and flags pass through to the
 * source, with a column's locked flag removing editability. The source's resets, cell changes and
 * row removals come back as this model's own signals. setDataSource and setColumns each reset the
 * whole model.
 */
#include "ui/GridColumns.h"

#include "ui/DataSource.h"

namespace ui
{

GridColumns::GridColumns(QObject *parent) : QAbstractTableModel(parent) {}

DataSource *GridColumns::dataSource() const
{
    return m_source;
}

void GridColumns::setDataSource(DataSource *source)
{
    // The reset wraps the whole switch, so attached views drop everything they knew of the old
    // source before the new one is connected.
    beginResetModel();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // Row counts come straight from the source, so a view must see them change only inside a
        // reset bracket of this model.
        connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, &GridColumns::beginResetModel);
        connect(m_source, &QAbstractItemModel::modelReset, this, &GridColumns::endResetModel);
        // Source cells are relayed row by row rather than mapped back to grid columns, through
        // sourceChanged.
        connect(m_source, &QAbstractItemModel::dataChanged, this, &GridColumns::sourceChanged);
        // A row that another workstation deleted leaves the grid.
        connect(m_source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &GridColumns::endRemoveRows);
    }
    endResetModel();
}

void GridColumns::setColumns(const std::vector<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

int GridColumns::fieldOf(int column) const
{
    // Returns -1 with no source or a column out of range; callers treat any negative result as a
    // cell with no field.
    if (!m_source || column < 0 || column >= columnCount())
        return -1;
    return m_source->fieldIndex(m_columns[static_cast<size_t>(column)].field);
}

int GridColumns::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->recordCount();
}

int GridColumns::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridColumns::data(const QModelIndex &index, int role) const
{
    const int field = fieldOf(index.column());
    if (field < 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Every value reaches the view as text, for display and for editing alike.
    return m_source->value(index.row(), field).toString();
}

bool GridColumns::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int field = fieldOf(index.column());
    // A locked column and a read-only source cell both fail here, through flags.
    if (field < 0 || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // An editor closed on an unchanged cell changes nothing: a Null stays Null.
    if (value.toString() == data(index).toString())
        return true;
    // The grid's column is mapped to the source's field; the row number is the same in both.
    return m_source->setData(m_source->index(index.row(), field), value, role);
}

Qt::ItemFlags GridColumns::flags(const QModelIndex &index) const
{
    const int field = fieldOf(index.column());
    if (field < 0)
        return QAbstractTableModel::flags(index);
    // Starts from the source cell's own flags, so its read-only state carries over.
    Qt::ItemFlags flags = m_source->flags(m_source->index(index.row(), field));
    if (m_columns[static_cast<size_t>(index.column())].locked)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

QVariant GridColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    return m_columns[static_cast<size_t>(section)].header;
}

void GridColumns::headerChanged(int column)
{
    // Only signals one column; it changes no header text itself.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridColumns::sourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // With no columns, columnCount() - 1 would give an invalid right edge.
    if (!topLeft.isValid() || columnCount() == 0)
        return;
    // Example: a change in source row 3, any field, reports row 3 from column 0 to the last, since
    // any grid column may show that field.
    emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), columnCount() - 1));
}

} // namespace ui
