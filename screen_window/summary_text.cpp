// The window's summary of a screen, a line a candidate.
#include "screen_window/summary_text.h"

#include <QStringList>

#include "screen/skip_reason.h"

namespace screen_window {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
QString Ja(const char* text) { return QString::fromUtf8(text); }

QString CandidateLine(const std::string& candidate, const screen::ScreenCounts& result, std::uint64_t marks,
                      std::uint64_t similarMarks, bool groups, bool padded) {
    std::uint64_t skipped = 0;
    QStringList reasons;
    for (std::size_t r = 0; r < screen::kSkipReasonCount; ++r) {
        skipped += result.skipped[r];
        if (result.skipped[r] > 0) {
            reasons << FromUtf8(screen::SkipReasonText(static_cast<screen::SkipReason>(r), screen::ReportLanguage::Japanese, padded)) +
                           QStringLiteral(" ") + QString::number(result.skipped[r]);
        }
    }
    QString line = FromUtf8(candidate) + Ja(": 読み込んだ称呼 ") + QString::number(result.readingsRead) + Ja("・判断 ") +
                   QString::number(result.judged) + Ja("・類似 ") + QString::number(result.similar) + Ja("・対象外 ") +
                   QString::number(skipped);
    if (!reasons.isEmpty()) line += QStringLiteral(" (") + reasons.join(Ja("、")) + QStringLiteral(")");
    line += Ja("・商標 ") + QString::number(marks) + Ja("・類似する商標 ") + QString::number(similarMarks);
    if (groups) {
        line += Ja("・指定類似群外 ") + QString::number(result.otherGoods) + Ja("・不正な類似群コード ") +
                QString::number(result.malformedGroupCodes);
    }
    return line;
}

}  // namespace

QString SummaryText(const FinishedScreen& finished) {
    if (!finished.screened) return {};
    const ScreenedResults& screened = *finished.screened;
    QStringList lines;
    if (finished.Incomplete()) {
        const std::uint64_t read =
            screen::ScreenedCandidates(*screened.results) == 0 ? 0 : screen::CountsOf(*screened.results, 0).readingsRead;
        lines << Ja("【調査は中止されました: 称呼 ") + QString::number(read) + Ja(" 件まで】");
    }
    if (const std::string failure = FailureText(finished); !failure.empty()) {
        lines << Ja("【途中で停止: ") + FromUtf8(failure) + Ja("】");
    }
    const bool groups = finished.request.settings.groups.has_value();
    const screen::RegisterResults& results = *screened.results;
    for (std::size_t c = 0; c < screen::ScreenedCandidates(results); ++c) {
        lines << CandidateLine(screened.candidates[c], screen::CountsOf(results, c), screen::RegisterMarksOf(results),
                               screen::SimilarMarksOf(results, c), groups, finished.request.settings.pad);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace screen_window
