#include "ui/PlatformChoice.h"

namespace ui
{

QByteArray platformWhenUnnamed(const QByteArray &environmentPlatform, const QStringList &arguments)
{
    if (!environmentPlatform.isEmpty())
        return {};
    // Qt takes the option with one dash or two, and the next argument as its value.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            return {};
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace ui
