#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace storage
{

class Connection;
class StatementRun;

// The rows of one statement with bound values, read one at a time as the caller steps; the
// statement stays prepared on its connection for the next run of the same SQL. The read of the
// file lasts until the last row or the end of the object. A failure throws platform::Failure.
class Rows
{
public:
    Rows(std::shared_ptr<Connection> connection, const QString &sql, const QVariantList &values);
    Rows(Rows &&) noexcept;
    Rows &operator=(Rows &&) = delete;
    Rows(const Rows &) = delete;
    ~Rows();

    // Steps to the next row: false when there is none (a statement that gives no rows has run).
    bool next();

    int columnCount() const;
    QString columnName(int column) const;
    // The table the column reads, empty for a computed column.
    QString columnTable(int column) const;

    // The columns of the current row: Null as an invalid QVariant, text as QString, integers as
    // qlonglong.
    QVariant value(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;
    // A text column's UTF-8 bytes, valid until the next step.
    QByteArrayView utf8(int column) const;

private:
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<StatementRun> m_run;
};

} // namespace storage
