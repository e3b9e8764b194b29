#pragma once

#include <QString>

namespace login
{

// True for the empty text and a text of blanks only (tabs and line breaks are not blanks).
bool videOuBlancs(const QString &texte);

// The attempt line: a blank, the attempt number and "ème essai".
QString texteEssai(int numero);

// The refusal of a login whose profile or rights table cannot be read, naming the table and its
// file, the cause after them.
QString texteTableIllisible(const QString &table, const QString &fichier, const QString &cause);

} // namespace login
