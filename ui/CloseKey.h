#pragma once

namespace ui
{

// Alt+F4 asks the active window to close, as its close button would (a form's unload event may
// keep it open). A window manager that takes the key for itself (openbox) sends that request on its
// own and the program never sees the key; under one that leaves it to the window (twm), or with no
// window manager, nothing else would close anything. The pop-up that holds the keyboard is closed
// first. Once per process; runProgram calls it.
void installCloseKey();

} // namespace ui
