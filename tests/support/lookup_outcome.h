// What one table lookup gave, as text that tests compare.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/errors.h"

namespace testing_support {

// The lookup's value, or the kind and message of its failure.
inline std::string OutcomeOf(const std::function<std::int8_t()>& lookup) {
    try {
        return std::to_string(lookup());
    } catch (const platform::Exception& failure) {
        return std::string(failure.ClassName()) + ": " + failure.Message();
    }
}

}  // namespace testing_support
