// A file path typed into a field, taken against the folder the window was started in.
#pragma once

#include <QString>

namespace screen_window {

// The absolute path a typed one names: ~ and ~/… from the home folder, a
// relative one from `startFolder` (where the program was started, not the
// tables' folder it works in), an absolute one as it is; cleaned of . and ..
// and surrounding blanks. An empty text stays empty.
QString PathFromStartFolder(const QString& typed, const QString& startFolder);

}  // namespace screen_window
