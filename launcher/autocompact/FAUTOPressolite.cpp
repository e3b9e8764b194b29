/*
 * The unattended compaction window: construction lays out its design, and activation runs the
 * whole job once, after which the window unloads itself.
 */
#include "launcher/autocompact/FAUTOPressolite.h"

#include "compaction/CompactionWindow.h"
#include "launcher/autocompact/M_Pressolite.h"
#include "ui/Dialogs.h"

namespace autocompact
{

FAUTOPressolite::FAUTOPressolite(services::SharedState &state)
    : ui::Form(QStringLiteral("FAUTOPressolite")), m_state(state)
{
    using namespace compaction;
    designCompactionWindow(*this, 2955);
    addFolderLabel(*this);
    addFolderBox(*this, {120, 300, 6435, 315});
    addStatusBox(*this, {120, 660, 6435, 1515}, 3);
    addQuitButton(*this, {5820, 2460, 795, 375}, 2);
    onActivate = [this] { activate(); };
}

void FAUTOPressolite::activate()
{
    // The folder shows as given: CompactageAuto normalises CheminMDB only afterwards, so an empty
    // value shows empty.
    folderBox().setText(m_state.CheminMDB);
    ui::doEvents();
    CompactageAuto(m_state, statusBox());
    unload();
}

} // namespace autocompact
