#include "ui/FramelessWindow.h"

#include "ui/Application.h"

// After Qt: Xlib defines macros that clash with Qt's names.
#include "platform/X11Support.h"

namespace ui
{

Qt::WindowFlags framelessWindowFlags()
{
    Display *display = programX11Display();
    if (display && !platform::x11::windowManagerRuns(display, DefaultRootWindow(display)))
        return Qt::FramelessWindowHint | Qt::BypassWindowManagerHint;
    return Qt::FramelessWindowHint;
}

} // namespace ui
