// The register screen (ScreenRegister, then the ranking that vorud screen
// prints) on hostile register bytes, hostile tables, any candidate and any
// settings, held line by line against the single judgement.
//
// Input: a settings byte (bit 0 fold, 1 pad, 2 all readings kept, 3 strict,
// 4 skipped lines recorded, 5-6 workers less one, 7 the register repeated
// until it spans two of the pieces the workers share out, with the screen's
// own pieces only when the extras allow large inputs), a byte for
// --top (0: none, else top + 1; as in vorud, the screen then keeps only
// the readings of that many marks), a byte for the run (bits 0-4: the pieces the workers share
// out are that many times 8 bytes, 0: the screen's own size; bits 5-7 all
// set: the tables go through their files in a working directory, else they
// are given in memory), one byte for the length of the candidate
// (UTF-8 as typed) and the candidate, three bytes (lowest first) for the
// length of kesvoaiu.dat and its bytes, three for kesvoabc.dat and its
// bytes, then a byte of extras (bits 6 and 7 both set: large inputs are
// allowed, and with bit 2 as well an enormous line is inserted, bits 0-1
// how many bytes longer than 1 MiB - 1, bit 3: ending in CR LF; bits 4 and
// 5: kesvoaiu.dat or kesvoabc.dat is not there at all), a byte
// saying after how many LFs the enormous line goes, one byte for the length
// of the pattern it repeats and the pattern; the rest is the register. Short
// inputs give shorter pieces.
//
// Promises beyond "no crash", for every input:
//   - every line of the register that is not empty is read, and is judged
//     or skipped with exactly one reason: the counts add up to the lines
//     read (plus the one whose lookup failed, which ends the screen);
//   - each line comes out as the single judgement judges it, with both
//     tables read anew from their files for every pair: the same names as
//     judged, N and T; the same reason when it cannot be judged, and the same
//     message on the same line when a lookup fails (a table file that is
//     not there included). A judged reading's names
//     pass the checks with that N, and with padding they are the typed names
//     with at most two zeros inserted into one of them;
//   - the readings kept are the similar ones, or all judged with --all, in
//     register order; with --top K the screen keeps no more than twice K
//     and one of them, and listed, each mark (lines of one id) comes once
//     under its best reading, lowest T+N first, ties in register order,
//     --top keeps the first ones, the same marks as with no bound at all,
//     and each counts every line of its id;
//   - a strict screen stops at the first line that cannot be judged, counting
//     only the lines before it and that one; a failed lookup stops any screen;
//   - screened in one pass beside a second candidate and beside itself, the
//     candidate counts and keeps what it does alone.
// Results do not depend on the number of workers or the size of the pieces
// (but for which readings beyond the best marks --top happens to leave),
// since each run is held against the same single judgements. Reading the
// tables from their files costs far more than all the rest, so only an
// eighth of the inputs do, enough to keep that path under test. A megabyte
// line or a register repeated past the screen's own 64 KiB piece costs a
// hundred small registers under the sanitizers, so those take three bits
// set at once: rare, yet reachable. The register lives in a block of
// exactly its size, so a read past it shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "screen/judge/reading_judgement.h"
#include "screen/register_screen.h"
#include "screen/screen_report.h"
#include "screen/soundless_characters.h"
#include "screen/typed_mark.h"
#include "engine/coefficient_lookup.h"
#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "platform/core/text_lines.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/core/errors.h"
#include "tests/fuzz/exact_bytes.h"
#include "tests/fuzz/enormous_line.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/reference_register.h"
#include "tests/fuzz/require.h"
#include "tests/fuzz/settings_byte.h"
#include "tests/fuzz/same_reading.h"
#include "tests/fuzz/utf8_pieces.h"
#include "tests/support/reference_judgement.h"
#include "tests/support/scratch_directory.h"

namespace {

using fuzzing::ReferenceRegisterLine;
using fuzzing::Require;
using screen::JudgedPair;
using screen::ScreenedReading;
using screen::ScreenResult;
using screen::ScreenSettings;
using screen::SkipReason;

// The settings byte's own bit.
constexpr unsigned kRepeat = 1U << 7;

// The run byte.
constexpr unsigned kChunkMask = 31;
constexpr std::size_t kChunkStep = 8;
constexpr unsigned kThroughFiles = 7U << 5;

// The byte of extras.
constexpr unsigned kEnormousLengthMask = 3;
constexpr unsigned kEnormous = 1U << 2;
constexpr unsigned kLarge = 3U << 6;
constexpr unsigned kEnormousCr = 1U << 3;
constexpr unsigned kNoKanaTable = 1U << 4;
constexpr unsigned kNoAlphabetTable = 1U << 5;

struct Case {
    ScreenSettings settings;
    std::optional<std::size_t> top;
    bool throughFiles = false;
    std::optional<std::string_view> kanaTable;  // none: the file is not there
    std::optional<std::string_view> alphabetTable;
    std::string registerBytes;
};

// Past the first of the pieces that the screen hands to its workers, so that
// a repeated register spans at least two; no more, as every line of it costs
// time. Pieces of the screen's own size would take thousands of repeats: one
// line of filler (too long a reading) takes up the first piece but room for
// a few repeats, and those few run across its end.
std::string Repeated(std::string_view body, std::size_t chunkBytes) {
    std::string bytes(body);
    if (body.empty()) return bytes;
    constexpr std::size_t kRepeatsAcross = 16;
    const std::size_t room = kRepeatsAcross / 2 * body.size() + 1;
    if (chunkBytes == screen::kChunkBytes && chunkBytes > room + bytes.size()) bytes += std::string(chunkBytes - room - bytes.size(), 'x') + "\n";
    while (bytes.size() < chunkBytes + chunkBytes / 8 && bytes.size() < chunkBytes + room) bytes += body;
    return bytes;
}

Case ReadCase(fuzzing::FuzzInput& input) {
    Case c;
    const std::size_t settings = input.TakeLength(1);
    const std::size_t top = input.TakeLength(1);
    const std::size_t run = input.TakeLength(1);
    c.settings.candidates = {std::string(input.Take(input.TakeLength(1)))};
    fuzzing::SetFromBytes(settings, top, c.settings);
    c.top = c.settings.keepBest;
    if ((run & kChunkMask) != 0) c.settings.chunkBytes = (run & kChunkMask) * kChunkStep;
    c.throughFiles = (run & kThroughFiles) == kThroughFiles;
    c.kanaTable = input.Take(input.TakeLength(3));
    c.alphabetTable = input.Take(input.TakeLength(3));

    const std::size_t extras = input.TakeLength(1);
    if ((extras & kNoKanaTable) != 0) c.kanaTable.reset();
    if ((extras & kNoAlphabetTable) != 0) c.alphabetTable.reset();
    const std::size_t enormousAfter = input.TakeLength(1);
    const std::string_view pattern = input.Take(input.TakeLength(1));
    const std::string_view body = input.TakeRest();
    const bool large = (extras & kLarge) == kLarge;
    const bool repeat = (settings & kRepeat) != 0 && (large || c.settings.chunkBytes != screen::kChunkBytes);
    c.registerBytes = repeat ? Repeated(body, c.settings.chunkBytes) : std::string(body);
    if (large && (extras & kEnormous) != 0) {
        const std::size_t length = fuzzing::kReferenceLongestLine - 1 + (extras & kEnormousLengthMask);
        std::string line = fuzzing::EnormousLine(pattern, length);
        line += (extras & kEnormousCr) != 0 ? "\r\n" : "\n";
        c.registerBytes.insert(fuzzing::AfterLineFeeds(c.registerBytes, enormousAfter), line);
    }
    return c;
}

void PutTable(const testing_support::ScratchDirectory& directory, const char* name,
              std::optional<std::string_view> bytes) {
    if (bytes) directory.WriteFile(name, *bytes);
    else std::filesystem::remove(directory.Path() / name);
}

// One private working directory per process, made on first use and removed
// at exit; every input writes the table files into it afresh.
void PutTables(const Case& c) {
    static const testing_support::ScratchDirectory directory;
    PutTable(directory, engine::kKanaTableFile, c.kanaTable);
    PutTable(directory, engine::kAlphabetTableFile, c.alphabetTable);
}

std::optional<platform::TextLines> LinesOf(std::optional<std::string_view> table) {
    if (!table) return std::nullopt;
    return platform::TextLines(std::string(*table));
}

// The single judgement's lookup: reading the table file anew for a pair, or,
// with the tables in memory, looking the pair up in their bytes cut into
// lines apart from the screen's. Each pair is asked once per input, as the
// tables do not change meanwhile.
class SingleLookup {
public:
    explicit SingleLookup(const Case& c)
        : throughFiles_(c.throughFiles), kana_(LinesOf(c.kanaTable)), alphabet_(LinesOf(c.alphabetTable)) {}

    std::int8_t operator()(std::string_view first, std::string_view second, int unitLength) {
        auto key = std::make_tuple(std::string(first), std::string(second), unitLength);
        const auto known = values_.find(key);
        if (known != values_.end()) return known->second;
        const std::int8_t value = throughFiles_ ? engine::LookupCoefficient(first, second, unitLength)
                                                : LookUpInMemory(first, second, unitLength);
        values_.emplace(std::move(key), value);
        return value;
    }

private:
    std::int8_t LookUpInMemory(std::string_view first, std::string_view second, int unitLength) const {
        const char* file = engine::TableFileFor(first);
        const auto& table = std::string_view(file) == engine::kKanaTableFile ? kana_ : alphabet_;
        if (!table) throw platform::EFOpenError::ForFile(file);
        return engine::LookupInTable(*table, first, second, unitLength);
    }

    bool throughFiles_;
    std::optional<platform::TextLines> kana_;
    std::optional<platform::TextLines> alphabet_;
    std::map<std::tuple<std::string, std::string, int>, std::int8_t> values_;
};

// Typing gives at least one byte for every character and stray byte, and
// folding keeps at least half of the characters (the cp932 and width_folding
// targets hold both) while it mends up to three stray bytes into one U+FFFD;
// so a reading of more pieces than this is too long whatever it holds.
constexpr std::size_t kMostPiecesOfAName = 6 * engine::kMaxMarkBytes;

SkipReason ReasonFor(engine::MarkRejection rejection) {
    switch (rejection) {
        case engine::MarkRejection::Missing: return SkipReason::Missing;
        case engine::MarkRejection::TooLong: return SkipReason::TooLong;
        case engine::MarkRejection::MixedScript: return SkipReason::MixedScript;
        case engine::MarkRejection::UnequalLength: return SkipReason::UnequalLength;
    }
    Require(false, "a rejection is one of the four");
    return SkipReason::NotText;
}

// What the single judgement makes of one register line.
struct LineOutcome {
    std::variant<JudgedPair, SkipReason, std::string> outcome;  // the string: a failed lookup's message

    const JudgedPair* Judged() const { return std::get_if<JudgedPair>(&outcome); }
    const SkipReason* Skipped() const { return std::get_if<SkipReason>(&outcome); }
    const std::string* Failure() const { return std::get_if<std::string>(&outcome); }
};

class SingleJudgements {
public:
    explicit SingleJudgements(const Case& c)
        : settings_(c.settings),
          candidate_(screen::TypeMark(c.settings.candidates.front(), c.settings.fold), c.settings.pad),
          lookup_(c) {}

    const std::string& CandidateMark() const { return candidate_.Mark(); }

    // Lines of the same bytes are judged once.
    const LineOutcome& Judge(std::string_view line) {
        const auto known = outcomes_.find(line);
        if (known != outcomes_.end()) return known->second;
        return outcomes_.emplace(line, JudgeAnew(line)).first->second;
    }

private:
    LineOutcome JudgeAnew(std::string_view line) {
        if (line.size() > fuzzing::kReferenceLongestLine) return {SkipReason::LineTooLong};
        const fuzzing::ReferenceFields fields = fuzzing::ReferenceFieldsOf(line);
        if (!fuzzing::ReferenceFieldsAreText(fields)) return {SkipReason::NotText};
        if (fields.reading.empty()) return {SkipReason::NoReading};
        // Folding drops what carries no sound before anything is counted.
        const std::string sounding =
            settings_.fold ? screen::WithoutSoundless(fields.reading) : std::string(fields.reading);
        if (sounding.empty()) return {SkipReason::NoReading};
        // No piece is longer than four bytes: a longer reading needs no cutting.
        if (sounding.size() > 4 * kMostPiecesOfAName || fuzzing::Utf8Pieces(sounding).size() > kMostPiecesOfAName) {
            return {candidate_.Mark().empty() ? SkipReason::Missing : SkipReason::TooLong};
        }
        const screen::TypedMark reading = screen::TypeMark(fields.reading, settings_.fold);
        try {
            return settings_.pad ? JudgePadded(reading) : JudgeAsTyped(reading);
        } catch (const platform::Exception& failure) {
            return {failure.Message()};
        }
    }

    // Exactly the steps of `vorud CANDIDATE READING`.
    LineOutcome JudgeAsTyped(const screen::TypedMark& reading) {
        const engine::MarkCheck check = engine::CheckMarks(candidate_.Mark(), reading.mark,
                                                           screen::TextOfBoth(candidate_.Typed(), reading));
        if (!check.Accepted()) return {ReasonFor(*check.rejection)};
        JudgedPair judged{candidate_.Mark(), reading.mark, check.valueN, 0};
        engine::ComputeT(judged.mark1, judged.mark2, judged.valueT, lookup_);
        return {std::move(judged)};
    }

    LineOutcome JudgePadded(const screen::TypedMark& reading) {
        auto outcome = testing_support::JudgeReading(candidate_, reading, lookup_);
        if (const auto* rejection = std::get_if<engine::MarkRejection>(&outcome)) {
            return {ReasonFor(*rejection)};
        }
        if (auto* failure = std::get_if<engine::LookupFailure>(&outcome)) {
            return {std::move(failure->message)};
        }
        return {std::move(std::get<JudgedPair>(outcome))};
    }

    const ScreenSettings& settings_;
    screen::Candidate candidate_;
    SingleLookup lookup_;
    std::unordered_map<std::string_view, LineOutcome> outcomes_;
};

// The screen's result put together from the single judgement of each line.
ScreenResult ExpectedResult(const std::vector<ReferenceRegisterLine>& lines,
                            const ScreenSettings& settings, SingleJudgements& judgements) {
    ScreenResult expected;
    for (const ReferenceRegisterLine& line : lines) {
        if (line.text.empty()) continue;
        ++expected.readingsRead;
        const LineOutcome& outcome = judgements.Judge(line.text);
        if (const JudgedPair* judged = outcome.Judged()) {
            ++expected.judged;
            const bool similar = engine::VerdictIsSimilar(judged->TPlusN());
            expected.similar += similar ? 1 : 0;
            if (similar || settings.keepAll) {
                const fuzzing::ReferenceFields fields = fuzzing::ReferenceFieldsOf(line.text);
                expected.readings.push_back(ScreenedReading{line.number, std::string(fields.id),
                                                            std::string(fields.reading), *judged, similar, {}});
            }
        } else if (const SkipReason* reason = outcome.Skipped()) {
            ++expected.skipped[static_cast<std::size_t>(*reason)];
            if (settings.recordSkips || settings.stopAtFirstSkip) {
                expected.skippedLines.push_back({line.number, *reason, {}, {}});
            }
            if (settings.stopAtFirstSkip) {
                expected.stoppedAtSkip = true;
                break;
            }
        } else {
            expected.tableFailure = screen::TableFailure{line.number, *outcome.Failure()};
            break;
        }
    }
    return expected;
}

void CheckCounts(const ScreenResult& result, const ScreenSettings& settings) {
    std::uint64_t skipped = 0;
    for (const std::uint64_t count : result.skipped) skipped += count;
    Require(result.judged + skipped + (result.tableFailure ? 1 : 0) == result.readingsRead,
            "every line read is judged or skipped for one reason, but the one whose lookup failed");
    Require(result.similar <= result.judged, "no more similar readings than judged ones");
    // The screen trims to the best marks' readings only once it holds more
    // than twice as many as asked for.
    const std::uint64_t found = settings.keepAll ? result.judged : result.similar;
    const std::uint64_t untrimmed = settings.keepBest ? 2 * std::uint64_t{*settings.keepBest} + 1 : found;
    Require(found <= untrimmed ? result.readings.size() == found : result.readings.size() <= untrimmed,
            "the similar readings are kept, and with --all every judged one; with --top K no more than 2K + 1");
    Require(!result.stoppedAtSkip || (settings.stopAtFirstSkip && skipped == 1),
            "only a strict screen stops at a skipped line, and at the first");
}

void CheckAgainst(const ScreenResult& result, const ScreenResult& expected, bool keepBest) {
    Require(result.readingsRead == expected.readingsRead,
            "every line that is not empty is read, up to the one that stops the screen");
    Require(result.judged == expected.judged && result.similar == expected.similar,
            "as many lines judged and found similar as the single judgement gives");
    Require(result.skipped == expected.skipped,
            "lines are skipped for the reasons the single judgement gives");
    Require(result.stoppedAtSkip == expected.stoppedAtSkip,
            "a strict screen stops at the first line that cannot be judged, and only there");
    Require(result.skippedLines.size() == expected.skippedLines.size() &&
                std::equal(result.skippedLines.begin(), result.skippedLines.end(),
                           expected.skippedLines.begin(),
                           [](const auto& a, const auto& b) {
                               return a.line == b.line && a.reason == b.reason;
                           }),
            "each skipped line is recorded with its number and reason");
    Require(result.tableFailure.has_value() == expected.tableFailure.has_value() &&
                (!result.tableFailure || (result.tableFailure->line == expected.tableFailure->line &&
                                          result.tableFailure->message == expected.tableFailure->message)),
            "a failed lookup stops the screen at its line with the single judgement's message");
    // Under --top the kept readings are some of those found, in their order.
    std::size_t e = 0;
    for (const ScreenedReading& kept : result.readings) {
        while (e < expected.readings.size() && expected.readings.Record(e).line < kept.line) ++e;
        Require(e < expected.readings.size() && fuzzing::SameReading(kept, expected.readings[e]),
                "each reading is judged as the single judgement judges it, in register order");
        ++e;
    }
    Require(result.readings.size() == expected.readings.size() || keepBest,
            "with no --top every reading found is kept");
}

// The names as judged: as typed, or with padding zeros inserted into one.
void CheckJudgedNames(const ScreenResult& result, const ScreenSettings& settings,
                      const std::string& candidate) {
    for (const ScreenedReading& r : result.readings) {
        const engine::MarkCheck check = engine::CheckMarks(r.judged.mark1, r.judged.mark2);
        Require(check.Accepted() && check.valueN == r.judged.valueN,
                "a judged pair passes the checks with its N");
        Require(r.similar == engine::VerdictIsSimilar(r.judged.TPlusN()), "the verdict follows T+N");
        const std::string reading = screen::TypeMark(r.reading, settings.fold).mark;
        const bool asTyped = r.judged.mark1 == candidate && r.judged.mark2 == reading;
        const bool padded = settings.pad && ((r.judged.mark1 == candidate &&
                                              fuzzing::IsPaddedFrom(r.judged.mark2, reading)) ||
                                             (r.judged.mark2 == reading &&
                                              fuzzing::IsPaddedFrom(r.judged.mark1, candidate)));
        Require(asTyped || padded, "the names judged are the typed ones, padded only with --pad");
    }
}

// The places of the readings to list, worked out plainly from all the
// readings found: each id once (every empty id a mark of its own) under its
// best reading, lowest T+N first, ties in register order; --top keeps the
// first ones.
std::vector<std::uint32_t> ExpectedMarks(const screen::KeptReadings& readings, std::optional<std::size_t> top) {
    std::vector<std::uint32_t> byRank;
    for (std::uint32_t i = 0; i < readings.size(); ++i) byRank.push_back(i);
    std::sort(byRank.begin(), byRank.end(), [&](std::uint32_t a, std::uint32_t b) {
        const screen::KeptRecord& first = readings.Record(a);
        const screen::KeptRecord& second = readings.Record(b);
        return std::make_pair(first.TPlusN(), first.line) < std::make_pair(second.TPlusN(), second.line);
    });
    std::vector<std::uint32_t> expected;
    std::map<std::string, bool> seen;
    for (const std::uint32_t reading : byRank) {
        if (top && expected.size() == *top) break;
        const std::string id(readings.Record(reading).Id());
        if (!id.empty() && !seen.emplace(id, true).second) continue;
        expected.push_back(reading);
    }
    return expected;
}

// The marks listed are those of all the readings found, even where --top
// let the screen keep only some; each with as many readings as the register
// has lines of its id, read plainly.
void CheckRanking(const ScreenResult& result, const screen::MarkTally& marks, const ScreenResult& expected,
                  const std::vector<fuzzing::ReferenceRegisterLine>& lines, std::optional<std::size_t> top) {
    const std::vector<std::uint32_t> expectedMarks = ExpectedMarks(expected.readings, top);
    const std::vector<screen::ListedMark> listed = screen::ListedMarks(result, marks, top);
    Require(listed.size() == expectedMarks.size(), "every mark is listed once, and --top keeps the first");
    std::map<std::string_view, std::uint32_t> readingsOf;
    for (const fuzzing::ReferenceRegisterLine& line : lines) {
        if (line.text.empty() || line.text.size() > fuzzing::kReferenceLongestLine) continue;
        const fuzzing::ReferenceFields fields = fuzzing::ReferenceFieldsOf(line.text);
        if (fuzzing::ReferenceFieldsAreText(fields) && !fields.reading.empty()) ++readingsOf[fields.id];
    }
    for (std::size_t m = 0; m < listed.size(); ++m) {
        const screen::KeptRecord& shown = result.readings.Record(listed[m].index);
        Require(shown.line == expected.readings.Record(expectedMarks[m]).line,
                "marks rank by their best reading's T+N, ties in register order, bounded or not");
        const std::string id(shown.Id());
        Require(listed[m].readings == (id.empty() ? 1 : readingsOf[id]), "a mark counts every reading of its id");
    }
}

// Screened beside a second candidate in the same pass, and beside itself
// (judging the same readings on their one walk and the same rows of table
// values), the candidate gets what it got alone, whenever no screen stopped
// early.
void CheckBesideAnother(std::string_view registerBytes, const Case& c, const engine::LoadedTables& tables,
                        const ScreenResult& alone) {
    ScreenSettings together = c.settings;
    together.candidates.push_back("ｱｲｳｴ");
    together.candidates.push_back(c.settings.candidates.front());
    const screen::RegisterResults all = screen::ScreenRegister(registerBytes, together, tables);
    Require(all.candidates.size() == 3, "every candidate has its result");
    if (alone.Stopped() || std::any_of(all.candidates.begin(), all.candidates.end(),
                                       [](const ScreenResult& result) { return result.Stopped(); })) {
        return;
    }
    for (const std::size_t index : {std::size_t{0}, std::size_t{2}}) {
        const ScreenResult& same = all.candidates[index];
        Require(same.readingsRead == alone.readingsRead && same.judged == alone.judged &&
                    same.similar == alone.similar && same.skipped == alone.skipped,
                "a candidate beside others counts as it counts alone");
        Require(same.readings.size() == alone.readings.size() &&
                    std::equal(same.readings.begin(), same.readings.end(), alone.readings.begin(),
                               fuzzing::SameReading),
                "a candidate beside others keeps the readings it keeps alone");
    }
    Require(all.candidates[1].readingsRead == alone.readingsRead, "every candidate reads every line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const Case c = ReadCase(input);
    if (c.throughFiles) PutTables(c);
    const fuzzing::ExactBytes registerBytes(c.registerBytes);

    const auto tables = c.throughFiles ? engine::LoadedTables::LoadFromWorkingDirectory()
                                       : engine::LoadedTables::FromBytes(c.kanaTable, c.alphabetTable);
    const screen::RegisterResults results = screen::ScreenRegister(registerBytes.View(), c.settings, tables);
    const ScreenResult& result = results.candidates.front();

    SingleJudgements judgements(c);
    const std::vector<fuzzing::ReferenceRegisterLine> lines = fuzzing::ReferenceRegisterLines(registerBytes.View());
    const ScreenResult expected = ExpectedResult(lines, c.settings, judgements);
    CheckCounts(result, c.settings);
    CheckAgainst(result, expected, c.settings.keepBest.has_value());
    CheckJudgedNames(result, c.settings, judgements.CandidateMark());
    // Marks are counted over the lines the screen reached.
    if (!result.Stopped()) CheckRanking(result, results.marks, expected, lines, c.top);
    CheckBesideAnother(registerBytes.View(), c, tables, result);
    return 0;
}
