// Text cut at a separator, for tests that read what a program printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The parts of `text` between separators; a separator at the very end adds
// no empty part.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

}  // namespace testing_support
