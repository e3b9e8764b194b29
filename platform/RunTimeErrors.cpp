#include "platform/RunTimeErrors.h"

namespace platform
{

Failure overflow()
{
    return Failure(QStringLiteral("Dépassement de capacité"), Overflow);
}

Failure typeMismatch()
{
    return Failure(QStringLiteral("Incompatibilité de type"), TypeMismatch);
}

Failure objectNotSet()
{
    return Failure(QStringLiteral("Variable objet ou variable de bloc With non définie"), ObjectNotSet);
}

Failure invalidUseOfNull()
{
    return Failure(QStringLiteral("Utilisation incorrecte de Null"), InvalidUseOfNull);
}

} // namespace platform
