// The look the windows were laid out for: the classic style and colours.
#pragma once

// The look the windows were laid out for: Qt's own Windows style, corrected
// where it parts from the classic system, and the classic system colours,
// for every window of the program.

#include <QPalette>

namespace platform {

// Button face #C0C0C0 behind windows and controls, white fields, black text,
// grey text when disabled, a navy highlight with white text, 3D light white
// and shadow grey.
QPalette ClassicPalette();

// Makes ClassicStyle and ClassicPalette() the application's, so that
// the main window, the about box, the message boxes and the help viewer all
// draw alike: 3D borders, group box captions on the frame line, labels on
// their parent's grey, buttons without icons.
void InstallClassicLook();

}  // namespace platform
