// Message boxes: their style flags, buttons and results.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Style flags of a message box: the buttons in the low bits, the icon above.
// Every box of the program has the single OK button.
inline constexpr std::uint16_t MB_OK = 0x0000;
inline constexpr std::uint16_t MB_ICONERROR = 0x0010;

// What a box gives when closed with its OK button.
inline constexpr int IDOK = 1;

// Shows a message box with UTF-8 text and caption and waits until the user
// closes it; the error icon for MB_ICONERROR, no icon otherwise. The
// application's own box (AppMessageBox) adds the modality around it.
int ShowMessageBox(std::string_view text, std::string_view caption, std::uint16_t flags);

}  // namespace platform
