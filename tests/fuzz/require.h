// Require: a promise the code must keep on every input, aborting when broken.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// A promise the code under test must keep on every input. Breaking it aborts,
// so libFuzzer keeps the input as a finding and a replay test fails.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzzing
