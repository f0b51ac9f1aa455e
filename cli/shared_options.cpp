// The options more than one vorud command takes.
#include "cli/shared_options.h"

#include <vector>

#include "cli/count_option.h"
#include "screen/worker_pool.h"

namespace cli {

CLI::Option* AddTablesOption(CLI::App& app, std::string& directory) {
    return app.add_option("-C", directory, "Change into DIR before reading the tables")->option_text("DIR");
}

void AddSharedOptions(CLI::App& app, std::string& directory, bool& fold) {
    AddTablesOption(app, directory);
    app.add_flag("--fold", fold,
                 "Fold hiragana and full-width katakana, letters and digits to half-width, "
                 "dropping the punctuation, brackets, dots and stars that carry no sound");
}

CLI::Option* AddJobsOption(CLI::App& app, unsigned& jobs) {
    return app.add_option("-j,--jobs", jobs, "Worker threads (default: one per core)")
        ->option_text("N")
        ->check(CountFromOneTo(screen::kMostWorkers));
}

CLI::Option* AddFormatOption(CLI::App& app, std::string& format, std::initializer_list<const char*> formats,
                             const std::string& help) {
    std::string shown;
    for (const char* name : formats) shown += (shown.empty() ? "" : "|") + std::string(name);
    // A plain list, not CLI11's checked transformer: that one also takes an
    // enum's numbers (0, 1) and names them in its message.
    return app.add_option("--format", format, help)
        ->option_text(shown)
        ->check(CLI::IsMember(std::vector<std::string>(formats.begin(), formats.end())));
}

CLI::Option* AddExcelFlag(CLI::App& app, bool& excel) {
    return app.add_flag("--excel", excel, "With --format csv: a byte order mark and CR LF, for spreadsheets");
}

}  // namespace cli
