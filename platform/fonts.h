// The default window font and the face that stands in for it on this desktop.
#pragma once

#include "platform/font.h"

namespace platform {

// The font every window uses unless its layout says otherwise: "ＭＳ Ｐゴシック",
// 12 pixels, the window-text colour, plain.
TFont WindowFont();

// Lets "ＭＳ Ｐゴシック" stand for the Japanese proportional Gothic face this
// desktop has (IPAPGothic), at the same pixel heights, and makes the window
// font the program's default, for its message boxes and menus too.
void InstallWindowFont();

}  // namespace platform
