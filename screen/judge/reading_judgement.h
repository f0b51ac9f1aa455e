// Judging one register reading against the candidate on loaded tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/judge/mark_padding.h"
#include "screen/typed_mark.h"

namespace screen {

// One accepted judgement: the two names as judged (normalised, padded where
// padding was needed) and their coefficients.
struct JudgedPair {
    std::string mark1;
    std::string mark2;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;

    std::int32_t TPlusN() const { return valueT + valueN; }
};

// The name every reading is judged against, prepared once: normalised, and
// with its padded forms made in advance.
class Candidate {
public:
    Candidate(TypedMark typed, bool pad);

    const std::string& Mark() const { return typed_.mark; }
    const TypedMark& Typed() const { return typed_; }
    bool Pads() const { return pad_; }
    // The candidate with one or two padding zeros inserted.
    const std::vector<std::string>& Padded(int zeros) const { return padded_[zeros - 1]; }

private:
    TypedMark typed_;
    bool pad_;
    std::vector<std::string> padded_[2];
};

// Padding mends unequal lengths that differ by at most this many units.
inline constexpr int kMostPaddingZeros = 2;

}  // namespace screen
