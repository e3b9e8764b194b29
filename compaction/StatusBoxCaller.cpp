/*
 * Supplies the CycleCaller hooks of a window. The log is the text of one box, the wait cursor
 * frames the run, and the run counts as ended once that box's form is unloaded.
 */
#include "compaction/StatusBoxCaller.h"

#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace compaction
{

QString StatusBoxCaller::statusLog() const
{
    return m_statusBox.text();
}

void StatusBoxCaller::setStatusLog(const QString &log)
{
    m_statusBox.setText(log);
}

void StatusBoxCaller::runStarts()
{
    ui::dialogs().setMousePointer(ui::MousePointer::Hourglass);
}

void StatusBoxCaller::runEnds()
{
    ui::dialogs().setMousePointer(ui::MousePointer::Default);
}

void StatusBoxCaller::yieldToEvents()
{
    ui::doEvents();
}

bool StatusBoxCaller::programEnded() const
{
    return !m_statusBox.form().isLoaded();
}

} // namespace compaction
