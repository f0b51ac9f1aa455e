// The program as `cmake --install` leaves it in a prefix, started the way a
// desktop starts it from its menu entry: the entry's command line, in the
// entry's working directory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/running_program.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::ProgramResult;
using testing_support::RunProgram;

// The keys of the entry's [Desktop Entry] group, values as written.
std::map<std::string, std::string> ReadDesktopEntry(const fs::path& file) {
    std::ifstream entry(file);
    std::map<std::string, std::string> keys;
    std::string line;
    bool inGroup = false;
    while (std::getline(entry, line)) {
        if (line.starts_with('[')) inGroup = line == "[Desktop Entry]";
        const auto equals = line.find('=');
        if (inGroup && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// The width and height a PNG file's header gives, big-endian at bytes 16
// and 20; zero for what is no PNG.
std::pair<unsigned, unsigned> PngSize(const fs::path& file) {
    std::ifstream png(file, std::ios::binary);
    std::string header(24, '\0');
    if (!png.read(header.data(), static_cast<std::streamsize>(header.size())) || !header.starts_with("\x89PNG")) {
        return {0, 0};
    }
    const auto bigEndian = [&header](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

class InstalledProgramTest : public ::testing::Test {
protected:
    // A prefix with a blank in it, as a user's home directory may have.
    void SetUp() override { Install(scratch.Path() / "my prefix"); }

    void Install(const fs::path& where) {
        prefix = where;
        const ProgramResult install =
            RunProgram(RUZOV_CMAKE, {"--install", RUZOV_BUILD_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
        entry = ReadDesktopEntry(prefix / "share/applications/ruzov-izazizad.desktop");
    }

    fs::path DataDirectory() const { return prefix / "share/ruzov-izazizad"; }

    // As the desktop's own checker sees the entry.
    void ExpectAValidEntry() const {
        const ProgramResult validation =
            RunProgram(RUZOV_DESKTOP_FILE_VALIDATE, {(prefix / "share/applications/ruzov-izazizad.desktop").string()});
        EXPECT_EQ(validation.exitCode, 0) << validation.out << validation.err;
    }

    const testing_support::ScratchDirectory scratch;
    fs::path prefix;
    std::map<std::string, std::string> entry;
};

TEST_F(InstalledProgramTest, PutsTheProgramsTheirDataAndTheIconInPlace) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/ruzov-izazizad"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/vorud"));
    int shipped = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(RUZOV_SOURCE_DATA_DIR)) {
        const std::string extension = file.path().extension().string();
        if (extension != ".dat" && extension != ".HLP") continue;
        ++shipped;
        EXPECT_TRUE(fs::is_regular_file(DataDirectory() / file.path().filename())) << file.path();
    }
    EXPECT_GE(shipped, 1) << "the help file at least";
}

// A desktop picks the icon by the size its directory names: a picture of
// another size there is drawn blurred or cut.
TEST_F(InstalledProgramTest, PutsEachSizeOfTheIconWhereTheThemeLooksForThatSize) {
    for (const unsigned size : {32u, 64u, 128u}) {
        const std::string pixels = std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / (pixels + "x" + pixels) / "apps/ruzov-izazizad.png";
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    std::ifstream drawing(prefix / "share/icons/hicolor/scalable/apps/ruzov-izazizad.svg");
    const std::string text{std::istreambuf_iterator<char>(drawing), std::istreambuf_iterator<char>()};
    EXPECT_THAT(text, HasSubstr("<svg "));
}

TEST_F(InstalledProgramTest, TheEntryIsValidAndNamesTheInstalledProgramAndItsDataDirectory) {
    ExpectAValidEntry();
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Exec"], "\"" + (prefix / "bin/ruzov-izazizad").string() + "\"");
    EXPECT_EQ(entry["Path"], DataDirectory().string());
    EXPECT_EQ(entry["Icon"], "ruzov-izazizad");
    EXPECT_EQ(entry["StartupWMClass"], "Ruruz Ezuzoredu") << "the window class the task bar groups by";
}

// Characters that mean something on the entry's command line, escaped there
// and left as they are in its working directory. (CMake itself installs into
// no prefix with a backslash or a double quote.)
TEST_F(InstalledProgramTest, ThePrefixMayHoldWhatACommandLineMustEscape) {
    Install(scratch.Path() / "a$b%c");
    EXPECT_EQ(entry["Exec"], "\"" + (scratch.Path() / "a\\\\$b%%c").string() + "/bin/ruzov-izazizad\"");
    EXPECT_EQ(entry["Path"], (scratch.Path() / "a$b%c").string() + "/share/ruzov-izazizad");
    ExpectAValidEntry();
}

TEST_F(InstalledProgramTest, StartsFromTheEntryInItsDataDirectoryAndEndsWithZero) {
    const std::string command = entry["Exec"].substr(1, entry["Exec"].size() - 2);  // unquoted: no escapes here
    testing_support::RunningProgram program(command, entry["Path"]);
    ASSERT_TRUE(program.WaitUntilItCatches(SIGTERM));
    EXPECT_EQ(program.WorkingDirectory(), DataDirectory());
    program.Send(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(InstalledProgramTest, FindsTheInstalledTablesFromTheEntrysDirectory) {
    if (!fs::exists(DataDirectory() / "kesvoabc.dat")) GTEST_SKIP() << "this checkout ships no tables";
    fs::current_path(entry["Path"]);
    const ProgramResult judged = RunProgram((prefix / "bin/vorud").string(), {"ABC", "ABD"});
    fs::current_path(scratch.Path());
    EXPECT_EQ(judged.exitCode, 0) << judged.err;
    EXPECT_THAT(judged.out, HasSubstr("T+N "));
}

}  // namespace
