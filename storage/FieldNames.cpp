/*
 * Maps a table's or query's field names to their positions, looking up the name as spelled first
 * and then lower-cased. A name in neither map throws FieldNotFound with the owner in its text.
 * Also builds the NoCurrentRecord failure.
 */
#include "storage/FieldNames.h"

#include "storage/ErrorNumbers.h"

#include "platform/RunTimeErrors.h"

namespace storage
{

FieldNames::FieldNames(QStringList names, QString owner)
    : m_names(std::move(names)), m_owner(std::move(owner))
{
    for (int i = 0; i < m_names.size(); ++i) {
        m_declared.insert(m_names[i], i);
        // QHash::insert replaces, so a repeated name, or names differing only by case, keep the
        // later position.
        m_positions.insert(m_names[i].toLower(), i);
    }
}

int FieldNames::position(const QString &name) const
{
    const auto declared = m_declared.constFind(name);
    if (declared != m_declared.constEnd())
        return *declared;
    // For names "Id" and "NOM", position("nom") misses the declared map, then finds "nom" here and
    // gives 1.
    const auto found = m_positions.constFind(name.toLower());
    if (found == m_positions.constEnd())
        throw platform::Failure(QStringLiteral("Champ '%1' introuvable dans %2").arg(name, m_owner),
                                FieldNotFound);
    return *found;
}

platform::Failure noCurrentRecordFailure(const QString &detail)
{
    return platform::runTimeError(NoCurrentRecord, QStringLiteral("Aucun enregistrement en cours."), detail);
}

} // namespace storage
