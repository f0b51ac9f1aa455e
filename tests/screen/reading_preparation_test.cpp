// The one-pass reading preparation against the folding, the code page
// conversion and the normalisation done one after the other.
#include "screen/reading_preparation.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/cp932_text.h"
#include "platform/text/width_folding.h"
#include "screen/typed_mark.h"
#include "tests/fuzz/utf8_pieces.h"
#include "tools/register_generator.h"

namespace {

// Every character of a valid text has code page 932 bytes of its own.
bool EveryCharacterConverts(std::string_view text) {
    for (const std::string_view piece : fuzzing::Utf8Pieces(text)) {
        if (fuzzing::WellFormedLength(piece) == 0) return false;
        if (piece != "?" && platform::Utf8ToCp932(piece) == "?") return false;
    }
    return true;
}

// What the screen judges of a reading, described: the name (cut after
// eleven bytes) or why it cannot be converted.
std::string Expected(const std::string& utf8, bool fold) {
    const std::string text = fold ? platform::FoldToHalfWidth(utf8) : utf8;
    if (!fuzzing::IsWellFormedUtf8(utf8) || utf8.find('\0') != std::string::npos) return "not text";
    if (!EveryCharacterConverts(text)) return "not representable";
    return screen::TypedMark(utf8, fold).substr(0, engine::kMaxMarkBytes + 1);
}

std::string Described(const screen::PreparedReading& prepared) {
    switch (prepared.text) {
        case screen::PreparedReading::Text::Convertible: return std::string(prepared.Mark());
        case screen::PreparedReading::Text::NotText: return "not text";
        case screen::PreparedReading::Text::NotRepresentable: return "not representable";
    }
    return {};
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
    const std::vector<std::string> pieces = {"ｱ", "ｯ", "ｩ", "ｷﾞｬ", "ア", "ぁ", "が", "ヴ", "ヰ", "ヶ", "Ａ", "ｚ", "１", "a", "z", "0",
                                             "漢", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xC0\xAF", "\xFF",
                                             "\xEF\xBD", "\xEF\xBE\xA0", "\xE3\x82\x99", "\xC2\xA5", "?", std::string(1, '\0'),
                                             "\x7F", "\xEF\xBF\xBD"};
    std::mt19937 random(9);
    for (int i = 0; i < 20000; ++i) {
        std::string reading;
        for (std::size_t n = random() % 14; n > 0; --n) reading += pieces[random() % pieces.size()];
        readings.push_back(reading);
    }
    return readings;
}

TEST(ReadingPreparationTest, GivesTheJudgedNameOrRefusesAsTheConversionsDoOneAfterTheOther) {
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

}  // namespace
