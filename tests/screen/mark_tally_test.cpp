// Marks counted by id across the pieces of a screen.
#include "screen/tally/mark_tally.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "screen/worker_pool.h"

namespace {

TEST(MarkTally, CountsMarksAndTheReadingsOfEachAcrossPieces) {
    screen::MarkTally first;
    first.Add("M1");
    first.Add("M2");
    first.Add("");
    screen::MarkTally second;
    second.Add("M1");
    second.Add("M2");
    second.Add("M3");
    second.Add("");
    first.Merge(std::move(second));
    screen::MarkTally third;
    third.Add("M1");
    first.Merge(std::move(third));
    first.Seal();

    EXPECT_EQ(first.ReadingsOfEach({"M1", "M2", "M3", "M9", "", "M1"}), (std::vector<std::uint32_t>{3, 2, 1, 0, 1, 3}));
    // M1, M2, M3 and two lines without an id.
    EXPECT_EQ(first.Marks(), 5u);
}

// Pieces of ids, merged in turn; whether any mark was read twice is what
// lets a listing take every count as 1.
struct ReadOnceRow {
    const char* name;
    std::vector<std::vector<std::string>> pieces;
    bool readOnce;
};

class ReadOnceTest : public testing::TestWithParam<ReadOnceRow> {};

TEST_P(ReadOnceTest, SaysWhetherEveryMarkWasReadOnce) {
    screen::MarkTally whole;
    std::vector<std::string_view> asked;
    for (const std::vector<std::string>& ids : GetParam().pieces) {
        screen::MarkTally piece;
        for (const std::string& id : ids) {
            piece.Add(id);
            asked.push_back(id);
        }
        whole.Merge(std::move(piece));
    }
    whole.Seal();
    EXPECT_EQ(whole.EveryMarkReadOnce(), GetParam().readOnce);
    // Read once, each id asked for is counted once.
    if (GetParam().readOnce) {
        EXPECT_EQ(whole.ReadingsOfEach(asked), std::vector<std::uint32_t>(asked.size(), 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ReadOnceTest,
    testing::Values(ReadOnceRow{"InOrderEachOnce", {{"R8", "R9"}, {"R10", "R11"}}, true},
                    ReadOnceRow{"LinesWithoutIdBetween", {{"R1", "", "R2"}, {"", "R3"}}, true},
                    ReadOnceRow{"RunOfTwoInAPiece", {{"R1", "R2", "R2"}, {"R3"}}, false},
                    ReadOnceRow{"RunGoingOnIntoTheNextPiece", {{"R1", "R2"}, {"R2", "R3"}}, false},
                    ReadOnceRow{"OutOfOrderEachOnce", {{"R2", "R1"}, {"R3"}}, false}),
    [](const testing::TestParamInfo<ReadOnceRow>& row) { return std::string(row.param.name); });

struct ManyMarks {
    const char* name;
    int lines;
    int marks;  // each line's id is its number modulo this
};

class ManyMarksTest : public testing::TestWithParam<ManyMarks> {};

// Many marks fill every bucket of the tally, each sorted at once or, past a
// thousand hashes, in runs; sorted on workers they count as sorted alone.
TEST_P(ManyMarksTest, CountAlikeSortedOnWorkersOrAlone) {
    const ManyMarks& c = GetParam();
    screen::MarkTally alone;
    screen::MarkTally shared;
    std::vector<std::string> ids;
    for (int i = 0; i < c.lines; ++i) ids.push_back("R" + std::to_string(i % c.marks));
    for (const std::string& id : ids) {
        alone.Add(id);
        shared.Add(id);
    }
    screen::WorkerPool pool(4);
    alone.Seal();
    shared.Seal(&pool);
    EXPECT_EQ(alone.Marks(), static_cast<std::uint64_t>(c.marks));
    EXPECT_EQ(shared.Marks(), static_cast<std::uint64_t>(c.marks));
    // Lines are a little under three times the marks: the first mark has
    // three readings, the last two.
    const std::vector<std::string_view> asked{ids.front(), ids[static_cast<std::size_t>(c.marks - 1)], ids.back()};
    EXPECT_EQ(shared.ReadingsOfEach(asked), (std::vector<std::uint32_t>{3, 2, 3}));
    EXPECT_EQ(alone.ReadingsOfEach(asked), shared.ReadingsOfEach(asked));
}

INSTANTIATE_TEST_SUITE_P(Tallies, ManyMarksTest,
                         testing::Values(ManyMarks{"BucketsSortedAtOnce", 20000, 7000},
                                         ManyMarks{"BucketsSortedInRuns", 400000, 140000}),
                         [](const testing::TestParamInfo<ManyMarks>& row) { return std::string(row.param.name); });

// Registers in id order take the counting path, the others the sorted
// hashes; both must give what counting every id by name gives, however the
// lines are cut into pieces.
struct TallyCase {
    const char* name;
    std::vector<std::string> ids;  // one a line, "" for a line without an id
};

void PrintTo(const TallyCase& c, std::ostream* out) { *out << c.name; }

class MarkTallyCases : public ::testing::TestWithParam<TallyCase> {};

TEST_P(MarkTallyCases, CountsAsCountingEveryIdByNameInAnyPieces) {
    const std::vector<std::string>& ids = GetParam().ids;
    std::map<std::string, std::uint32_t> readings;
    std::uint64_t anonymous = 0;
    for (const std::string& id : ids) {
        if (id.empty()) ++anonymous;
        else ++readings[id];
    }
    std::vector<std::string_view> asked;
    std::vector<std::uint32_t> expected;
    for (const auto& [id, count] : readings) {
        asked.push_back(id);
        expected.push_back(count);
    }
    // A few bytes of memory spell the stretches out into hashes at once.
    for (const std::size_t memory : {screen::kMarkTallyMemory, std::size_t{64}}) {
        for (std::size_t piece = 1; piece <= ids.size(); ++piece) {
            SCOPED_TRACE("lines a piece: " + std::to_string(piece) + ", memory: " + std::to_string(memory));
            screen::MarkTally whole(memory);
            for (std::size_t start = 0; start < ids.size(); start += piece) {
                screen::MarkTally part(memory);
                for (std::size_t i = start; i < std::min(ids.size(), start + piece); ++i) part.Add(ids[i]);
                whole.Merge(std::move(part));
            }
            whole.Seal();
            EXPECT_EQ(whole.Marks(), readings.size() + anonymous);
            EXPECT_EQ(whole.ReadingsOfEach(asked), expected);
        }
    }
}

// In order from R01 to R30, then one early id again.
std::vector<std::string> OneEarlyIdLate() {
    std::vector<std::string> ids;
    for (int n = 1; n <= 30; ++n) ids.push_back((n < 10 ? "R0" : "R") + std::to_string(n));
    ids.push_back("R05");
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    Registers, MarkTallyCases,
    ::testing::Values(TallyCase{"SortedIds", {"R1", "R2", "R3", "R4", "R5", "R6"}},
                      TallyCase{"SortedIdsGrowingInWidth", {"R8", "R9", "R10", "R11", "R100"}},
                      TallyCase{"SortedIdsOfSeveralReadings", {"A1", "A1", "A1", "A2", "A3", "A3", "A4"}},
                      TallyCase{"UnsortedIds", {"R5", "R2", "R9", "R1", "R7"}},
                      TallyCase{"RepeatedIdsFarApart", {"M1", "M2", "M3", "M4", "M1", "M5", "M6", "M2", "M1"}},
                      TallyCase{"OrderBrokenOnlyAtTheEnd", {"R1", "R2", "R3", "R4", "R5", "R2"}},
                      TallyCase{"OrderBrokenByAShorterId", {"R10", "R11", "R12", "R9"}},
                      // Numbered ids held as stretches, spelt out when an
                      // earlier one comes back from inside a stretch.
                      TallyCase{"OrderBrokenInsideAStretch", {"R0098", "R0099", "R0100", "R0101", "R0104", "R0099"}},
                      TallyCase{"OrderBrokenAfterAGap", {"R01", "R02", "R05", "R06", "R03", "R06"}},
                      TallyCase{"IdsEndingInLetters", {"1A", "1B", "2A", "2B", "1B"}},
                      TallyCase{"NoIdColumn", {"", "", "", ""}},
                      TallyCase{"SomeLinesWithoutAnId", {"R1", "", "R1", "R2", "", "R2", "R3"}},
                      TallyCase{"OneMark", {"X", "X", "X", "X", "X"}},
                      // Ids of one width whose order is in their first byte
                      // or their last, a mark coming back.
                      TallyCase{"OrderBrokenAtTheStartOfFiveByteIds", {"A0009", "B0009", "A0009"}},
                      TallyCase{"OrderBrokenAtTheEndOfFiveByteIds", {"ID002", "ID001", "ID002"}},
                      TallyCase{"OrderBrokenAtTheStartOfNineByteIds", {"A00000009", "B00000009", "A00000009"}},
                      TallyCase{"OrderBrokenAtTheEndOfNineByteIds", {"ID0000002", "ID0000001", "ID0000002"}},
                      TallyCase{"OrderBrokenAtTheEndOfSixteenByteIds",
                                {"K000000000000002", "K000000000000001", "K000000000000002"}},
                      TallyCase{"OrderBrokenAtTheEndOfSeventeenByteIds",
                                {"K0000000000000002", "K0000000000000001", "K0000000000000002"}},
                      // Bytes past 0x7F come after the others.
                      TallyCase{"OrderBrokenByAHighByte", {"ID\xEF" "00001", "ID\x41" "00001", "ID\xEF" "00001"}},
                      // Ids taken as the one before raised by one, and the
                      // ids beside them that are not.
                      TallyCase{"CarriedIntoTenDigits", {"999999998", "999999999", "1000000000", "1000000001"}},
                      TallyCase{"CarriedUnderLeadingZeros", {"R0000998", "R0000999", "R0001000", "R0001001"}},
                      TallyCase{"RepeatedOnBothSidesOfACarry", {"R0000999", "R0000999", "R0001000", "R0001000"}},
                      TallyCase{"GapOverACarryThenBack", {"R0000998", "R0000999", "R0001001", "R0001000"}},
                      TallyCase{"EarlierIdAfterACarry", {"R0000998", "R0000999", "R0001000", "R0000999"}},
                      TallyCase{"RepeatedAfterEachRaisedId", {"R1", "R1", "R2", "R2", "R3", "R3", "R3", "R4"}},
                      TallyCase{"PrefixChangedThenBack", {"A98", "A99", "B00", "B01", "A99"}},
                      TallyCase{"NoIdBetweenRaisedIds", {"R1", "", "R2", "", "", "R3"}},
                      TallyCase{"OneEarlyIdLate", OneEarlyIdLate()},
                      TallyCase{"LongIdsRaised", {std::string(300, '7') + "98", std::string(300, '7') + "99",
                                                  std::string(300, '7') + "99", std::string(300, '7') + "98"}}),
    [](const ::testing::TestParamInfo<TallyCase>& row) { return std::string(row.param.name); });


// Tallies that hold a few hashes and put the rest in a temporary file count
// as counting every id by name, in whatever order the ids come and however
// the register is cut into pieces, sorted alone or on workers.
struct SpillCase {
    const char* name;
    std::vector<std::string> (*ids)();
};

void PrintTo(const SpillCase& c, std::ostream* out) { *out << c.name; }

constexpr int kSpilledMarks = 3000;

// Every mark one to three readings in a row.
std::vector<std::string> IdsInOrder() {
    std::vector<std::string> ids;
    for (int m = 1; m <= kSpilledMarks; ++m) {
        for (int r = 0; r <= m % 3; ++r) ids.push_back("R" + std::to_string(m));
    }
    return ids;
}

std::vector<std::string> IdsReversed() {
    std::vector<std::string> ids = IdsInOrder();
    std::reverse(ids.begin(), ids.end());
    return ids;
}

std::vector<std::string> IdsShuffled() {
    std::vector<std::string> ids = IdsInOrder();
    std::mt19937 random(14);
    std::shuffle(ids.begin(), ids.end(), random);
    return ids;
}

// The same marks again and again, each time in order, some lines without
// an id between.
std::vector<std::string> IdsInRepeatedRuns() {
    std::vector<std::string> ids;
    for (int pass = 0; pass < 4; ++pass) {
        for (int m = 1; m <= kSpilledMarks / 4; ++m) ids.push_back(m % 97 == 0 ? "" : "R" + std::to_string(m));
    }
    return ids;
}

// In order up to the last lines, where one early mark comes back.
std::vector<std::string> IdsOutOfOrderAtTheEnd() {
    std::vector<std::string> ids = IdsInOrder();
    ids.push_back("R2");
    return ids;
}

// In order for many tallies' worth of hashes, then one early mark again:
// the hashes written as they came are grouped after all.
std::vector<std::string> IdsOutOfOrderAfterSpilling() {
    std::vector<std::string> ids = IdsInOrder();
    ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(ids.size() / 2), "R7");
    return ids;
}

// Out of order only where two pieces meet: in pieces of seven lines the
// fourth starts with R8, after the third ended with R11.
std::vector<std::string> IdsOutOfOrderAcrossAPieceJoin() {
    std::vector<std::string> ids = IdsInOrder();
    ids.insert(ids.begin() + 21, "R8");
    return ids;
}

// Every piece ends and the next begins with one mark: in order throughout,
// each mark's readings on both sides of a join.
std::vector<std::string> IdsRunningAcrossJoins() {
    std::vector<std::string> ids;
    for (int m = 1; m <= kSpilledMarks; ++m) ids.insert(ids.end(), 7, "R" + std::to_string(m));
    return ids;
}

class SpilledTally : public ::testing::TestWithParam<SpillCase> {};

// What counting every id by name gives.
struct CountedByName {
    std::vector<std::string_view> asked;  // every id once
    std::vector<std::uint32_t> readings;  // of each asked
    std::uint64_t marks = 0;
};

CountedByName CountByName(const std::vector<std::string>& ids) {
    std::map<std::string_view, std::uint32_t> readings;
    CountedByName counted;
    for (const std::string& id : ids) {
        if (id.empty()) ++counted.marks;
        else ++readings[id];
    }
    counted.marks += readings.size();
    for (const auto& [id, count] : readings) {
        counted.asked.push_back(id);
        counted.readings.push_back(count);
    }
    return counted;
}

// Four bytes a hash in memory: nearly every hash goes to the file, and
// every bucket is sorted in parts.
constexpr std::size_t kTiny = 64;

screen::MarkTally SealedTiny(const std::vector<std::string>& ids) {
    screen::MarkTally tally(kTiny);
    for (const std::string& id : ids) tally.Add(id);
    tally.Seal();
    return tally;
}

TEST_P(SpilledTally, CountsAsCountingEveryIdByName) {
    const std::vector<std::string> ids = GetParam().ids();
    const CountedByName counted = CountByName(ids);
    screen::WorkerPool pool(4);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1000}, ids.size()}) {
        for (screen::WorkerPool* sorting : {static_cast<screen::WorkerPool*>(nullptr), &pool}) {
            SCOPED_TRACE("lines a piece: " + std::to_string(piece) + (sorting ? ", on workers" : ", alone"));
            screen::MarkTally whole(kTiny);
            for (std::size_t start = 0; start < ids.size(); start += piece) {
                screen::MarkTally part(kTiny);
                for (std::size_t i = start; i < std::min(ids.size(), start + piece); ++i) part.Add(ids[i]);
                whole.Merge(std::move(part));
            }
            whole.Seal(sorting);
            EXPECT_EQ(whole.SpillFailure(), "");
            EXPECT_EQ(whole.Marks(), counted.marks);
            EXPECT_EQ(whole.ReadingsOfEach(counted.asked), counted.readings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SpilledTally,
                         ::testing::Values(SpillCase{"InOrder", IdsInOrder}, SpillCase{"Reversed", IdsReversed},
                                           SpillCase{"Shuffled", IdsShuffled},
                                           SpillCase{"RepeatedRuns", IdsInRepeatedRuns},
                                           SpillCase{"OutOfOrderAtTheEnd", IdsOutOfOrderAtTheEnd},
                                           SpillCase{"OutOfOrderAfterSpilling", IdsOutOfOrderAfterSpilling},
                                           SpillCase{"OutOfOrderAcrossAPieceJoin", IdsOutOfOrderAcrossAPieceJoin},
                                           SpillCase{"RunningAcrossJoins", IdsRunningAcrossJoins}),
                         [](const ::testing::TestParamInfo<SpillCase>& row) { return std::string(row.param.name); });

// A temporary directory that is not there: the hashes stay in memory, the
// counts are the same, and the tally says why.
TEST(SpilledTally, WithoutATemporaryDirectoryCountsInMemory) {
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before ? before : "";
    ASSERT_EQ(setenv("TMPDIR", "/nonexistent/vorud-tmp", 1), 0);
    const std::vector<std::string> ids = IdsShuffled();
    const screen::MarkTally tally = SealedTiny(ids);
    if (before) setenv("TMPDIR", kept.c_str(), 1);
    else unsetenv("TMPDIR");
    const CountedByName counted = CountByName(ids);
    EXPECT_NE(tally.SpillFailure().find("/nonexistent/vorud-tmp"), std::string::npos) << tally.SpillFailure();
    EXPECT_EQ(tally.Marks(), counted.marks);
    EXPECT_EQ(tally.ReadingsOfEach(counted.asked), counted.readings);
}

// A file that may not grow past a few kilobytes takes the first hashes and
// fails part way: those stay in the file, the rest in memory; in order until
// then, those in the file are read back into memory when the order breaks.
// In a child, so that the limit ends with it.
class FileSizeLimit : public ::testing::TestWithParam<SpillCase> {};

TEST_P(FileSizeLimit, KeepsTheRestInMemory) {
    const auto ids = GetParam().ids;
    const auto countsUnderALimit = [ids] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4000, 4000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        const std::vector<std::string> lines = ids();
        const screen::MarkTally tally = SealedTiny(lines);
        const CountedByName counted = CountByName(lines);
        const bool same = tally.Marks() == counted.marks && tally.ReadingsOfEach(counted.asked) == counted.readings;
        const char* directory = std::getenv("TMPDIR");
        const bool said = tally.SpillFailure() == "cannot write a temporary file in " +
                                                      std::string(directory && *directory ? directory : "/tmp") +
                                                      ": File too large";
        std::_Exit(same && said ? 0 : 1);
    };
    EXPECT_EXIT(countsUnderALimit(), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Orders, FileSizeLimit,
                         ::testing::Values(SpillCase{"Shuffled", IdsShuffled},
                                           SpillCase{"OutOfOrderAfterSpilling", IdsOutOfOrderAfterSpilling}),
                         [](const ::testing::TestParamInfo<SpillCase>& row) { return std::string(row.param.name); });

// The files without a name this process has open.
std::set<int> OpenUnnamedFiles() {
    std::set<int> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        const std::string target = std::filesystem::read_symlink(entry.path(), failure).string();
        if (target.find("(deleted)") != std::string::npos) open.insert(std::stoi(entry.path().filename().string()));
    }
    return open;
}

// A temporary file cut short under the tally: no count may come of it.
struct CutCase {
    const char* name;
    std::vector<std::string> (*ids)();
    bool sealFails;  // sorting reads the file back; in order only the counts of ids do
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutTemporaryFile : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTemporaryFile, GivesNoCounts) {
    const std::vector<std::string> ids = GetParam().ids();
    const std::set<int> before = OpenUnnamedFiles();
    screen::MarkTally tally(kTiny);
    for (const std::string& id : ids) tally.Add(id);
    std::vector<int> made;
    for (const int fd : OpenUnnamedFiles()) {
        if (before.count(fd) == 0) made.push_back(fd);
    }
    // One file for the runs, one for the readings beyond a run's first.
    ASSERT_FALSE(made.empty());
    for (const int fd : made) ASSERT_EQ(ftruncate(fd, 8), 0);
    const CountedByName counted = CountByName(ids);
    if (GetParam().sealFails) {
        EXPECT_THROW(tally.Seal(), screen::SpillReadError);
    } else {
        tally.Seal();
        EXPECT_THROW(tally.ReadingsOfEach(counted.asked), screen::SpillReadError);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, CutTemporaryFile,
                         ::testing::Values(CutCase{"Shuffled", IdsShuffled, true},
                                           CutCase{"InOrder", IdsInOrder, false}),
                         [](const ::testing::TestParamInfo<CutCase>& row) { return std::string(row.param.name); });

}  // namespace
