// Command-line options that take a count.
#include "cli/count_option.h"

#include <limits>

namespace cli {

CLI::Validator CountFromOneTo(std::uint64_t most) {
    const std::string message = "a whole number from 1 to " + std::to_string(most);
    return CLI::Validator(
        [most, message](std::string& text) -> std::string {
            constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max();
            std::uint64_t value = 0;
            bool fits = !text.empty();
            for (const char c : text) {
                const auto digit = static_cast<std::uint64_t>(c - '0');
                if (c < '0' || c > '9' || value > (kLimit - digit) / 10) {
                    fits = false;
                    break;
                }
                value = value * 10 + digit;
            }
            if (fits && value >= 1 && value <= most) return {};
            return "'" + text + "' is not " + message;
        },
        message);
}

}  // namespace cli
