// MemoisedLookup: values remembered per unit pair, failures asked again, units too long passed through.
#include "engine/memoised_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "tests/support/cp932.h"

namespace {

using testing_support::K;

// Checks MemoisedLookup by wrapping lambdas whose answers can be predicted and, in most tests,
// counting how often they are reached. The key is both units and the length together, so the fake
// values are built to differ when any part of it is confused with another. Rounds are repeated
// because the first fills the memory and later ones read from it. Call counts then tell a
// remembered answer from a fresh one, which the returned value alone could not.
TEST(MemoisedLookupTest, AsksOncePerDistinctPairAndPassesFailuresOn) {
    int calls = 0;
    engine::MemoisedLookup memo([&](std::string_view first, std::string_view second, int length) {
        ++calls;
        if (second == "X") throw platform::EListError();
        return static_cast<std::int8_t>(first.size() * 10 + second.size() + static_cast<std::size_t>(length));
    });
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(memo(K("ｷﾞｬ"), "A", 3), 34);
        EXPECT_EQ(memo(K("ｷﾞｬ"), "AB", 3), 35);
        EXPECT_EQ(memo(K("ｷﾞｬ"), "AB", 1), 33);
        EXPECT_EQ(memo("A", K("ｷﾞｬ"), 1), 14);
        EXPECT_THROW(memo("A", "X", 1), platform::EListError);
    }
    EXPECT_EQ(calls, 4 + 3);
}

TEST(MemoisedLookupTest, KeepsEveryValueAsTheTableGrows) {
    engine::MemoisedLookup memo([](std::string_view first, std::string_view second, int) {
        // The mask keeps the result within 0 to 127, so it fits a signed byte and compares equal
        // to the int computed in the loop.
        return static_cast<std::int8_t>((static_cast<unsigned char>(first[0]) ^
                                         static_cast<unsigned char>(second[0])) & 0x7F);
    });
    // Steps of 3 and 5 give 86 first bytes and 52 second bytes, 4472 distinct pairs. The second
    // round asks for each again after all the others have been looked up.
    for (int round = 0; round < 2; ++round) {
        for (int a = 0; a < 256; a += 3) {
            for (int b = 0; b < 256; b += 5) {
                const std::string first(1, static_cast<char>(a));
                const std::string second(1, static_cast<char>(b));
                ASSERT_EQ(memo(first, second, 1), (a ^ b) & 0x7F);
            }
        }
    }
}

TEST(MemoisedLookupTest, APairIsAskedAgainAfterItsLookupFailed) {
    // A table that fails once, then gives values: the failure must not stick.
    bool failing = true;
    int calls = 0;
    // The trailing return type is needed for a signed byte; the plain 7 would make the lambda
    // return int.
    engine::MemoisedLookup memo([&](std::string_view, std::string_view, int) -> std::int8_t {
        ++calls;
        if (failing) throw platform::EListError();
        return 7;
    });
    EXPECT_THROW(memo(K("ｱ"), K("ｲ"), 1), platform::EListError);
    failing = false;
    EXPECT_EQ(memo(K("ｱ"), K("ｲ"), 1), 7);
    EXPECT_EQ(memo(K("ｱ"), K("ｲ"), 1), 7);
    // One call that threw and one that gave 7; the third request is answered from memory.
    EXPECT_EQ(calls, 2);
}

TEST(MemoisedLookupTest, PairsThatShareTheirBytesKeepTheirOwnValues) {
    // The same bytes split otherwise, NUL bytes and empty units: each pair is
    // its own key, so a hit always gives that pair's fresh value.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"A", "BC"}, {"AB", "C"}, {"ABC", ""}, {"", "ABC"}, {std::string(1, '\0'), "A"},
        {"", "A"},   {"A", std::string(1, '\0')}, {"A", ""}, {std::string(2, '\0'), ""},
        {K("ｷﾞｬ"), K("ｷ")}, {K("ｷﾞ"), K("ｬｷ")}};
    // The value encodes the pair's index and the length, so a mixed-up key shows which pair was
    // returned. With eleven pairs the largest is 10 * 10 + 2 = 102, still within a signed byte. A
    // pair not in the list gives -1.
    const auto fresh = [&](std::string_view first, std::string_view second, int length) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (pairs[i].first == first && pairs[i].second == second) {
                return static_cast<std::int8_t>(10 * static_cast<int>(i) + length);
            }
        }
        return std::int8_t{-1};
    };
    engine::MemoisedLookup memo(fresh);
    for (int round = 0; round < 2; ++round) {
        for (const auto& [first, second] : pairs) {
            // Both lengths are asked for the same pair: their values differ by one, so a key that
            // dropped the length would fail here.
            for (const int length : {1, 2}) {
                SCOPED_TRACE(testing::PrintToString(first) + " / " + testing::PrintToString(second) +
                             " length " + std::to_string(length));
                EXPECT_EQ(memo(first, second, length), fresh(first, second, length));
            }
        }
    }
}

TEST(MemoisedLookupTest, UnitsTooLongToRememberAreAskedEveryTime) {
    int calls = 0;
    engine::MemoisedLookup memo([&](std::string_view first, std::string_view second, int) {
        ++calls;
        return static_cast<std::int8_t>(first.size() * 10 + second.size());
    });
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(memo("ABCD", "A", 4), 41);
        EXPECT_EQ(memo("A", "ABCD", 1), 14);
        // Lengths outside a byte are no unit's either.
        EXPECT_EQ(memo("A", "B", 256), 11);
        EXPECT_EQ(memo("A", "B", -1), 11);
    }
    // Four requests in each of two rounds, none remembered. The limit lies between three and four
    // bytes: ｷﾞｬ, with three, is remembered in the first test.
    EXPECT_EQ(calls, 8);
}

}  // namespace
