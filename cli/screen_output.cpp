// The screen's report and summary as the command line asked for them.
#include "cli/screen_output.h"

#include <string>

#include "screen/report_date.h"
#include "screen/screen_report.h"
#include "screen/screen_summary.h"

namespace cli {
namespace {

screen::ReportFacts PageFacts(const ScreenReport& report) {
    screen::ReportFacts facts;
    const std::string& path = report.request.registerPath;
    if (!path.empty() && path != "-") facts.registerName = path;
    facts.registerBytes = report.outcome.registerBytes;
    if (report.request.format == screen::ReportFormat::Html) facts.date = screen::ReportDate();
    facts.options = report.request.options;
    return facts;
}

screen::ScreenReport Report(const ScreenReport& report) {
    const ScreenRequest& request = report.request;
    const screen::ReportSettings settings{request.format,
                                          request.excel,
                                          request.Several(),
                                          request.settings.groups.has_value(),
                                          request.language,
                                          request.settings.pad,
                                          request.written,
                                          request.settings.parts,
                                          request.verbose};
    return {report.candidates,    *report.outcome.results, report.outcome.listed, report.tables, settings,
            PageFacts(report), report.workers};
}

}  // namespace

void WriteScreenReport(const ScreenReport& report, std::ostream& out) { screen::WriteReport(Report(report), out); }

void WriteScreenSummary(const ScreenReport& report, std::ostream& err) {
    screen::WriteSummaries(Report(report), report.request.verbose, err);
}

}  // namespace cli
