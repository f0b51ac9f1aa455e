// The single judgement as a command on streams: result lines, refusals, table failures.
#include "cli/judge_command.h"

#include <ostream>

#include "cli/exit_codes.h"
#include "cli/judgement_explanation.h"
#include "engine/coefficient_lookup.h"
#include "engine/judgement.h"
#include "platform/text/cp932_text.h"
#include "screen/pair_walk.h"
#include "screen/typed_mark.h"

namespace cli {

int RunJudgement(const JudgeRequest& request, std::ostream& out, std::ostream& err) {
    const std::string mark1 = screen::TypedMark(request.mark1, request.fold);
    const std::string mark2 = screen::TypedMark(request.mark2, request.fold);
    screen::RecordingLookup lookUp(engine::LookupCoefficient);
    const engine::Judgement judgement = engine::Judge(mark1, mark2, lookUp);
    if (!judgement.check.Accepted()) {
        err << platform::Cp932ToUtf8(engine::RejectionText(*judgement.check.rejection)) << '\n';
        return kExitRejected;
    }
    out << "N " << judgement.check.valueN << '\n';
    if (judgement.failure) {
        out.flush();
        err << platform::Cp932ToUtf8(judgement.failure->message) << ".\n";
        return kExitTableFailure;
    }
    out << "T " << judgement.valueT << '\n'
        << "T+N " << judgement.TPlusN() << '\n'
        << (judgement.Similar() ? "類似" : "非類似") << '\n';
    if (request.explain) WriteExplanation(lookUp.Walk(), out);
    return kExitSimilarityJudged;
}

}  // namespace cli
