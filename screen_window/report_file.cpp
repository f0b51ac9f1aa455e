// Writing a screen's report through the screening library's writers.
#include "screen_window/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "screen/report_date.h"
#include "screen_window/failure_words.h"
#include "screen/screen_report.h"

namespace screen_window {
namespace {

// Why the screen ended before the register did: stopped on request, or a
// failure; empty when it read the whole register.
std::string StopOf(const FinishedScreen& finished) {
    return finished.Incomplete() ? "中止しました" : FailureText(finished);
}

void Write(const FinishedScreen& finished, const engine::LoadedTables& tables, ReportKind kind, std::ostream& out) {
    const bool html = kind == ReportKind::Html;
    const bool written = std::any_of(finished.candidates.begin(), finished.candidates.end(),
                                     [](const screen::CandidateLine& candidate) { return !candidate.written.empty(); });
    const screen::ReportSettings settings{html ? screen::ReportFormat::Html : screen::ReportFormat::Csv,
                                          !html,
                                          finished.candidates.size() > 1 || written,
                                          finished.request.settings.groups.has_value(),
                                          screen::ReportLanguage::Japanese,
                                          finished.request.settings.pad,
                                          written,
                                          finished.request.settings.parts,
                                          /*listSkippedLines=*/true};
    screen::ReportFacts page;
    page.registerName = finished.request.registerPath;
    page.registerBytes = finished.registerBytes;
    if (html) page.date = screen::ReportDate();
    page.options = finished.options;
    // A stop on request has the page's banner; a failure is said beside the conditions.
    if (!finished.Incomplete()) {
        if (const std::string failure = FailureText(finished); !failure.empty()) {
            page.options.emplace_back("incomplete", failure);
        }
    }
    const ScreenedResults& screened = *finished.screened;
    screen::WriteReport({finished.candidates, *screened.results, screened.listed, tables, settings, page, nullptr,
                         screened.details ? &*screened.details : nullptr},
                        out);
}

// Whether both names, as they stand now, are one file: the same device and
// inode, whatever links or names lead to it.
bool IsSameFile(const std::string& one, const std::string& other) {
    if (one.empty() || other.empty()) return false;
    struct stat a{};
    struct stat b{};
    return ::stat(one.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A report replacing a file keeps its permissions; a new one is readable by
// all, as a file saved by any program is under the usual umask.
mode_t ModeFor(const std::string& path) {
    struct stat existing{};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    return 0644;
}

// Writes the report into the open file `fd` and closes it; false, with
// errno saying why, when any of it cannot be written.
bool WriteTo(int fd, const FinishedScreen& finished, const engine::LoadedTables& tables, ReportKind kind,
             mode_t mode) {
    __gnu_cxx::stdio_filebuf<char> file(fd, std::ios::out | std::ios::binary);
    std::ostream out(&file);
    Write(finished, tables, kind, out);
    out.flush();
    const bool written = static_cast<bool>(out) && ::fchmod(fd, mode) == 0;
    const int writeError = errno;
    const bool closed = file.close() != nullptr;
    if (!written) errno = writeError;
    return written && closed;
}

bool EndsWithCsv(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".csv";
}

}  // namespace

ReportKind ReportKindFor(const std::string& path) { return EndsWithCsv(path) ? ReportKind::Csv : ReportKind::Html; }

bool SaveReport(const std::string& path, const FinishedScreen& finished, const engine::LoadedTables& tables,
                const InputFiles& inputs, std::string& failure) {
    if (const std::string stopped = StopOf(finished); !stopped.empty() && ReportKindFor(path) == ReportKind::Csv) {
        failure = "調査は登録簿の終わりの前で止まりました（" + stopped +
                  "）。CSV ファイルではそれを示せないので、HTML で保存してください";
        return false;
    }
    if (IsSameFile(path, finished.request.registerPath) || IsSameFile(path, inputs.registerPath)) {
        failure = "'" + path + "' は調査した登録簿です。別のファイルを選んでください";
        return false;
    }
    if (IsSameFile(path, inputs.candidatesPath)) {
        failure = "'" + path + "' は候補のファイルです。別のファイルを選んでください";
        return false;
    }
    // Written beside the file and moved over it once whole, so that a full
    // disk leaves the report before it, not half of this one. The file
    // written is made afresh under a name no one chose, so that nothing
    // already there (a link planted to another file) takes the report.
    std::string temporary = path + ".partial-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = CannotWriteText(path, errno);
        return false;
    }
    if (!WriteTo(fd, finished, tables, ReportKindFor(path), ModeFor(path))) {
        failure = CannotWriteText(temporary, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = CannotWriteText(path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace screen_window
