#pragma once

#include <Qt>

namespace ui
{

// The window flags of a form without border. A window manager that follows the desktop conventions
// (openbox) honours the request for no frame; one that does not announce itself (twm) frames and
// titles every window it manages, so there, on X11, the form is left unmanaged (override-redirect).
// Such a window takes the keyboard itself, as no manager gives it: the form activates itself when
// shown and after each box; and under twm, whose focus follows the pointer, leaving a window twm
// manages hands the keyboard to whatever lies under the pointer (PointerRoot) without making any
// window active for Qt, so the unmanaged window under the pointer then takes it, unless a modal
// window of the program blocks it.
Qt::WindowFlags borderlessWindowFlags();

} // namespace ui
