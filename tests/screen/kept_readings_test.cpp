// The kept readings' store: every reading read back as it was added, across stretches and pieces.
#include "screen/tally/kept_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace {

using screen::KeptReadings;
using screen::ScreenedReading;

// Values go to valueN and valueT in that order. The last two members start as false and empty;
// PartsAmongWhole sets part afterwards on the readings that need one.
ScreenedReading Make(std::uint64_t line, std::string id, std::string reading, std::string mark1, std::string mark2,
                     std::int32_t valueN, std::int32_t valueT) {
    return {line, std::move(id), std::move(reading), {std::move(mark1), std::move(mark2), valueN, valueT}, false, {}};
}

// The size is asserted first, so indexing both sides by i stays in range. An ASSERT that fails
// leaves only this function, not the calling test.
void ExpectSame(const KeptReadings& kept, const std::vector<ScreenedReading>& added) {
    ASSERT_EQ(kept.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        const screen::KeptRecord record = kept.Record(i);
        const ScreenedReading& want = added[i];
        ASSERT_EQ(record.line, want.line) << "reading " << i;
        ASSERT_EQ(record.Id(), want.id) << "reading " << i;
        ASSERT_EQ(record.Reading(), want.reading) << "reading " << i;
        ASSERT_EQ(record.Mark1(), want.judged.mark1) << "reading " << i;
        ASSERT_EQ(record.Mark2(), want.judged.mark2) << "reading " << i;
        ASSERT_EQ(record.valueN, want.judged.valueN) << "reading " << i;
        ASSERT_EQ(record.valueT, want.judged.valueT) << "reading " << i;
        ASSERT_EQ(kept.TPlusN(i), want.judged.valueN + want.judged.valueT) << "reading " << i;
        ASSERT_EQ(kept[i].part, want.part) << "reading " << i;
    }
    // On an empty range minmax_element gives the end iterator, which must not be dereferenced
    // below.
    if (added.empty()) return;
    const auto tPlusN = [](const ScreenedReading& r) { return r.judged.valueN + r.judged.valueT; };
    const auto [lowest, highest] = std::minmax_element(
        added.begin(), added.end(), [&](const auto& a, const auto& b) { return tPlusN(a) < tPlusN(b); });
    // The extremes are worked out afresh from the added readings, so the bounds the store reports
    // must also hold after Adopt has joined pieces.
    EXPECT_EQ(kept.LowestTPlusN(), tPlusN(*lowest));
    EXPECT_EQ(kept.HighestTPlusN(), tPlusN(*highest));
}

// The readings are made when a test runs: megabytes of them, copied as each
// test is registered, would slow the start of every test of the program.
struct StoreRow {
    std::string name;
    // A plain function pointer: the lambdas in the rows convert to it because they capture
    // nothing.
    std::vector<ScreenedReading> (*readings)();
};

void PrintTo(const StoreRow& row, std::ostream* os) { *os << row.name; }

std::vector<ScreenedReading> SizesAroundTheirBytes() {
    std::vector<ScreenedReading> readings;
    // 127 and 16383 are the largest numbers of 7 and 14 bits, and each is followed by the next
    // number up. Id and reading both take the size, so the last entry holds over two megabytes of
    // text.
    for (const std::size_t size : {0u, 1u, 127u, 128u, 16383u, 16384u, 1u << 20}) {
        readings.push_back(Make(size + 1, std::string(size, 'i'), std::string(size, 'r'), "ab", "cd", 20, 5));
    }
    return readings;
}

// Small entries, then each one larger than a stretch, then small again:
// every reading is found in its own stretch, however many a step holds.
std::vector<ScreenedReading> LargeAmongSmall() {
    std::vector<ScreenedReading> readings;
    for (std::uint64_t i = 0; i < 3000; ++i) {
        // Four large readings in a row in every 500, such as 100 to 103, which makes 24 among the
        // 3000.
        const bool large = i % 500 >= 100 && i % 500 < 104;
        // The two values run through cycles of 200 and 1300, so their sum is lowest at i = 0, -140
        // - 650 = -790, and highest at i = 2599, 59 + 649 = 708. Neither extreme sits at the end
        // of the list.
        readings.push_back(Make(i + 1, "R" + std::to_string(i), std::string(large ? 1200000 : 1 + i % 7, 'x'),
                                i % 3 == 0 ? "A" : "B0", std::string(i % 11, 'm'), -140 + static_cast<int>(i % 200),
                                static_cast<int>(i % 1300) - 650));
    }
    return readings;
}

std::vector<ScreenedReading> ManyForms() {
    std::vector<ScreenedReading> readings;
    for (std::uint64_t i = 0; i < 600; ++i) {
        // 256 different first marks, F0 to F255, for 600 readings: from i = 256 on the marks
        // repeat, so a form already seen has to be found again.
        readings.push_back(Make(i + 1, "", "r", "F" + std::to_string(i % 256), "", 0, 0));
    }
    return readings;
}

// Part findings of every match and place, with units past the bytes that
// hold small sizes, among whole readings of long ids.
std::vector<ScreenedReading> PartsAmongWhole() {
    using screen::PartMatch;
    using screen::PartPlace;
    std::vector<ScreenedReading> readings;
    for (std::uint64_t i = 0; i < 40; ++i) {
        // Every fourth reading, from i = 0, keeps this whole form. Ids grow from 0 to 273 bytes
        // and readings from 0 to 195.
        ScreenedReading r = Make(i + 1, std::string(i * 7, 'i'), std::string(i * 5, 'r'), "ABC", "ABD", 30, 5);
        if (i % 4 == 1) r.part = {PartMatch::InReading, PartPlace::Head, 1, 3, "ABD"};
        if (i % 4 == 2) r.part = {PartMatch::InReading, PartPlace::Middle, 200, 202, "XYZ"};
        // 70000 does not fit in 16 bits. The first and last unit both count, so 70000 to 70009
        // spans the ten letters of the text. The units lie far beyond this short candidate, as the
        // test only asks for them back unchanged.
        if (i % 4 == 3) r.part = {PartMatch::InCandidate, PartPlace::End, 70000, 70009, "ABCDEFGHIJ"};
        readings.push_back(r);
    }
    return readings;
}

class KeptReadingsTest : public testing::TestWithParam<StoreRow> {};

TEST_P(KeptReadingsTest, ReadsBackEveryReadingAsAdded) {
    KeptReadings kept;
    const std::vector<ScreenedReading> readings = GetParam().readings();
    for (const ScreenedReading& r : readings) kept.push_back(r);
    ExpectSame(kept, readings);
}

// Pieces are kept apart and taken in one after the other, each with the
// lines before it added; their candidate forms come in another order.
TEST_P(KeptReadingsTest, AdoptedPiecesReadBackWithTheirLinesMoved) {
    const std::vector<ScreenedReading> all = GetParam().readings();
    KeptReadings whole;
    std::vector<ScreenedReading> expected;
    // More than 32 bits hold, so a line cut to 32 bits would show from the second piece on.
    constexpr std::uint64_t kOffset = std::uint64_t{1} << 40;
    for (std::size_t from = 0; from < all.size(); from += 7) {
        KeptReadings piece;
        // Walks each piece backwards. The test compares i before lowering it, so the loop also
        // stops properly at from = 0, though i is unsigned. With ten readings the second piece
        // takes 9, 8, 7.
        for (std::size_t i = std::min(all.size(), from + 7); i-- > from;) {
            ScreenedReading r = all[i];
            piece.push_back(r);
            // Moved only after the push: the piece holds the line as given, and the expected copy
            // holds what Adopt should make of it. The first piece moves by 0, the second by 2^40.
            r.line += kOffset * (from / 7);
            expected.push_back(r);
        }
        whole.Adopt(std::move(piece), kOffset * (from / 7));
        // A moved-from object is usually in an unspecified state; here the piece must be left
        // empty.
        EXPECT_TRUE(piece.empty());
    }
    ExpectSame(whole, expected);
}

// The names hold spaces, which gtest does not accept in test names, so each passes through
// RowName.
INSTANTIATE_TEST_SUITE_P(
    Stores, KeptReadingsTest,
    testing::Values(StoreRow{"nothing", [] { return std::vector<ScreenedReading>{}; }},
                    StoreRow{"one reading without id",
                             [] { return std::vector<ScreenedReading>{Make(1, "", "ｱ", "ｱ", "ｱ", 40, 0)}; }},
                    StoreRow{"extreme lines and values",
                             [] {
                                 // The largest 64-bit line and both ends of the 16-bit range,
                                 // which sum to -1 either way round. Both readings fall in the
                                 // first piece, whose offset is 0, so the largest line does not
                                 // wrap. The id is given its length of 3, since it would otherwise
                                 // end at its leading NUL.
                                 return std::vector<ScreenedReading>{
                                     Make(~std::uint64_t{0}, "id", "r", "", "", -32768, 32767),
                                     Make(0, std::string("\0\t\r", 3), "r", "a", "b", 32767, -32768)};
                             }},
                    StoreRow{"sizes around the bytes that hold them", SizesAroundTheirBytes},
                    StoreRow{"large entries among small ones", LargeAmongSmall},
                    StoreRow{"every form a candidate may take", ManyForms},
                    StoreRow{"part findings among whole readings", PartsAmongWhole}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

// 40000 and -40000 lie outside the 16-bit range, and 256 is one more than a byte can count, for
// the second mark as for the part's text.
TEST(KeptReadingsLimitsTest, ValuesThatDoNotFitAreRefusedNotStoredWrong) {
    KeptReadings kept;
    EXPECT_THROW(kept.Add(1, "id", "r", "0", "b", 0, 40000), std::length_error);
    EXPECT_THROW(kept.Add(1, "id", "r", "0", "b", -40000, 0), std::length_error);
    EXPECT_THROW(kept.Add(1, "id", "r", "0", std::string(256, 'm'), 0, 0), std::length_error);
    EXPECT_THROW(kept.Add(1, "id", "r", "0", "b", 0, 0, {screen::PartMatch::InReading, screen::PartPlace::Head, 1, 3,
                                                           std::string(256, 'p')}),
                 std::length_error);
    // Fills the store with 65536 different first marks, as many as 16 bits can number, so the next
    // new one must be refused.
    for (int i = 0; i < 65536; ++i) kept.Add(1, "", "", std::to_string(i), "", 0, 0);
    EXPECT_THROW(kept.Add(1, "", "", "one form too many", "", 0, 0), std::length_error);
    // Only the loop's readings count: none of the five refused calls left one behind.
    EXPECT_EQ(kept.size(), 65536u);
}

}  // namespace
