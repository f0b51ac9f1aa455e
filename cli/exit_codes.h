// vorud's exit codes, sysexits-style, one name each.
#pragma once

// vorud's exit codes, the same for every command.
namespace cli {

inline constexpr int kExitSimilarityJudged = 0;  // a verdict was given
inline constexpr int kExitRejected = 1;          // the names cannot be judged
inline constexpr int kExitTableFailure = 2;      // a table file is missing or broken
// A watch run (vorud matter rerun --exit-changed) found hits new or gone.
inline constexpr int kExitWatchChanged = 3;
inline constexpr int kExitUsage = 64;            // the command line is wrong
// The register's data: a line cannot be judged (screen --strict), or the
// header row lacks a chosen column.
inline constexpr int kExitBadRegisterLine = 65;
// -C names no usable directory, or the register cannot be read: an input
// that cannot be opened.
inline constexpr int kExitNoInput = 66;
// A dictionary that reading a mark as written needs is not installed.
inline constexpr int kExitUnavailable = 69;
// Memory or threads ran out.
inline constexpr int kExitOsError = 71;
// The results could not be written: a full disk, a closed output; or a
// temporary file of the screen could not be read back.
inline constexpr int kExitIoError = 74;
// Another process holds the file: another import the register database, or
// another window or program the matter. Try again once it is done.
inline constexpr int kExitTemporaryFailure = 75;

}  // namespace cli
