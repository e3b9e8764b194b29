/*
 * Builds the numbered run-time failures that the programs raise themselves. runTimeError joins a
 * text and an optional detail into one description, and each of the four named helpers passes its
 * enum number and fixed French text through it.
 */
#include "platform/RunTimeErrors.h"

namespace platform
{

Failure runTimeError(int number, const QString &text, const QString &detail)
{
    // With the text "Incompatibilité de type" and the detail "Prix", the description is
    // "Incompatibilité de type (Prix)". An empty detail leaves the text alone, with no empty
    // brackets.
    return Failure(detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')'), number);
}

Failure overflow(const QString &detail)
{
    return runTimeError(Overflow, QStringLiteral("Dépassement de capacité"), detail);
}

Failure typeMismatch(const QString &detail)
{
    return runTimeError(TypeMismatch, QStringLiteral("Incompatibilité de type"), detail);
}

Failure objectNotSet(const QString &detail)
{
    return runTimeError(ObjectNotSet, QStringLiteral("Variable objet ou variable de bloc With non définie"),
                        detail);
}

Failure invalidUseOfNull(const QString &detail)
{
    return runTimeError(InvalidUseOfNull, QStringLiteral("Utilisation incorrecte de Null"), detail);
}

} // namespace platform
