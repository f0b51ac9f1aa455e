// Runs a fuzz target once over each input kept in the given directories (or
// files), the way libFuzzer would, for builds without libFuzzer. Any broken
// promise or crash in the target ends the run abnormally.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// Inputs of a directory in name order; names beginning with a dot are
// bookkeeping (such as a .keep file), not inputs.
std::vector<fs::path> InputsIn(const fs::path& place) {
    if (!fs::is_directory(place)) return {place};
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(place)) {
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.') {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// The input in a heap block of exactly its size, so that AddressSanitizer
// sees a read past its end as libFuzzer's own driver would.
bool Replay(const fs::path& input) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(input, error);
    if (error) return false;
    const auto block = std::make_unique<std::uint8_t[]>(size);
    std::ifstream file(input, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(block.get()), static_cast<std::streamsize>(size))) {
        return false;
    }
    std::fprintf(stderr, "replaying %s\n", input.c_str());
    LLVMFuzzerTestOneInput(block.get(), size);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // All places first, and absolute: a target may change the working
    // directory.
    std::vector<fs::path> places;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "no such input or directory: %s\n", argv[i]);
            return 1;
        }
        places.push_back(fs::absolute(argv[i]));
    }
    std::size_t replayed = 0;
    for (const fs::path& place : places) {
        for (const fs::path& input : InputsIn(place)) {
            if (!Replay(input)) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
