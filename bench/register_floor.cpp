// The least a screen of a register must do, as a yardstick: read it, cut each line at its end and its tab, count the reading's sound units.
//
// Usage: register_floor FILE. Prints the lines and the units it counted, so
// that no work is left out. Nothing else is judged, kept or checked: the
// time `vorud screen -j 1` takes beyond this program's, on the same core, is
// what the judgement costs.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// Whether the UTF-8 half-width katakana at `c` (EF BD .. or EF BE ..) joins
// the unit before it: the small kana but ｩ and ｯ, and the voicing marks.
bool Joins(const unsigned char* c) {
    if (c[1] == 0xBD) return c[2] == 0xA7 || c[2] == 0xA8 || (c[2] >= 0xAA && c[2] <= 0xAE);
    return c[1] == 0xBE && c[2] >= 0x9E;
}

unsigned long Units(const unsigned char* reading, const unsigned char* end) {
    unsigned long units = 0;
    while (reading < end) {
        const unsigned char lead = *reading;
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > static_cast<std::size_t>(end - reading)) break;  // a character cut by the line end
        units += !(lead == 0xEF && Joins(reading));
        reading += length;
    }
    return units;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: register_floor FILE\n");
        return 64;
    }
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 66;
    }
    // A line longer than a block is cut where the block ends: a yardstick
    // need not keep such lines whole.
    std::vector<char> buffer(2 * kBlock);
    std::size_t carried = 0;
    unsigned long lines = 0;
    unsigned long units = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer.data() + carried, kBlock);
        if (got < 0) {
            std::perror(argv[1]);
            return 74;
        }
        const char* at = buffer.data();
        const char* const end = at + carried + static_cast<std::size_t>(got);
        while (at < end) {
            const auto* found = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            // The last line may end without a line end.
            if (found == nullptr && got > 0) break;
            const char* const eol = found ? found : end;
            const auto* tab = static_cast<const char*>(std::memchr(at, '\t', static_cast<std::size_t>(eol - at)));
            const char* reading = tab ? tab + 1 : at;
            units += Units(reinterpret_cast<const unsigned char*>(reading), reinterpret_cast<const unsigned char*>(eol));
            ++lines;
            at = found ? found + 1 : end;
        }
        if (got == 0) break;
        carried = static_cast<std::size_t>(end - at);
        if (carried > kBlock) carried = 0;
        std::memmove(buffer.data(), at, carried);
    }
    close(fd);
    std::printf("%lu lines, %lu sound units\n", lines, units);
    return 0;
}
