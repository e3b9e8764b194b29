/*
 * Text helpers of the login dialog: the blank test for its boxes, the attempt line, and the
 * message refusing a login over an unreadable table.
 */
#include "launcher/login/LoginText.h"

#include <algorithm>

namespace login
{

bool videOuBlancs(const QString &texte)
{
    return std::all_of(texte.begin(), texte.end(), [](QChar caractere) { return caractere == u' '; });
}

QString texteEssai(int numero)
{
    return u' ' + QString::number(numero) + QStringLiteral("ème essai");
}

QString texteTableIllisible(const QString &table, const QString &fichier, const QString &cause)
{
    return QStringLiteral("Connexion refusée : la table %1 de la base %2 ne peut être lue.\n%3")
        .arg(table, fichier, cause);
}

} // namespace login
