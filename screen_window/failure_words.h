// The window's words for what failed: a file that cannot be opened, read or
// written, with the system's reason, in Japanese.
#pragma once

#include <string>

namespace screen_window {

// The system's reason for a failed call (an errno value) as a user reads
// it: the common ones in Japanese, any other as the system words it.
std::string SystemReasonText(int error);

// 「path」を開けません（reason）, and the same for reading and writing.
std::string CannotOpenText(const std::string& path, int error);
std::string CannotReadText(const std::string& path, int error);
std::string CannotWriteText(const std::string& path, int error);

}  // namespace screen_window
