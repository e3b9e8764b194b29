/*
 * Drives one compaction run over a list of sources through a CycleCaller's hooks and a
 * CompactionSteps. Each result line goes on top of the log, so the newest line comes first.
 */
#include "compaction/cycle/CompactionRun.h"

#include "compaction/cycle/CompactionPaths.h"
#include "compaction/cycle/CompactionTexts.h"
#include "platform/CaseResolution.h"
#include "platform/Failure.h"

namespace compaction
{

namespace
{

void putLineOnTop(CycleCaller &caller, const QString &line)
{
    caller.setStatusLog(withLineOnTop(caller.statusLog(), line));
}

} // namespace

QString outcomeText(Outcome outcome)
{
    // Ended maps to the completed text, but runCompaction never asks for the text of an ended run.
    return outcome == Outcome::Stopped ? kRunStopped : kRunCompleted;
}

Outcome runCompaction(const QStringList &sources, CycleCaller &caller, CompactionSteps &steps)
{
    Outcome outcome = Outcome::Completed;
    caller.runStarts();
    for (const QString &source : sources) {
        // The lines and hooks name the file as it lies on disk.
        const QString shown = platform::resolveCase(source);
        caller.beforeDatabase(shown);
        caller.yieldToEvents();
        // Checked right after the yield, so a quit clicked during that yield stops the run before
        // the next compaction.
        if (caller.programEnded()) {
            outcome = Outcome::Ended;
            break;
        }
        try {
            // The steps get the path as given. Only the lines and hooks use the case-resolved
            // spelling.
            steps.compact(source, workCopyPath(source), backupPath(source));
        } catch (const platform::Failure &failure) {
            putLineOnTop(caller, failureLine(shown));
            caller.compactionFailed(shown, failure.description());
            outcome = Outcome::Stopped;
            break;
        }
        putLineOnTop(caller, successLine(shown));
        try {
            // keepBackup runs only after a successful compaction, and its failure leaves the
            // outcome unchanged.
            steps.keepBackup();
        } catch (const platform::Failure &) {
            // The database is compacted; the old backup stays, and nothing tells the user.
        }
    }
    caller.runEnds();
    // An ended run shows nothing, because the window it would show in is gone.
    if (outcome != Outcome::Ended)
        caller.finished(outcomeText(outcome));
    return outcome;
}

} // namespace compaction
