#include "cli/judge_command.h"

#include <ostream>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/judgement_explanation.h"
#include "screen/typed_mark.h"
#include "engine/mark_check.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"

namespace cli {

int RunJudgement(const JudgeRequest& request, std::ostream& out, std::ostream& err) {
    const std::string mark1 = screen::TypedMark(request.mark1, request.fold);
    const std::string mark2 = screen::TypedMark(request.mark2, request.fold);
    const engine::MarkCheck check = engine::CheckMarks(mark1, mark2);
    if (!check.Accepted()) {
        err << platform::Cp932ToUtf8(engine::RejectionText(*check.rejection)) << '\n';
        return kExitRejected;
    }
    out << "N " << check.valueN << '\n';
    std::int32_t valueT = 0;
    std::vector<LookedUpPair> walk;
    const auto lookUp = [&walk](std::string_view first, std::string_view second, int unitLength) {
        const std::int8_t value = engine::LookupCoefficient(first, second, unitLength);
        walk.push_back({std::string(first), std::string(second), value});
        return value;
    };
    try {
        engine::ComputeT(mark1, mark2, valueT, lookUp);
    } catch (const platform::Exception& failure) {
        out.flush();
        err << platform::Cp932ToUtf8(failure.Message()) << ".\n";
        return kExitTableFailure;
    }
    const std::int32_t valueTPlusN = valueT + check.valueN;
    out << "T " << valueT << '\n'
        << "T+N " << valueTPlusN << '\n'
        << (engine::VerdictIsSimilar(valueTPlusN) ? "類似" : "非類似") << '\n';
    if (request.explain) WriteExplanation(walk, out);
    return kExitSimilarityJudged;
}

}  // namespace cli
