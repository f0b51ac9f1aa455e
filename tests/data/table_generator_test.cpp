// The table generator: the committed tables are its output.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/file_bytes.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"

namespace {

using testing_support::RunProgram;
using testing_support::ScratchDirectory;

// The committed tables are exactly what the generator writes from the
// phonetic model: an edit to either alone shows up here.
TEST(TableGeneratorTest, CommittedTablesAreTheGeneratorsOutput) {
    ScratchDirectory dir;
    const auto result = RunProgram(TABLEGEN_PYTHON, {TABLEGEN_SCRIPT, "--output", dir.Path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (const std::string name : {"kesvoaiu.dat", "kesvoabc.dat"}) {
        const bool same = platform::ReadFileBytes(name) ==
                          platform::ReadFileBytes(std::string(SHIPPED_TABLES_DIR) + "/" + name);
        EXPECT_TRUE(same) << "data/" << name << " is not what the generator writes; run "
                          << TABLEGEN_PYTHON << " tools/tablegen/tablegen.py";
    }
}

}  // namespace
