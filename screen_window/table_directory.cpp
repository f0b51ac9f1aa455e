// Finding the coefficient tables: the working directory, else the installed ones.
#include "screen_window/table_directory.h"

#include <unistd.h>

#include <filesystem>

#include "engine/coefficient_lookup.h"

namespace screen_window {

void EnterTableDirectory(const std::string& installed) {
    std::error_code error;
    const bool here = std::filesystem::exists(engine::kKanaTableFile, error) &&
                      std::filesystem::exists(engine::kAlphabetTableFile, error);
    if (!here && ::chdir(installed.c_str()) != 0) {
        // Staying put: the lookups then fail as the tables are not there.
    }
}

}  // namespace screen_window
