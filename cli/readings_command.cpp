// `vorud readings`: the readings a mark as written gives rise to, as a command on streams.
#include "cli/readings_command.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "cli/exit_codes.h"
#include "cli/help_output.h"
#include "cli/names_file.h"
#include "cli/result_output.h"
#include "cli/shared_options.h"
#include "readings/mark_readings.h"
#include "screen/json_report.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

constexpr const char* kCommand = "vorud readings: ";
constexpr const char* kWord = "readings";
constexpr const char* kUsage =
    "Usage: vorud readings [--format text|json] MARK...\n"
    "       vorud readings [--format text|json] --marks FILE\n";

constexpr const char* kDescription =
    "Proposes the readings each MARK as written gives rise to (kanji, kana, Latin\n"
    "letters, digits, or a mix), the most natural first, in half-width katakana as\n"
    "'vorud' and 'vorud screen' take them: one a line, its source after a tab\n"
    "(dictionary, English, romaji-style, letter names, digits in Japanese, digits in\n"
    "English, as written, long vowel); the mark first when several are read.\n"
    "Kanji are read with MeCab and the IPA dictionary (mecab-ipadic-utf8), Latin\n"
    "letters with the CMU pronouncing dictionary (festlex-cmu).\n"
    "Exit status: 0 read, 1 a mark has no reading, 64 wrong usage, 66 the file of\n"
    "marks cannot be read, 69 a dictionary a mark needs is not installed,\n"
    "71 memory ran out, 74 the results cannot be written.";

struct ReadMark {
    std::string mark;  // as given, UTF-8 or not
    std::uint64_t line = 0;  // in the file of marks, from 1; 0 on the command line
    std::optional<std::string> problem;  // why the line was not read at all
};

// The mark as messages and JSON show it: valid UTF-8, controls escaped.
std::string Shown(const std::string& mark) { return screen::VisibleText(mark); }

std::string Where(const ReadMark& mark) {
    return mark.line > 0 ? "line " + std::to_string(mark.line) : "'" + Shown(mark.mark) + "'";
}

void WriteText(const ReadMark& mark, const readings::MarkReadings& found, bool withMark, std::ostream& out) {
    for (const readings::ProposedReading& reading : found.readings) {
        if (withMark) out << Shown(mark.mark) << '\t';
        out << reading.kana << '\t' << reading.source << '\n';
    }
}

void AppendJson(const ReadMark& mark, const readings::MarkReadings& found, std::string& json) {
    json += json.empty() ? "[\n" : ",\n";
    json += "{\"mark\":";
    screen::AppendJsonString(Shown(mark.mark), json);
    json += ",\"readings\":[";
    for (std::size_t i = 0; i < found.readings.size(); ++i) {
        if (i > 0) json += ',';
        json += "{\"reading\":";
        screen::AppendJsonString(found.readings[i].kana, json);
        json += ",\"source\":";
        screen::AppendJsonString(found.readings[i].source, json);
        json += '}';
    }
    json += ']';
    if (!found.unread.empty()) {
        json += ",\"unread\":";
        screen::AppendJsonString(found.unread, json);
    }
    if (found.problem != readings::MarkProblem::None) {
        json += ",\"problem\":";
        screen::AppendJsonString(readings::ProblemText(found.problem), json);
    }
    json += '}';
}

bool TakeMarks(const ReadingsRequest& request, std::vector<ReadMark>& marks, std::ostream& err, int& exitCode) {
    for (const std::string& mark : request.marks) marks.push_back({mark, 0, std::nullopt});
    if (!request.marksPath) return true;
    std::vector<screen::CandidateEntry> entries;
    const NamesFileWords words{kCommand, "marks", "read"};
    if (!ReadNamesFile(*request.marksPath, screen::TextEncoding::Utf8, words, entries, err, exitCode)) return false;
    for (screen::CandidateEntry& entry : entries) {
        std::optional<std::string> problem;
        if (entry.problem) problem = screen::CandidateProblemText(*entry.problem);
        marks.push_back({std::move(entry.text), entry.line, std::move(problem)});
    }
    return true;
}

}  // namespace

int RunReadings(const ReadingsRequest& request, ResultOutput& out, std::ostream& err) {
    std::vector<ReadMark> marks;
    int exitCode = kExitSimilarityJudged;
    if (!TakeMarks(request, marks, err, exitCode)) return exitCode;
    readings::ReadingDictionaries dictionaries(request.dictionaries);
    const bool withMark = marks.size() > 1 || request.marksPath.has_value();
    std::string json;
    for (const ReadMark& mark : marks) {
        if (mark.problem) {
            err << kCommand << Where(mark) << ": " << *mark.problem << '\n';
            exitCode = kExitRejected;
            continue;
        }
        const readings::MarkReadings found = readings::ProposeReadings(mark.mark, dictionaries);
        if (found.problem != readings::MarkProblem::None) {
            err << kCommand << Where(mark) << ": " << readings::ProblemText(found.problem) << '\n';
            exitCode = kExitRejected;
        } else if (!found.unread.empty()) {
            err << kCommand << Where(mark) << ": left out of its readings: " << Shown(found.unread) << '\n';
        }
        if (request.json) {
            AppendJson(mark, found, json);
        } else {
            WriteText(mark, found, withMark, out);
        }
    }
    if (request.json) out << (json.empty() ? "[" : json) << "\n]\n";
    if (!out.Finish()) return ReportWriteFailure(out, err);
    for (const readings::MissingDictionary& missing : dictionaries.Missing()) {
        err << kCommand << "cannot read " << missing.what << ": " << missing.problem
            << "; install the Debian package " << missing.package << '\n';
    }
    if (!dictionaries.Missing().empty()) return kExitUnavailable;
    return marks.empty() ? kExitRejected : exitCode;
}

bool IsReadingsCommandLine(int argc, char** argv) { return argc >= 2 && std::string_view(argv[1]) == kWord; }

int RunReadingsCommandLine(int argc, char** argv) {
    CLI::App app(kDescription, "vorud readings");
    ReadingsRequest request;
    std::string format = "text";
    AddFormatOption(app, format, {"text", "json"}, "text: a reading a line; json: one JSON array");
    app.add_option("--marks", request.marksPath, "Read every mark of FILE, one a line ('-': standard input)")
        ->option_text("FILE");
    app.add_option("MARK", request.marks, "Mark as written (UTF-8)");
    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        return WriteHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        std::cerr << kCommand << screen::VisibleText(e.what()) << '\n' << kUsage << "Run 'vorud readings --help' for more.\n";
        return kExitUsage;
    }
    if (request.marks.empty() && !request.marksPath) {
        std::cerr << kCommand << "MARK is required (or --marks FILE)\n" << kUsage
                  << "Run 'vorud readings --help' for more.\n";
        return kExitUsage;
    }
    request.json = format == "json";
    ResultOutput out(STDOUT_FILENO);
    return RunReadings(request, out, std::cerr);
}

}  // namespace cli
