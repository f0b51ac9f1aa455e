// The options both vorud commands take, defined once: -C and --fold.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace cli {

// The options the single judgement and the screen both take: where the
// tables are, and whether names are folded to half-width first.
inline void AddSharedOptions(CLI::App& app, std::string& directory, bool& fold) {
    app.add_option("-C", directory, "Change into DIR before reading the tables")->option_text("DIR");
    app.add_flag("--fold", fold,
                 "Fold hiragana and full-width katakana, letters and digits to half-width, "
                 "dropping the punctuation, brackets, dots and stars that carry no sound");
}

}  // namespace cli
