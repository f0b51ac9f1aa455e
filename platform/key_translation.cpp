// Qt key events translated into the handlers' key codes.
#include "platform/key_translation.h"

#include "platform/text/cp932_text.h"
#include "platform/dispatch_guard.h"
#include "platform/qt_conversions.h"

namespace platform {

// Turns Qt key events into the key codes, shift sets and single bytes that handlers take.
// RunKeyDown joins the first two: it maps the key, runs the handler on a local copy of the code,
// and reports whether the handler set it to 0. A key without a mapping never reaches the handler.
std::optional<std::uint16_t> VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Qt numbers these keys by their ASCII codes, as the virtual-key codes do, so Qt::Key_A
        // passes through as 0x41.
        return static_cast<std::uint16_t>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Both numberings run on without gaps from F1, so F5 becomes VK_F1 + 4.
        return static_cast<std::uint16_t>(VK_F1 + (key - Qt::Key_F1));
    }
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        default: return std::nullopt;
    }
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
    TShiftState shift;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    return shift;
}

std::optional<char> TypedByteOf(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const std::string utf8 = ToUtf8(text);
    const std::string bytes = Utf8ToCp932(utf8);
    // The way back must give the same text, which refuses a character that the conversion replaced
    // by some other byte. Half-width ｱ is one byte and passes; あ takes two and does not.
    if (bytes.size() != 1 || Cp932ToUtf8(bytes) != utf8) return std::nullopt;
    return bytes.front();
}

bool RunKeyDown(const TKeyEvent& handler, TObject* sender, const QKeyEvent& event) {
    if (!handler) return false;
    const std::optional<std::uint16_t> virtualKey = VirtualKeyOf(event);
    if (!virtualKey) return false;
    std::uint16_t key = *virtualKey;
    RunGuarded([&] { handler(sender, key, ShiftStateOf(event)); });
    // VirtualKeyOf yields no code of 0, so a 0 here is the handler's doing.
    return key == 0;
}

}  // namespace platform
