// One kept reading as read back from the screen's store of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/part_finding.h"

namespace screen {

// A kept reading as read back from the store: views into it, valid while
// the store lives.
struct KeptRecord {
    std::uint64_t line = 0;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;
    std::string_view id;
    std::string_view reading;
    std::string_view mark1;
    std::string_view mark2;
    PartFinding part;  // its run a view into the store

    std::int32_t TPlusN() const { return valueT + valueN; }
    std::string_view Id() const { return id; }
    std::string_view Reading() const { return reading; }
    std::string_view Mark1() const { return mark1; }
    std::string_view Mark2() const { return mark2; }
};

}  // namespace screen
