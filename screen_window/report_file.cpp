// Writing a screen's report through the screening library's writers.
#include "screen_window/report_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "screen/report_date.h"
#include "screen/screen_report.h"

namespace screen_window {
namespace {

void Write(const ReportContent& content, ReportKind kind, std::ostream& out) {
    const bool html = kind == ReportKind::Html;
    const screen::ReportSettings settings{html ? screen::ReportFormat::Html : screen::ReportFormat::Csv, !html,
                                          content.several, content.screened.top, content.groups};
    screen::ReportFacts page;
    page.registerName = content.registerPath;
    page.registerBytes = content.registerBytes;
    if (html) page.date = screen::ReportDate();
    page.options = content.options;
    if (!content.stopped.empty()) page.options.emplace_back("incomplete", content.stopped);
    screen::WriteReport({content.candidates, content.screened.results, content.tables, settings, page, nullptr}, out);
}

bool EndsWithCsv(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".csv";
}

}  // namespace

ReportKind ReportKindFor(const std::string& path) { return EndsWithCsv(path) ? ReportKind::Csv : ReportKind::Html; }

bool SaveReport(const std::string& path, const ReportContent& content, std::string& failure) {
    // Written beside the file and moved over it once whole, so that a full
    // disk leaves the report before it, not half of this one.
    if (!content.stopped.empty() && ReportKindFor(path) == ReportKind::Csv) {
        failure = "the screen stopped before the register's end (" + content.stopped +
                  "); a CSV file cannot say so: save it as HTML";
        return false;
    }
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            failure = "cannot write '" + partial + "': " + std::strerror(errno);
            return false;
        }
        Write(content, ReportKindFor(path), out);
        out.close();
        if (!out) {
            failure = "cannot write '" + partial + "': " + std::strerror(errno);
            std::remove(partial.c_str());
            return false;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        failure = "cannot save '" + path + "': " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace screen_window
