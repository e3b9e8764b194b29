#pragma once

#include <QByteArray>
#include <QStringList>

namespace ui
{

// The Qt platforms a program asks for when the user names none (environmentPlatform, the value of
// QT_QPA_PLATFORM, empty; no "-platform" or "--platform" followed by a name among the arguments
// after the program's own): X11, on a Wayland session too (XWayland), since the suite docks,
// activates and finds windows through X11, then Wayland where no X display answers. Empty when the
// user named one: theirs stands.
QByteArray platformWhenUnnamed(const QByteArray &environmentPlatform, const QStringList &arguments);

} // namespace ui
