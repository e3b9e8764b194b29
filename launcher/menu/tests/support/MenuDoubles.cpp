/*
 * Holds the bodies of the menu test doubles declared in MenuDoubles.h, plus moduleRow and
 * CurrentDirectoryGuard. Each double records what the launcher asked of it and answers from fields
 * a test sets beforehand. Queued process ids, refused programs, ids with windows, an unreachable
 * flag and a refusing shell let a test choose success or failure.
 */
#include "MenuDoubles.h"

#include "platform/Failure.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace testing_support
{

qint64 RecordingStarter::start(const QString &program, const QStringList &arguments)
{
    // A refused program throws before anything is recorded, so it never appears in starts().
    if (m_refused.count(program))
        throw platform::Failure(QStringLiteral("Fichier introuvable : %1").arg(program), 53);
    // The directory is captured at call time, which lets tests check where a launch happened.
    m_starts.push_back({program, arguments, platform::currentDirectory()});
    // With no queued id, the test is marked failed and 0 is returned instead of stopping.
    if (m_pids.empty()) {
        ADD_FAILURE() << "unexpected start of " << program.toStdString();
        return 0;
    }
    const qint64 pid = m_pids.front();
    m_pids.pop_front();
    return pid;
}

bool RecordingStarter::isRunning(qint64 /*pid*/) const
{
    // Always false, so code asking the double treats every recorded id as ended.
    return false;
}

bool ScriptedActivator::activate(qint64 processId)
{
    // Every id is recorded, including unknown ones; true only for ids in withWindow.
    asked.push_back(processId);
    return withWindow.count(processId) > 0;
}

std::vector<platform::TopLevelWindow> ScriptedWindows::topLevelWindows()
{
    if (unreachable)
        throw platform::Failure(QStringLiteral("Affichage X inaccessible : :4095"));
    return windows;
}

void RecordingShell::open(const QString &target, const QString &workingFolder)
{
    // Refusal throws before recording, so opened stays unchanged.
    if (refuse)
        throw platform::Failure(QStringLiteral("Programme xdg-open introuvable"), 53);
    opened.push_back({target, workingFolder});
}

MenuDoubles::MenuDoubles(const QString &programFolder)
    : context{state, traduction, starter, activator, windows, keys, shell, clock, programFolder}
{
}

const menu::ModuleRow &moduleRow(const char *button)
{
    for (const menu::ModuleRow &row : menu::moduleTable()) {
        // The comparison is exact and case-sensitive, so "CMD_Veh" and "Cmd_Veh" are different
        // names; an unknown name throws with the name as message.
        if (row.button == QString::fromUtf8(button))
            return row;
    }
    throw std::invalid_argument(button);
}

CurrentDirectoryGuard::CurrentDirectoryGuard() : m_directory(platform::currentDirectory()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard()
{
    platform::setCurrentDirectory(m_directory);
}

} // namespace testing_support
