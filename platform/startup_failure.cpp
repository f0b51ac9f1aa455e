// Reporting a failure that ends the program at start-up.
#include "platform/startup_failure.h"

#include <cxxabi.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"
#include "platform/message_box.h"
#include "platform/qt_conversions.h"

namespace platform {
namespace {

// Platforms that draw into memory only: nobody could read a box there.
bool HasVisibleDisplay() {
    if (QGuiApplication::instance() == nullptr) return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

std::string StartupFailureReport(std::string_view kind, std::string_view programFile,
                                 std::string_view message) {
    std::string report = "例外 ";
    report.append(kind).append(" がプログラム ").append(programFile).append(" の起動中に発生しました。\n");
    report.append(message).append(".");
    return report;
}

std::string FailureKind(const std::exception& failure) {
    if (const auto* platformFailure = dynamic_cast<const Exception*>(&failure)) {
        return std::string(platformFailure->ClassName());
    }
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? demangled.get() : typeid(failure).name();
}

std::string FailureMessage(const std::exception& failure) {
    if (const auto* platformFailure = dynamic_cast<const Exception*>(&failure)) {
        return Cp932ToUtf8(platformFailure->Message());
    }
    return failure.what();
}

void ReportStartupFailure(const std::exception& failure) {
    const std::string report = StartupFailureReport(
        FailureKind(failure), ToUtf8(QCoreApplication::applicationFilePath()), FailureMessage(failure));
    if (HasVisibleDisplay()) {
        ShowMessageBox(report, kStartupFailureCaption, MB_ICONERROR);
    } else {
        WriteStartupFailure(report);
    }
}

void WriteStartupFailure(std::string_view report) {
    std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(kStartupFailureCaption.size()),
                 kStartupFailureCaption.data(), static_cast<int>(report.size()), report.data());
    std::fflush(stderr);
}

}  // namespace platform
