#pragma once

#include <QString>

namespace compaction
{

// What the caller of a run supplies: the status log it shows and what it does at the hooks. The
// cycle itself knows no screen: a window's caller shows the wait and turns the event loop.
class CycleCaller
{
public:
    virtual ~CycleCaller() = default;

    virtual QString statusLog() const = 0;
    virtual void setStatusLog(const QString &log) = 0;

    // From the start of the run to its end (the wait cursor of a window).
    virtual void runStarts() {}
    virtual void runEnds() {}
    // Before each database, just before the run yields.
    virtual void beforeDatabase(const QString &source) { (void)source; }
    // The yield: a window's caller lets the event loop turn once, so the window repaints and
    // takes clicks.
    virtual void yieldToEvents() {}
    // After the failure line is in the status log; the run stops next.
    virtual void compactionFailed(const QString &source, const QString &description)
    {
        (void)source;
        (void)description;
    }
    virtual void finished(const QString &outcome) = 0;

    // Asked after each yield: whether the program was ended meanwhile ("Quitter"), in which case
    // the run stops there, before the next compaction, without any hook.
    virtual bool programEnded() const { return false; }
};

} // namespace compaction
