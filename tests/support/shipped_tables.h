// The tables shipped in data/, read once for a whole test program.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/loaded_tables.h"

namespace testing_support {

// The shipped tables, read from SHIPPED_DATA_DIR (the test program is given
// data/) the first time they are asked for and shared from then on; the
// working directory is left as it was.
inline std::shared_ptr<const engine::LoadedTables> ShippedTables() {
    static const auto tables = [] {
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(SHIPPED_DATA_DIR);
        auto loaded = std::make_shared<const engine::LoadedTables>(engine::LoadedTables::LoadFromWorkingDirectory());
        std::filesystem::current_path(before);
        return loaded;
    }();
    return tables;
}

}  // namespace testing_support
