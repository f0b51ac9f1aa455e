// Proposing a register's layout from its first bytes: encoding, syntax,
// header and columns, on small exports written here.
#include "screen/layout_proposal.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/support/cp932.h"

namespace {

using screen::ColumnChoice;
using screen::FieldSyntax;
using screen::LayoutProposal;
using screen::TextEncoding;
using testing_support::K;

// An export as an office application saves it: a byte order mark, a header
// naming the columns, CR LF, a quoted field holding a comma.
const std::string kCsvWithHeader =
    "\xEF\xBB\xBF登録番号,称呼,類似群コード,備考\r\n"
    "2020-000001,ガッキー,25A01 24E01,\"衣類, 靴\"\r\n"
    "2020-000002,ソニー,11C01,\r\n"
    "2020-000003,ﾊﾞﾝﾀﾞｲ,25A01,\r\n";

// The same export as a code page 932 file, without the mark.
const std::string kCp932Twin = K(
    "登録番号,称呼,類似群コード,備考\r\n"
    "2020-000001,ガッキー,25A01 24E01,\"衣類, 靴\"\r\n"
    "2020-000002,ソニー,11C01,\r\n"
    "2020-000003,ﾊﾞﾝﾀﾞｲ,25A01,\r\n");

// A register of ids and readings alone, one a line, as vorud reads by default.
const std::string kTsvWithoutHeader = "1\tｶﾞｯｷｰ\n2\tSONY\n3\tﾊﾞﾝﾀﾞｲ\n";

LayoutProposal Proposed(const std::string& name, const std::string& bytes, bool whole = true) {
    auto proposed = screen::ProposeLayout(name, bytes, whole);
    if (auto* problem = std::get_if<std::string>(&proposed)) ADD_FAILURE() << *problem;
    return std::get<LayoutProposal>(proposed);
}

std::string Named(const std::optional<ColumnChoice>& choice) {
    if (!choice) return "(none)";
    return choice->name.empty() ? "#" + std::to_string(choice->position) : choice->name;
}

struct ProposalCase {
    std::string name;
    std::string fileName;
    std::string bytes;
    TextEncoding encoding;
    FieldSyntax syntax;
    bool header;
    std::string id, reading, groups;
    std::string firstReading;  // as the preview shows it, UTF-8
};

void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.name; }

class ProposeLayoutTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(ProposeLayoutTest, ReadsTheLayoutTheBytesHave) {
    const ProposalCase& c = GetParam();
    const LayoutProposal proposal = Proposed(c.fileName, c.bytes);
    EXPECT_EQ(proposal.layout.encoding, c.encoding);
    EXPECT_EQ(proposal.layout.syntax, c.syntax);
    EXPECT_EQ(proposal.layout.header, c.header);
    EXPECT_EQ(Named(proposal.layout.id), c.id);
    EXPECT_EQ(Named(proposal.layout.reading), c.reading);
    EXPECT_EQ(Named(proposal.layout.groups), c.groups);
    ASSERT_EQ(proposal.preview.size(), 3u);
    ASSERT_GE(proposal.preview[0].size(), 2u);
    EXPECT_EQ(proposal.preview[0][1], c.firstReading);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ProposeLayoutTest,
    testing::Values(
        ProposalCase{"CsvWithMarkAndHeader", "export.csv", kCsvWithHeader, TextEncoding::Utf8, FieldSyntax::Csv,
                     true, "登録番号", "称呼", "類似群コード", "ガッキー"},
        ProposalCase{"Cp932Twin", "export.csv", kCp932Twin, TextEncoding::Cp932, FieldSyntax::Csv, true,
                     "登録番号", "称呼", "類似群コード", "ガッキー"},
        // The content holds commas only: the name ending in .txt does not make it TSV.
        ProposalCase{"CsvNamedTxt", "export.txt", kCsvWithHeader, TextEncoding::Utf8, FieldSyntax::Csv, true,
                     "登録番号", "称呼", "類似群コード", "ガッキー"},
        ProposalCase{"TsvWithoutHeader", "register.tsv", kTsvWithoutHeader, TextEncoding::Utf8, FieldSyntax::Tsv,
                     false, "#1", "#2", "(none)", "ｶﾞｯｷｰ"}),
    [](const testing::TestParamInfo<ProposalCase>& row) { return row.param.name; });

// Exports as offices and search services write them: which columns are the
// reading, the id and the codes, and whether the proposal says it guessed.
struct ExportCase {
    std::string name;
    std::string bytes;  // a CSV export
    std::string id, reading, groups;
    bool guessed;  // the notice says the reading column was guessed
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class ExportLayoutTest : public testing::TestWithParam<ExportCase> {};

TEST_P(ExportLayoutTest, ProposesTheColumnsTheHeaderNames) {
    const ExportCase& c = GetParam();
    const LayoutProposal proposal = Proposed("export.csv", c.bytes);
    EXPECT_TRUE(proposal.layout.header);
    EXPECT_EQ(Named(proposal.layout.id), c.id);
    EXPECT_EQ(Named(proposal.layout.reading), c.reading);
    EXPECT_EQ(Named(proposal.layout.groups), c.groups);
    EXPECT_EQ(proposal.notice.find("称呼の列は内容から") != std::string::npos, c.guessed) << proposal.notice;
}

// A search service's list: a serial number first, the mark as written
// (katakana too where the mark is) before the reading, a mark of two
// readings on two lines.
const std::string kSearchList =
    "番号,出願番号,出願日,登録番号,登録日,商標(検索用),称呼(参考情報),区分,類似群コード,権利者\n"
    "1,2019-012345,2019/02/01,5999999,2020/01/10,SUNRISE\\サンライズ,サンライズ,25,25A01,株式会社サンプル\n"
    "2,2018-000777,2018/05/07,6000001,2019/03/01,アサヒ,アサヒ,30,30A01,朝日株式会社\n"
    "3,2018-000777,2018/05/07,6000001,2019/03/01,アサヒ,アサビ,30,30A01,朝日株式会社\n";

// The same with a pending application, which has no registration number yet.
const std::string kWithApplication =
    "番号,出願番号,登録番号,商標(検索用),称呼(参考情報),類似群コード\n"
    "1,2019-012345,5999999,サンライズ,サンライズ,25A01\n"
    "2,2024-000100,,ムーンライズ,ムーンライズ,25A01\n";

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportLayoutTest,
    testing::Values(ExportCase{"SearchList", kSearchList, "登録番号", "称呼(参考情報)", "類似群コード", false},
                    ExportCase{"PendingApplication", kWithApplication, "出願番号", "称呼(参考情報)", "類似群コード",
                               false},
                    ExportCase{"OfficeReadings", "app_num,dsgnt_seq,称呼\n2023012345,1,サンライズ\n2023012345,2,ヒノデ\n",
                               "app_num", "称呼", "(none)", false},
                    ExportCase{"ReadingColumnNamedYomi", "登録番号,商標,読み\n5999999,サンライズ,サンライズ\n"
                                                         "6000001,ABC,エービーシー\n",
                               "登録番号", "読み", "(none)", false},
                    // No header names a reading: the marks as written are taken, and that is said.
                    ExportCase{"NoReadingNamed", "登録番号,商標,類似群\n5999999,サンライズ,25A01\n6000001,アサヒ,30A01\n",
                               "登録番号", "商標", "類似群", true}),
    [](const testing::TestParamInfo<ExportCase>& row) { return row.param.name; });

TEST(ProposeLayout, ShowsTheCsvFieldsUnquotedAfterTheHeader) {
    const LayoutProposal proposal = Proposed("export.csv", kCsvWithHeader);
    ASSERT_EQ(proposal.columnNames.size(), 4u);
    EXPECT_EQ(proposal.columnNames[0], "登録番号");  // the byte order mark is no part of it
    ASSERT_EQ(proposal.preview[0].size(), 4u);
    EXPECT_EQ(proposal.preview[0][3], "衣類, 靴");
    EXPECT_EQ(proposal.preview[1][3], "");
}

TEST(ProposeLayout, SaysSoWhenTheBytesAreNeitherEncoding) {
    // 0xFD begins no code page 932 character and no UTF-8 one.
    const auto proposed = screen::ProposeLayout("register.tsv", "1\t\xFD\xFD\n", true);
    ASSERT_TRUE(std::holds_alternative<std::string>(proposed));
    EXPECT_NE(std::get<std::string>(proposed).find("UTF-8 のテキストでもシフトJIS（CP932）のテキストでもありません"), std::string::npos);
}

// What the encoding proposed rests on, when the bytes are not text
// throughout in one encoding: the encoding most lines are, with a notice
// saying how many are not, or none from bytes that say nothing.
struct UnsureCase {
    std::string name;
    std::string bytes;
    bool whole;
    TextEncoding encoding;
    std::string notice;  // a part of it; "" for none
    std::string firstReading;
};

void PrintTo(const UnsureCase& c, std::ostream* os) { *os << c.name; }

class UnsureEncodingTest : public testing::TestWithParam<UnsureCase> {};

TEST_P(UnsureEncodingTest, ProposesWhatMostLinesAreAndSaysSo) {
    const UnsureCase& c = GetParam();
    const LayoutProposal proposal = Proposed("register.tsv", c.bytes, c.whole);
    EXPECT_EQ(proposal.layout.encoding, c.encoding);
    if (c.notice.empty()) EXPECT_EQ(proposal.notice, "");
    else EXPECT_NE(proposal.notice.find(c.notice), std::string::npos) << proposal.notice;
    if (!c.firstReading.empty()) {
        ASSERT_FALSE(proposal.preview.empty());
        EXPECT_EQ(proposal.preview.front().back(), c.firstReading);
    }
}

// 0x83 0x20 is a lead byte followed by no trail byte: no character of the
// code page, and no UTF-8 either.
const std::string kCp932Lines = K("1\tガッキー\n2\tソニー\n3\tバンダイ\n");

INSTANTIATE_TEST_SUITE_P(
    Bytes, UnsureEncodingTest,
    testing::Values(
        UnsureCase{"Cp932WithABrokenDoubleByte", kCp932Lines + "4\t\x83\x20\n", true, TextEncoding::Cp932,
                   "4 行のうち 1 行がシフトJIS（CP932）の文字でない", "ガッキー"},
        UnsureCase{"Utf8WithABrokenSequence", "1\tガッキー\n2\tソニー\n3\t\xE3\x82\n", true, TextEncoding::Utf8,
                   "3 行のうち 1 行がUTF-8の文字でない", "ガッキー"},
        UnsureCase{"NothingButNulBytes", std::string(screen::kProposalBytes, '\0'), false, TextEncoding::Utf8,
                   "NUL バイトばかり", ""},
        UnsureCase{"NulBytesBeforeUtf8Lines", std::string(4096, '\0') + "\n1\tガッキー\n", true, TextEncoding::Utf8,
                   "", ""},
        UnsureCase{"TextThroughout", kCp932Lines, true, TextEncoding::Cp932, "", "ガッキー"}),
    [](const testing::TestParamInfo<UnsureCase>& row) { return row.param.name; });

TEST(ProposeLayout, IgnoresTheLineCutAtTheEndOfTheBytesRead) {
    // The bytes read end inside ガ: the file goes on beyond them.
    std::string bytes = kTsvWithoutHeader + "4\tガ";
    bytes.resize(bytes.size() - 1);
    const LayoutProposal proposal = Proposed("register.tsv", bytes, false);
    EXPECT_EQ(proposal.layout.encoding, TextEncoding::Utf8);
    EXPECT_EQ(proposal.preview.size(), 3u);
}

TEST(ProposeLayout, TakesOneFieldALineForReadingsAlone) {
    const LayoutProposal proposal = Proposed("names.txt", "ｶﾞｯｷｰ\nｿﾆｰ\n");
    EXPECT_FALSE(proposal.layout.header);
    EXPECT_FALSE(proposal.layout.reading.has_value());
    EXPECT_FALSE(proposal.layout.id.has_value());
}

TEST(PreviewRecords, ReadsTheLayoutChosenInPlaceOfTheProposal) {
    screen::RegisterLayout layout;
    layout.syntax = FieldSyntax::Csv;
    layout.encoding = TextEncoding::Cp932;
    layout.header = false;  // the header row is then a record of its own
    const auto records = screen::PreviewRecords(kCp932Twin, true, layout, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][1], "称呼");
    EXPECT_EQ(records[1][1], "ガッキー");
}

TEST(PreviewRecords, ShowsBytesThatAreNoTextAsReplacementCharacters) {
    screen::RegisterLayout layout;
    const auto records = screen::PreviewRecords("1\t\xFFｱ\n", true, layout);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][1], "\xEF\xBF\xBDｱ");
}

}  // namespace
