#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/TempInstallation.h"
#include "tests/support/fixtures/WestonSession.h"
#include "tests/support/fixtures/Xdotool.h"

#include <QColor>
#include <QProcess>
#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::xdotool;

// The menu's back colour as designed, &H00D87B66.
const QColor menuColour(0x66, 0x7B, 0xD8);

struct Extent {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// Where the screen shows the menu's colour.
Extent menuColourOn(const QImage &screen)
{
    Extent extent;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixelColor(x, y) != menuColour)
                continue;
            extent.left = extent.left < 0 ? x : std::min(extent.left, x);
            extent.top = extent.top < 0 ? y : extent.top;
            extent.right = std::max(extent.right, x);
            extent.bottom = y;
        }
    return extent;
}

// On a Wayland desktop with XWayland (Debian's default session) the launcher runs on X11 as on any
// other desktop when nobody names a platform: it is an X11 window, docked at the top right.
TEST(MenuOnWaylandDesktop, RunsOnXWaylandDockedAtTheTopRight)
{
    testing_support::TempInstallation installation;
    testing_support::WestonSession session;
    QProcess launcher;
    launcher.setProcessEnvironment(session.programEnvironment());
    launcher.setWorkingDirectory(installation.data());
    launcher.start(installation.programs() + QStringLiteral("/torbprod"), QStringList());
    ASSERT_TRUE(launcher.waitForStarted());

    EXPECT_FALSE(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(launcher.processId())})
                     .isEmpty())
        << "the menu is a window of XWayland";
    QImage screen;
    Extent menu;
    const bool docked = eventually([&] {
        screen = session.screenshot();
        menu = menuColourOn(screen);
        return menu.right >= screen.width() - 3 && menu.top >= 0 && menu.top < 100;
    });
    EXPECT_TRUE(docked) << "menu colour from " << menu.left << "," << menu.top << " to " << menu.right << ","
                        << menu.bottom << " on a screen of " << screen.width() << " × " << screen.height();
    EXPECT_GT(menu.left, screen.width() * 3 / 4) << "a narrow column at the right edge";
    EXPECT_GT(menu.bottom, screen.height() * 3 / 4) << "down the screen's height";
    EXPECT_EQ(launcher.state(), QProcess::Running);

    launcher.kill();
    launcher.waitForFinished();
}

} // namespace
