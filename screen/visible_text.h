// Text from the user's input made safe to repeat in a message or a line of
// text output: every control character shown as an escape.
#pragma once

#include <string>
#include <string_view>

namespace screen {

// `text` (UTF-8) with nothing in it that a terminal acts on or that reorders
// what follows: a backslash becomes \\, a tab, line feed and carriage return
// \t, \n and \r, the other C0 controls and DEL \x1B and the like, the C1
// controls and the bidirectional marks, embeddings, overrides and isolates
// \u0085, \u202E and the like, and each byte that is no UTF-8 \xFF and the
// like. Everything else stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace screen
