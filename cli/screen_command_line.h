// vorud's command lines: the single judgement's and the screen's options, parsed by CLI11.
#pragma once

namespace cli {

// True when the command line asks for the screen: `vorud screen ...`. The
// name "screen" itself is judged with `vorud -- screen MARK2`.
bool IsScreenCommandLine(int argc, char** argv);

// `vorud screen [options] CANDIDATE [REGISTER]`, from the word "screen" on.
// Gives the exit code.
int RunScreenCommandLine(int argc, char** argv);

}  // namespace cli
