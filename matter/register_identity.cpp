// The register's size and checksum, read once in large pieces, and a
// register database's data date.
#include "matter/register_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "register_db/register_database.h"

namespace matter {
namespace {

struct StateFree {
    void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

std::string Hex(const XXH128_hash_t& hash) {
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return text;
}

// The date of a register database's data as the matter writes dates,
// 2026-12-28; empty for a file that is no database or states no date.
std::string DataDateOf(const std::string& path) {
    if (!register_db::FileIsRegisterDatabase(path)) return {};
    std::string date;
    try {
        register_db::RegisterDatabase database(path, register_db::RegisterDatabase::Mode::ReadExisting);
        date = database.DataDate();
    } catch (const std::exception&) {
        // The screen read the database just now: a date it cannot give is
        // left unstated rather than the run lost.
        return {};
    }
    if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string::npos) return date;
    return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
}

}  // namespace

std::optional<RegisterIdentity> IdentifyRegister(const std::string& path, std::string& failure) {
    if (path.empty() || path == "-") return RegisterIdentity{"-", 0, {}, {}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    const std::unique_ptr<XXH3_state_t, StateFree> state(XXH3_createState());
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK) {
        ::close(fd);
        failure = "out of memory";
        return std::nullopt;
    }
    constexpr std::size_t kPiece = 1 << 20;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    // Absolute, so that a later run from elsewhere finds the same file.
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    RegisterIdentity identity{absolute.empty() ? path : absolute.lexically_normal().string(), 0, {}, {}};
    for (;;) {
        const ssize_t got = ::read(fd, piece.get(), kPiece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        XXH3_128bits_update(state.get(), piece.get(), static_cast<std::size_t>(got));
        identity.size += static_cast<std::uint64_t>(got);
    }
    ::close(fd);
    identity.checksum = Hex(XXH3_128bits_digest(state.get()));
    identity.dataDate = DataDateOf(path);
    return identity;
}

}  // namespace matter
