// Where the program's embedded resources live.
#pragma once

// Inside the platform only: where the program's embedded resources live.

#include <QString>
#include <string_view>

#include "platform/qt_conversions.h"

namespace platform {

// The layout resource of a window (TFORM1, TFORM2).
inline QString LayoutResourcePath(std::string_view name) { return ":/layouts/" + ToQString(name); }

// An icon resource (MAINICON).
inline QString IconResourcePath(std::string_view name) { return ":/icons/" + ToQString(name); }

}  // namespace platform
