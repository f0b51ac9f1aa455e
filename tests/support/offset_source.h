// OffsetSource: register bytes read at offsets, as a regular file is, that may fail from an offset on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "screen/register_source.h"

namespace testing_support {

// Gives its bytes at any offset, as a regular file does, and from the
// start too; with a place to fail, every read that reaches past it fails,
// as a disk does that goes bad part way through a file.
class OffsetSource : public screen::RegisterSource {
public:
    static constexpr const char* kReadFailure = "cannot read 'register.tsv': Input/output error";

    explicit OffsetSource(std::string bytes, std::optional<std::uint64_t> failsFrom = std::nullopt)
        : bytes_(std::move(bytes)), failsFrom_(failsFrom) {}
    std::optional<std::uint64_t> Size() const override { return bytes_.size(); }
    bool ReadsAtOffsets() const override { return true; }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) override {
        const std::optional<std::size_t> given = ReadSomeAt(at_, out, bytes, error);
        if (given) at_ += *given;
        return given;
    }
    std::optional<std::size_t> ReadSomeAt(std::uint64_t offset, char* out, std::size_t bytes,
                                          std::string& error) override {
        if (failsFrom_ && offset + bytes > *failsFrom_) {
            error = kReadFailure;
            return std::nullopt;
        }
        if (offset >= bytes_.size()) return 0;
        return bytes_.copy(out, bytes, static_cast<std::size_t>(offset));
    }

private:
    std::string bytes_;
    std::optional<std::uint64_t> failsFrom_;
    std::uint64_t at_ = 0;
};

}  // namespace testing_support
