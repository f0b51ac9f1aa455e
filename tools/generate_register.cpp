// generate-register: writes a register of plausible trademark readings for
// trying and measuring `vorud screen`.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "tools/register_generator.h"

int main(int argc, char** argv) {
    CLI::App app("Writes a register of plausible readings, one ID<TAB>READING a line,\n"
                 "the same for the same options on every machine.",
                 "generate-register");
    tools::RegisterShape shape;
    const std::map<std::string, tools::ReadingForm> forms{{"full", tools::ReadingForm::FullWidth},
                                                          {"half", tools::ReadingForm::HalfWidth},
                                                          {"mixed", tools::ReadingForm::Mixed}};
    app.add_option("-n,--count", shape.count, "Readings to write")->capture_default_str();
    app.add_option("-s,--seed", shape.seed, "Seed of the sequence")->capture_default_str();
    app.add_option("--form", shape.form,
                   "full: full-width katakana; half: half-width; mixed: some of each and hiragana")
        ->transform(CLI::CheckedTransformer(forms, CLI::ignore_case))
        ->option_text("full|half|mixed");
    CLI11_PARSE(app, argc, argv);
    const std::string text = tools::GenerateRegister(shape);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
