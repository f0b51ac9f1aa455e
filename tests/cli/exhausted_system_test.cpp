// vorud when memory or threads run out: one line and exit 71, never an abort.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"

namespace {

using testing_support::RunProgramInAddressSpace;
using testing_support::SampleTables;
using testing_support::ScratchDirectory;

constexpr std::uint64_t kMiB = 1024 * 1024;

class ExhaustedSystemTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef VORUD_SANITIZED
        GTEST_SKIP() << "the sanitizers need more address space than the limits leave";
#endif
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
    }

    ScratchDirectory dir_;
};

TEST_F(ExhaustedSystemTest, ThreadsThatCannotStartEndTheScreenWithSeventyOne) {
    dir_.WriteFile("register.tsv", "ｱｲｳ\n");
    // Each thread's stack takes megabytes of address space: a thousand do not fit.
    const auto result = RunProgramInAddressSpace(VORUD_PATH, {"screen", "-j", "1024", "ｱｲｳ", "register.tsv"},
                                                 1024 * kMiB);
    EXPECT_EQ(result.exitCode, 71);
    EXPECT_EQ(result.err, "vorud: cannot start a thread: Resource temporarily unavailable\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(ExhaustedSystemTest, MemoryThatRunsOutEndsTheScreenWithSeventyOne) {
    // --all keeps every reading with its ID: 240 IDs of almost 1 MiB are far
    // more than the address space allows.
    std::string registerText;
    const std::string id(1000 * 1000, 'R');
    for (int line = 0; line < 240; ++line) registerText += id + "\tｱｲｳ\n";
    dir_.WriteFile("register.tsv", registerText);
    const auto result = RunProgramInAddressSpace(VORUD_PATH, {"screen", "-j", "2", "--all", "ｱｲｳ", "register.tsv"},
                                                 160 * kMiB);
    EXPECT_EQ(result.exitCode, 71);
    EXPECT_EQ(result.err, "vorud: out of memory\n");
}

}  // namespace
