// The evidence pane: the pair judged again and explained unit by unit.
#include "screen_window/evidence_pane.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <string_view>

#include "engine/evidence_terms.h"
#include "engine/judgement_evidence.h"
#include "screen/part_finding.h"
#include "engine/loaded_tables.h"
#include "engine/t_coefficient.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "screen/kept_record.h"
#include "screen/register_details.h"
#include "screen/report_columns.h"
#include "screen/report_units.h"

namespace screen_window {
namespace {

QString Ja(const char* text) { return QString::fromUtf8(text); }
QString FromCp932(std::string_view text) { return QString::fromStdString(platform::Cp932ToUtf8(text)); }

// The columns: place, the two units, their relation, table, section, value.
constexpr int kColumns = 5;

// The colour of a unit pair that differs.
const QColor kDiffering(0xFF, 0xFF, 0x80);

// The explanation of a listed pair, judged again on the window's tables;
// nothing, with the table's failure, when a lookup fails.
std::optional<engine::Evidence> EvidenceOf(const screen::KeptRecord& record, const engine::LoadedTables& tables,
                                           QString& failure) {
    try {
        return engine::ExplainJudgement(record.Mark1(), record.Mark2(),
                                        [&tables](std::string_view first, std::string_view second, int length) {
                                            return tables.Lookup(first, second, length);
                                        });
    } catch (const platform::Exception& error) {
        failure = FromCp932(error.Message());
        return std::nullopt;
    }
}

}  // namespace

EvidencePane::EvidencePane(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    facts_ = new QLabel(this);
    facts_->setObjectName("markFacts");
    facts_->setWordWrap(true);
    facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts_->hide();
    title_ = new QLabel(this);
    pairs_ = new QTableWidget(this);
    pairs_->setColumnCount(kColumns);
    pairs_->setHorizontalHeaderLabels(
        {Ja("位置"), Ja("候補の音"), Ja("称呼の音"), Ja("関係"), Ja("値")});
    pairs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pairs_->verticalHeader()->setDefaultSectionSize(18);
    column->addWidget(facts_);
    column->addWidget(title_);
    column->addWidget(pairs_);
}

void EvidencePane::Clear() {
    pairs_->setRowCount(0);
    title_->clear();
    facts_->clear();
    facts_->hide();
}

void EvidencePane::ShowMarkFacts(const screen::ReportRow& row) {
    if (row.dataDate.empty() && row.registration.empty() && row.markWritten.empty() && row.groups.empty()) return;
    const screen::ShownColumns shown(false, false, true);
    QStringList lines;
    const auto line = [&](const screen::ColumnNames& names, const std::string& value) {
        lines << QString::fromUtf8(names.Heading(screen::ReportLanguage::Japanese)) + QStringLiteral(": ") +
                     (value.empty() ? Ja("—") : QString::fromStdString(value));
    };
    line(screen::MarkWrittenColumn::kNames, std::string(row.markWritten));
    line(screen::NamesOf<screen::IdColumn>(shown), std::string(row.id));
    line(screen::RegistrationColumn::kNames, std::string(row.registration));
    line(screen::GroupsColumn::kNames, std::string(row.groups));
    line(screen::DataDateColumn::kNames, screen::DataDateText(row.dataDate));
    facts_->setText(lines.join(QLatin1Char('\n')));
    facts_->show();
}

void EvidencePane::Show(const screen::KeptRecord& record, const QString& judgedAs, const QString& verdict,
                        const engine::LoadedTables& tables) {
    Clear();
    QString title = judgedAs + QStringLiteral("  N=") + QString::number(record.valueN) + QStringLiteral(" T=") +
                    QString::number(record.valueT) + QStringLiteral(" T+N=") + QString::number(record.TPlusN()) +
                    QStringLiteral("  ") + verdict;
    QString failure;
    const std::optional<engine::Evidence> evidence = EvidenceOf(record, tables, failure);
    if (!evidence) {
        title_->setText(title + QStringLiteral("\n") + failure);
        return;
    }
    // A part finding says first which run was judged: 登録称呼…の語頭4音…を判断.
    const std::string part = screen::PartEvidence(record.part, record.Reading());
    title += QStringLiteral("\n") +
             (part.empty() ? QString() : QString::fromStdString(part) + QStringLiteral(": ")) +
             FromCp932(evidence->summary);
    if (evidence->swapAt) {
        title += Ja("\n入れ替えの規則: 第") + QString::number(*evidence->swapAt) + Ja("音と次の音が入れ替わっただけなので T = ") +
                 QString::number(engine::kSwapT) + Ja("、表は読まない");
    }
    title_->setText(title);
    pairs_->setRowCount(static_cast<int>(evidence->pairs.size()));
    for (std::size_t i = 0; i < evidence->pairs.size(); ++i) {
        const engine::PairEvidence& pair = evidence->pairs[i];
        const bool differs = pair.value ? *pair.value != 0 : pair.first != pair.second;
        const QString cells[] = {QString::number(pair.position) + QStringLiteral(" ") + FromCp932(engine::PlaceName(pair.place)),
                                 QString::fromStdString(screen::UnitText(pair.first, pair.firstIsPart)),
                                 QString::fromStdString(screen::UnitText(pair.second, pair.secondIsPart)),
                                 FromCp932(engine::RelationName(pair.relation)),
                                 pair.value ? QString::number(*pair.value) : QStringLiteral("—")};
        // Where the value was read, for those who check the tables (as --explain gives it).
        const QString facts = pair.value && pair.tableFile ? Ja("表 ") + QString::fromUtf8(pair.tableFile) +
                                                                 Ja("・区分 ") + QString::number(pair.section)
                                                           : QString();
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(facts);
            if (differs) item->setBackground(kDiffering);
            pairs_->setItem(static_cast<int>(i), c, item);
        }
    }
    pairs_->resizeColumnsToContents();
}

}  // namespace screen_window
