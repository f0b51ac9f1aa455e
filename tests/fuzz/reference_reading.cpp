// Plain reference readings of table files for the fuzzers to compare against.
#include "tests/fuzz/reference_reading.h"

#include <charconv>

namespace fuzzing {
namespace {

bool IsDigitOf(char c, int base) {
    const bool decimal = c >= '0' && c <= '9';
    if (base == 10) return decimal;
    return decimal || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The magnitude of a run of digits, however many leading zeros it has, or
// nothing when there are no digits, anything else, or more than 64 bits.
std::optional<std::uint64_t> Magnitude(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    for (const char c : digits) {
        if (!IsDigitOf(c, base)) return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return magnitude;
}

// The 1-based position of the first occurrence of `needle`, 0 when absent.
std::size_t PositionOf(std::string_view needle, std::string_view haystack) {
    for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        if (haystack.substr(at, needle.size()) == needle) return at + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::string> ReferenceLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool lineOpen = false;
    char previous = '\0';
    for (const char c : bytes) {
        if (c == '\0') break;
        if (c == '\n' && previous == '\r') {
            // The LF of a CR LF pair: the CR has ended the line already.
        } else if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            lineOpen = false;
        } else {
            line += c;
            lineOpen = true;
        }
        previous = c;
    }
    if (lineOpen) lines.push_back(line);
    return lines;
}

std::optional<std::int32_t> ReferenceInteger(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    if (field.empty()) return std::nullopt;
    if (field.front() == '$') {
        const auto magnitude = Magnitude(field.substr(1), 16);
        if (!magnitude || *magnitude > 0xFFFFFFFFu) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*magnitude));
    }
    const bool negative = field.front() == '-';
    if (negative || field.front() == '+') field.remove_prefix(1);
    const auto magnitude = Magnitude(field, 10);
    if (!magnitude) return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (*magnitude > limit) return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

ReferenceLookup ReferenceLookUp(const std::vector<std::string>& lines, std::string_view first,
                                std::string_view second, int unitLength) {
    using Kind = ReferenceLookup::Kind;
    const std::size_t header = unitLength == 1 ? 0 : unitLength == 2 ? 133 : 266;
    if (lines.size() <= header) return {Kind::MissingLine, 0, {}};
    const std::size_t column = PositionOf(first, lines[header]);

    // Rows 1 to 129 of the section can match; row 130 is read, but a match
    // there does not count.
    for (std::size_t row = header + 1; row <= header + 129; ++row) {
        if (lines.size() <= row) return {Kind::MissingLine, 0, {}};
        const std::string& text = lines[row];
        if (PositionOf(second, text) == 0) continue;
        const std::size_t from = column == 0 ? 0 : column - 1;
        std::string field = from < text.size() ? text.substr(from, 2) : std::string();
        const auto value = ReferenceInteger(field);
        if (!value) return {Kind::NoNumber, 0, std::move(field)};
        return {Kind::Value, *value, {}};
    }
    if (lines.size() <= header + 130) return {Kind::MissingLine, 0, {}};
    return {Kind::Unlisted, 0, {}};
}

}  // namespace fuzzing
