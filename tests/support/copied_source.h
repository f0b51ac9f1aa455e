// CopiedSource: a register source over bytes that copies them out, as a file is read, and may fail at their end.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "screen/register_source.h"

namespace testing_support {

// Gives its bytes in reads as large as asked, never all at once as bytes
// in memory are; then ends, or, with a reason to fail, fails every read, as
// a disk does that goes bad part way through a file.
class CopiedSource : public screen::RegisterSource {
public:
    static constexpr const char* kReadFailure = "cannot read 'register.tsv': Input/output error";

    explicit CopiedSource(std::string bytes, bool failsAtTheEnd = false)
        : bytes_(std::move(bytes)), failsAtTheEnd_(failsAtTheEnd) {}
    std::optional<std::uint64_t> Size() const override {
        return failsAtTheEnd_ ? std::nullopt : std::optional<std::uint64_t>(bytes_.size());
    }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) override {
        if (at_ == bytes_.size() && failsAtTheEnd_) {
            error = kReadFailure;
            return std::nullopt;
        }
        const std::size_t given = std::min(bytes, bytes_.size() - at_);
        bytes_.copy(out, given, at_);
        at_ += given;
        return given;
    }

private:
    std::string bytes_;
    bool failsAtTheEnd_;
    std::size_t at_ = 0;
};

}  // namespace testing_support
