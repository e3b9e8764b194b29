#pragma once

#include "platform/Failure.h"

namespace platform
{

// The original platform's run-time errors that the programs raise themselves: their numbers, and
// each failure with its French text, made here only.
enum RunTimeError { Overflow = 6, TypeMismatch = 13, ObjectNotSet = 91, InvalidUseOfNull = 94 };

Failure overflow();
Failure typeMismatch();
Failure objectNotSet();
Failure invalidUseOfNull();

} // namespace platform
