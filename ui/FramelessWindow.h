#pragma once

#include <Qt>

namespace ui
{

// The window flags of a form without border or caption bar. Qt asks the window manager for no
// decoration (Motif hints), which a manager that follows the desktop conventions honours (openbox);
// twm does not, and would give such a window a title bar ("Untitled" for a form without caption):
// on X11 without such a manager the window is left out of the manager's care (override-redirect)
// and shows as designed. Where no window manager runs, that changes nothing.
Qt::WindowFlags framelessWindowFlags();

} // namespace ui
