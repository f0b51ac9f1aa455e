// Both coefficient tables read once and looked up in memory.
#include "engine/loaded_tables.h"

#include "engine/coefficient_lookup.h"

namespace engine {

LoadedTables::Table LoadedTables::Load(const char* fileName) {
    Table table;
    try {
        table.lines = platform::TextLines::LoadFromFile(fileName);
    } catch (...) {
        table.failure = std::current_exception();
    }
    return table;
}

LoadedTables LoadedTables::LoadFromWorkingDirectory() {
    LoadedTables tables;
    tables.alphabet_ = Load(kAlphabetTableFile);
    tables.kana_ = Load(kKanaTableFile);
    return tables;
}

const LoadedTables::Table& LoadedTables::TableFor(std::string_view firstUnit) const {
    return std::string_view(TableFileFor(firstUnit)) == kAlphabetTableFile ? alphabet_ : kana_;
}

void LoadedTables::RequireTableFor(std::string_view firstUnit, int unitLength) const {
    const Table& table = TableFor(firstUnit);
    if (table.failure) std::rethrow_exception(table.failure);
    table.lines.Line(SectionStart(unitLength));
}

std::int8_t LoadedTables::Lookup(std::string_view first, std::string_view second,
                                 int unitLength) const {
    const Table& table = TableFor(first);
    if (table.failure) std::rethrow_exception(table.failure);
    return LookupInTable(table.lines, first, second, unitLength);
}

}  // namespace engine
