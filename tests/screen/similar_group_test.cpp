// Similar-group codes on the command line and in a register's groups column.
#include "screen/similar_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screen::GroupFilter;
using screen::ParseGroupList;
using screen::SimilarGroup;

std::vector<std::string> Texts(const std::vector<SimilarGroup>& groups) {
    std::vector<std::string> texts;
    for (const SimilarGroup& group : groups) texts.emplace_back(screen::GroupText(group));
    return texts;
}

struct ListCase {
    std::string name;
    std::string list;
    std::vector<std::string> codes;  // empty: refused
    std::string refused;             // the token named in the refusal
};

class GroupListTest : public testing::TestWithParam<ListCase> {};

TEST_P(GroupListTest, ReadsCodesOrNamesTheFirstThatIsNone) {
    const ListCase& c = GetParam();
    const auto parsed = ParseGroupList(c.list);
    if (c.codes.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.refused);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::vector<SimilarGroup>>(parsed));
        EXPECT_EQ(Texts(std::get<std::vector<SimilarGroup>>(parsed)), c.codes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GroupListTest,
    testing::Values(ListCase{"One", "25A01", {"25A01"}, ""},
                    ListCase{"CommasAndUpperCasing", "25a01,35K03", {"25A01", "35K03"}, ""},
                    ListCase{"BlanksAndSemicolons", " 25A01 ;35K03, 09G01 ", {"25A01", "35K03", "09G01"}, ""},
                    ListCase{"BlanksAlone", "25A01 35K03\xE3\x80\x80" "09G01", {"25A01", "35K03", "09G01"}, ""},
                    ListCase{"TrailingComma", "25A01,", {}, ""},
                    ListCase{"TrailingCommaAndBlank", "25A01, ", {}, ""},
                    ListCase{"LeadingSemicolon", ";25A01", {}, ""},
                    ListCase{"TwoCommas", "25A01,,35K03", {}, ""},
                    ListCase{"CommaAndSemicolon", "25A01 , ; 35K03", {}, ""},
                    ListCase{"ShortCode", "25A01,25A1", {}, "25A1"},
                    ListCase{"DigitForLetter", "25001", {}, "25001"},
                    ListCase{"LongCode", "25A012", {}, "25A012"},
                    ListCase{"FullWidthDigits", "２５Ａ０１", {}, "２５Ａ０１"},
                    ListCase{"Empty", "", {}, ""},
                    ListCase{"OnlySeparators", ", ;", {}, ", ;"}),
    [](const testing::TestParamInfo<ListCase>& row) { return row.param.name; });

struct FieldCase {
    std::string name;
    std::string field;
    bool shared;
    std::uint32_t malformed;
};

class GroupFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(GroupFieldTest, SharesAWantedCodeAndCountsMalformedOnes) {
    const GroupFilter filter({{'2', '5', 'A', '0', '1'}, {'3', '5', 'K', '0', '3'}});
    const screen::GroupMatch match = filter.Match(GetParam().field);
    EXPECT_EQ(match.shared, GetParam().shared);
    EXPECT_EQ(match.malformed, GetParam().malformed);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GroupFieldTest,
    testing::Values(FieldCase{"Wanted", "25A01", true, 0}, FieldCase{"Other", "25B01", false, 0},
                    FieldCase{"MixedSeparators", "09A01, 25B01;35k03 42A01", true, 0},
                    FieldCase{"IdeographicSpace", "09A01\u300035K03", true, 0},
                    FieldCase{"MalformedBesideAWantedCode", "25A1;35K03;XX", true, 2},
                    FieldCase{"OnlyMalformed", "2 5A01", false, 2},
                    FieldCase{"Empty", "", false, 0}),
    [](const testing::TestParamInfo<FieldCase>& row) { return row.param.name; });

}  // namespace
