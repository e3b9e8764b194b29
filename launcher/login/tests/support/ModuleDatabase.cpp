/*
 * Builds a module database file from the MODULE.sql text of a schema folder, opens it, and fills
 * its profile and rights tables with bound values. The table name is formatted into each
 * statement, so suffixed tables such as TZPR2 can be filled too, while profile, code, name and
 * access go in as parameters.
 */
#include "launcher/login/tests/support/ModuleDatabase.h"

#include "launcher/login/Mdp.h"
#include "storage/CreateDatabase.h"

namespace testing_support
{

namespace
{

storage::Database created(const QString &path, const QString &schemaFolder)
{
    storage::createDatabase(path, testing_support::schemaText(QStringLiteral("MODULE.sql"), schemaFolder));
    return storage::Database::open(path);
}

} // namespace

ModuleDatabase::ModuleDatabase(const QString &path, const QString &schemaFolder)
    : base(created(path, schemaFolder))
{
}

void ModuleDatabase::addProfil(const QString &profil, const QString &motDePasse, const QString &table)
{
    // The password is stored as its Code_MDP code, the value the login check compares against.
    base.execute(QStringLiteral("INSERT INTO %1 (TZPR_PROFIL, TZPR_CODE) VALUES (?, ?)").arg(table),
                 {profil, login::Code_MDP(motDePasse)});
}

void ModuleDatabase::addDroit(const QString &profil, const QString &nom, const QVariant &acces,
                              const QString &table)
{
    base.execute(
        QStringLiteral("INSERT INTO %1 (TZMN_PROFIL, TZMN_NOM, TZMN_ACCES) VALUES (?, ?, ?)").arg(table),
        {profil, nom, acces});
}

} // namespace testing_support
