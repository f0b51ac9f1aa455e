// How well the readings proposed for a mark as written cover the readings the
// office gave: over the reference list, the share of its readings proposed,
// the share of marks with every reading proposed, the proposals a mark, and
// the share of the proposals that are among the office's readings (the rest
// are counted wrong: a practitioner screens them for nothing).
#include <cstdio>
#include <string>
#include <string_view>

#include "readings/kana_text.h"
#include "readings/code_points.h"
#include "readings/mark_readings.h"
#include "tests/support/reference_marks.h"

namespace {

std::string Key(const std::string& fullWidth) {
    return readings::ReadingKey(readings::JudgedKana(readings::DecodeUtf8(fullWidth)));
}

}  // namespace

// readings_reference [LIST] [--misses]: the four figures; with --misses,
// every reference reading not proposed, with what was, and every proposal
// the office did not give.
int main(int argc, char** argv) {
    std::string path = REFERENCE_LIST;
    bool misses = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--misses") {
            misses = true;
        } else {
            path = argv[i];
        }
    }
    const auto marks = testing_support::ReadReferenceMarks(path);
    if (!marks || marks->empty()) {
        std::fprintf(stderr, "readings_reference: cannot read the reference list %s\n", path.c_str());
        return 66;
    }
    readings::ReadingDictionaries dictionaries;
    std::size_t readingsSeen = 0, readingsFound = 0, marksCovered = 0, proposals = 0, proposalsRight = 0;
    for (const testing_support::ReferenceMark& mark : *marks) {
        const readings::MarkReadings proposed = readings::ProposeReadings(mark.mark, dictionaries);
        proposals += proposed.readings.size();
        bool covered = true;
        for (const std::string& reading : mark.readings) {
            const std::string key = Key(reading);
            bool found = false;
            for (const readings::ProposedReading& p : proposed.readings) found = found || readings::ReadingKey(p.kana) == key;
            ++readingsSeen;
            readingsFound += found ? 1 : 0;
            covered = covered && found;
            if (!found && misses) {
                std::string shown;
                for (const readings::ProposedReading& p : proposed.readings) shown += " " + p.kana;
                std::printf("missed %s: %s (proposed:%s)\n", mark.mark.c_str(), reading.c_str(), shown.c_str());
            }
        }
        marksCovered += covered ? 1 : 0;
        for (const readings::ProposedReading& p : proposed.readings) {
            bool right = false;
            for (const std::string& reading : mark.readings) right = right || Key(reading) == readings::ReadingKey(p.kana);
            proposalsRight += right ? 1 : 0;
            if (!right && misses) std::printf("wrong %s: %s (%s)\n", mark.mark.c_str(), p.kana.c_str(), p.source.c_str());
        }
    }
    for (const readings::MissingDictionary& missing : dictionaries.Missing()) {
        std::fprintf(stderr, "readings_reference: %s is missing (%s)\n", missing.what.c_str(), missing.package.c_str());
    }
    const double markCount = static_cast<double>(marks->size());
    std::printf("marks %zu, reference readings %zu\n", marks->size(), readingsSeen);
    std::printf("reference readings proposed: %.1f %% (%zu of %zu)\n",
                100.0 * static_cast<double>(readingsFound) / static_cast<double>(readingsSeen), readingsFound,
                readingsSeen);
    std::printf("marks fully covered: %.1f %% (%zu of %zu)\n", 100.0 * static_cast<double>(marksCovered) / markCount,
                marksCovered, marks->size());
    std::printf("proposals a mark: %.2f\n", static_cast<double>(proposals) / markCount);
    std::printf("proposals among the reference readings: %.1f %% (%zu of %zu; %zu wrong)\n",
                100.0 * static_cast<double>(proposalsRight) / static_cast<double>(proposals), proposalsRight, proposals,
                proposals - proposalsRight);
    return dictionaries.Missing().empty() ? 0 : 69;
}
