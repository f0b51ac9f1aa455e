// Readable names for parameterised test rows: gtest-safe identifiers spelled from a row's own text.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace testing_support {

// The text as UTF-8, whether the test wrote it as UTF-8 or as code page 932
// bytes (K("…")): half-width kana in code page 932 are never three-byte UTF-8,
// so a text that decodes without two-byte sequences is taken as UTF-8.
std::string ShownText(std::string_view bytes);

// An identifier gtest accepts for a row: ASCII letters and digits kept,
// half-width kana romanised (ｷﾞｬﾝ → gixyan), a space as '_', anything else
// as its code in hex. The empty text is "empty".
std::string RowName(std::string_view bytes);

// The name of a row about two texts: RowName(first) + "_vs_" + RowName(second).
std::string PairName(std::string_view first, std::string_view second);

// The text quoted for a row's PrintTo, so a failing row shows what it held.
void PrintText(std::string_view bytes, std::ostream* os);

}  // namespace testing_support
