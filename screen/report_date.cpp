// The date line of a report page.
#include "screen/report_date.h"

#include <ctime>

namespace screen {

std::string ReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local);
    return text;
}

}  // namespace screen
