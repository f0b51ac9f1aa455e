// The single judgement as a command on streams: result lines, refusals, table failures.
#pragma once

#include <iosfwd>
#include <string>

namespace cli {

class ResultOutput;

struct JudgeRequest {
    std::string mark1;  // UTF-8, as typed
    std::string mark2;
    bool fold = false;  // fold kana and full-width letters to half-width first
    bool explain = false;  // also show the value of every unit pair
    bool json = false;  // the result as one JSON object in place of lines
};

// One judgement exactly as the window's judge button makes it, with the
// tables read from the working directory. Writes the result lines to `out`
// and any rejection, table failure or failure to write to `err`; gives the
// exit code.
int RunJudgement(const JudgeRequest& request, ResultOutput& out, std::ostream& err);

}  // namespace cli
