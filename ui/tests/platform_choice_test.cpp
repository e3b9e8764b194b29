/*
 * Checks ui::platformWhenUnnamed, which returns "xcb;wayland" when neither QT_QPA_PLATFORM nor a
 * "-platform" or "--platform" argument followed by a name picks a platform, and returns empty
 * otherwise, so that Qt's own choice stands. Each case pairs an environment value and the
 * arguments with the expected result.
 */
#include "ui/PlatformChoice.h"

#include <gtest/gtest.h>

namespace
{

TEST(PlatformChoice, X11UnlessTheUserNamesAPlatform)
{
    const QByteArray x11First = QByteArrayLiteral("xcb;wayland");
    const struct {
        const char *environment;
        QStringList arguments;
        QByteArray chosen;
    } cases[] = {
        {"", {"torbprod"}, x11First},
        {"", {"peluvar", "/srv/SOC1"}, x11First},
        {"wayland", {"torbprod"}, {}},
        {"offscreen", {"torbprod", "-platform", "xcb"}, {}},
        {"", {"torbprod", "-platform", "wayland"}, {}},
        {"", {"torbprod", "--platform", "offscreen"}, {}},
        // Qt reads no name after a last "-platform".
        {"", {"torbprod", "-platform"}, x11First},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString() + " QT_QPA_PLATFORM=" + test.environment);
        EXPECT_EQ(ui::platformWhenUnnamed(test.environment, test.arguments), test.chosen);
    }
}

} // namespace
