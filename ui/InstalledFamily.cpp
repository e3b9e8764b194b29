/*
 * Asks fontconfig which font it would use for a family name, after the configured and default
 * substitutions, and returns that font's family name. It is empty when there is no match or the
 * match names no family. Both patterns are freed on every return.
 */
#include "ui/InstalledFamily.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace ui
{

QString installedFamily(const QString &family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8 *found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch)
        return {};
    // found points into match, so it is copied into the QString before match is freed.
    return QString::fromUtf8(reinterpret_cast<const char *>(found));
}

} // namespace ui
