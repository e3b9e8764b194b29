#pragma once

#include "storage/ErrorNumbers.h"
#include "storage/UseMark.h"

#include "platform/CaseResolution.h"
#include "platform/Failure.h"

#include <QString>

namespace testing_support
{

// Whether a Database object (of this process or another) holds the file open: an exclusive use
// mark conflicts with every other one.
inline bool isInUse(const QString &path)
{
    try {
        const storage::UseMark probe(platform::resolveCase(path), storage::UseMark::Kind::Exclusive);
    } catch (const platform::Failure &failure) {
        if (failure.number() == storage::DatabaseInUse)
            return true;
        throw;
    }
    return false;
}

} // namespace testing_support
