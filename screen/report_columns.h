// The columns of the report rows and the list of them each output shows:
// a new column is a member of ReportRow, a struct here and its place in
// the lists, and every writer takes it up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "screen/report_row.h"
#include "screen/report_language.h"

namespace screen {

// What a column gives, beside numbers (std::int64_t) and UTF-8 texts
// (std::string_view); each writer writes each kind in its own way.
struct JudgedNames {
    std::string_view first;  // code page 932
    std::string_view second;
    const std::vector<ReportUnitPair>& units;  // empty unless the output shows them
};
struct Verdict {
    bool similar = false;
};
// The run a part finding judged, code page 932; empty for a whole one.
struct JudgedRun {
    std::string_view cp932;
};
// How the page and the window mark a part finding, in their language.
struct PartFindingMark {
    const PartFinding& part;
};
struct DifferingUnits {
    const ReportEvidence& evidence;
};
// The date of the register's data, YYYYMMDD, shown as 2026-12-28.
struct DataDate {
    std::string_view yyyymmdd;
};

// How a column is named: as a TSV or CSV header and a JSON key, and as the
// page and the window head it in each language.
struct ColumnNames {
    std::string_view field;
    std::string_view japanese;
    std::string_view english;

    std::string_view Heading(ReportLanguage language) const {
        return language == ReportLanguage::Japanese ? japanese : english;
    }
};

// Which of the columns shown only at times an output shows: the candidate
// column when there are several candidates, the written column when the
// candidates are the readings of marks as written, the register's facts
// when it carries them (a database, or an export naming 登録番号). A bool
// is the first.
struct ShownColumns {
    bool candidate = false;
    bool written = false;
    bool details = false;

    // Not explicit: most outputs know only whether there are several candidates.
    constexpr ShownColumns(bool severalCandidates = false, bool writtenMarks = false, bool registerDetails = false)
        : candidate(severalCandidates), written(writtenMarks), details(registerDetails) {}
};

// Each column: its names, and its value in a row.
struct RankColumn {
    static constexpr ColumnNames kNames{"rank", "順位", "#"};
    static std::int64_t Of(const ReportRow& row) { return static_cast<std::int64_t>(row.rank); }
};
struct CandidateColumn {
    static constexpr ColumnNames kNames{"candidate", "調査した商標", "candidate"};
    // The line outputs show it only when there are several candidates.
    static constexpr bool kOnlyWithSeveralCandidates = true;
    static std::string_view Of(const ReportRow& row) { return row.candidate; }
};
struct WrittenColumn {
    static constexpr ColumnNames kNames{"written", "書かれた商標", "written"};
    // Shown only when the candidates are readings of marks as written.
    static constexpr bool kOnlyWithWrittenMarks = true;
    static std::string_view Of(const ReportRow& row) { return row.written; }
};
struct LineColumn {
    static constexpr ColumnNames kNames{"line", "行", "line"};
    static std::int64_t Of(const ReportRow& row) { return static_cast<std::int64_t>(row.line); }
};
struct IdColumn {
    static constexpr ColumnNames kNames{"id", "登録番号", "id"};
    // Beside the register's registration numbers the id is the application's.
    static constexpr ColumnNames kNamesWithDetails{"id", "出願番号", "application"};
    static std::string_view Of(const ReportRow& row) { return row.id; }
};
struct ReadingColumn {
    static constexpr ColumnNames kNames{"reading", "称呼", "reading"};
    static std::string_view Of(const ReportRow& row) { return row.reading; }
};
struct JudgedAsColumn {
    static constexpr ColumnNames kNames{"judged_as", "対比した称呼", "judged as"};
    static JudgedNames Of(const ReportRow& row) { return {row.judgedFirst, row.judgedSecond, row.evidence.units}; }
};
struct NColumn {
    static constexpr ColumnNames kNames{"N", "N", "N"};
    static std::int64_t Of(const ReportRow& row) { return row.valueN; }
};
struct TColumn {
    static constexpr ColumnNames kNames{"T", "T", "T"};
    static std::int64_t Of(const ReportRow& row) { return row.valueT; }
};
struct TPlusNColumn {
    static constexpr ColumnNames kNames{"T+N", "T+N", "T+N"};
    static std::int64_t Of(const ReportRow& row) { return row.TPlusN(); }
};
struct VerdictColumn {
    static constexpr ColumnNames kNames{"verdict", "判断", "verdict"};
    static Verdict Of(const ReportRow& row) { return {row.Similar()}; }
};
struct ReadingsColumn {
    static constexpr ColumnNames kNames{"readings", "称呼の数", "readings"};
    static std::int64_t Of(const ReportRow& row) { return row.readings; }
};
struct DifferingUnitsColumn {
    static constexpr ColumnNames kNames{"differing_units", "相違する音", "differing units"};
    static DifferingUnits Of(const ReportRow& row) { return {row.evidence}; }
};

// The register's facts of the mark, shown only where it carries them.
struct RegistrationColumn {
    static constexpr ColumnNames kNames{"registration", "登録番号", "registration"};
    static constexpr bool kOnlyWithDetails = true;
    static std::string_view Of(const ReportRow& row) { return row.registration; }
};
struct MarkWrittenColumn {
    static constexpr ColumnNames kNames{"mark", "商標", "mark"};
    static constexpr bool kOnlyWithDetails = true;
    static std::string_view Of(const ReportRow& row) { return row.markWritten; }
};
struct GroupsColumn {
    static constexpr ColumnNames kNames{"groups", "類似群コード", "similar groups"};
    static constexpr bool kOnlyWithDetails = true;
    static std::string_view Of(const ReportRow& row) { return row.groups; }
};
struct DataDateColumn {
    static constexpr ColumnNames kNames{"data_date", "データ基準日", "data as of"};
    static constexpr bool kOnlyWithDetails = true;
    static DataDate Of(const ReportRow& row) { return {row.dataDate}; }
};

// How the reading was found: whole, in-reading or in-candidate; the run;
// where the run stands in the longer name.
struct MatchColumn {
    static constexpr ColumnNames kNames{"match", "一致", "match"};
    static std::string_view Of(const ReportRow& row) { return PartMatchField(row.part.match); }
};
struct PartColumn {
    static constexpr ColumnNames kNames{"part", "判断した部分", "part"};
    static JudgedRun Of(const ReportRow& row) { return {row.part.run}; }
};
struct PlaceColumn {
    static constexpr ColumnNames kNames{"place", "位置", "place"};
    static std::string_view Of(const ReportRow& row) { return PartPlaceField(row.part.place); }
};
// The page's and the window's: 一部一致（語頭） and the run, or nothing.
struct PartMarkColumn {
    static constexpr ColumnNames kNames{"part_mark", "一部一致", "part"};
    static PartFindingMark Of(const ReportRow& row) { return {row.part}; }
};

template <typename Column>
constexpr bool kOnlyWithSeveralCandidates = requires { Column::kOnlyWithSeveralCandidates; };
template <typename Column>
constexpr bool kOnlyWithWrittenMarks = requires { Column::kOnlyWithWrittenMarks; };
template <typename Column>
constexpr bool kOnlyWithDetails = requires { Column::kOnlyWithDetails; };

// A column's names as `shown` heads it: the id is the application number
// beside the registration numbers.
template <typename Column>
constexpr ColumnNames NamesOf(ShownColumns shown) {
    if constexpr (requires { Column::kNamesWithDetails; }) {
        if (shown.details) return Column::kNamesWithDetails;
    }
    return Column::kNames;
}

// Columns in the order an output shows them, visited at compile time so
// that the fast outputs write a row as if each column were written out.
template <typename... Columns>
struct ColumnList {
    static constexpr std::size_t kCount = sizeof...(Columns);

    // visit(Column{}) for each column in order, leaving out those shown only
    // at times when `shown` does not show them.
    template <typename Visit>
    static void ForEach(ShownColumns shown, Visit&& visit) {
        (Visit1<Columns>(shown, visit), ...);
    }

    // The place of `Column` in the list, from 0.
    template <typename Column>
    static constexpr int IndexOf() {
        static_assert((std::is_same_v<Column, Columns> || ...), "the column is not in the list");
        int index = 0;
        int found = 0;
        ((std::is_same_v<Column, Columns> ? (found = index) : 0, ++index), ...);
        return found;
    }

    // An array of make(Column{}) for every column, in order.
    template <typename Make>
    static constexpr auto Each(Make&& make) {
        return std::array{make(Columns{})...};
    }

private:
    template <typename Column, typename Visit>
    static void Visit1(ShownColumns shown, Visit& visit) {
        if (kOnlyWithSeveralCandidates<Column> && !shown.candidate) return;
        if (kOnlyWithWrittenMarks<Column> && !shown.written) return;
        if (kOnlyWithDetails<Column> && !shown.details) return;
        visit(Column{});
    }
};

// TSV, JSON lines and CSV; the registration number after the columns
// every register has.
using LineColumns = ColumnList<WrittenColumn, CandidateColumn, LineColumn, IdColumn, ReadingColumn, JudgedAsColumn,
                               NColumn, TColumn, TPlusNColumn, VerdictColumn, ReadingsColumn, MatchColumn, PartColumn,
                               PlaceColumn, RegistrationColumn>;
// The HTML page's table of a candidate: the register's facts beside the
// reading.
using PageColumns = ColumnList<RankColumn, LineColumn, IdColumn, RegistrationColumn, MarkWrittenColumn, ReadingColumn,
                               ReadingsColumn, JudgedAsColumn, NColumn, TColumn, TPlusNColumn, VerdictColumn,
                               PartMarkColumn, DifferingUnitsColumn, GroupsColumn, DataDateColumn>;
// The screening window's table of every candidate's rows. The register's
// facts come last, so that the other columns keep their places; the window
// hides them for a register without them.
using TableColumns = ColumnList<RankColumn, CandidateColumn, IdColumn, ReadingColumn, JudgedAsColumn, NColumn,
                                TColumn, TPlusNColumn, VerdictColumn, ReadingsColumn, PartMarkColumn,
                                RegistrationColumn, MarkWrittenColumn>;

}  // namespace screen
