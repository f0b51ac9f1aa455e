// The screen as a command on streams: the report, the summary and the exit code.
#include "cli/screen_command.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/progress_line.h"
#include "cli/register_header.h"
#include "cli/screen_output.h"
#include "screen/candidate_list.h"
#include "screen/register_line.h"
#include "screen/spill_file.h"
#include "cli/register_input.h"
#include "cli/result_output.h"
#include "screen/typed_mark.h"
#include "screen/visible_text.h"
#include "cli/working_directory.h"
#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/unit_pairs.h"
#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"

namespace cli {
namespace {

// Each buffer keeps room in front for the unfinished line of the
// block before.
constexpr std::size_t kCarryRoom = screen::kLongestRegisterLine + 2;

constexpr const char* kCommand = "vorud screen: ";

// Fails, as every lookup for the candidate would, when a table it needs is
// missing or lacks the section of one of its units; with padding the zero
// that may be inserted into it is needed as well.
void RequireCandidateTables(const engine::LoadedTables& tables, std::string_view candidate,
                            bool pad) {
    for (const engine::UnitPair& pair : engine::PairUnitsFromEnd(candidate, candidate)) {
        tables.RequireTableFor(pair.first, static_cast<int>(pair.first.size()));
    }
    if (pad) tables.RequireTableFor(std::string_view(&screen::kPaddingZero, 1), 1);
}

// Of a line too long to keep, only what may still be part of its break: a
// CR at the end, which an LF in the next block may join.
std::string_view PartialLineEnd(std::string_view rest) {
    return !rest.empty() && rest.back() == '\r' ? rest.substr(rest.size() - 1) : std::string_view();
}

struct Block {
    explicit Block(std::size_t size) : bytes(new char[kCarryRoom + size]) {}  // left unfilled

    std::unique_ptr<char[]> bytes;
    std::size_t filled = 0;
    RegisterInput::Read read = RegisterInput::Read::End;
    std::string error;
    std::uint64_t ticket = 0;  // the screen is done with the block once this is merged
};

// Blocks are read into these in turn: while the workers judge the two
// before, the next is read into the third.
constexpr std::size_t kBlocksInFlight = 3;

// Reads the register block by block and queues its whole lines on the
// screener; with `ahead` a Serve on another thread judges them meanwhile,
// otherwise each block is judged before the next is read. A buffer is read
// into again only once the screen is done with its last block. Gives false,
// with the reason on `err`, when the register cannot be read.
bool QueueRegister(RegisterInput& input, screen::RegisterScreener& screener, std::string_view leading,
                   std::ostream& err, std::vector<Block>& blocks, std::size_t blockBytes, bool ahead) {
    ProgressLine progress(input.Size());
    const auto readInto = [&](Block& block) {
        block.read = input.ReadInto(block.bytes.get() + kCarryRoom, blockBytes, block.filled, block.error);
    };
    const auto queued = [&](std::uint64_t ticket) {
        if (!ahead) screener.JudgeQueued();
        return ticket;
    };
    readInto(blocks[0]);
    std::string_view rest = leading;  // the unfinished line, in the block before
    bool dropping = false;  // inside a line too long to keep
    for (std::size_t current = 0;; current = (current + 1) % blocks.size()) {
        Block& block = blocks[current];
        if (block.read == RegisterInput::Read::Failed) {
            progress.Clear();
            err << kCommand << block.error << '\n';
            return false;
        }
        if (block.read == RegisterInput::Read::End) break;
        char* start = block.bytes.get() + kCarryRoom - rest.size();
        // An empty carry may have no bytes at all to point to.
        if (!rest.empty()) std::memmove(start, rest.data(), rest.size());
        std::string_view data(start, rest.size() + block.filled);
        if (dropping && screen::CompleteLinesLength(data) == 0) {
            data = PartialLineEnd(data);
        } else {
            if (dropping) {
                data.remove_prefix(screen::FirstLineLength(data));
                queued(screener.SubmitOverlongLine());
                dropping = false;
            }
            const std::size_t complete = screen::CompleteLinesLength(data);
            block.ticket = queued(screener.Submit(data.substr(0, complete)));
            data.remove_prefix(complete);
            // A line with its CR may take one byte more than the longest kept.
            if (data.size() - screener.ByteOrderMarkBefore(data) > screen::kLongestRegisterLine + 1) {
                data = PartialLineEnd(data);
                dropping = true;
            }
        }
        rest = data;
        progress.Update(screener.LinesDone(), input.BytesRead());
        Block& next = blocks[(current + 1) % blocks.size()];
        screener.WaitMerged(next.ticket);
        if (screener.Stopped()) break;
        readInto(next);
    }
    progress.Clear();
    if (dropping) queued(screener.SubmitOverlongLine());
    else queued(screener.Submit(rest));
    return true;
}

}  // namespace

bool FeedRegister(RegisterInput& input, screen::RegisterScreener& screener, std::string_view leading,
                  std::ostream& err, std::size_t blockBytes) {
    blockBytes = std::max<std::size_t>(blockBytes, 1);
    // The blocks outlive every worker that judges their lines.
    std::vector<Block> blocks;
    for (std::size_t b = 0; b < kBlocksInFlight; ++b) blocks.emplace_back(blockBytes);
    bool readable = false;
    std::exception_ptr failure;
    std::optional<std::thread> reader;
    try {
        reader.emplace([&] {
            try {
                readable = QueueRegister(input, screener, leading, err, blocks, blockBytes, true);
            } catch (...) {
                failure = std::current_exception();
            }
            screener.CloseFeed();
        });
    } catch (const std::system_error&) {
        // No thread to read ahead: each block is judged before the next is read.
        return QueueRegister(input, screener, leading, err, blocks, blockBytes, false);
    }
    // The reader ends before anything judging threw leaves this frame: a
    // failed screen lets it go on to its end, reading no more.
    try {
        screener.Serve();
    } catch (...) {
        reader->join();
        throw;
    }
    reader->join();
    if (failure) std::rethrow_exception(failure);
    return readable;
}

namespace {

// The candidates of a file, or of standard input, read piece by piece.
// Gives false with the message and exit code when it cannot be read or
// holds more than a screen takes.
bool ReadCandidatesFile(const std::string& path, screen::TextEncoding encoding,
                        std::vector<screen::CandidateEntry>& entries, std::ostream& err, int& exitCode) {
    std::string error;
    std::optional<RegisterInput> input = RegisterInput::Open(path, error);
    screen::CandidateReader reader(encoding);
    constexpr std::size_t kPiece = 64 * 1024;
    std::string piece;
    bool within = true;
    while (input) {
        piece.clear();
        const RegisterInput::Read read = input->AppendTo(piece, kPiece, error);
        if (read == RegisterInput::Read::Failed) input.reset();
        else if (read == RegisterInput::Read::End) within = reader.Finish();
        else within = reader.Take(piece);
        if (read != RegisterInput::Read::Data || !within) break;
    }
    if (!input) {
        err << kCommand << error << '\n';
        exitCode = kExitNoInput;
        return false;
    }
    if (!within) {
        const std::string limit = reader.PassedBytes() ? std::to_string(screen::kMostCandidateBytes >> 20) + " MiB"
                                                       : std::to_string(screen::kMostCandidates) + " candidates";
        err << kCommand << "'" << screen::VisibleText(input->Name()) << "' holds more than " << limit
            << "; screen them in parts\n";
        exitCode = kExitBadRegisterLine;
        return false;
    }
    entries = std::move(reader.Entries());
    return true;
}

// The candidates, each with its refusal when no reading could be judged
// against it: a line of the file that is no name, or a name the checks
// refuse beside itself.
std::vector<CandidateLine> CheckedCandidates(const std::vector<screen::CandidateEntry>& entries, bool fold) {
    std::vector<CandidateLine> candidates;
    for (const screen::CandidateEntry& entry : entries) {
        CandidateLine& line = candidates.emplace_back(CandidateLine{entry.text, std::nullopt});
        if (entry.problem) {
            line.refusal = screen::CandidateProblemText(*entry.problem);
            continue;
        }
        const screen::TypedMark typed = screen::TypeMark(entry.text, fold);
        const engine::MarkCheck check = engine::CheckMarks(typed.mark, typed.mark, typed.text);
        if (!check.Accepted()) line.refusal = platform::Cp932ToUtf8(engine::RejectionText(*check.rejection));
    }
    return candidates;
}

// The candidates of the request: the one named, or the file's. Gives false
// with the message and exit code when there is none to screen.
bool TakeCandidates(const ScreenRequest& request, std::vector<CandidateLine>& candidates, std::ostream& err,
                    int& exitCode) {
    std::vector<screen::CandidateEntry> entries;
    if (request.candidatesPath) {
        if (!ReadCandidatesFile(*request.candidatesPath, request.layout.encoding, entries, err, exitCode)) {
            return false;
        }
    } else {
        entries.push_back({1, request.candidate, std::nullopt});
    }
    candidates = CheckedCandidates(entries, request.settings.fold);
    bool any = false;
    for (const CandidateLine& candidate : candidates) {
        // The one candidate of the command line is refused as the single
        // judgement refuses it, with the message alone.
        if (candidate.refusal && !request.candidatesPath) err << *candidate.refusal << '\n';
        else if (candidate.refusal) err << kCommand << "candidate '" << screen::VisibleText(candidate.name) << "' refused: " << *candidate.refusal << '\n';
        any = any || !candidate.refusal;
    }
    if (!any && request.candidatesPath && candidates.empty()) {
        err << kCommand << "no candidate in '" << screen::VisibleText(*request.candidatesPath) << "'\n";
    }
    exitCode = kExitRejected;
    return any;
}

// Reads the header row, where the layout has one, and chooses the columns.
// Gives false with the message and exit code when that fails.
bool ChooseColumns(const ScreenRequest& request, RegisterInput& input, std::string& peeked,
                   screen::RecordColumns& columns, std::ostream& err, int& exitCode) {
    std::string header;
    if (request.layout.header) {
        std::string error;
        if (!PeekFirstLine(input, peeked, error)) {
            err << kCommand << error << '\n';
            exitCode = kExitNoInput;
            return false;
        }
        std::variant<std::string, HeaderProblem> text = HeaderText(peeked, request.layout.encoding);
        if (const auto* problem = std::get_if<HeaderProblem>(&text)) {
            err << kCommand << HeaderProblemText(*problem) << '\n';
            exitCode = kExitBadRegisterLine;
            return false;
        }
        header = std::move(std::get<std::string>(text));
    }
    auto resolved = screen::ResolveColumns(request.layout, header);
    if (auto* problem = std::get_if<std::string>(&resolved)) {
        err << kCommand << *problem << '\n';
        exitCode = kExitBadRegisterLine;
        return false;
    }
    columns = std::get<screen::RecordColumns>(resolved);
    return true;
}

// The exit code and message of a screen that stopped, or nothing; the
// candidate is named when there are several.
std::optional<int> StopOf(const screen::RegisterResults& results, const std::vector<std::string>& candidates,
                          bool several, std::ostream& err) {
    const auto where = [&](std::size_t c, std::uint64_t line) {
        if (several) err << kCommand << "candidate '" << screen::VisibleText(candidates[c]) << "', line " << line << ": ";
        else err << kCommand << "line " << line << ": ";
    };
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const screen::ScreenResult& result = results.candidates[c];
        if (!result.tableFailure) continue;
        where(c, result.tableFailure->line);
        err << screen::VisibleText(platform::Cp932ToUtf8(result.tableFailure->message)) << ".\n";
        return kExitTableFailure;
    }
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const screen::ScreenResult& result = results.candidates[c];
        if (!result.stoppedAtSkip) continue;
        const screen::SkippedLine& first = result.skippedLines.back();
        where(c, first.line);
        err << screen::SkipReasonText(first.reason) << '\n';
        return kExitBadRegisterLine;
    }
    return std::nullopt;
}

// A temporary file that could not be written costs memory, not counts: one
// line says so, whichever count it happened to.
void WarnOfSpillFailure(const screen::RegisterResults& results, std::ostream& err) {
    std::string failure = results.marks.SpillFailure();
    for (const screen::ScreenResult& result : results.candidates) {
        if (failure.empty()) failure = result.similarMarks.SpillFailure();
    }
    if (!failure.empty()) err << kCommand << failure << "; the marks are counted in memory\n";
}

// Screens the register and writes what it gives; a temporary file that
// cannot be read back leaves no counts to give.
int ScreenAndReport(const ScreenRequest& request, const std::vector<CandidateLine>& candidates,
                    const screen::ScreenSettings& settings, const engine::LoadedTables& tables, RegisterInput& input,
                    const std::string& peeked, ResultOutput& out, std::ostream& err) {
    try {
        screen::RegisterScreener screener(settings, tables);
        if (!FeedRegister(input, screener, peeked, err)) return kExitNoInput;
        const screen::RegisterResults results = screener.Finish();
        WarnOfSpillFailure(results, err);
        if (const std::optional<int> stop =
                StopOf(results, settings.candidates, request.candidatesPath.has_value(), err)) {
            return *stop;
        }
        const ScreenReport report{request, candidates, results, tables, input.Size(), &screener.Workers()};
        WriteScreenReport(report, out);
        // A summary after lost results would read as a complete screen.
        if (!out.Finish()) return ReportWriteFailure(out, err);
        WriteScreenSummary(report, err);
        return kExitSimilarityJudged;
    } catch (const screen::SpillReadError& failure) {
        err << kCommand << failure.what() << '\n';
        return kExitIoError;
    }
}

}  // namespace

int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err) {
    // The register and the candidates are named from where vorud was
    // started; only the tables are read from the -C directory.
    std::string error;
    std::optional<RegisterInput> input = RegisterInput::Open(request.registerPath, error);
    if (!input) {
        err << kCommand << error << '\n';
        return kExitNoInput;
    }
    int exitCode = kExitSimilarityJudged;
    std::vector<CandidateLine> candidates;
    if (!TakeCandidates(request, candidates, err, exitCode)) return exitCode;
    if (request.directory && !EnterDirectory(*request.directory)) return kExitNoInput;

    screen::ScreenSettings settings = request.settings;
    settings.syntax = request.layout.syntax;
    settings.encoding = request.layout.encoding;
    settings.header = request.layout.header;
    std::string peeked;
    if (!ChooseColumns(request, *input, peeked, settings.columns, err, exitCode)) return exitCode;
    for (const CandidateLine& candidate : candidates) {
        if (!candidate.refusal) settings.candidates.push_back(candidate.name);
    }

    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    try {
        for (const std::string& candidate : settings.candidates) {
            RequireCandidateTables(tables, screen::TypeMark(candidate, settings.fold).mark, settings.pad);
        }
    } catch (const platform::Exception& failure) {
        err << screen::VisibleText(platform::Cp932ToUtf8(failure.Message())) << ".\n";
        return kExitTableFailure;
    }

    return ScreenAndReport(request, candidates, settings, tables, *input, peeked, out, err);
}

}  // namespace cli
