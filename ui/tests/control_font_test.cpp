#include "ui/ControlFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace
{

// Each name draws in the face Qt itself chooses for it (MS Sans Serif in Liberation Sans, whose
// widths fit the forms), and the family handed to Qt is an installed one, so that Qt never has the
// font configuration sort every font for a family it lacks.
TEST(ControlFont, EachNameDrawsInAnInstalledFamily)
{
    const auto chosenByQt = [](const char *name) {
        return QFontInfo(QFont(QString::fromUtf8(name))).family();
    };
    const struct {
        const char *name;
        QString drawnIn;
    } cases[] = {
        {"Arial", chosenByQt("Arial")},
        {"MS Sans Serif", QStringLiteral("Liberation Sans")},
        {"Liberation Serif", QStringLiteral("Liberation Serif")},
        {"Police absente du poste", chosenByQt("Police absente du poste")},
    };
    for (const auto &each : cases)
        for (const bool bold : {false, true}) {
            const QFont font = ui::toQFont({QString::fromUtf8(each.name), 9.75, bold, false, 0});
            EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << each.name;
            EXPECT_EQ(QFontInfo(font).family(), each.drawnIn) << each.name;
            EXPECT_EQ(font.bold(), bold);
        }
}

} // namespace
