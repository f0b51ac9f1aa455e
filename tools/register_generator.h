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

struct RegisterShape {
    std::uint64_t count = 1000000;
    std::uint64_t seed = 1;
    ReadingForm form = ReadingForm::FullWidth;
};

// A register of plausible trademark readings, one "ID<TAB>READING" a line:
// two to seven morae each, drawn with the frequencies of real names (plain
// kana most, then voiced, contracted and long sounds). The same shape gives
// the same bytes on every machine.
std::string GenerateRegister(const RegisterShape& shape);

}  // namespace tools
