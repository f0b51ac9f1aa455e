// The columns of the report rows and the list of them each output shows:
// a new column is a member of ReportRow, a struct here and its place in
// the lists, and every writer takes it up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/report_row.h"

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
struct DifferingUnits {
    const std::vector<ReportUnitPair>& units;
};

// Each column: kField names it in the TSV and CSV headers and as a JSON key,
// kHeading heads it on the page and in the window, Of gives its value.
struct RankColumn {
    static constexpr std::string_view kField = "rank";
    static constexpr std::string_view kHeading = "#";
    static std::int64_t Of(const ReportRow& row) { return static_cast<std::int64_t>(row.rank); }
};
struct CandidateColumn {
    static constexpr std::string_view kField = "candidate";
    static constexpr std::string_view kHeading = "candidate";
    // The line outputs show it only when there are several candidates.
    static constexpr bool kOnlyWithSeveralCandidates = true;
    static std::string_view Of(const ReportRow& row) { return row.candidate; }
};
struct LineColumn {
    static constexpr std::string_view kField = "line";
    static constexpr std::string_view kHeading = "line";
    static std::int64_t Of(const ReportRow& row) { return static_cast<std::int64_t>(row.line); }
};
struct IdColumn {
    static constexpr std::string_view kField = "id";
    static constexpr std::string_view kHeading = "id";
    static std::string_view Of(const ReportRow& row) { return row.id; }
};
struct ReadingColumn {
    static constexpr std::string_view kField = "reading";
    static constexpr std::string_view kHeading = "reading";
    static std::string_view Of(const ReportRow& row) { return row.reading; }
};
struct JudgedAsColumn {
    static constexpr std::string_view kField = "judged_as";
    static constexpr std::string_view kHeading = "judged as";
    static JudgedNames Of(const ReportRow& row) { return {row.judgedFirst, row.judgedSecond, row.units}; }
};
struct NColumn {
    static constexpr std::string_view kField = "N";
    static constexpr std::string_view kHeading = "N";
    static std::int64_t Of(const ReportRow& row) { return row.valueN; }
};
struct TColumn {
    static constexpr std::string_view kField = "T";
    static constexpr std::string_view kHeading = "T";
    static std::int64_t Of(const ReportRow& row) { return row.valueT; }
};
struct TPlusNColumn {
    static constexpr std::string_view kField = "T+N";
    static constexpr std::string_view kHeading = "T+N";
    static std::int64_t Of(const ReportRow& row) { return row.TPlusN(); }
};
struct VerdictColumn {
    static constexpr std::string_view kField = "verdict";
    static constexpr std::string_view kHeading = "verdict";
    static Verdict Of(const ReportRow& row) { return {row.Similar()}; }
};
struct ReadingsColumn {
    static constexpr std::string_view kField = "readings";
    static constexpr std::string_view kHeading = "readings";
    static std::int64_t Of(const ReportRow& row) { return row.readings; }
};
struct DifferingUnitsColumn {
    static constexpr std::string_view kField = "differing_units";
    static constexpr std::string_view kHeading = "differing units";
    static DifferingUnits Of(const ReportRow& row) { return {row.units}; }
};

template <typename Column>
constexpr bool kOnlyWithSeveralCandidates = requires { Column::kOnlyWithSeveralCandidates; };

// Columns in the order an output shows them, visited at compile time so
// that the fast outputs write a row as if each column were written out.
template <typename... Columns>
struct ColumnList {
    static constexpr std::size_t kCount = sizeof...(Columns);

    // visit(Column{}) for each column in order, leaving out those shown only
    // with several candidates when there is one.
    template <typename Visit>
    static void ForEach(bool severalCandidates, Visit&& visit) {
        (Visit1<Columns>(severalCandidates, visit), ...);
    }

    // An array of make(Column{}) for every column, in order.
    template <typename Make>
    static constexpr auto Each(Make&& make) {
        return std::array{make(Columns{})...};
    }

private:
    template <typename Column, typename Visit>
    static void Visit1(bool severalCandidates, Visit& visit) {
        if (kOnlyWithSeveralCandidates<Column> && !severalCandidates) return;
        visit(Column{});
    }
};

// TSV, JSON lines and CSV.
using LineColumns = ColumnList<CandidateColumn, LineColumn, IdColumn, ReadingColumn, JudgedAsColumn, NColumn,
                               TColumn, TPlusNColumn, VerdictColumn, ReadingsColumn>;
// The HTML page's table of a candidate.
using PageColumns = ColumnList<RankColumn, LineColumn, IdColumn, ReadingColumn, ReadingsColumn, JudgedAsColumn,
                               NColumn, TColumn, TPlusNColumn, VerdictColumn, DifferingUnitsColumn>;
// The screening window's table of every candidate's rows.
using TableColumns = ColumnList<RankColumn, CandidateColumn, IdColumn, ReadingColumn, JudgedAsColumn, NColumn,
                                TColumn, TPlusNColumn, VerdictColumn, ReadingsColumn>;

}  // namespace screen
