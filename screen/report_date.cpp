// When a report was written, as its page states it.
#include "screen/report_date.h"

namespace screen {

std::tm ReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace screen
