// The single judgement as a command on streams: result lines, refusals, table failures.
#include "cli/judge_command.h"

#include <optional>
#include <ostream>

#include "cli/exit_codes.h"
#include "cli/judgement_explanation.h"
#include "cli/judgement_json.h"
#include "cli/result_output.h"
#include "engine/coefficient_lookup.h"
#include "engine/judgement.h"
#include "platform/text/cp932_text.h"
#include "screen/pair_walk.h"
#include "screen/typed_mark.h"
#include "screen/visible_text.h"

namespace cli {

int RunJudgement(const JudgeRequest& request, ResultOutput& out, std::ostream& err) {
    // The user pads a name with zeros here, so folding keeps the digits.
    const screen::TypedMark typed1 = screen::TypeMark(request.mark1, request.fold, screen::Digits::Kept);
    const screen::TypedMark typed2 = screen::TypeMark(request.mark2, request.fold, screen::Digits::Kept);
    const std::string& mark1 = typed1.mark;
    const std::string& mark2 = typed2.mark;
    screen::RecordingLookup lookUp(engine::LookupCoefficient);
    const engine::Judgement judgement =
        engine::Judge(mark1, mark2, lookUp, screen::TextOfBoth(typed1, typed2));
    if (!judgement.check.Accepted()) {
        err << platform::Cp932ToUtf8(engine::RejectionText(*judgement.check.rejection)) << '\n';
        return kExitRejected;
    }
    // N stands before T as the window shows it, also when T fails; a JSON
    // object is written whole or not at all.
    if (!request.json) out << "N " << judgement.check.valueN << '\n';
    if (judgement.failure) {
        if (!out.Finish()) return ReportWriteFailure(out, err);
        err << screen::VisibleText(platform::Cp932ToUtf8(judgement.failure->message)) << ".\n";
        return kExitTableFailure;
    }
    std::optional<engine::Evidence> evidence;
    if (request.explain) evidence = EvidenceOf(mark1, mark2, lookUp.Walk());
    if (request.json) {
        WriteJudgementJson(mark1, mark2, judgement, evidence ? &*evidence : nullptr, out);
    } else {
        out << "T " << judgement.valueT << '\n'
            << "T+N " << judgement.TPlusN() << '\n'
            << (judgement.Similar() ? "類似" : "非類似") << '\n';
        if (evidence) WriteExplanation(*evidence, out);
    }
    if (!out.Finish()) return ReportWriteFailure(out, err);
    return kExitSimilarityJudged;
}

}  // namespace cli
