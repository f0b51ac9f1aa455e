// Screening a register file block by block on the screen's workers, until
// its end or a request to stop.
#include "screen_window/register_screening.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <variant>
#include <vector>

#include "engine/loaded_tables.h"
#include "engine/unit_pairs.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "screen/mark_padding.h"
#include "screen/register_line.h"
#include "screen/typed_mark.h"

namespace screen_window {
namespace {

// Small enough that a request to stop is seen within a block's judging on
// few cores, large enough to keep every core busy.
constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Named(const std::string& path) { return "'" + path + "'"; }

// Fails, as every lookup for the candidate would, when a table it needs
// cannot be read or lacks a section; with padding the zero as well.
void RequireCandidateTables(const engine::LoadedTables& tables, const std::string& candidate, bool fold, bool pad) {
    const std::string mark = screen::TypeMark(candidate, fold).mark;
    for (const engine::UnitPair& pair : engine::PairUnitsFromEnd(mark, mark)) {
        tables.RequireTableFor(pair.first, static_cast<int>(pair.first.size()));
    }
    if (pad) tables.RequireTableFor(std::string_view(&screen::kPaddingZero, 1), 1);
}

// The header row as UTF-8, without a byte order mark or its line end;
// nothing when it is no text in the layout's encoding.
std::optional<std::string> HeaderText(std::string_view bytes, screen::TextEncoding encoding) {
    std::string_view line = screen::WithoutLineEnd(bytes.substr(0, screen::FirstLineLength(bytes)));
    if (encoding == screen::TextEncoding::Cp932) return platform::Cp932TextToUtf8(line);
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (!screen::IsUtf8TextWithoutNul(line)) return std::nullopt;
    return std::string(line);
}

// Feeds the screener the register's bytes in whole lines as they are read.
class BlockFeeder {
public:
    explicit BlockFeeder(screen::RegisterScreener& screener) : screener_(screener) {}

    void Feed(std::string_view block) {
        carry_.append(block);
        std::string_view data = carry_;
        if (dropping_) {
            if (screen::CompleteLinesLength(data) == 0) return KeepCrOnly();
            data.remove_prefix(screen::FirstLineLength(data));
            screener_.SubmitOverlongLine();
            screener_.JudgeQueued();
            dropping_ = false;
        }
        const std::size_t complete = screen::CompleteLinesLength(data);
        if (complete > 0) screener_.Feed(data.substr(0, complete));
        data.remove_prefix(complete);
        carry_.erase(0, carry_.size() - data.size());
        // A line with its CR may take one byte more than the longest kept.
        if (carry_.size() - screener_.ByteOrderMarkBefore(carry_) > screen::kLongestRegisterLine + 1) {
            dropping_ = true;
            KeepCrOnly();
        }
    }

    void End() {
        if (dropping_) {
            screener_.SubmitOverlongLine();
            screener_.JudgeQueued();
        } else if (!carry_.empty()) {
            screener_.Feed(carry_);
        }
        carry_.clear();
    }

private:
    // Of a line too long to keep, only a CR at the end, which an LF next may join.
    void KeepCrOnly() {
        const bool cr = !carry_.empty() && carry_.back() == '\r';
        carry_.assign(cr ? "\r" : "");
    }

    screen::RegisterScreener& screener_;
    std::string carry_;
    bool dropping_ = false;
};

// Reads into `block`; false with the reason when the system cannot read.
bool ReadBlock(std::FILE* file, std::vector<char>& block, std::size_t& filled, const std::string& path,
               std::string& failure) {
    filled = std::fread(block.data(), 1, block.size(), file);
    if (!std::ferror(file)) return true;
    failure = "cannot read " + Named(path) + ": " + std::strerror(errno);
    return false;
}

// The columns the layout chooses in the register's first bytes.
bool ResolveColumns(const ScreeningRequest& request, std::string_view first, screen::RecordColumns& columns,
                    std::string& failure) {
    std::string header;
    if (request.layout.header) {
        std::optional<std::string> text = HeaderText(first, request.layout.encoding);
        if (!text) {
            failure = Named(request.registerPath) + ", line 1: the header row is no text in the chosen encoding";
            return false;
        }
        header = std::move(*text);
    }
    auto resolved = screen::ResolveColumns(request.layout, header);
    if (auto* problem = std::get_if<std::string>(&resolved)) {
        failure = Named(request.registerPath) + ": " + *problem;
        return false;
    }
    columns = std::get<screen::RecordColumns>(resolved);
    return true;
}

std::optional<std::uint64_t> FileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file);
    std::rewind(file);
    if (size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

// The first table failure of the results, as a message naming its line.
std::string TableFailureOf(const screen::RegisterResults& results, const std::vector<std::string>& candidates) {
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const auto& failure = results.candidates[c].tableFailure;
        if (!failure) continue;
        return "candidate '" + candidates[c] + "', line " + std::to_string(failure->line) + ": " +
               platform::Cp932ToUtf8(failure->message);
    }
    return {};
}

void Screen(const ScreeningRequest& request, const engine::LoadedTables& tables, ScreeningProgress& progress,
            ScreeningOutcome& outcome) {
    for (const std::string& candidate : request.settings.candidates) {
        RequireCandidateTables(tables, candidate, request.settings.fold, request.settings.pad);
    }
    File file(std::fopen(request.registerPath.c_str(), "rb"));
    if (!file) {
        outcome.failure = "cannot open " + Named(request.registerPath) + ": " + std::strerror(errno);
        return;
    }
    outcome.registerBytes = FileSize(file.get());
    progress.SetTotal(outcome.registerBytes.value_or(0));
    std::vector<char> block(kBlockBytes);
    std::size_t filled = 0;
    if (!ReadBlock(file.get(), block, filled, request.registerPath, outcome.failure)) return;
    screen::ScreenSettings settings = request.settings;
    settings.syntax = request.layout.syntax;
    settings.encoding = request.layout.encoding;
    settings.header = request.layout.header;
    if (!ResolveColumns(request, std::string_view(block.data(), filled), settings.columns, outcome.failure)) return;

    screen::RegisterScreener screener(settings, tables);
    BlockFeeder feeder(screener);
    std::uint64_t bytesDone = 0;
    while (filled > 0 && !screener.Stopped()) {
        feeder.Feed(std::string_view(block.data(), filled));
        bytesDone += filled;
        progress.Report(bytesDone, screener.LinesDone());
        if (progress.StopRequested()) {
            outcome.incomplete = true;
            break;
        }
        if (!ReadBlock(file.get(), block, filled, request.registerPath, outcome.failure)) return;
    }
    if (!outcome.incomplete) feeder.End();
    outcome.results = screener.Finish();
    progress.Report(bytesDone, outcome.results->candidates.empty() ? 0 : outcome.results->candidates[0].readingsRead);
    outcome.failure = TableFailureOf(*outcome.results, request.settings.candidates);
}

}  // namespace

ScreeningOutcome RunScreening(const ScreeningRequest& request, const engine::LoadedTables& tables,
                              ScreeningProgress& progress) {
    ScreeningOutcome outcome;
    try {
        Screen(request, tables, progress, outcome);
    } catch (const platform::Exception& failure) {
        outcome = ScreeningOutcome{};
        outcome.failure = platform::Cp932ToUtf8(failure.Message());
    } catch (const std::bad_alloc&) {
        outcome = ScreeningOutcome{};
        outcome.failure = "out of memory: the screen was given up";
    } catch (const std::exception& failure) {
        outcome = ScreeningOutcome{};
        outcome.failure = failure.what();
    }
    return outcome;
}

}  // namespace screen_window
