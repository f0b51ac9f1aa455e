// Register records: columns, CSV quoting, code page 932, and the problems
// that leave a line without a reading.
#include "screen/read/register_record.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/read/line_cutter.h"
#include "screen/read/register_line.h"
#include "tests/fuzz/reference_register.h"
#include "tests/support/row_name.h"
#include "tests/support/cp932.h"
#include "tools/register_generator.h"

namespace {

using screen::FieldSyntax;
using screen::RecordColumns;
using screen::SkipReason;
using screen::RecordReader;
using screen::RegisterRecord;
using screen::TextEncoding;
using testing_support::K;

// Columns of an export whose header is 登録番号,称呼,類似群コード.
RecordColumns ExportColumns() { return RecordColumns{0, 1, 2, false}; }

// The alternative held by expected picks the check: a RegisterRecord must match in id, reading and
// groups, a SkipReason must be the very reason given.
struct RecordCase {
    std::string name;
    FieldSyntax syntax;
    TextEncoding encoding;
    RecordColumns columns;
    std::string line;
    std::variant<RegisterRecord, SkipReason> expected;
};

// gtest finds this by the type's namespace and prints the name, which keeps broken bytes and the
// overlong line out of the test output.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordReaderTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordReaderTest, ReadsTheChosenFieldsOrSaysWhyNot) {
    const RecordCase& c = GetParam();
    const RecordReader reader(c.syntax, c.encoding, c.columns);
    screen::RecordScratch scratch;
    const auto read = reader.Read(c.line, scratch);
    // A null pointer here means the row expects a record. The return below keeps a refused line
    // from reaching std::get<RegisterRecord>, which would throw.
    if (const auto* problem = std::get_if<SkipReason>(&c.expected)) {
        ASSERT_TRUE(std::holds_alternative<SkipReason>(read));
        EXPECT_EQ(std::get<SkipReason>(read), *problem);
        return;
    }
    // The reason is shown as its number, and it is fetched only on failure, when the variant does
    // hold a SkipReason.
    ASSERT_TRUE(std::holds_alternative<RegisterRecord>(read)) << static_cast<int>(std::get<SkipReason>(read));
    const RegisterRecord& got = std::get<RegisterRecord>(read);
    const RegisterRecord& want = std::get<RegisterRecord>(c.expected);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.reading, want.reading);
    EXPECT_EQ(got.groups, want.groups);
}

// With the default columns a line of one field is a reading with an empty id; with more fields the
// first is the id and the second the reading.
const RecordColumns kPlain{};
constexpr auto kTsv = FieldSyntax::Tsv;
constexpr auto kCsv = FieldSyntax::Csv;
constexpr auto kUtf8 = TextEncoding::Utf8;
constexpr auto kCp932 = TextEncoding::Cp932;

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordReaderTest,
    testing::Values(
        RecordCase{"ReadingAlone", kTsv, kUtf8, kPlain, "ｱｲｳ", RegisterRecord{"", "ｱｲｳ", ""}},
        RecordCase{"IdAndReading", kTsv, kUtf8, kPlain, "R1\tｱｲｳ\tnote", RegisterRecord{"R1", "ｱｲｳ", ""}},
        RecordCase{"CsvReadingAlone", kCsv, kUtf8, kPlain, "\"ｱ,ｲ\"", RegisterRecord{"", "ｱ,ｲ", ""}},
        RecordCase{"CsvExport", kCsv, kUtf8, ExportColumns(), "\"R \"\"1\"\"\",ｼﾗｳﾒ,\"25A01, 35K03\"",
                   RegisterRecord{"R \"1\"", "ｼﾗｳﾒ", "25A01, 35K03"}},
        RecordCase{"ColumnsInAnyOrder", kTsv, kUtf8, RecordColumns{2, 0, 1, false}, "ﾊｸﾊﾞｲ\t25A01\tR9",
                   RegisterRecord{"R9", "ﾊｸﾊﾞｲ", "25A01"}},
        RecordCase{"Cp932", kCsv, kCp932, ExportColumns(), K("R1,ｼﾛｳﾒ,\"25A01;09G01\""),
                   RegisterRecord{"R1", "ｼﾛｳﾒ", "25A01;09G01"}},
        RecordCase{"Cp932FullWidth", kTsv, kCp932, kPlain, K("R1\tシラウメ"), RegisterRecord{"R1", "シラウメ", ""}},
        RecordCase{"NotCp932Text", kTsv, kCp932, kPlain, "R1\t\xB1\x80", SkipReason::NotCp932Text},
        // The bytes that begin no character of the code page, in any field.
        RecordCase{"Cp932ByteA0", kTsv, kCp932, kPlain, "R1\t\xB1\xA0", SkipReason::NotCp932Text},
        RecordCase{"Cp932ByteFD", kTsv, kCp932, kPlain, "R1\t\xFD\xB1", SkipReason::NotCp932Text},
        RecordCase{"Cp932ByteFE", kTsv, kCp932, kPlain, "R1\t\xB1\xFE", SkipReason::NotCp932Text},
        RecordCase{"Cp932ByteFFInTheId", kTsv, kCp932, kPlain, "R\xFF\t\xB1", SkipReason::NotCp932Text},
        RecordCase{"Cp932Byte80InTheId", kTsv, kCp932, kPlain, "\x80R\t\xB1", SkipReason::NotCp932Text},
        RecordCase{"Cp932LeadByteAtTheEnd", kTsv, kCp932, kPlain, "R1\t\xB1\x82", SkipReason::NotCp932Text},
        RecordCase{"Cp932Nul", kTsv, kCp932, kPlain, std::string("R1\t\xB1\0", 5), SkipReason::NotText},
        RecordCase{"IdNotUtf8", kTsv, kUtf8, kPlain, "\xB1\tｱ", SkipReason::NotText},
        // The checks refuse a reading that is no UTF-8, as the single judgement does.
        RecordCase{"ReadingNotUtf8", kTsv, kUtf8, kPlain, "R1\t\xB1\xB2", RegisterRecord{"R1", "\xB1\xB2", ""}},
        RecordCase{"QuoteLeftOpen", kCsv, kUtf8, ExportColumns(), "R1,\"ｼﾗ", SkipReason::BrokenQuotes},
        RecordCase{"BrokenAfterTheChosenColumns", kCsv, kUtf8, kPlain, "R1,ｼﾗｳﾒ,\"note", SkipReason::BrokenQuotes},
        RecordCase{"LineBreakContinued", kCsv, kUtf8, ExportColumns(), "ｳﾒ\",25A01", SkipReason::BrokenQuotes},
        RecordCase{"MissingGroups", kCsv, kUtf8, ExportColumns(), "R1,ｼﾗｳﾒ", SkipReason::MissingColumn},
        RecordCase{"OneFieldWhenColumnsAreChosen", kCsv, kUtf8, ExportColumns(), "ｼﾗｳﾒ", SkipReason::MissingColumn},
        RecordCase{"EmptyReading", kCsv, kUtf8, ExportColumns(), "R1,,25A01", SkipReason::NoReading},
        RecordCase{"EmptyQuotedReading", kCsv, kUtf8, ExportColumns(), "R1,\"\",25A01", SkipReason::NoReading}),
    [](const testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// Without options a line is a reading alone or ID<TAB>READING[<TAB>...].
struct PlainCase {
    std::string line;
    std::variant<RegisterRecord, SkipReason> expected;
};

// These rows have no name of their own, so the line itself is printed; the test names are made
// from it as well.
void PrintTo(const PlainCase& c, std::ostream* os) { testing_support::PrintText(c.line, os); }

class PlainRecordTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainRecordTest, SplitsTheIdFromTheReadingOrSaysWhyNot) {
    const RecordReader reader(kTsv, kUtf8, kPlain);
    screen::RecordScratch scratch;
    const auto read = reader.Read(GetParam().line, scratch);
    if (const auto* reason = std::get_if<SkipReason>(&GetParam().expected)) {
        ASSERT_TRUE(std::holds_alternative<SkipReason>(read));
        EXPECT_EQ(std::get<SkipReason>(read), *reason);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<RegisterRecord>(read));
    // Groups are not compared here; the RecordCase rows with kPlain expect them empty.
    EXPECT_EQ(std::get<RegisterRecord>(read).id, std::get<RegisterRecord>(GetParam().expected).id);
    EXPECT_EQ(std::get<RegisterRecord>(read).reading, std::get<RegisterRecord>(GetParam().expected).reading);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainRecordTest,
    testing::Values(PlainCase{"ｱｲｳ", RegisterRecord{"", "ｱｲｳ", ""}}, PlainCase{"R1\tｱｲｳ", RegisterRecord{"R1", "ｱｲｳ", ""}},
                    PlainCase{"R1\tｱｲｳ\tnote\tmore", RegisterRecord{"R1", "ｱｲｳ", ""}},
                    PlainCase{"\tガッキー", RegisterRecord{"", "ガッキー", ""}},
                    // What follows the reading is not read.
                    PlainCase{"R1\tｱｲ\t\xFF", RegisterRecord{"R1", "ｱｲ", ""}},
                    // Blanks belong to the name, as typed.
                    PlainCase{" ｱｲ ", RegisterRecord{"", " ｱｲ ", ""}},
                    // The checks refuse a reading that is no UTF-8.
                    PlainCase{"R1\tｱ\xFF", RegisterRecord{"R1", "ｱ\xFF", ""}},
                    PlainCase{"\xE3\x82", RegisterRecord{"", "\xE3\x82", ""}},
                    PlainCase{"R1\t", SkipReason::NoReading}, PlainCase{"R1\t\tnote", SkipReason::NoReading},
                    PlainCase{"R\xFF\tｱ", SkipReason::NotText},  // an ID that is no UTF-8
                    PlainCase{"\xE3\x82\tｱ", SkipReason::NotText},
                    PlainCase{"R\xC0\x80\tｱ", SkipReason::NotText},      // overlong form in the ID
                    PlainCase{"\xED\xA0\x80\tｱ", SkipReason::NotText},  // a surrogate
                    PlainCase{std::string("ｱ\0ｲ", 7), SkipReason::NotText}),  // NUL
    [](const auto& row) { return testing_support::RowName(row.param.line); });

// The longest line is read, a byte more is refused, in either syntax. (Not
// rows of the tables above: megabytes copied and printed as each test is
// registered would slow the start of every test of the program.)
TEST(RecordReader, ReadsTheLongestLineAndRefusesOneByteMore) {
    for (const FieldSyntax syntax : {kTsv, kCsv}) {
        const RecordReader reader(syntax, kUtf8, kPlain);
        screen::RecordScratch scratch;
        const std::string longest(screen::kLongestRegisterLine, 'A');
        const auto read = reader.Read(longest, scratch);
        ASSERT_TRUE(std::holds_alternative<RegisterRecord>(read));
        EXPECT_EQ(std::get<RegisterRecord>(read).reading, longest);
        const auto refused = reader.Read(longest + "A", scratch);
        ASSERT_TRUE(std::holds_alternative<SkipReason>(refused));
        EXPECT_EQ(std::get<SkipReason>(refused), SkipReason::LineTooLong);
    }
}

// A line read as a plain reading of the format reads it: a record of its
// id and reading, or none where either is no text or the reading is empty.
void ExpectAsAPlainReading(std::string_view line, const std::variant<RegisterRecord, SkipReason>& read) {
    const fuzzing::ReferenceFields fields = fuzzing::ReferenceFieldsOf(line);
    const bool readable = fuzzing::ReferenceFieldsAreText(fields) && !fields.reading.empty();
    // Guards the std::get calls below: past this line, readable means that a record is held. A
    // failed ASSERT leaves only this helper, so the caller's loop goes on with its next line.
    ASSERT_EQ(std::holds_alternative<RegisterRecord>(read), readable);
    if (readable) {
        EXPECT_EQ(std::get<RegisterRecord>(read).id, fields.id);
        EXPECT_EQ(std::get<RegisterRecord>(read).reading, fields.reading);
    }
}

// Without options the reader reads what a plain reading of the format
// reads, line for line.
TEST(RecordReader, ReadsPlainRegistersAsAPlainReadingDoes) {
    std::string lines = tools::GenerateRegister({400, 2, tools::ReadingForm::Mixed});
    lines += "ｱｲ\n\tｱｲ\nR1\t\nR1\t\t\n\xFF\tｱ\nR1\t\xFF\nR1\tｱ\t\xFF\nR1\tｱ\0\n";
    const RecordReader reader(kTsv, kUtf8, kPlain);
    screen::RecordScratch scratch;
    std::size_t start = 0;
    for (std::size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
        // Leaves out the LF at end, so the reader is given the line without it; the next search
        // starts at end + 1.
        const std::string line = lines.substr(start, end - start);
        SCOPED_TRACE(line);
        ExpectAsAPlainReading(line, reader.Read(line, scratch));
    }
}

// A record or its skip reason, written out to compare.
std::string Shown(const std::variant<RegisterRecord, SkipReason>& read) {
    // A refusal starts with "skip" and a record with "id", so the two can never compare equal.
    if (const auto* reason = std::get_if<SkipReason>(&read)) return "skip " + std::to_string(static_cast<int>(*reason));
    const RegisterRecord& record = std::get<RegisterRecord>(read);
    // The brackets make empty fields and outer blanks visible, and a NUL inside a field is kept,
    // since the strings carry their length.
    return "id [" + std::string(record.id) + "] reading [" + std::string(record.reading) + "] groups [" +
           std::string(record.groups) + "]";
}

// Holds no line and no expected result: each layout is run over the whole of HostileRegister(),
// and reading the line as text gives the result to match.
struct LayoutCase {
    std::string name;
    FieldSyntax syntax;
    TextEncoding encoding;
    RecordColumns columns;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// The parameterized tests are registered as Layouts/CutLineRecordTest, so the plain TEST of the
// same name below is a suite of its own and does not use this fixture.
class CutLineRecordTest : public testing::TestWithParam<LayoutCase> {};

// Lines of every shape the cutter meets: NULs in each field, control bytes
// beside the tabs, missing and empty columns, broken UTF-8 and code page
// 932, quotes, more tabs than the cutter keeps, lines longer than a block
// or than the longest line read, no line end at the end.
std::string HostileRegister() {
    using namespace std::string_literals;
    std::string text = tools::GenerateRegister({300, 2, tools::ReadingForm::Mixed});
    // The s suffix is needed on the literals with a NUL: appended as a plain char pointer, the
    // text would stop at the first one.
    text += "ｱｲ\n\tｱｲ\nR1\t\nR1\t\t\n\xFF\tｱ\nR1\t\xFF\nR1\tｱ\t\xFF\nR1\tｱ\0\nR\0\tｱ\nR1\tｱ\t25A01\0\n"s;
    // The ids here include one of 8 bytes and one of 17, on either side of 16, and some lines end
    // in CR LF.
    text += "R1\x01\tｱ\x0B\tx\x0C\r\nR1234567\tｱ\r\n12345678901234567\tｱ\n\"R1\",\"ｱ\"\tｲ\n"s;
    // Eleven fields, so indexes 7 and 8 of the layouts below both exist here: they read "h" and
    // "i".
    text += "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\n\tｱ\t\t\t\n"s;
    text += "R1,ｱ\0,25A01\nR1,\"ｱ\0\",x\nR\0,ｱ,x\nR1,ｱ,\0\nR1,\"ｱ\"\"ｲ\",25A01\r\n"s;
    // Holds quotes that open and never close or stand inside an unquoted field, a tab that is
    // plain text in CSV, and ten fields so that index 8 exists for commas too.
    text += "R1,ｱ\nR1,ｱ,,\n,ｱ,x\nR1,,x\nR1,ｱ,x,\"\nR1,ｱ\",x\nR1,\tｱ,x\na,b,c,d,e,f,g,h,i,j\n"s;
    // The lone 0x82 is a code page 932 lead byte whose second byte is cut off by the line end.
    text += K("R2\tシラウメ\t25A01\n") + "R3\t\x82\n" + std::string(100, 'R') + "\t" + std::string(70, 'a') + "\n";
    // The id and tab make the R4 line three bytes longer than the longest line read. R5 has no
    // line end, so the cutter has to give a last line without one.
    text += "R4\t" + std::string(screen::kLongestRegisterLine, 'a') + "\nR5\tｱ";
    return text;
}

TEST_P(CutLineRecordTest, ReadsACutLineAsItsText) {
    const LayoutCase& c = GetParam();
    const RecordReader reader(c.syntax, c.encoding, c.columns);
    const std::string text = HostileRegister();
    screen::RecordScratch scratch;
    // Each way of reading gets its own scratch, so neither can lean on what the other left there.
    // Both are reused from line to line, so leftovers of an earlier line would show as a
    // difference.
    screen::RecordScratch textScratch;
    // Cutter and reader have to be given the same syntax, as the cut line is split by tabs for one
    // and by commas for the other.
    screen::LineCutter cutter(text, c.syntax);
    for (screen::CutLine line; cutter.Next(line);) {
        const std::string fromText = Shown(reader.Read(line.text, textScratch));
        // The overload for a cut line must agree with the one for plain text, in records and in
        // skip reasons alike. The message is held to 80 bytes because one line is over a million
        // long.
        ASSERT_EQ(Shown(reader.Read(line, scratch)), fromText) << line.text.substr(0, 80);
    }
}

// Without options a cut line is read as a plain reading reads it.
TEST(CutLineRecordTest, ReadsPlainCutLinesAsAPlainReadingDoes) {
    const RecordReader reader(kTsv, kUtf8, kPlain);
    const std::string text = HostileRegister();
    screen::RecordScratch scratch;
    screen::LineCutter cutter(text);
    for (screen::CutLine line; cutter.Next(line);) {
        // The reference helper judges text and an empty reading but not length, so it would expect
        // a record from the R4 line, which the reader refuses as too long.
        if (line.text.empty() || line.text.size() > screen::kLongestRegisterLine) continue;
        SCOPED_TRACE(line.text.substr(0, 80));
        ExpectAsAPlainReading(line.text, reader.Read(line, scratch));
    }
}

// Every layout reads the same text, so CSV layouts also meet the tabbed lines and TSV layouts the
// quoted ones. Indexes 7 and 8 stand on either side of the last separator the cutter keeps: past
// it the reader has to find the field by itself and still agree with the text.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CutLineRecordTest,
    testing::Values(LayoutCase{"Plain", kTsv, kUtf8, kPlain},
                    LayoutCase{"ReadingOnly", kTsv, kUtf8, RecordColumns{std::nullopt, 0, std::nullopt, true}},
                    LayoutCase{"Export", kTsv, kUtf8, ExportColumns()},
                    LayoutCase{"ColumnsInAnyOrder", kTsv, kUtf8, RecordColumns{2, 0, 1, false}},
                    LayoutCase{"LastKeptTab", kTsv, kUtf8, RecordColumns{0, 7, std::nullopt, false}},
                    LayoutCase{"PastTheKeptTabs", kTsv, kUtf8, RecordColumns{0, 8, std::nullopt, false}},
                    LayoutCase{"Cp932", kTsv, kCp932, ExportColumns()},
                    LayoutCase{"Csv", kCsv, kUtf8, ExportColumns()},
                    LayoutCase{"CsvPlain", kCsv, kUtf8, kPlain},
                    LayoutCase{"CsvPastTheKeptCommas", kCsv, kUtf8, RecordColumns{0, 8, std::nullopt, false}},
                    LayoutCase{"CsvCp932", kCsv, kCp932, ExportColumns()}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

TEST(WithoutByteOrderMark, DropsOnlyALeadingMark) {
    // The escape \xBF ends at R, which is no hex digit; before a letter from A to F the literal
    // would have to be split.
    EXPECT_EQ(screen::WithoutByteOrderMark("\xEF\xBB\xBFR1,ｱ"), "R1,ｱ");
    EXPECT_EQ(screen::WithoutByteOrderMark("R1,\xEF\xBB\xBF"), "R1,\xEF\xBB\xBF");
    // Two of the mark's three bytes are no mark, so they stay.
    EXPECT_EQ(screen::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
