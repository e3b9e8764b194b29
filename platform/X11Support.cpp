/*
 * Xlib helpers for reaching the windows of other programs. ErrorTrap swaps in a handler that only
 * records errors, and property32 reads 32-bit window properties. The tree walks use XQueryTree and
 * WM_STATE to go from the root's children to the program windows inside window-manager frames.
 * s_failed is static, so one flag is shared by every trap, and traps are not meant to overlap.
 */
#include "platform/X11Support.h"

#include <X11/Xatom.h>

namespace platform::x11
{

ErrorTrap::ErrorTrap(Display *display) : m_display(display)
{
    // The sync handles errors from earlier requests under the former handler before the flag is
    // cleared, so they are not counted here.
    XSync(m_display, False);
    s_failed = false;
    m_previous = XSetErrorHandler(&ErrorTrap::record);
}

ErrorTrap::~ErrorTrap()
{
    // The sync makes the errors of requests made during the trap's life reach record before the
    // previous handler comes back.
    XSync(m_display, False);
    XSetErrorHandler(m_previous);
}

bool ErrorTrap::failed()
{
    // X errors arrive asynchronously, so the sync makes every request sent so far report before
    // the flag is read.
    XSync(m_display, False);
    return s_failed;
}

int ErrorTrap::record(Display *, XErrorEvent *)
{
    s_failed = true;
    return 0;
}

std::vector<unsigned long> property32(Display *display, Window window, const char *name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    std::vector<unsigned long> items;
    // The length is counted in 32-bit units, so up to 65536 items are read. Another type, another
    // format, a missing property or a failed request gives an empty result.
    if (XGetWindowProperty(display, window, atom, 0, 1L << 16, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        actualType == type && format == 32 && data) {
        // Xlib hands format-32 data back as an array of C longs, whatever the size of long on the
        // machine.
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool windowManagerRuns(Display *display, Window root)
{
    ErrorTrap trap(display);
    const auto check = property32(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty())
        return false;
    // A window manager that has ended may leave a stale check window on the root. The check only
    // passes if that window still exists (the trap sees no BadWindow) and names itself.
    const auto self = property32(display, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !trap.failed() && !self.empty() && self.front() == check.front();
}

Window parentWindow(Display *display, Window window)
{
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        parent = None;
    if (children)
        XFree(children);
    return parent;
}

std::vector<Window> childWindows(Display *display, Window parent)
{
    Window root = None;
    Window parentReturn = None;
    Window *list = nullptr;
    unsigned int count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, parent, &root, &parentReturn, &list, &count) && list)
        windows.assign(list, list + count);
    if (list)
        XFree(list);
    return windows;
}

std::optional<long> wmState(Display *display, Window window)
{
    const Atom type = XInternAtom(display, "WM_STATE", False);
    const auto state = property32(display, window, "WM_STATE", type);
    if (state.empty())
        return std::nullopt;
    return long(state.front());
}

namespace
{

Window markedWindowBelow(Display *display, Window parent)
{
    // Depth first, bottom of the stacking order first; the first window that carries WM_STATE
    // wins.
    for (const Window child : childWindows(display, parent)) {
        if (wmState(display, child))
            return child;
        if (const Window client = markedWindowBelow(display, child); client != None)
            return client;
    }
    return None;
}

} // namespace

Window clientWindow(Display *display, Window rootChild)
{
    if (wmState(display, rootChild))
        return rootChild;
    const Window client = markedWindowBelow(display, rootChild);
    // When no marked window is found, as without a window manager, the root's child stands for
    // itself.
    return client != None ? client : rootChild;
}

std::vector<Window> clientWindows(Display *display, Window root)
{
    std::vector<Window> windows = childWindows(display, root);
    for (Window &window : windows)
        window = clientWindow(display, window);
    return windows;
}

} // namespace platform::x11
