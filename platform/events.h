// Shift states and the handlers' event types: notify, key down and key press.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/flag_set.h"
#include "platform/object.h"

namespace platform {

// Modifier keys held while a key goes down.
enum class TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
inline constexpr TShiftStateFlag ssShift = TShiftStateFlag::ssShift;
inline constexpr TShiftStateFlag ssAlt = TShiftStateFlag::ssAlt;
inline constexpr TShiftStateFlag ssCtrl = TShiftStateFlag::ssCtrl;
using TShiftState = FlagSet<TShiftStateFlag>;

// Virtual-key codes of the keys the handlers and the platform tell apart.
// Letters and digits are their capital ASCII codes.
inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_TAB = 0x09;
inline constexpr std::uint16_t VK_RETURN = 0x0D;
inline constexpr std::uint16_t VK_SHIFT = 0x10;
inline constexpr std::uint16_t VK_CONTROL = 0x11;
inline constexpr std::uint16_t VK_MENU = 0x12;
inline constexpr std::uint16_t VK_ESCAPE = 0x1B;
inline constexpr std::uint16_t VK_SPACE = 0x20;
inline constexpr std::uint16_t VK_PRIOR = 0x21;
inline constexpr std::uint16_t VK_NEXT = 0x22;
inline constexpr std::uint16_t VK_END = 0x23;
inline constexpr std::uint16_t VK_HOME = 0x24;
inline constexpr std::uint16_t VK_LEFT = 0x25;
inline constexpr std::uint16_t VK_UP = 0x26;
inline constexpr std::uint16_t VK_RIGHT = 0x27;
inline constexpr std::uint16_t VK_DOWN = 0x28;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
inline constexpr std::uint16_t VK_F1 = 0x70;

// The three kinds of handler a layout binds. Key-down handlers get the
// virtual-key code and the modifiers; character handlers get the typed
// character as one code page 932 byte and cancel it by setting it to 0.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

}  // namespace platform
