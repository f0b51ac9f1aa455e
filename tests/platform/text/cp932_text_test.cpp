// Converting between UTF-8 and code page 932.
#include "platform/text/cp932_text.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"

namespace {

struct ConversionCase {
    std::string utf8;
    std::string cp932;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    testing_support::PrintText(c.utf8, os);
}

class Cp932TextTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(Cp932TextTest, ConvertsBothWays) {
    EXPECT_EQ(platform::Utf8ToCp932(GetParam().utf8), GetParam().cp932);
    EXPECT_EQ(platform::Cp932ToUtf8(GetParam().cp932), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932TextTest,
    testing::Values(ConversionCase{"", ""}, ConversionCase{"ABC 09", "ABC 09"},
                    ConversionCase{"｡", "\xA1"}, ConversionCase{"ﾟ", "\xDF"},
                    ConversionCase{"ｷﾞｬ", "\xB7\xDE\xAC"}, ConversionCase{"ｱｲｳ", "\xB1\xB2\xB3"},
                    ConversionCase{"類似", "\x97\xde\x8e\x97"},
                    ConversionCase{"か", "\x82\xa9"}, ConversionCase{"０", "\x82\x4f"},
                    ConversionCase{"ソ表", "\x83\x5c\x95\x5c"},
                    ConversionCase{"\\~", "\\~"}),
    [](const auto& row) { return testing_support::RowName(row.param.utf8); });

TEST(Utf8ToCp932, SubstitutesAQuestionMarkForWhatCannotBeExpressed) {
    EXPECT_EQ(platform::Utf8ToCp932("A😀B"), "A?B");
    EXPECT_EQ(platform::Utf8ToCp932("é"), "?");
    EXPECT_EQ(platform::Utf8ToCp932("가"), "?");
    EXPECT_EQ(platform::Utf8ToCp932("A\xF3\xA0\x80\x81" "B"), "A?B");  // a language tag
    // Bytes that are no UTF-8 each become one '?'.
    EXPECT_EQ(platform::Utf8ToCp932("A\xFF\xC3"), "A??");
    EXPECT_EQ(platform::Utf8ToCp932("\xED\xA0\x80"), "???");  // a surrogate
    EXPECT_EQ(platform::Utf8ToCp932("\xC0\xAF"), "??");       // overlong
}

struct CheckedCase {
    const char* name;
    std::string utf8;
    bool notUtf8;
    bool unrepresentable;
};

class CheckedUtf8ToCp932Test : public testing::TestWithParam<CheckedCase> {};

TEST_P(CheckedUtf8ToCp932Test, SaysWhatDidNotMakeIt) {
    const platform::Cp932Conversion conversion = platform::CheckedUtf8ToCp932(GetParam().utf8);
    EXPECT_EQ(conversion.notUtf8, GetParam().notUtf8);
    EXPECT_EQ(conversion.unrepresentable, GetParam().unrepresentable);
    EXPECT_EQ(conversion.Whole(), !GetParam().notUtf8 && !GetParam().unrepresentable);
    EXPECT_EQ(conversion.bytes, platform::Utf8ToCp932(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckedUtf8ToCp932Test,
    testing::Values(CheckedCase{"Empty", "", false, false}, CheckedCase{"HalfWidth", "ｷﾞｬA0 ", false, false},
                    CheckedCase{"DoubleByte", "あ亜Ａ", false, false},
                    // A look-alike the code page has a code for.
                    CheckedCase{"WaveDash", "〜", false, false},
                    CheckedCase{"Emoji", "ｱ😀", false, true}, CheckedCase{"Hangul", "가", false, true},
                    CheckedCase{"LanguageTag", "A\xF3\xA0\x80\x81", false, true},
                    CheckedCase{"StrayByte", "ｱ\xFF", true, false},
                    CheckedCase{"Surrogate", "\xED\xA0\x80", true, false},
                    CheckedCase{"Both", "😀\xC0\xAF", true, true}),
    [](const testing::TestParamInfo<CheckedCase>& row) { return std::string(row.param.name); });

TEST(Cp932ToUtf8, ReplacesBytesThatBeginNoCharacter) {
    EXPECT_EQ(platform::Cp932ToUtf8("\x80"), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::Cp932ToUtf8("\xA0Z"), "\xEF\xBF\xBDZ");
    // A lead byte at the end, or before a byte that cannot trail it.
    EXPECT_EQ(platform::Cp932ToUtf8("A\x82"), "A\xEF\xBF\xBD");
    EXPECT_EQ(platform::Cp932ToUtf8("\x82\x20"), "\xEF\xBF\xBD ");
}

TEST(Cp932TextToUtf8, ConvertsValidTextAndRefusesAnyByteThatBeginsNoCharacter) {
    EXPECT_EQ(platform::Cp932TextToUtf8("\xB1\x97\xde\x8e\x97Z"), "ｱ類似Z");
    EXPECT_EQ(platform::Cp932TextToUtf8(""), "");
    for (const std::string_view invalid : {"\x80", "\xA0Z", "A\x82", "\x82\x20", "\xFD"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(invalid)));
        EXPECT_FALSE(platform::Cp932TextToUtf8(invalid).has_value());
    }
}

TEST(Cp932Text, EverySingleByteCharacterRoundTrips) {
    for (int b = 0; b < 0x100; ++b) {
        const bool singleByte = b < 0x80 || (b >= 0xA1 && b <= 0xDF);
        if (!singleByte) continue;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(platform::Utf8ToCp932(platform::Cp932ToUtf8(byte)), byte) << b;
    }
}

}  // namespace
