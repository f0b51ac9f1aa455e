// The table lookup of one unit pair: fields, rows, sections, line breaks and failures.
#include "engine/coefficient_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/errors.h"
#include "tests/support/cp932.h"
#include "tests/support/row_name.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_file.h"

namespace {

using testing_support::K;
using testing_support::ScratchDirectory;
using testing_support::TableFile;

std::string FileOpenMessage(const std::string& file) {
    return K("ﾌｧｲﾙ ") + file + K(" は開けません");
}
std::string ListIndexMessage() { return K("ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています"); }
std::string NotIntegerMessage(const std::string& field) {
    return "'" + field + K("' は整数ではありません");
}

// Runs `lookup` and gives the message of the platform error it raises.
template <typename Error, typename Lookup>
std::string FailureOf(Lookup&& lookup) {
    try {
        lookup();
    } catch (const Error& error) {
        return error.Message();
    }
    return "(no failure)";
}

class LookupCoefficientTest : public testing::Test {
protected:
    void WriteKanaTable(const TableFile& table, const std::string& lineBreak = "\r\n") {
        dir_.WriteFile(engine::kKanaTableFile, table.Text(lineBreak));
    }
    std::int8_t Lookup(const std::string& first, const std::string& second) {
        return engine::LookupCoefficient(first, second, static_cast<int>(first.size()));
    }

    ScratchDirectory dir_;
};

// Header line 0 puts ｱ at column 3; the row of ｲ carries `field` there.
TableFile WithFieldUnderA(const std::string& field) {
    return TableFile().Set(0, K("..ｱ")).Set(1, K("ｲ.") + field).Fill(2, 130, "x");
}

struct FieldCase {
    std::string field;
    int value;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    testing_support::PrintText(c.field, os);
    *os << " reads " << c.value;
}

class ValueFieldTest : public LookupCoefficientTest,
                       public testing::WithParamInterface<FieldCase> {};

TEST_P(ValueFieldTest, ReadsTheFieldUnderTheFirstUnit) {
    WriteKanaTable(WithFieldUnderA(GetParam().field));
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ValueFieldTest,
                         testing::Values(FieldCase{" 5", 5}, FieldCase{"+5", 5}, FieldCase{"05", 5},
                                         FieldCase{"-9", -9}, FieldCase{"99", 99},
                                         FieldCase{"$F", 15}, FieldCase{"$a", 10},
                                         // Only two bytes are read: the rest of the row is no part.
                                         FieldCase{"12x", 12},
                                         // A field at the row's end is one byte.
                                         FieldCase{"7", 7}),
                         [](const auto& row) { return testing_support::RowName(row.param.field); });

class BadFieldTest : public LookupCoefficientTest,
                     public testing::WithParamInterface<std::string> {};

TEST_P(BadFieldTest, FailsWithTheConversionErrorNamingTheField) {
    WriteKanaTable(WithFieldUnderA(GetParam()));
    EXPECT_EQ(FailureOf<platform::EConvertError>([&] { Lookup(K("ｱ"), K("ｲ")); }),
              NotIntegerMessage(GetParam().substr(0, 2)));
}

INSTANTIATE_TEST_SUITE_P(NoNumbers, BadFieldTest,
                         testing::Values("5 ", "  ", "A1", "1A", "-", "$", "+-", "\t5", "$G",
                                         // The row ends before the column: an empty field.
                                         ""),
                         [](const auto& row) { return testing_support::RowName(row.param); });

TEST_F(LookupCoefficientTest, FirstUnitMissingFromTheHeaderReadsTheRowsFirstBytes) {
    WriteKanaTable(TableFile().Set(0, K("ｱ")).Set(1, K("12ｲ")).Set(2, K("ｳｴ")).Fill(3, 130, "x"));
    EXPECT_EQ(Lookup(K("ｶ"), K("ｲ")), 12);
    EXPECT_EQ(FailureOf<platform::EConvertError>([&] { Lookup(K("ｶ"), K("ｴ")); }),
              NotIntegerMessage(K("ｳｴ")));
}

TEST_F(LookupCoefficientTest, TakesTheFirstRowHoldingTheSecondUnitAnywhere) {
    auto table = TableFile().Set(0, K("..ｱ")).Fill(1, 130, "....");
    table.Set(1, K("ｶ.11")).Set(7, K("ｲ.22")).Set(3, K("ｲ.33"));
    // A digit as second unit matches the first row whose numbers hold it.
    table.Set(2, K("ﾝ.40"));
    WriteKanaTable(table);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 33);
    EXPECT_EQ(Lookup(K("ｱ"), "1"), 11);
    EXPECT_EQ(Lookup(K("ｱ"), "0"), 40);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｶ")), 11);
}

TEST_F(LookupCoefficientTest, SecondUnitOnlyOnTheLastSearchedLineIsUnlisted) {
    auto table = TableFile().Set(0, K("..ｱ")).Fill(1, 129, "....").Set(130, K("ｲ.22"));
    WriteKanaTable(table);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), engine::kUnlistedDistance);
    table.Set(129, K("ｲ.23"));
    WriteKanaTable(table);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 23);
}

TEST_F(LookupCoefficientTest, UnlistedPairIsZeroForTheSameUnitAndFarOtherwise) {
    WriteKanaTable(TableFile().Set(0, K("..ｱ")).Fill(1, 140, "...."));
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), engine::kUnlistedDistance);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｱ")), 0);
}

TEST_F(LookupCoefficientTest, MissingLinesFailWithTheListIndexError) {
    // No row holds the unit and the file ends before line 130.
    WriteKanaTable(TableFile().Set(0, K("..ｱ")).Fill(1, 129, "...."));
    EXPECT_EQ(FailureOf<platform::EListError>([&] { Lookup(K("ｱ"), K("ｲ")); }), ListIndexMessage());
    // No header line for two-byte units.
    EXPECT_EQ(FailureOf<platform::EListError>([&] { Lookup(K("ｶﾞ"), K("ｲ")); }), ListIndexMessage());
    // An empty file has no lines at all.
    dir_.WriteFile(engine::kKanaTableFile, "");
    EXPECT_EQ(FailureOf<platform::EListError>([&] { Lookup(K("ｱ"), K("ｱ")); }), ListIndexMessage());
}

TEST_F(LookupCoefficientTest, UnitLengthChoosesTheSection) {
    auto table = TableFile().Fill(0, 400, "....");
    table.Set(0, K("..ｶ")).Set(1, K("ｲ.01"));
    table.Set(133, K("....ｶﾞ")).Set(134, K("ｷﾞｬ.02"));
    table.Set(266, K("....ｷﾞｬﾞ")).Set(267, K("ｲ...03"));
    WriteKanaTable(table);
    EXPECT_EQ(Lookup(K("ｶ"), K("ｲ")), 1);
    // The second unit is searched in the first unit's section whatever its length.
    EXPECT_EQ(Lookup(K("ｶﾞ"), K("ｷﾞｬ")), 2);
    EXPECT_EQ(Lookup(K("ｷﾞｬ"), K("ｲ")), 3);
    // Units of four bytes and more share the third section.
    EXPECT_EQ(Lookup(K("ｷﾞｬﾞ"), K("ｲ")), 3);
}

TEST_F(LookupCoefficientTest, LineBreaksOfEveryKindCutTheSameLines) {
    const auto table = TableFile().Set(0, K("..ｱ")).Set(5, K("ｲ.42")).Fill(6, 130, "x");
    for (const std::string lineBreak : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        WriteKanaTable(table, lineBreak);
        EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 42);
    }
    // CR CR is two breaks with an empty line between: ｲ moves to line 6.
    dir_.WriteFile(engine::kKanaTableFile, K("..ｱ\r\r\r\r\r\r") + K("ｲ.42") + std::string(200, '\n'));
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 42);
}

TEST_F(LookupCoefficientTest, NulByteHidesEverythingAfterIt) {
    std::string text = TableFile().Set(0, K("..ｱ")).Set(1, K("ｳ.10")).Fill(2, 200, "x").Text();
    dir_.WriteFile(engine::kKanaTableFile, text);
    EXPECT_EQ(Lookup(K("ｱ"), K("ｳ")), 10);
    dir_.WriteFile(engine::kKanaTableFile, K("..ｱ\r\n") + std::string(1, '\0') + text);
    EXPECT_EQ(FailureOf<platform::EListError>([&] { Lookup(K("ｱ"), K("ｳ")); }), ListIndexMessage());
}

TEST_F(LookupCoefficientTest, TableFileIsChosenByTheFirstUnitsFirstByte) {
    dir_.WriteFile(engine::kAlphabetTableFile,
                   TableFile().Set(0, "..A").Set(1, "B.07").Set(133, K("..Aﾞ")).Set(134, "B.08")
                       .Fill(135, 270, "x").Fill(2, 130, "x").Text());
    EXPECT_EQ(Lookup("A", "B"), 7);
    EXPECT_EQ(Lookup(K("Aﾞ"), "B"), 8);
    // A digit is no capital: the kana table, which is missing.
    EXPECT_EQ(FailureOf<platform::EFOpenError>([&] { Lookup("0", "C"); }),
              FileOpenMessage("kesvoaiu.dat"));
    std::filesystem::remove(engine::kAlphabetTableFile);
    EXPECT_EQ(FailureOf<platform::EFOpenError>([&] { Lookup("A", "B"); }),
              FileOpenMessage("kesvoabc.dat"));
}

TEST_F(LookupCoefficientTest, UnreadableTableFailsWithTheFileOpenError) {
    std::filesystem::create_directory(engine::kKanaTableFile);
    EXPECT_EQ(FailureOf<platform::EFOpenError>([&] { Lookup(K("ｱ"), K("ｱ")); }),
              FileOpenMessage("kesvoaiu.dat"));
}

TEST_F(LookupCoefficientTest, ChangeToTheFileTakesEffectAtTheNextLookup) {
    WriteKanaTable(WithFieldUnderA("11"));
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 11);
    WriteKanaTable(WithFieldUnderA("22"));
    EXPECT_EQ(Lookup(K("ｱ"), K("ｲ")), 22);
}

}  // namespace
