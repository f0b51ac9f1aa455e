// The message of a resource the program does not hold.
#include "platform/resource_not_found.h"

#include <string>

#include "platform/text/cp932_text.h"

namespace platform {

EResNotFound::EResNotFound(std::string_view resourceName)
    : Exception(Utf8ToCp932("ﾘｿｰｽ " + std::string(resourceName) + " が見つかりません")) {}

}  // namespace platform
