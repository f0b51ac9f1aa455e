// The shipped tables: their bytes, symmetry, same-sound spellings and difference bands.
#include "tests/data/shipped_tables.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/sound_units.h"
#include "platform/text/cp932_text.h"
#include "platform/core/text_lines.h"

namespace {

using testing_support::K;
using testing_support::KanaInventory;
using testing_support::LetterInventory;
using testing_support::ShippedTablesTest;
using testing_support::WholeInventory;

bool IsLetter(const std::string& unit) { return unit.size() == 1 && unit[0] >= 'A' && unit[0] <= 'Z'; }
bool IsKana(const std::string& unit) { return static_cast<unsigned char>(unit[0]) >= 0xA1; }

TEST_F(ShippedTablesTest, FilesAreCodePage932LinesEndingInCrLf) {
    for (const char* name : {engine::kKanaTableFile, engine::kAlphabetTableFile}) {
        const std::string bytes = ShippedBytes(name);
        SCOPED_TRACE(name);
        EXPECT_EQ(bytes.find('\0'), std::string::npos);
        std::size_t pairs = 0;
        for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
            ++pairs;
        }
        // Every CR and every LF belongs to a CR LF pair.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), pairs);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), pairs);
        // Every line a lookup can read, up to the last row of the last section.
        EXPECT_EQ(pairs, 397);
        EXPECT_EQ(platform::Cp932ToUtf8(bytes).find("\xEF\xBF\xBD"), std::string::npos);
    }
}

// Every pair of the units users type is found in a row and read from its
// column: a number in range, the same whichever name it stands in, and never
// the 99 the lookup gives a unit no row lists, except where a Latin letter
// stands against a kana sound (a Latin letter is not compared with kana).
TEST_F(ShippedTablesTest, EveryPairOfTheInventoryReadsAListedSymmetricValue) {
    const std::vector<std::string> units = WholeInventory();
    std::map<std::pair<std::string, std::string>, int> values;
    for (const auto& first : units) {
        for (const auto& second : units) {
            const auto lookUp = [&] { values[{first, second}] = Value(first, second); };
            ASSERT_NO_THROW(lookUp()) << platform::Cp932ToUtf8(first) << " / " << platform::Cp932ToUtf8(second);
        }
    }
    for (const auto& [pair, value] : values) {
        const auto& [first, second] = pair;
        SCOPED_TRACE(platform::Cp932ToUtf8(first) + " / " + platform::Cp932ToUtf8(second));
        EXPECT_GE(value, 0);
        const bool crossScript = (IsLetter(first) && IsKana(second)) || (IsKana(first) && IsLetter(second));
        if (crossScript) {
            EXPECT_EQ(value, engine::kUnlistedDistance);
        } else {
            EXPECT_LT(value, engine::kUnlistedDistance);
        }
        EXPECT_EQ(value, (values[{second, first}]));
    }
}

TEST_F(ShippedTablesTest, EveryUnitIsNoDistanceFromItself) {
    for (const auto& unit : WholeInventory()) {
        EXPECT_EQ(Value(unit, unit), 0) << platform::Cp932ToUtf8(unit);
    }
}

// Spellings of one sound, and the paddings among themselves.
TEST_F(ShippedTablesTest, SpellingsOfOneSoundAreNoDistanceApart) {
    const std::pair<const char*, const char*> sameSound[] = {
        {"ｦ", "ｵ"}, {"ﾁﾞ", "ｼﾞ"}, {"ﾂﾞ", "ｽﾞ"}, {"ﾁﾞｬ", "ｼﾞｬ"}, {"ﾁﾞｪ", "ｼﾞｪ"},
        {"ｳﾞ", "ﾌﾞ"}, {"ｳﾞｧ", "ﾊﾞ"}, {"ｳﾞｨ", "ﾋﾞ"}, {"ｳﾞｭ", "ﾋﾞｭ"}, {"0", "7"}, {" ", "0"},
    };
    for (const auto& [first, second] : sameSound) {
        EXPECT_EQ(Value(K(first), K(second)), 0) << first << " / " << second;
        EXPECT_EQ(Value(K(second), K(first)), 0) << second << " / " << first;
    }
}

// How far apart a pair is heard decides in which names one such difference
// still leaves the names similar (T < 10 × units for kana, T < 20 × letters
// − 10 for Latin names).
enum class Band {
    KanaClose,         // similar from four units on
    KanaPartly,        // from five units on
    KanaDifferent,     // from six units on
    LetterSameSound,   // from two letters on
    LetterClose,       // from four letters on
    LetterPartly,      // from five letters on
    LetterDifferent,   // from six letters on
};

struct BandCase {
    const char* first;
    const char* second;
    Band band;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    static constexpr const char* kBandNames[] = {"KanaClose",       "KanaPartly",  "KanaDifferent",
                                                 "LetterSameSound", "LetterClose", "LetterPartly",
                                                 "LetterDifferent"};
    testing_support::PrintText(c.first, os);
    *os << " / ";
    testing_support::PrintText(c.second, os);
    *os << " in " << kBandNames[static_cast<int>(c.band)];
}

class DifferenceBandTest : public ShippedTablesTest, public testing::WithParamInterface<BandCase> {};

TEST_P(DifferenceBandTest, OneDifferenceIsSimilarFromTheRightLength) {
    const auto [first, second, band] = GetParam();
    const int value = Value(K(first), K(second));
    const bool kana = band <= Band::KanaDifferent;
    for (int length = 1; length <= 10; ++length) {
        const bool similar = kana ? value < 10 * length : value < 20 * length - 10;
        int from = 0;
        switch (band) {
            case Band::KanaClose: from = 4; break;
            case Band::KanaPartly: from = 5; break;
            case Band::KanaDifferent: from = 6; break;
            case Band::LetterSameSound: from = 2; break;
            case Band::LetterClose: from = 4; break;
            case Band::LetterPartly: from = 5; break;
            case Band::LetterDifferent: from = 6; break;
        }
        EXPECT_EQ(similar, length >= from) << first << " / " << second << " = " << value
                                           << " in a name of " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DifferenceBandTest,
    testing::Values(
        // 清音 / 濁音 / 半濁音
        BandCase{"ｶ", "ｶﾞ", Band::KanaClose}, BandCase{"ﾊ", "ﾊﾟ", Band::KanaClose},
        BandCase{"ﾊﾞ", "ﾊﾟ", Band::KanaClose}, BandCase{"ﾂ", "ﾂﾞ", Band::KanaClose},
        BandCase{"ｷｬ", "ｷﾞｬ", Band::KanaClose},
        // the same vowel after another consonant
        BandCase{"ｶ", "ﾀ", Band::KanaClose}, BandCase{"ﾅ", "ﾗ", Band::KanaClose},
        BandCase{"ｶ", "ﾏ", Band::KanaClose},
        // the same consonant before a near vowel, and before a far one
        BandCase{"ｷ", "ｹ", Band::KanaClose}, BandCase{"ｸ", "ｺ", Band::KanaClose},
        BandCase{"ｶ", "ｷ", Band::KanaPartly}, BandCase{"ﾏ", "ﾑ", Band::KanaPartly},
        // weak sounds: 拗音, ﾝ, ｰ, ﾂ for the small ｯ, and their absence
        BandCase{"ｷｬ", "ｶ", Band::KanaClose}, BandCase{"ｰ", "0", Band::KanaClose},
        BandCase{"ﾝ", "0", Band::KanaClose}, BandCase{"ｰ", "ﾂ", Band::KanaClose},
        BandCase{"ｰ", "ﾝ", Band::KanaClose}, BandCase{"ｰ", "ｳ", Band::KanaClose},
        BandCase{"ﾝ", "ﾑ", Band::KanaClose}, BandCase{"ﾝ", "ｶ", Band::KanaClose},
        // entirely different sounds, and a whole sound missing
        BandCase{"ｶ", "ﾐ", Band::KanaDifferent}, BandCase{"ﾗ", "ﾎﾟ", Band::KanaDifferent},
        BandCase{"ｷｬ", "ﾓ", Band::KanaDifferent}, BandCase{"ｶ", "0", Band::KanaDifferent},
        BandCase{"ｷﾞｮ", " ", Band::KanaDifferent},
        // Latin letters as a Japanese listener hears them read out
        BandCase{"C", "K", Band::LetterSameSound}, BandCase{"L", "R", Band::LetterSameSound},
        BandCase{"I", "Y", Band::LetterSameSound}, BandCase{"B", "V", Band::LetterClose},
        BandCase{"B", "P", Band::LetterClose}, BandCase{"G", "K", Band::LetterClose},
        BandCase{"S", "Z", Band::LetterClose}, BandCase{"M", "N", Band::LetterClose},
        BandCase{"I", "E", Band::LetterClose}, BandCase{"A", "E", Band::LetterPartly},
        BandCase{"A", "K", Band::LetterDifferent}, BandCase{"A", "0", Band::LetterDifferent},
        BandCase{"0", "Q", Band::LetterDifferent}),
    [](const auto& row) { return testing_support::PairName(row.param.first, row.param.second); });

// Whatever a user types, every column a unit of it can find holds a number
// in every row the search can stop at, so the shipped tables never fail a
// judgement with the conversion error.
TEST_F(ShippedTablesTest, EveryTypeableUnitReadsANumber) {
    const auto combining = [](int byte) { return engine::IsCombiningByte(static_cast<unsigned char>(byte)); };
    const auto voicing = [](int byte) { return engine::IsVoicingMark(static_cast<unsigned char>(byte)); };
    std::vector<std::string> units;
    for (int a = 0; a < 256; ++a) {
        if (!combining(a)) units.emplace_back(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b) {
            if (!combining(b)) continue;
            if (!voicing(a)) units.push_back({static_cast<char>(a), static_cast<char>(b)});
            for (int c = 0; c < 256; ++c) {
                if (voicing(b) && combining(c)) {
                    units.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                }
            }
        }
    }
    // Units that first occur at the same place of their header read the same
    // fields; one of each is enough. The inventory's second units between
    // them reach every row.
    std::map<std::string, platform::TextLines> tables;
    for (const char* name : {engine::kKanaTableFile, engine::kAlphabetTableFile}) {
        tables[name] = platform::TextLines::LoadFromFile(name);
    }
    std::map<std::pair<std::string, std::size_t>, std::string> byColumn;
    for (const auto& unit : units) {
        const std::string file = engine::TableFileFor(unit);
        const std::size_t header = engine::SectionStart(static_cast<int>(unit.size()));
        byColumn.emplace(std::pair{file, tables[file].Line(header).find(unit)}, unit);
    }
    for (const auto& [column, first] : byColumn) {
        const auto& table = tables[column.first];
        for (const auto& second : WholeInventory()) {
            EXPECT_NO_THROW(engine::LookupInTable(table, first, second, static_cast<int>(first.size())))
                << column.first << " byte " << column.second << " / " << platform::Cp932ToUtf8(second);
        }
    }
}

}  // namespace
