// Ids in order held as stretches of consecutive numbers and spelt out again.
#include "screen/tally/id_stretches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct StretchCase {
    const char* name;
    std::vector<std::string> ids;     // in order, each once
    std::vector<std::string> starts;  // the ids that start a stretch
};

void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

// `count` ids from `first` on, the number after `prefix` padded with zeros
// to `width` bytes in all.
std::vector<std::string> Numbered(const std::string& prefix, int first, int count, std::size_t width) {
    std::vector<std::string> ids;
    for (int n = first; n < first + count; ++n) {
        const std::string number = std::to_string(n);
        ids.push_back(prefix + std::string(width - prefix.size() - number.size(), '0') + number);
    }
    return ids;
}

std::vector<std::string> Joined(std::vector<std::string> ids, const std::vector<std::string>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

class IdStretchesCases : public ::testing::TestWithParam<StretchCase> {};

// Whatever pieces they are added in, the ids are spelt out as they came,
// and they take the room of the stretches that the starts make: a stretch
// is broken only where an id is not the one before raised by one.
TEST_P(IdStretchesCases, SpellOutEveryIdAsAddedInAnyPieces) {
    const StretchCase& c = GetParam();
    std::size_t startsBytes = 0;
    for (const std::string& start : c.starts) {
        screen::IdStretches one;
        one.Add(start);
        startsBytes += one.Bytes();
    }
    for (std::size_t piece = 1; piece <= c.ids.size(); ++piece) {
        SCOPED_TRACE("ids a piece: " + std::to_string(piece));
        screen::IdStretches whole;
        for (std::size_t start = 0; start < c.ids.size(); start += piece) {
            screen::IdStretches part;
            for (std::size_t i = start; i < std::min(c.ids.size(), start + piece); ++i) part.Add(c.ids[i]);
            whole.Append(std::move(part));
        }
        std::vector<std::string> spelt;
        whole.ForEach([&](std::string_view id) { spelt.emplace_back(id); });
        EXPECT_EQ(spelt, c.ids);
        EXPECT_EQ(whole.size(), c.ids.size());
        EXPECT_EQ(whole.Last(), c.ids.back());
        EXPECT_EQ(whole.Bytes(), startsBytes);
    }
}

const std::string kNul("R\0", 2);
const std::string kLong(300, '7');

INSTANTIATE_TEST_SUITE_P(
    Ids, IdStretchesCases,
    ::testing::Values(
        StretchCase{"OneDigitIntoTwo", {"8", "9", "10", "11"}, {"8", "10"}},
        StretchCase{"NineDigitsIntoTen", {"999999998", "999999999", "1000000000", "1000000001"},
                    {"999999998", "1000000000"}},
        StretchCase{"CarriedUnderLeadingZeros", Numbered("R", 998, 4, 8), {"R0000998"}},
        StretchCase{"CarriedIntoThePrefix", {"R98", "R99", "R100"}, {"R98", "R100"}},
        StretchCase{"PrefixChanged", {"A98", "A99", "B00", "B01"}, {"A98", "B00"}},
        StretchCase{"Gapped", {"R01", "R02", "R05", "R06", "R09"}, {"R01", "R05", "R09"}},
        StretchCase{"PrefixChangedAsTheDigitRose", {"A1", "B2", "B3", "C04", "D05"}, {"A1", "B2", "C04", "D05"}},
        StretchCase{"OneByteIds", {"1", "2", "4", "5"}, {"1", "4"}},
        StretchCase{"NumberBeforeALetter", {"1A", "2A", "3A"}, {"1A", "2A", "3A"}},
        StretchCase{"NoDigits", {"AA", "AB", "B"}, {"AA", "AB", "B"}},
        StretchCase{"ThreeByteIds", Numbered("A", 8, 3, 3), {"A08"}},
        StretchCase{"FiveByteIds", Numbered("ID", 98, 4, 5), {"ID098"}},
        StretchCase{"NineByteIds", Numbered("ID", 98, 4, 9), {"ID0000098"}},
        StretchCase{"SixteenByteIds", Numbered("K", 9998, 4, 16), {"K000000000009998"}},
        StretchCase{"SeventeenByteIds", Numbered("K", 9998, 4, 17), {"K0000000000009998"}},
        StretchCase{"LongIds", Joined(Numbered(kLong, 98, 2, 303), Numbered(kLong, 100, 2, 303)),
                    {kLong + "098"}},
        StretchCase{"NulBeforeTheNumber", {kNul + "8", kNul + "9", kNul + "10"}, {kNul + "8", kNul + "10"}},
        StretchCase{"HighBytesBeforeTheNumber", Numbered("ID\xEF", 8, 3, 5), {"ID\xEF" "08"}}),
    [](const ::testing::TestParamInfo<StretchCase>& row) { return std::string(row.param.name); });

}  // namespace
