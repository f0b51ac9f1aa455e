// The one-pass reading preparation against TypeMark: the folding, the
// checked code page conversion and the normalisation one after the other.
#include "screen/judge/reading_preparation.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sound_units.h"
#include "screen/typed_mark.h"
#include "tests/support/row_name.h"
#include "tools/register_generator.h"

namespace {

// What the screen judges of a reading, described: TypeMark's name cut after
// eleven bytes, and whether it holds stand-ins and its sound units when that
// can still matter (a longer name is refused on its length first).
std::string Described(std::string_view mark, engine::MarkText text, std::int32_t units) {
    const bool fits = mark.size() <= engine::kMaxMarkBytes;
    if (!fits) return std::string(mark.substr(0, engine::kMaxMarkBytes + 1));
    return std::string(mark) + (text == engine::MarkText::WithStandIns ? " with stand-ins" : "") + " units " +
           std::to_string(units);
}

std::string Expected(const std::string& utf8, bool fold) {
    const screen::TypedMark typed = screen::TypeMark(utf8, fold);
    return Described(typed.mark, typed.text, static_cast<std::int32_t>(engine::CountSoundUnits(typed.mark)));
}

std::string Described(const screen::PreparedReading& prepared) {
    return Described(prepared.Mark(), prepared.text, prepared.Units());
}

std::vector<std::string> Readings() {
    std::vector<std::string> readings;
    for (const auto form : {tools::ReadingForm::HalfWidth, tools::ReadingForm::FullWidth, tools::ReadingForm::Mixed}) {
        std::istringstream lines(tools::GenerateRegister({3000, 3, form}));
        for (std::string line; std::getline(lines, line);) readings.push_back(line.substr(line.find('\t') + 1));
    }
    // Every character folding can touch, alone and after a kana, with the
    // combining voicing marks after it too.
    for (char32_t c = 0x3041; c <= 0xFF5A; c = c == 0x30FF ? 0xFF00 : c + 1) {
        std::string utf8;
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
        for (const std::string& around : {utf8, "ｱ" + utf8, utf8 + "\xE3\x82\x99", "か" + utf8 + "\xE3\x82\x9A"}) {
            readings.push_back(around);
        }
    }
    // Every byte value alone and among half-width kana, every three bytes
    // led by E3 or EF (half-width kana, kana, full-width forms and broken
    // or cut ones), and ASCII and half-width names of ten to twelve bytes.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        for (const std::string& around : {byte, "ｱ" + byte, byte + "ｱ", "ABCDEFGHI" + byte, "ｱｲｳｴｵｶｷｸｹｺ" + byte}) {
            readings.push_back(around);
        }
    }
    for (const char lead : {'\xE3', '\xEF'}) {
        for (int second = 0x70; second <= 0xC0; ++second) {
            for (int third = 0x70; third <= 0xC0; ++third) {
                const std::string character = {lead, static_cast<char>(second), static_cast<char>(third)};
                readings.push_back(character);
                readings.push_back("ｱｲｳｴｵｶｷｸｹ" + character + "ｱ");
                readings.push_back(character.substr(0, 2));
            }
        }
    }
    for (const std::string name : {"ABCDEFGHIJ", "ABCDEFGHIJK", "ABCDEFGHIJKL", "abcdefghijkl", "ｱｲｳｴｵｶｷｸｹｺ",
                                   "ｱｲｳｴｵｶｷｸｹｺｻ", "ｱｲｳｴｵｶｷｸｹｺｻｼ", "ｯｩｯｩｯｩｯｩｯｩｯｩ"}) {
        readings.push_back(name);
    }
    // Folded names of exactly eleven bytes, and cut inside a voiced kana.
    for (const std::string name : {"ガガガガガａ", "ｱｲｳｴｵｶｷｸｹガ", "ｱｲｳｴｵｶｷｸｹｺガ", "がぎぐげごだ", "ＡＢＣＤＥＦＧＨＩＪＫ"}) {
        readings.push_back(name);
    }
    const std::vector<std::string> pieces = {"ｱ", "ｯ", "ｩ", "ｷﾞｬ", "ア", "ぁ", "が", "ヴ", "ヰ", "ヶ", "Ａ", "ｚ", "１", "a", "z", "0",
                                             "漢", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xC0\xAF", "\xFF",
                                             "\xEF\xBD", "\xEF\xBE\xA0", "\xE3\x82\x99", "\xC2\xA5", "?", std::string(1, '\0'),
                                             "\x7F", "\xEF\xBF\xBD", "・", "･", "\"", "-", "「", "｣", "★", "〜",
                                             "ー", "ｰ", "－", "“"};
    // A combining mark right after the eleventh byte, also after characters
    // folding drops, and stand-ins there.
    for (const std::string tail : {"\xE3\x82\x99", "\xFF", "\xF0\x9F\x98\x80", "ａ", "・\xE3\x82\x99",
                                   "\"-\xE3\x82\x9A"}) {
        readings.push_back("ｱｲｳｴｵｶｷｸｹｺか" + tail);
        readings.push_back("ｱｲｳｴｵｶｷｸｹか" + tail);
        readings.push_back("ABCDEFGHIJK" + tail);
        readings.push_back("ABCDEFGHIJ" + tail);
    }
    std::mt19937 random(9);
    for (int i = 0; i < 20000; ++i) {
        std::string reading;
        for (std::size_t n = random() % 24; n > 0; --n) reading += pieces[random() % pieces.size()];
        readings.push_back(reading);
    }
    // Runs of full-width kana, which fold one table read a character, with
    // now and then a character of another kind or broken bytes among them.
    const std::vector<std::string> fullWidth = {"ア", "ガ", "パ", "ァ", "ッ", "ャ", "ヴ", "ー", "ヰ", "ヵ", "ヷ", "ヸ",
                                                "ヿ", "ぁ", "が", "ゔ", "ゕ", "ゝ", "ヽ", "・", "゠", "゛", "゜"};
    const std::vector<std::string> among = {"\xE3\x82\x99", "\xE3\x82\x9A", "\xE3\x82", "\xE3", "\xE3\x84\x81",
                                            "\xE3\x80\x80", "\xE3\x81\x80", "\xE3\x82\xC0", "ｶ", "ﾞ", "Ａ", "１",
                                            "a", "・", std::string(1, '\0'), "\xFF"};
    for (int i = 0; i < 20000; ++i) {
        std::string reading;
        for (std::size_t n = 1 + random() % 8; n > 0; --n) {
            reading += random() % 6 == 0 ? among[random() % among.size()] : fullWidth[random() % fullWidth.size()];
        }
        readings.push_back(reading);
    }
    return readings;
}

TEST(ReadingPreparationTest, GivesTheTypedNamesFirstBytesAndItsStandIns) {
    const std::vector<std::string> readings = Readings();
    for (const bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "folded" : "as typed");
        const screen::ReadingPreparer preparer(fold);
        int mismatches = 0;
        for (const std::string& reading : readings) {
            const std::string expected = Expected(reading, fold);
            const std::string got = Described(preparer.Prepare(reading));
            EXPECT_EQ(got, expected) << "reading: " << reading;
            if (got != expected && ++mismatches == 5) break;
        }
    }
}

// A reading shaped where the common characters' runs start and stop: at the
// eleventh byte, at the last one to three bytes, at characters of other
// kinds and at characters folding drops.
struct Shape {
    const char* name;
    std::string utf8;
};

void PrintTo(const Shape& shape, std::ostream* os) { testing_support::PrintText(shape.utf8, os); }

class ReadingShapeTest : public testing::TestWithParam<Shape> {};

TEST_P(ReadingShapeTest, GivesTheTypedNamesFirstBytesFoldedOrNot) {
    const std::string& reading = GetParam().utf8;
    for (const bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "folded" : "as typed");
        EXPECT_EQ(Described(screen::ReadingPreparer(fold).Prepare(reading)), Expected(reading, fold));
    }
}

const std::string kTenKana = "ｱｲｳｴｵｶｷｸｹｺ";
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadingShapeTest,
    testing::Values(
        // Ten, eleven and twelve bytes, the eleventh of them ASCII or kana.
        Shape{"TenKana", kTenKana}, Shape{"ElevenKana", kTenKana + "ｻ"}, Shape{"TwelveKana", kTenKana + "ｻｼ"},
        Shape{"TenKanaThenAscii", kTenKana + "a"}, Shape{"TenAsciiThenKana", "abcdefghijｱ"},
        Shape{"AsciiAndKanaByTurns", "aｱbｲcｳdｴeｵfｶ"},
        // Cut inside a character: one or two of its three bytes, at the end
        // and after ten bytes.
        Shape{"KanaThenOneByteOfKana", "ｱｲ\xEF"}, Shape{"KanaThenTwoBytesOfKana", "ｱｲ\xEF\xBD"},
        Shape{"TenKanaThenTwoBytesOfKana", kTenKana + "\xEF\xBE"}, Shape{"TwoBytesOfKanaAlone", "\xEF\xBD"},
        Shape{"KanaLeadsTwiceThenKana", "\xEF\xBD\xEF\xBD\xB1"},
        // The last one or two bytes ASCII, after kana.
        Shape{"KanaThenOneAscii", "ｱｲｳa"}, Shape{"KanaThenTwoAscii", "ｱｲｳab"}, Shape{"OneAscii", "z"},
        Shape{"TwoAscii", "zz"}, Shape{"KanaThenSoundlessAsciiLast", "ｱｲ!"},
        // Voicing and small kana at the tenth to twelfth byte.
        Shape{"VoicingMarkTenth", "ｱｲｳｴｵｶｷｸｹｶﾞ"}, Shape{"VoicingMarkEleventh", kTenKana + "ﾞ"},
        Shape{"VoicingMarkTwelfth", kTenKana + "ｶﾞ"}, Shape{"SmallKanaAfterVoicingAtTheCut", "ｱｲｳｴｵｶｷｸｷﾞｬﾞ"},
        Shape{"CombiningOnly", "ﾞﾟｬｬｧ"}, Shape{"SmallTsuAndU", "ｯｩｯｩｯｩｯｩｯｩｯｩ"},
        Shape{"CombiningMarkAfterTheCut", kTenKana + "か\xE3\x82\x99"},
        // What folding drops, among kana, in runs longer than a name, and
        // before a combining mark.
        Shape{"SoundlessAmongKana", "ｱ｡ｲ｢ｳ｣ｴ､ｵ･ｶ"}, Shape{"SoundlessRunThenKana", "｡｡｡｡｡｡｡｡｡｡｡｡｡｡ｱｲ"},
        Shape{"PunctuationRunThenKana", "!!!!!!!!!!!!!!!!ｱｲ"}, Shape{"OnlySoundless", "･･･---"},
        Shape{"SoundlessElevenKana", "｢ｱｲｳｴｵｶｷｸｹｺｻ｣"}, Shape{"SoundlessBeforeCombiningMark", "か・\xE3\x82\x99"},
        Shape{"SoundlessAfterTenKanaThenCombining", kTenKana + "か･\xE3\x82\x9A"},
        // Bytes that are no UTF-8, NULs, and the nearest bytes to kana.
        Shape{"BrokenByteAmongKana", "ｱｲ\xFFｳ"}, Shape{"NulAmongKana", "ｱ" + kNul + "ｲ" + kNul},
        Shape{"BelowHalfWidthKana", "\xEF\xBD\xA0ｱ"}, Shape{"AboveHalfWidthKana", "\xEF\xBE\xA0ｱ"},
        Shape{"KanaLeadThenNoContinuation", "\xEF\xBD\xC0ｱ"}, Shape{"FullWidthForm", "\xEF\xBC\xA1ｱ"},
        Shape{"OverlongKana", "\xF0\x8F\xBD\xB1"}, Shape{"SurrogateThenKana", "\xED\xA0\x80ｱ"},
        // Full-width kana, hiragana and letters, which folding changes.
        Shape{"FullWidthKatakana", "ギャラクシー"}, Shape{"HalfWidthThenHiragana", "ｷﾞｬらくしー"},
        Shape{"FullWidthLettersAndDigits", "ａｂｃ１２３ＸＹＺ"}, Shape{"VoicedKanaAtTheCut", "ｱｲｳｴｵｶｷｸｹガ"},
        // Full-width kana runs: small kana, ヴ and ー, voicing marks as
        // characters of their own, combining or not.
        Shape{"FullWidthSmallKana", "ァィゥェォ"}, Shape{"FullWidthSmallTsuAndYa", "キャッシュ"},
        Shape{"FullWidthVu", "ヴァヴィヴ"}, Shape{"FullWidthLongVowel", "ラーメンー"},
        Shape{"FullWidthWithoutHalfWidthForm", "ヰヱヵヶヮ"}, Shape{"FullWidthVoicedWa", "ヷヸヹヺ"},
        Shape{"FullWidthIterationMarks", "ゝゞヽヾヿ"}, Shape{"CombiningMarksAfterFullWidth", "カ\xE3\x82\x99キ\xE3\x82\x9A"},
        Shape{"SpacingMarksAfterFullWidth", "カ゛キ゜"}, Shape{"HalfWidthMarkAfterFullWidth", "カﾞキﾟ"},
        Shape{"SoundlessAmongFullWidth", "ギ・ャ゠ラ"}, Shape{"CombiningAfterSoundlessInFullWidth", "ギ・\xE3\x82\x99"},
        // Folded to ten, eleven and twelve bytes; a voiced kana at the ninth
        // and tenth, and a combining mark or soundless ones at the cut.
        Shape{"FullWidthFoldedToTen", "ガギグゲゴ"}, Shape{"FullWidthFoldedToEleven", "ガギグゲゴア"},
        Shape{"FullWidthFoldedToTwelve", "ガギグゲゴアイ"}, Shape{"FullWidthVoicedAtTheNinth", "アイウエオカキクガ"},
        Shape{"FullWidthVoicedAtTheTenth", "アイウエオカキクケガ"}, Shape{"FullWidthVoicedAtTheEleventh", "アイウエオカキクケコガ"},
        Shape{"FullWidthSoundlessAtTheCut", "アイウエオカキクケコ・・サ"},
        Shape{"FullWidthCombiningAfterTheCut", "ガギグゲゴア\xE3\x82\x99"},
        Shape{"FullWidthCombiningAfterTheTenth", "アイウエオカキクケコ\xE3\x82\x99"},
        // Mixed with half-width kana, full-width letters and digits.
        Shape{"HalfThenFullWidth", "ｷﾞｬラクｼｰ"}, Shape{"FullThenHalfWidth", "ギャﾗｸシｰ"},
        Shape{"FullWidthAmongLetters", "AギBャ"}, Shape{"FullWidthKanaAndDigits", "ギャ１２ＡＢ"},
        // Broken UTF-8 inside a full-width run, and the bytes nearest it.
        Shape{"FullWidthCutAfterTwoBytes", "ギャ\xE3\x82ラ"}, Shape{"FullWidthCutAfterOneByte", "ギャ\xE3ラ"},
        Shape{"FullWidthCutAtTheEnd", "ギャ\xE3\x82"}, Shape{"FullWidthBadContinuation", "ギ\xE3\x82\xC0ャ"},
        Shape{"BelowFullWidthKana", "ギ\xE3\x80\x80ャ"}, Shape{"UnassignedBeforeHiragana", "ギ\xE3\x81\x80ャ"},
        Shape{"AboveFullWidthKana", "ギ\xE3\x84\x81ャ"}, Shape{"NulInFullWidth", "ギ" + kNul + "ャ"}),
    [](const testing::TestParamInfo<Shape>& row) { return std::string(row.param.name); });

}  // namespace
