// When a report was written, as its page states it.
#pragma once

#include <string>

namespace screen {

// The local date and time now, with the zone: 2026-12-19 03:40 UTC.
std::string ReportDate();

}  // namespace screen
