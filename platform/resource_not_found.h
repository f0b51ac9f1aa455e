// EResNotFound: the error for a resource the program does not hold.
#pragma once

#include <string_view>

#include "platform/core/errors.h"

namespace platform {

// The program holds no resource of that name. It lives beside the graphical
// platform, the only place resources are looked up, so that the core error
// kinds need no code page conversion.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(std::string_view resourceName);
    std::string_view ClassName() const noexcept override { return "EResNotFound"; }
};

}  // namespace platform
