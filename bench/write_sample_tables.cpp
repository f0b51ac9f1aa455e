// write-sample-tables DIR: writes coefficient tables laid out like real ones
// into DIR, for measuring when no real tables are at hand.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/coefficient_lookup.h"
#include "tests/support/sample_tables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: write-sample-tables DIR\n";
        return 64;
    }
    const std::filesystem::path directory = argv[1];
    std::ofstream(directory / engine::kKanaTableFile, std::ios::binary)
        << testing_support::SampleTables::Kana().Text();
    std::ofstream(directory / engine::kAlphabetTableFile, std::ios::binary)
        << testing_support::SampleTables::Alphabet().Text();
    return std::filesystem::exists(directory / engine::kKanaTableFile) ? 0 : 1;
}
