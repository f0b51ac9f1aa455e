// When a report was written, as its page states it.
#pragma once

#include <ctime>

namespace screen {

// The local date and time now, with the zone, for the page to write in
// its own language's form.
std::tm ReportDate();

}  // namespace screen
