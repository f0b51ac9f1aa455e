// Colours as $00BBGGRR values, the named ones and those of the desktop's scheme.
#pragma once

#include <cstdint>

namespace platform {

// A colour written $00BBGGRR, the lowest byte red. Values with the top bit
// set name a colour of the desktop's own scheme instead.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor kSchemeColor = 0x80000000;
inline constexpr TColor clWindow = kSchemeColor | 5;      // background of edit fields
inline constexpr TColor clWindowText = kSchemeColor | 8;  // text on windows and controls
inline constexpr TColor clBtnFace = kSchemeColor | 15;    // face of buttons and dialogs

}  // namespace platform
