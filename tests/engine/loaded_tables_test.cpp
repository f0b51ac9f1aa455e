// LoadedTables: every inventory pair as the file lookup gives it, failures alike.
#include "engine/loaded_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/coefficient_lookup.h"
#include "engine/memoised_lookup.h"
#include "platform/core/errors.h"
#include "tests/support/cp932.h"
#include "tests/support/row_name.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/unit_inventory.h"

namespace {

using testing_support::K;
using testing_support::SampleTables;
using testing_support::ScratchDirectory;

// What one lookup gave: its value, or the kind and message of its failure.
std::string OutcomeOf(const std::function<std::int8_t()>& lookup) {
    // Only platform errors become text; any other exception escapes and fails the test. Keeping
    // the message beside the class name means two failures are equal only when both agree.
    try {
        return std::to_string(lookup());
    } catch (const platform::Exception& failure) {
        return std::string(failure.ClassName()) + ": " + failure.Message();
    }
}

// "value", or the failure's kind.
std::string KindOf(const std::string& outcome) {
    // A value is printed as digits with perhaps a minus sign and holds no colon, so "12" gives
    // "value" and "EListError: ..." gives "EListError". Cutting at the first colon leaves colons
    // within a message harmless.
    const std::size_t colon = outcome.find(':');
    return colon == std::string::npos ? "value" : outcome.substr(0, colon);
}

// An empty differences string means full agreement. The kinds show which outcomes were really met,
// so a fixture that never triggers its failure can be told apart from one that passes.
struct Comparison {
    std::string differences;      // the first few pairs that differ
    std::set<std::string> kinds;  // the failure kinds met, "value" for values
};

// Compares every pair of the unit inventory read from the working
// directory's tables anew per lookup, from the tables loaded once, and from
// those through the memo.
Comparison CompareOverInventory() {
    const auto units = testing_support::UnitInventory();
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    // The memo's lambda refers to tables, so tables must be declared first and outlive it.
    engine::MemoisedLookup memo(
        [&](std::string_view first, std::string_view second, int length) {
            return tables.Lookup(first, second, length);
        });
    std::ostringstream differences;
    std::set<std::string> kinds;
    int count = 0;
    for (const std::string& first : units) {
        const int length = static_cast<int>(first.size());
        for (const std::string& second : units) {
            // The file lookup is the reference for the other two. It reads the working directory
            // at each call, so the files must stay unchanged until the loops end.
            const std::string fromFile =
                OutcomeOf([&] { return engine::LookupCoefficient(first, second, length); });
            const std::string inMemory = OutcomeOf([&] { return tables.Lookup(first, second, length); });
            const std::string memoised = OutcomeOf([&] { return memo(first, second, length); });
            // Recorded before the loop moves on, so that pairs on which all three agree count as
            // well.
            kinds.insert(KindOf(fromFile));
            if (fromFile == inMemory && fromFile == memoised) continue;
            // Every difference is counted but only five are written out: with seven, the text
            // holds five pairs and then "... 7 pairs differ".
            if (++count <= 5) {
                differences << "(" << first << ", " << second << "): file " << fromFile
                            << ", memory " << inMemory << ", memo " << memoised << "\n";
            }
        }
    }
    if (count > 5) differences << "... " << count << " pairs differ\n";
    return {differences.str(), kinds};
}

// Keeps the first firstDropped lines with their breaks. For "a\r\nb\r\nc" and 2, cut moves to 3
// and then 6, leaving "a\r\nb\r\n". A text with fewer breaks than asked for leaves cut at npos,
// and substr then returns it whole. Only CR LF counts as a break.
std::string WithoutLinesFrom(const std::string& text, std::size_t firstDropped) {
    std::size_t cut = 0;
    for (std::size_t line = 0; line < firstDropped && cut != std::string::npos; ++line) {
        cut = text.find("\r\n", cut);
        if (cut != std::string::npos) cut += 2;
    }
    return text.substr(0, cut);
}

// Table files as they can be found in a working directory, well-formed and
// broken in every way a lookup can fail.
std::map<std::string, std::string> FixtureFiles(const std::string& fixture) {
    const std::string kana = SampleTables::Kana().Text();
    const std::string alphabet = SampleTables::Alphabet().Text();
    std::map<std::string, std::string> files{{engine::kKanaTableFile, kana},
                                             {engine::kAlphabetTableFile, alphabet}};
    if (fixture == "sample") return files;
    if (fixture == "lone CR breaks") {
        files[engine::kKanaTableFile] = SampleTables::Kana().Text("\r");
    } else if (fixture == "missing kana table") {
        files.erase(engine::kKanaTableFile);
    } else if (fixture == "missing alphabet table") {
        files.erase(engine::kAlphabetTableFile);
    } else if (fixture == "empty kana table") {
        files[engine::kKanaTableFile] = "";
    } else if (fixture == "rows cut short") {
        files[engine::kKanaTableFile] = WithoutLinesFrom(kana, 30);
    } else if (fixture == "first section only") {
        files[engine::kKanaTableFile] = WithoutLinesFrom(kana, 131);
    } else if (fixture == "NUL in the rows") {
        // A full table follows the NUL, yet lookups must behave as if the file ended after 140
        // lines, early in the section of two-byte units.
        files[engine::kKanaTableFile] = WithoutLinesFrom(kana, 140) + '\0' + kana;
    } else if (fixture == "fields that are no numbers") {
        std::string broken = kana;
        // The search starts at byte 200 to get past the beginning of the table. Each field is
        // replaced by two other bytes, so the columns after it stay aligned and only that field
        // stops being a number. The sample table must contain all three fields, since replace
        // throws when find gives npos.
        for (const char* field : {" 0", "05", "$C"}) broken.replace(broken.find(field, 200), 2, "x ");
        files[engine::kKanaTableFile] = broken;
    }
    return files;
}

// The name is also the key that FixtureFiles compares, so a renamed fixture must be renamed in
// both places. Otherwise it falls through to the plain sample files.
struct Fixture {
    const char* name;
    const char* failureKind;  // the failure the fixture must show somewhere
};

void PrintTo(const Fixture& fixture, std::ostream* os) {
    *os << fixture.name << ", showing " << fixture.failureKind;
}

class LoadedTablesEquivalenceTest : public testing::TestWithParam<Fixture> {
protected:
    ScratchDirectory dir_;
};

TEST_P(LoadedTablesEquivalenceTest, EveryInventoryPairMatchesTheFileLookup) {
    // Only files in the map are written, so an erased entry is a file that really is absent from
    // the directory.
    for (const auto& [name, text] : FixtureFiles(GetParam().name)) dir_.WriteFile(name, text);
    const Comparison comparison = CompareOverInventory();
    EXPECT_EQ(comparison.differences, "");
    // Some pairs must still give values, or the fixture would compare nothing but failures. Even
    // with the kana table gone, Latin units read the alphabet table.
    EXPECT_TRUE(comparison.kinds.count("value"));
    // Without this, a fixture whose damage no lookup reaches would pass unnoticed.
    EXPECT_TRUE(comparison.kinds.count(GetParam().failureKind)) << GetParam().failureKind;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadedTablesEquivalenceTest,
    testing::Values(Fixture{"sample", "value"}, Fixture{"lone CR breaks", "value"},
                    Fixture{"missing kana table", "EFOpenError"},
                    Fixture{"missing alphabet table", "EFOpenError"},
                    Fixture{"empty kana table", "EListError"},
                    Fixture{"rows cut short", "EListError"},
                    Fixture{"first section only", "EListError"},
                    Fixture{"NUL in the rows", "EListError"},
                    Fixture{"fields that are no numbers", "EConvertError"}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

TEST(LoadedTablesShippedDataTest, EveryInventoryPairMatchesTheFileLookup) {
    const std::filesystem::path data = SHIPPED_DATA_DIR;
    if (!std::filesystem::exists(data / engine::kKanaTableFile) ||
        !std::filesystem::exists(data / engine::kAlphabetTableFile)) {
        // Skipping also leaves the test here, so the copies below are reached only when both
        // tables exist.
        GTEST_SKIP() << "no shipped tables in " << data;
    }
    ScratchDirectory dir;
    std::filesystem::copy_file(data / engine::kKanaTableFile, dir.Path() / engine::kKanaTableFile);
    std::filesystem::copy_file(data / engine::kAlphabetTableFile,
                               dir.Path() / engine::kAlphabetTableFile);
    // Only agreement is checked, since no particular failure is expected of these tables.
    EXPECT_EQ(CompareOverInventory().differences, "");
}

TEST(LoadedTablesTest, KeepsWhatWasReadWhenTheFilesChangeLater) {
    ScratchDirectory dir;
    dir.WriteFile(engine::kKanaTableFile, SampleTables::Kana().Text());
    // The alphabet table is absent here and loading still succeeds: a file that cannot be opened
    // is reported by the lookups that need it, not by the load.
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    std::filesystem::remove(dir.Path() / engine::kKanaTableFile);
    // Field gives the number as text. The kana file is already gone, so the value can only come
    // from memory.
    EXPECT_EQ(tables.Lookup(K("ｱ"), K("ｲ"), 1), std::stoi(SampleTables::Field(1, 0)));
}

TEST(LoadedTablesTest, RequireTableForRaisesWhatEveryLookupOfTheUnitMeets) {
    ScratchDirectory dir;
    // The kana table ends within the section of one-byte units.
    dir.WriteFile(engine::kKanaTableFile, SampleTables::Kana().Text().substr(0, 2000));
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    // ｱ passes because its header line was read, although the rows below it are cut short. The
    // check covers what stops every lookup of a unit, so a single pair can still fail later.
    EXPECT_NO_THROW(tables.RequireTableFor(K("ｱ"), 1));
    EXPECT_NO_THROW(tables.RequireTableFor("0", 1));
    EXPECT_THROW(tables.RequireTableFor(K("ｶﾞ"), 2), platform::EListError);
    EXPECT_THROW(tables.Lookup(K("ｶﾞ"), K("ｶﾞ"), 2), platform::EListError);
    // Caught by hand because the message is checked too, and it has to name the alphabet table,
    // which was never written. FAIL covers the case where nothing is thrown.
    try {
        tables.RequireTableFor("A", 1);
        FAIL() << "no failure";
    } catch (const platform::EFOpenError& failure) {
        EXPECT_EQ(failure.Message(), K("ﾌｧｲﾙ kesvoabc.dat は開けません"));
    }
}

}  // namespace
