#pragma once

#include "storage/CreateDatabase.h"
#include "storage/Database.h"
#include "tests/support/fixtures/TempFolder.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace testing_support
{

// A small SQLite table WORDS (W_NUM key, W_TEXT, W_NOTE) on a connection of its own, for the
// data source and the grid:
//   1 "pomme" "fruit"   2 "Poire" Null   3 "abricot" ""   4 "prune" "fruit"
class WordTable
{
public:
    WordTable()
        : m_db((storage::createDatabase(
                    path(),
                    QStringLiteral(
                        "CREATE TABLE WORDS (W_NUM INTEGER PRIMARY KEY, W_TEXT TEXT, W_NOTE TEXT);"
                        "INSERT INTO WORDS (W_TEXT, W_NOTE) VALUES ('pomme', 'fruit'), ('Poire', NULL), "
                        "('abricot', ''), ('prune', 'fruit');")),
                storage::Database::open(path())))
    {
    }

    const storage::Database &database() const { return m_db; }
    QString path() const { return m_folder.file(QStringLiteral("words.db")); }

    void exec(const char *sql) { m_db.execute(QString::fromUtf8(sql)); }
    // The stored field of the row with that key (Null as an invalid value).
    QVariant stored(int key, const char *field) const
    {
        storage::Rows rows = m_db.query(
            QStringLiteral("SELECT %1 FROM WORDS WHERE W_NUM = ?").arg(QString::fromUtf8(field)), {key});
        return rows.next() ? rows.value(0) : QVariant();
    }

private:
    testing_support::TempFolder m_folder;
    storage::Database m_db;
};

} // namespace testing_support
