// Generated registers of readings for the benches and tests.
#pragma once

#include <cstdint>
#include <string>

namespace tools {

// How the generated readings are written.
enum class ReadingForm {
    FullWidth,  // full-width katakana, as registers keep them
    HalfWidth,  // half-width katakana, as the judgement reads them
    Mixed,      // full-width katakana, some hiragana, some half-width
};

// How the lines are written: tab-separated, or comma-separated as RFC 4180
// has it (CR LF line ends, fields quoted where they hold a comma).
enum class RegisterSyntax { Tsv, Csv };

struct RegisterShape {
    std::uint64_t count = 1000000;  // lines of readings
    std::uint64_t seed = 1;
    ReadingForm form = ReadingForm::FullWidth;
    // Each mark has from one to this many readings, on lines spread over
    // the register.
    unsigned mostReadings = 1;
    bool groups = false;  // a third column of similar-group codes
    bool header = false;  // a first line naming the columns
    RegisterSyntax syntax = RegisterSyntax::Tsv;
};

// The header line's names of the id, reading and groups columns, as
// Japanese registers name them.
inline constexpr const char* kIdColumnName = "登録番号";
inline constexpr const char* kReadingColumnName = "称呼";
inline constexpr const char* kGroupsColumnName = "類似群コード";

// A register of plausible trademark readings, one "ID<TAB>READING" a line:
// two to seven morae each, drawn with the frequencies of real names (plain
// kana most, then voiced, contracted and long sounds). A mark with several
// readings has them on lines in random places; a groups column holds one to
// three similar-group codes (25A01) with blanks, commas or semicolons between
// them. The same shape gives the same bytes on every machine, and the plain
// shape the same bytes as before marks and groups were added.
std::string GenerateRegister(const RegisterShape& shape);

}  // namespace tools
