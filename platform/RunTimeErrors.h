#pragma once

#include "platform/Failure.h"

namespace platform
{

// The original platform's run-time errors that the programs raise themselves: their numbers, and
// each failure with its French text, made here only. A detail (what names the file, the table...)
// follows the text in brackets.
enum RunTimeError { Overflow = 6, TypeMismatch = 13, ObjectNotSet = 91, InvalidUseOfNull = 94 };

Failure overflow(const QString &detail = {});
Failure typeMismatch(const QString &detail = {});
Failure objectNotSet(const QString &detail = {});
Failure invalidUseOfNull(const QString &detail = {});

// The failure of that number with the original's text and the detail, for the errors of the other
// layers (storage's "Aucun enregistrement en cours.").
Failure runTimeError(int number, const QString &text, const QString &detail);

} // namespace platform
