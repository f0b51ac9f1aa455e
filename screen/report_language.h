// The languages the screen's report is written in.
#pragma once

namespace screen {

// Japanese is the readers' language: the report goes with opinions written
// for Japanese clients and examiners. English on request.
enum class ReportLanguage { Japanese, English };

}  // namespace screen
