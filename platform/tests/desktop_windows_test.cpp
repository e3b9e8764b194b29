#include "platform/DesktopWindows.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace
{

// A program whose windows are on no X display (Wayland, offscreen) asks no X server anything, not
// even the one that DISPLAY names: its own windows are not there.
TEST(DesktopWindows, WithoutAnX11DisplayNothingReachesAnXServer)
{
    const QByteArray former = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":4095"); // no server there: an X11 request would fail
    const platform::DesktopWindows desktop = platform::desktopWindows(std::nullopt);
    EXPECT_FALSE(desktop.activator->activate(QCoreApplication::applicationPid()));
    EXPECT_TRUE(desktop.windows->topLevelWindows().empty());
    EXPECT_NO_THROW(desktop.windows->requestClose(1));
    EXPECT_NO_THROW(desktop.keys->send(QStringLiteral("{TAB}")));
    qputenv("DISPLAY", former);
}

} // namespace
