// Report rows for the writers' tests: a similar pair with a differing unit,
// one the swap rule judged, and one whose text needs escaping.
#pragma once

#include <vector>

#include "screen/report_row.h"
#include "tests/support/cp932.h"

namespace testing_support {

inline std::vector<screen::ReportRow> SampleReportRows() {
    using screen::LookedUpPair;
    screen::ReportRow differing{"ｻﾝｼｰﾙ", 12, "R0000012", "サンジール", 3, "ｻﾝｼｰﾙ", "ｻﾝｼﾞｰﾙ", 0, 30, true, {}};
    // The walk comes from the names' ends, as the judgement looks the pairs up.
    differing.units = screen::ReportUnitPairs(
        K("ｻﾝｼｰﾙ"), K("ｻﾝｼﾞｰﾙ"),
        {{K("ﾙ"), K("ﾙ"), 0}, {K("ｰ"), K("ｰ"), 0}, {K("ｼ"), K("ｼﾞ"), 30}, {K("ﾝ"), K("ﾝ"), 0}, {K("ｻ"), K("ｻ"), 0}});
    screen::ReportRow swapped{"ｱｲｳｴｵ", 3, "R3", "ｲｱｳｴｵ", 1, "ｱｲｳｴｵ", "ｲｱｳｴｵ", 0, 38, true, {}};
    swapped.units = screen::ReportUnitPairs(K("ｱｲｳｴｵ"), K("ｲｱｳｴｵ"), {});
    screen::ReportRow hostile{"ABC", 7, "=1+2,\"<b>\"", "A&B<i>", 2, "ABC", "ABD", -40, 95, false, {}};
    hostile.units = screen::ReportUnitPairs("ABC", "ABD", {{"C", "D", 95}, {"B", "B", 0}, {"A", "A", 0}});
    return {differing, swapped, hostile};
}

}  // namespace testing_support
