#pragma once

// Command-line options that take a count.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace cli {

// Accepts a whole number from 1 to `most` written in decimal digits, and
// says so in words otherwise (CLI11's own range check prints the bounds of a
// double, and its conversion lets a number past the type's end through).
CLI::Validator CountFromOneTo(std::uint64_t most);

}  // namespace cli
