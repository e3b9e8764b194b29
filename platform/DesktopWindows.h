#pragma once

#include "platform/KeySender.h"
#include "platform/WindowActivation.h"
#include "platform/WindowList.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace platform
{

// The window operations of the desktop that the program's windows are on.
struct DesktopWindows {
    std::unique_ptr<WindowActivator> activator;
    std::unique_ptr<WindowList> windows;
    std::unique_ptr<KeySender> keys;
};

// The X11 operations on that display; without one (the program runs on a platform the user named,
// Wayland or offscreen) no request reaches an X server: no window is found or activated and keys
// go nowhere, as on a desktop where no such window shows.
DesktopWindows desktopWindows(const std::optional<QByteArray> &x11Display);

} // namespace platform
