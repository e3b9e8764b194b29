#pragma once

#include "platform/Office.h"

#include <QStringList>
#include <map>
#include <vector>

namespace testing_support
{

// An office double: every instance it creates is numbered from 1, and every call made on one is
// written to the log as "<number> <member> [argument]", e.g. "2 open /modeles/D12.DOT" (a missing
// file fails at once, 53). A member
// named in refusals is refused through the instance's reports; with holding set, whenReached
// keeps its callbacks in held, as while the word processor waits for the user.
class RecordingOffice : public platform::Office
{
public:
    std::unique_ptr<platform::OfficeApplication>
    createApplication(const platform::OfficeReports &reports) override;

    QStringList log;
    int created = 0;
    std::map<QString, platform::Failure> refusals;
    bool holding = false;
    std::vector<std::function<void()>> held;
};

} // namespace testing_support
