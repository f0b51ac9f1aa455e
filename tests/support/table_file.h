// TableFile: table file text built line by line.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace testing_support {

// Builds table file text line by line: lines not set are empty. Joined with
// CR LF unless another break is given.
class TableFile {
public:
    TableFile& Set(std::size_t line, std::string text) {
        lines_[line] = std::move(text);
        return *this;
    }
    // Fills every row line of a section with `text` from `first` to `last`.
    TableFile& Fill(std::size_t first, std::size_t last, const std::string& text) {
        for (std::size_t line = first; line <= last; ++line) lines_[line] = text;
        return *this;
    }
    std::string Text(const std::string& lineBreak = "\r\n") const {
        std::string text;
        if (lines_.empty()) return text;
        const std::size_t last = lines_.rbegin()->first;
        for (std::size_t line = 0; line <= last; ++line) {
            const auto found = lines_.find(line);
            if (found != lines_.end()) text += found->second;
            text += lineBreak;
        }
        return text;
    }

private:
    std::map<std::size_t, std::string> lines_;
};

}  // namespace testing_support
