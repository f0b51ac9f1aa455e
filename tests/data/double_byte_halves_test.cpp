// The bytes of double-byte characters, which the engine cuts into units of
// their own, judged through the real lookup on the shipped tables.
#include "tests/data/shipped_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "engine/mark_check.h"
#include "engine/mark_normalisation.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/text/cp932_text.h"
#include "platform/core/text_lines.h"

namespace {

using testing_support::K;
using testing_support::ShippedTablesTest;
using testing_support::WholeInventory;

// Neither ASCII nor half-width katakana: the lead bytes of double-byte
// characters and the trail bytes outside the ASCII and half-width ranges.
std::vector<std::string> HalfCharacterBytes() {
    std::vector<std::string> bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte <= 0xA0 || byte >= 0xE0) bytes.emplace_back(1, static_cast<char>(byte));
    }
    return bytes;
}

std::string Hex(const std::string& unit) {
    std::string text;
    for (const char byte : unit) {
        static const char digits[] = "0123456789ABCDEF";
        const auto value = static_cast<unsigned char>(byte);
        text += digits[value >> 4];
        text += digits[value & 0xF];
    }
    return text;
}

// A half of a character is no sound the tables know: as far as the tables
// go from every other unit, either way round, and nothing from itself.
TEST_F(ShippedTablesTest, HalfOfACharacterIsAnUnknownSoundAgainstEveryOtherUnit) {
    std::map<std::string, platform::TextLines> tables;
    for (const char* name : {engine::kKanaTableFile, engine::kAlphabetTableFile}) {
        tables[name].LoadFromFile(name);
    }
    const auto value = [&](const std::string& first, const std::string& second) {
        return engine::LookupInTable(tables[engine::TableFileFor(first)], first, second,
                                     static_cast<int>(first.size()));
    };
    std::vector<std::string> others = WholeInventory();
    for (const char mark : std::string("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~") + K("｡｢｣､･")) {
        others.emplace_back(1, mark);
    }
    const std::vector<std::string> halves = HalfCharacterBytes();
    others.insert(others.end(), halves.begin(), halves.end());
    for (const auto& half : halves) {
        for (const auto& other : others) {
            SCOPED_TRACE(Hex(half) + " / " + Hex(other));
            const int expected = half == other ? 0 : engine::kUnlistedDistance;
            EXPECT_EQ(value(half, other), expected);
            EXPECT_EQ(value(other, half), expected);
        }
    }
}

struct DoubleByteCase {
    const char* name;
    const char* mark1;
    const char* mark2;
    int valueT;
};

void PrintTo(const DoubleByteCase& c, std::ostream* out) {
    *out << c.mark1 << " / " << c.mark2;
}

class DoubleByteJudgementTest : public ShippedTablesTest,
                                public testing::WithParamInterface<DoubleByteCase> {};

// Two different characters never judge as one name, and a character is
// nothing apart from itself.
TEST_P(DoubleByteJudgementTest, TComesFromTheCharactersBytes) {
    const DoubleByteCase& c = GetParam();
    const std::string mark1 = engine::NormaliseMark(K(c.mark1));
    const std::string mark2 = engine::NormaliseMark(K(c.mark2));
    const engine::MarkCheck check = engine::CheckMarks(mark1, mark2);
    ASSERT_TRUE(check.Accepted());
    std::int32_t valueT = 0;
    engine::ComputeT(mark1, mark2, valueT);
    EXPECT_EQ(valueT, c.valueT);
    EXPECT_EQ(engine::VerdictIsSimilar(valueT + check.valueN), c.valueT == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, DoubleByteJudgementTest,
    testing::Values(
        // あ and い differ only in the trail byte: 0xA0 against 0xA2 (｢).
        DoubleByteCase{"HiraganaAAgainstI", "ｱあ", "ｱい", 99},
        DoubleByteCase{"HiraganaIAgainstA", "ｱい", "ｱあ", 99},
        // ぃ ends in 0xA1 (｡), a padding mark when typed alone.
        DoubleByteCase{"HiraganaAAgainstSmallI", "ｱあ", "ｱぃ", 99},
        DoubleByteCase{"KanjiAgainstKanji", "ｱ漢", "ｱ字", 198},
        DoubleByteCase{"LatinNameWithHiragana", "ABあ", "ABい", 99},
        DoubleByteCase{"HiraganaAgainstItself", "ｱあ", "ｱあ", 0},
        DoubleByteCase{"KanjiAgainstItself", "ｶ漢ｼﾞ", "ｶ漢ｼﾞ", 0}),
    [](const testing::TestParamInfo<DoubleByteCase>& row) { return std::string(row.param.name); });

}  // namespace
