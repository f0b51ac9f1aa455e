// Qt key events translated into the handlers' key codes.
#pragma once

// Inside the platform only: Qt key events in the handlers' terms.

#include <QKeyEvent>
#include <cstdint>
#include <optional>

#include "platform/events.h"

namespace platform {

// The virtual-key code of a Qt key, or none for a key the handlers never see.
std::optional<std::uint16_t> VirtualKeyOf(const QKeyEvent& event);

TShiftState ShiftStateOf(const QKeyEvent& event);

// The typed character as one code page 932 byte, or none when the event
// types nothing or a character that takes two bytes.
std::optional<char> TypedByteOf(const QKeyEvent& event);

// Runs the key-down handler, if any, inside the dispatch guard. True when the
// handler cancelled the key by setting it to 0. The controls also take a key
// whose handler moved the focus away as done with, so that the control it
// left does not act on it as well.
bool RunKeyDown(const TKeyEvent& handler, TObject* sender, const QKeyEvent& event);

}  // namespace platform
