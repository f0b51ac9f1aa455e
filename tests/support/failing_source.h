// FailingSource: a register source that gives some bytes, then cannot be read.
#pragma once

#include <algorithm>
#include <string>

#include "screen/register_source.h"

namespace testing_support {

// Gives its bytes in reads as large as asked, then fails every read, as a
// disk does that goes bad part way through a file.
class FailingSource : public screen::RegisterSource {
public:
    static constexpr const char* kReason = "cannot read 'register.tsv': Input/output error";

    explicit FailingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::optional<std::uint64_t> Size() const override { return std::nullopt; }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) override {
        if (at_ == bytes_.size()) {
            error = kReason;
            return std::nullopt;
        }
        const std::size_t given = std::min(bytes, bytes_.size() - at_);
        bytes_.copy(out, given, at_);
        at_ += given;
        return given;
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

}  // namespace testing_support
