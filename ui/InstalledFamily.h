#pragma once

#include <QString>

namespace ui
{

// The installed font family that the font configuration gives for a family name (itself when it is
// installed); empty when it gives none.
QString installedFamily(const QString &family);

} // namespace ui
