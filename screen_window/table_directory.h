// Where the window reads its coefficient tables from.
#pragma once

#include <string>

namespace screen_window {

// Stays in the working directory when it holds both tables, else moves to
// `installed` (the data directory the program was installed with), so that
// the tables are read from there. When neither holds them the tables' own
// failure says so at the first screen.
void EnterTableDirectory(const std::string& installed);

}  // namespace screen_window
