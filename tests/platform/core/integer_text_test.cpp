// Reading integers from text: the syntax accepted and refused.
#include "platform/core/integer_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/errors.h"

#include "tests/support/row_name.h"

namespace {

struct IntCase {
    std::string text;
    std::optional<std::int32_t> value;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    testing_support::PrintText(c.text, os);
    if (c.value) {
        *os << " reads " << *c.value;
    } else {
        *os << " is no integer";
    }
}

class TryStrToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTest, ReadsExactlyTheIntegerSyntax) {
    EXPECT_EQ(platform::TryStrToInt(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TryStrToIntTest,
    testing::Values(IntCase{"0", 0}, IntCase{" 5", 5}, IntCase{"   -12", -12}, IntCase{"+7", 7},
                    IntCase{"05", 5}, IntCase{"$A", 10}, IntCase{"$a", 10}, IntCase{"$ff", 255},
                    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                    IntCase{"$FFFFFFFF", -1},
                    IntCase{"", std::nullopt}, IntCase{"  ", std::nullopt},
                    IntCase{"5 ", std::nullopt}, IntCase{"-", std::nullopt},
                    IntCase{"+", std::nullopt}, IntCase{"$", std::nullopt},
                    IntCase{"-$5", std::nullopt}, IntCase{"$-5", std::nullopt},
                    IntCase{"\t5", std::nullopt}, IntCase{"A1", std::nullopt},
                    IntCase{"1A", std::nullopt}, IntCase{"--5", std::nullopt},
                    IntCase{"0x10", std::nullopt}, IntCase{"2147483648", std::nullopt},
                    IntCase{"$100000000", std::nullopt},
                    IntCase{"99999999999999999999999", std::nullopt},
                    IntCase{std::string("5\0", 2), std::nullopt}),
    [](const auto& row) { return testing_support::RowName(row.param.text); });

TEST(StrToInt, FailsWithTheConversionErrorQuotingTheText) {
    try {
        platform::StrToInt("5 ");
        FAIL() << "no failure";
    } catch (const platform::EConvertError& error) {
        EXPECT_EQ(error.Message(),
                  "'5 ' \x82\xcd\x90\xae\x90\x94\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1");
        EXPECT_EQ(error.ClassName(), "EConvertError");
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(platform::IntToStr(-40), "-40");
    EXPECT_EQ(platform::IntToStr(0), "0");
    EXPECT_EQ(platform::IntToStr(38), "38");
}

}  // namespace
