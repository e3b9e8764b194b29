#pragma once

#include "platform/Failure.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform
{

// What an instance tells its caller, on the caller's thread, while its members run elsewhere.
struct OfficeReports {
    // A member the word processor refused, or an instance that could not be started.
    std::function<void(const Failure &)> refused;
    // How the word processor is driven, when the user should know it (at most once a program).
    std::function<void(const QString &)> notice;
};

// One instance of the word processor, driven the way the programs drive Word's application
// object. Each member returns at once: the members are reached in the order called, off the
// caller's thread, and a refusal comes back through OfficeReports::refused.
class OfficeApplication
{
public:
    virtual ~OfficeApplication() = default;

    // Documents.Open: opens the file itself for editing; a template is opened as the template,
    // no new document is based on it. Throws platform::Failure (53) at once for a missing file.
    virtual void openDocument(const QString &path) = 0;
    // Visible and Activate: shows the instance's window and brings it to the front with the keyboard.
    virtual void setVisible(bool visible) = 0;
    virtual void activate() = 0;
    // Documents.Close with no arguments (the word processor asks about unsaved changes, and a
    // document the user keeps stays open), then Quit (the instance ends unless a document stayed).
    virtual void closeDocuments() = 0;
    virtual void quit() = 0;
    // Calls done, on the caller's thread, once every member called so far has been reached or
    // refused.
    virtual void whenReached(std::function<void()> done) = 0;
};

// Creates word-processor instances (Word.Application). Callers hold an Office so that tests can
// replace it.
class Office
{
public:
    virtual ~Office() = default;

    // A new instance on each call; releasing it leaves its window and documents to the user.
    // Throws platform::Failure (429) when there is no word processor to start.
    virtual std::unique_ptr<OfficeApplication> createApplication(const OfficeReports &reports) = 0;
};

} // namespace platform
