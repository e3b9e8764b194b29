// The tests' own X server.
#include "tests/support/fixtures/XvfbServer.h"

#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

QString xprop(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A server that resets when its last client leaves refuses the clients that connect meanwhile: a
// word processor starting while xdotool polls the windows then ended at once. A reset would also
// clear the root window's properties, which shows here without a race.
TEST(XvfbServerTest, KeepsItsStateWhenItsLastClientLeaves)
{
    testing_support::XvfbServer server;
    xprop({"-root", "-f", "TORB_MARK", "8s", "-set", "TORB_MARK", "kept"});
    EXPECT_THAT(xprop({"-root", "TORB_MARK"}).toStdString(), testing::HasSubstr("\"kept\""));
}

} // namespace
