// The report rows' table cells, from the window's list of columns.
#include "screen/table_cells.h"

#include "screen/report_columns.h"
#include "screen/report/report_text.h"

namespace screen {
namespace {

TableCell CellOf(std::int64_t value) {
    std::string text;
    AppendNumber(value, text);
    return {std::move(text), value};
}
TableCell CellOf(std::string_view text) { return {std::string(text), std::nullopt}; }
TableCell CellOf(const JudgedNames& names) {
    std::string text;
    AppendJudgedPair(names.first, names.second, text);
    return {std::move(text), std::nullopt};
}
TableCell CellOf(Verdict verdict) { return {std::string(VerdictText(verdict.similar)), std::nullopt}; }
// The window is in Japanese: 一部一致（語頭） and the run.
TableCell CellOf(PartFindingMark mark) {
    if (mark.part.match == PartMatch::Whole) return {{}, std::nullopt};
    std::string text = PartMark(mark.part, true) + " ";
    AppendUtf8Of(mark.part.run, text);
    return {std::move(text), std::nullopt};
}

struct Column {
    ColumnNames names;
    ColumnNames namesWithDetails;
    TableCell (*cell)(const ReportRow&);
};

constexpr auto kColumns = TableColumns::Each([](auto column) {
    using Of = decltype(column);
    return Column{NamesOf<Of>(false), NamesOf<Of>({false, false, true}),
                  [](const ReportRow& row) { return CellOf(Of::Of(row)); }};
});

}  // namespace

std::size_t TableColumnCount() { return kColumns.size(); }

std::string_view TableHeading(std::size_t column, ReportLanguage language, ShownColumns shown) {
    const Column& named = kColumns[column];
    return (shown.details ? named.namesWithDetails : named.names).Heading(language);
}

TableCell TableCellOf(const ReportRow& row, std::size_t column) { return kColumns[column].cell(row); }

}  // namespace screen
