// What follows the last line a lookup can read changes neither a lookup's
// value or failure nor what reading the table costs, read anew per lookup or
// once for a screen.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/coefficient_lookup.h"
#include "engine/loaded_tables.h"
#include "platform/core/errors.h"
#include "platform/core/file_bytes.h"
#include "tests/support/cp932.h"
#include "tests/support/lookup_outcome.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_file.h"
#include "tests/support/unit_inventory.h"

namespace {

using testing_support::K;
using testing_support::OutcomeOf;
using testing_support::ScratchDirectory;

// Every unit of the inventory as the first unit (every table, section and
// column), against a few second units, read anew per lookup and from the
// tables loaded once.
std::vector<std::string> Outcomes() {
    // The units differ in byte length as code page 932 text: half-width kana take one byte each,
    // so K("ｶﾞ") is two bytes and K("ｷﾞｬ") three, while the rest are one.
    const std::vector<std::string> seconds = {K("ｱ"), K("ﾝ"), K("ｷﾞｬ"), K("ｶﾞ"), "0", "Z", K("ｰ")};
    // Reads the files as they stand in the working directory at this moment, so the tables must be
    // written before the call. An exception thrown here leaves the function, because only the
    // lookups below go through OutcomeOf.
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    std::vector<std::string> outcomes;
    for (const std::string& first : testing_support::UnitInventory()) {
        const int length = static_cast<int>(first.size());
        for (const std::string& second : seconds) {
            // The two ways of reading add their outcomes alternately and in a fixed order, so two
            // runs can be compared element by element. Failures are recorded like values, which
            // lets the comparison cover both.
            outcomes.push_back(OutcomeOf([&] { return engine::LookupCoefficient(first, second, length); }));
            outcomes.push_back(OutcomeOf([&] { return tables.Lookup(first, second, length); }));
        }
    }
    return outcomes;
}

std::string Shipped(const char* name) {
    return platform::ReadFileBytes(std::string(SHIPPED_DATA_DIR) + "/" + name);
}

// A kana table whose value fields fail in one section and read in another.
std::string TableWithBadFields() {
    return testing_support::TableFile()
        .Set(0, K("..ｱ"))
        .Set(1, K("ｲ.x5"))
        .Fill(2, 130, "x")
        .Set(133, K("ｶﾞ"))
        .Fill(134, 263, "12")
        .Set(266, K("ｷﾞｬ"))
        .Fill(267, 396, " ")
        .Text();
}

struct Tables {
    std::string name;
    std::string kana;
    std::string alphabet;
};

std::vector<Tables> BaseTables() {
    // The shipped tables must stay first: HugeTableTest takes the front element as its base.
    return {{"shipped", Shipped(engine::kKanaTableFile), Shipped(engine::kAlphabetTableFile)},
            {"bad_fields", TableWithBadFields(), Shipped(engine::kAlphabetTableFile)}};
}

// The tail is made when a test runs: megabytes copied as each test is
// registered would slow the start of every test of the program.
struct Tail {
    std::string name;
    std::string (*bytes)();
};

// Rows that would give other values, or fail, if they were read.
std::string RowsHoldingEveryUnit() {
    std::string rows;
    for (int i = 0; i < 300; ++i) rows += K("ｱﾝｷﾞｬｶﾞ0Zｰ ABC x9") + "\r\n";
    return rows;
}

class TableTailTest : public testing::TestWithParam<Tail> {
protected:
    // The tail is joined directly to the table's last byte with no line break added between them,
    // and both files get the same tail.
    void WriteTables(const Tables& tables, const std::string& tail) {
        dir_.WriteFile(engine::kKanaTableFile, tables.kana + tail);
        dir_.WriteFile(engine::kAlphabetTableFile, tables.alphabet + tail);
    }

    ScratchDirectory dir_;
};

TEST_P(TableTailTest, LookupsGiveWhatTheyGiveWithoutIt) {
    for (const Tables& tables : BaseTables()) {
        SCOPED_TRACE(tables.name);
        WriteTables(tables, "");
        const auto without = Outcomes();
        WriteTables(tables, GetParam().bytes());
        EXPECT_EQ(Outcomes(), without);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tails, TableTailTest,
    testing::Values(Tail{"line_breaks", [] { return std::string(std::size_t{1} << 20, '\n'); }},
                    Tail{"rows_holding_every_unit", RowsHoldingEveryUnit},
                    Tail{"nul_then_rows", [] { return std::string(1, '\0') + RowsHoldingEveryUnit(); }},
                    Tail{"one_long_line", [] { return std::string(std::size_t{1} << 20, 'x'); }}),
    [](const testing::TestParamInfo<Tail>& row) { return row.param.name; });

// Lines longer than any one read still read whole: the value far along a
// header and a row of megabytes.
TEST(LongTableLines, AValueMegabytesAlongItsRowReadsAsAnyOther) {
    const std::size_t column = std::size_t{3} << 20;
    const ScratchDirectory dir;
    // The header puts K("ｱ") at offset 3,145,728. In the row, one byte of K("ｲ") and column - 1
    // dots bring " 7" to that same offset, so the field reads as 7.
    dir.WriteFile(engine::kKanaTableFile, testing_support::TableFile()
                                              .Set(0, std::string(column, '.') + K("ｱ"))
                                              .Set(1, K("ｲ") + std::string(column - 1, '.') + " 7")
                                              .Fill(2, 130, "x")
                                              .Text());
    EXPECT_EQ(engine::LookupCoefficient(K("ｱ"), K("ｲ"), 1), 7);
    EXPECT_EQ(engine::LoadedTables::LoadFromWorkingDirectory().Lookup(K("ｱ"), K("ｲ"), 1), 7);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers by these macros, Clang through __has_feature. That check sits in a
// nested #if because a preprocessor without __has_feature could not parse the call, even behind a
// defined() test.
constexpr bool kAddressSpaceIsReserved = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kAddressSpaceIsReserved = true;
#else
constexpr bool kAddressSpaceIsReserved = false;
#endif
#else
constexpr bool kAddressSpaceIsReserved = false;
#endif

// The address space this process has mapped now.
rlim_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    // The first number in statm is the total program size in pages, hence the multiplication by
    // the page size.
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the lookups in a child allowed this much address space beyond what
// it starts with, and tells whether they all gave the expected outcomes.
testing::AssertionResult OutcomesWithinMemory(const std::vector<std::string>& expected,
                                              rlim_t headroom) {
    // The limit is set in a child because lowering the hard limit cannot be undone by an ordinary
    // process, and it would otherwise bind the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // RLIMIT_AS counts everything mapped, including what the child inherits, so the headroom
        // is added to the present size.
        const rlim_t limit = MappedBytes() + headroom;
        const rlimit bound{limit, limit};
        // Stays 3 unless setrlimit succeeds, so a run without a limit cannot pass as a success.
        int status = 3;
        try {
            if (::setrlimit(RLIMIT_AS, &bound) == 0) status = Outcomes() == expected ? 0 : 1;
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return testing::AssertionFailure() << "no child";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the child ended with status " << status
                                       << " (1: other outcomes, 2: an exception, 3: no limit)";
}

// 64 MiB, less than either tail below, so holding one whole tail in memory would exceed the limit.
constexpr rlim_t kHeadroom = rlim_t{64} << 20;
constexpr off_t kSparseSize = off_t{2} << 30;

void AppendLineBreaks(const char* name, std::size_t bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::app);
    const std::string block(std::size_t{1} << 20, '\n');
    // Writes whole blocks of 1 MiB, so a size between two multiples is rounded up; 100 MiB takes
    // exactly 100 blocks.
    for (std::size_t written = 0; written < bytes; written += block.size()) file << block;
}

void GrowSparse(const char* name, off_t by) {
    const int fd = ::open(name, O_WRONLY);
    ASSERT_GE(fd, 0);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Extending a file this way adds a hole that reads as NUL bytes, with no need to write 2 GiB
    // of data.
    ASSERT_EQ(::ftruncate(fd, size + by), 0);
    ::close(fd);
}

class HugeTableTest : public testing::Test {
protected:
    void SetUp() override {
        if (kAddressSpaceIsReserved) GTEST_SKIP() << "a sanitizer reserves more address space than any limit";
        const Tables shipped = BaseTables().front();
        dir_.WriteFile(engine::kKanaTableFile, shipped.kana);
        dir_.WriteFile(engine::kAlphabetTableFile, shipped.alphabet);
        // Taken before a test enlarges the files and without a memory limit, so it shows what the
        // plain tables give.
        expected_ = Outcomes();
    }

    ScratchDirectory dir_;
    std::vector<std::string> expected_;
};

TEST_F(HugeTableTest, HundredMegabytesOfLineBreaksAfterTheTablesReadInLittleMemory) {
    AppendLineBreaks(engine::kKanaTableFile, std::size_t{100} << 20);
    AppendLineBreaks(engine::kAlphabetTableFile, std::size_t{100} << 20);
    EXPECT_TRUE(OutcomesWithinMemory(expected_, kHeadroom));
}

TEST_F(HugeTableTest, TwoGigabyteSparseTailAfterTheTablesReadsInLittleMemory) {
    GrowSparse(engine::kKanaTableFile, kSparseSize);
    GrowSparse(engine::kAlphabetTableFile, kSparseSize);
    EXPECT_TRUE(OutcomesWithinMemory(expected_, kHeadroom));
}

TEST_F(HugeTableTest, TwoGigabyteSparseTableFailsEveryLookupInLittleMemory) {
    dir_.WriteFile(engine::kKanaTableFile, "");
    dir_.WriteFile(engine::kAlphabetTableFile, "");
    // This test needs its own baseline, since expected_ describes the shipped tables. The grown
    // files hold nothing but NULs, one unbroken line of 2 GiB, and must give the same outcomes as
    // empty ones.
    const auto empty = Outcomes();
    GrowSparse(engine::kKanaTableFile, kSparseSize);
    GrowSparse(engine::kAlphabetTableFile, kSparseSize);
    EXPECT_TRUE(OutcomesWithinMemory(empty, kHeadroom));
}

}  // namespace
