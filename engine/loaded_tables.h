// Both coefficient tables read once and looked up in memory.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/core/text_lines.h"

namespace engine {

// Both coefficient tables, read once from the working directory and kept in
// memory, for work that judges many pairs against one set of tables. A
// lookup gives exactly what LookupCoefficient gives while the files stay as
// they were read, failures included: a table that could not be read fails
// every lookup that needs it with the same error.
class LoadedTables {
public:
    static LoadedTables LoadFromWorkingDirectory();

    std::int8_t Lookup(std::string_view first, std::string_view second, int unitLength) const;

    // Raises the failure that every lookup of this first unit meets,
    // whatever the second unit: the table it is looked up in could not be
    // read (EFOpenError), or lacks the header line of its section
    // (EListError). Does nothing otherwise.
    void RequireTableFor(std::string_view firstUnit, int unitLength) const;

private:
    struct Table {
        platform::TextLines lines;
        std::exception_ptr failure;
    };

    static Table Load(const char* fileName);
    const Table& TableFor(std::string_view firstUnit) const;

    Table alphabet_;
    Table kana_;
};

}  // namespace engine
