// The layout box: the proposal shown in drop-downs and a preview.
#include "screen_window/layout_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "screen_window/file_start.h"

namespace screen_window {
namespace {

constexpr const char* kNotARegister = "パイプや装置からは登録簿を読めません";

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A column's entry: its header name, else its position; the item's data is
// the position from 1, 0 for no column.
QString ColumnText(std::size_t position, const std::vector<std::string>& names) {
    const QString number = QString::number(position);
    if (position - 1 < names.size()) return number + QStringLiteral(": ") + FromUtf8(names[position - 1]);
    return number;
}

std::size_t PositionOf(const std::optional<screen::ColumnChoice>& choice, const std::vector<std::string>& names) {
    if (!choice) return 0;
    if (choice->name.empty()) return choice->position;
    const auto found = std::find(names.begin(), names.end(), choice->name);
    return found == names.end() ? 0 : static_cast<std::size_t>(found - names.begin()) + 1;
}

}  // namespace

LayoutBox::LayoutBox(QWidget* parent)
    : QGroupBox(QString::fromUtf8("登録簿の形式"), parent),
      syntax_(new QComboBox(this)),
      encoding_(new QComboBox(this)),
      header_(new QCheckBox(QString::fromUtf8("1行目は見出し(&1)"), this)),
      id_(new QComboBox(this)),
      reading_(new QComboBox(this)),
      groups_(new QComboBox(this)),
      preview_(new QTableWidget(this)),
      previewShown_(new QToolButton(this)),
      details_(new QWidget(this)),
      folded_(new QLabel(this)) {
    syntax_->addItem(QStringLiteral("TSV"));
    syntax_->addItem(QStringLiteral("CSV"));
    encoding_->addItem(QStringLiteral("UTF-8"));
    encoding_->addItem(QString::fromUtf8("シフトJIS (コードページ932)"));
    // Three rows of two columns, so that the box takes little height.
    auto* form = new QGridLayout;
    int place = 0;
    const auto labelled = [&](const char* text, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(field);
        form->addWidget(label, place % 3, 2 * (place / 3));
        form->addWidget(field, place % 3, 2 * (place / 3) + 1);
        ++place;
    };
    labelled("区切り(&T)", syntax_);
    labelled("文字コード(&A)", encoding_);
    form->addWidget(header_, place % 3, 1);
    ++place;
    labelled("番号の列(&I)", id_);
    labelled("称呼の列(&R)", reading_);
    labelled("類似群の列(&Q)", groups_);
    previewShown_->setText(QString::fromUtf8("列と先頭の10件"));
    previewShown_->setCheckable(true);
    previewShown_->setChecked(true);
    previewShown_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    previewShown_->setArrowType(Qt::DownArrow);
    previewShown_->setAutoRaise(true);
    connect(previewShown_, &QToolButton::toggled, this, [this](bool shown) { ShowPreview(shown); });
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->verticalHeader()->setDefaultSectionSize(18);
    preview_->setAccessibleName(QString::fromUtf8("先頭の10件"));
    // Four records show; the rest scroll.
    preview_->setMaximumHeight(5 * 18 + 8);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* fold = new QHBoxLayout;
    fold->addWidget(previewShown_);
    fold->addWidget(folded_, 1);
    column->addLayout(fold);
    auto* row = new QHBoxLayout(details_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(form);
    row->addWidget(preview_, 1);
    column->addWidget(details_);
    folded_->hide();
    for (QComboBox* box : {syntax_, encoding_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Reread(); });
    }
    connect(header_, &QCheckBox::toggled, this, [this] { Reread(); });
    for (QComboBox* box : {id_, reading_, groups_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!showing_) Show(Layout());
        });
    }
    Clear();
}

std::optional<std::string> LayoutBox::Load(const std::string& path) {
    streamed_ = false;
    notice_.clear();
    auto read = ReadFileStart(path, screen::kProposalBytes, kNotARegister, Pipes::Streamed);
    if (auto* problem = std::get_if<std::string>(&read)) return *problem;
    FileStart& start = std::get<FileStart>(read);
    streamed_ = start.pipe;
    // A pipe is read once, by the screen: nothing of it to preview, and the
    // layout stays as chosen.
    if (streamed_) {
        firstBytes_.clear();
        whole_ = false;
        Show(Layout());
        notice_ = "パイプは調査のときに初めから読みます。形式の見本はないので、形式を選んでください: " + path;
        return std::nullopt;
    }
    firstBytes_ = std::move(start.bytes);
    whole_ = start.whole;
    auto proposed = screen::ProposeLayout(path, firstBytes_, whole_);
    if (auto* problem = std::get_if<std::string>(&proposed)) {
        Clear();
        return "'" + path + "': " + *problem;
    }
    const screen::LayoutProposal& proposal = std::get<screen::LayoutProposal>(proposed);
    if (!proposal.notice.empty()) notice_ = "'" + path + "': " + proposal.notice;
    Show(proposal.layout);
    return std::nullopt;
}

void LayoutBox::ShowPreview(bool shown) {
    if (previewShown_->isChecked() != shown) previewShown_->setChecked(shown);
    previewShown_->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    details_->setVisible(shown);
    folded_->setText(shown ? QString() : FoldedText());
    folded_->setVisible(!shown);
}

// The layout in a line, for the folded box: TSV・UTF-8・見出しあり・称呼 2: 称呼…
QString LayoutBox::FoldedText() const {
    QStringList parts{syntax_->currentText(), encoding_->currentText(),
                      header_->isChecked() ? QString::fromUtf8("見出しあり") : QString::fromUtf8("見出しなし")};
    const auto named = [&parts](const char* what, const QComboBox* box) {
        if (box->currentIndex() > 0) parts << QString::fromUtf8(what) + box->currentText();
    };
    named("番号 ", id_);
    named("称呼 ", reading_);
    named("類似群 ", groups_);
    return parts.join(QString::fromUtf8("・"));
}

void LayoutBox::Clear() {
    firstBytes_.clear();
    whole_ = true;
    streamed_ = false;
    notice_.clear();
    Show(screen::RegisterLayout{});
}

void LayoutBox::Reread() {
    if (showing_) return;
    screen::RegisterLayout layout = Layout();
    // Columns keep their positions: their names change with the header.
    for (std::optional<screen::ColumnChoice>* choice : {&layout.id, &layout.reading, &layout.groups}) {
        if (*choice) *choice = screen::ColumnChoice{"", PositionOf(*choice, names_)};
    }
    Show(layout);
}

void LayoutBox::Show(const screen::RegisterLayout& layout) {
    showing_ = true;
    syntax_->setCurrentIndex(layout.syntax == screen::FieldSyntax::Csv ? 1 : 0);
    encoding_->setCurrentIndex(layout.encoding == screen::TextEncoding::Cp932 ? 1 : 0);
    header_->setChecked(layout.header);
    names_ = screen::HeaderColumnNames(firstBytes_, whole_, layout);
    const std::vector<screen::PreviewRecord> records = screen::PreviewRecords(firstBytes_, whole_, layout);
    FillColumns(layout);
    std::size_t columns = names_.size();
    for (const screen::PreviewRecord& record : records) columns = std::max(columns, record.size());
    preview_->clear();
    preview_->setRowCount(static_cast<int>(records.size()));
    preview_->setColumnCount(static_cast<int>(columns));
    QStringList headings;
    for (std::size_t c = 1; c <= columns; ++c) headings << ColumnText(c, names_);
    preview_->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < records.size(); ++r) {
        for (std::size_t c = 0; c < records[r].size(); ++c) {
            preview_->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(FromUtf8(records[r][c])));
        }
    }
    showing_ = false;
}

void LayoutBox::FillColumns(const screen::RegisterLayout& layout) {
    std::size_t columns = std::max<std::size_t>(names_.size(), 1);
    for (const screen::PreviewRecord& record : screen::PreviewRecords(firstBytes_, whole_, layout)) {
        columns = std::max(columns, record.size());
    }
    const std::pair<QComboBox*, const std::optional<screen::ColumnChoice>*> boxes[] = {
        {id_, &layout.id}, {reading_, &layout.reading}, {groups_, &layout.groups}};
    for (const auto& [box, choice] : boxes) {
        box->clear();
        box->addItem(QString::fromUtf8("(なし)"), 0);
        for (std::size_t c = 1; c <= columns; ++c) box->addItem(ColumnText(c, names_), static_cast<qulonglong>(c));
        const std::size_t position = PositionOf(*choice, names_);
        box->setCurrentIndex(position <= columns ? static_cast<int>(position) : 0);
    }
}

std::optional<screen::ColumnChoice> LayoutBox::ChoiceIn(const QComboBox* box) const {
    const auto position = static_cast<std::size_t>(box->currentData().toULongLong());
    if (position == 0) return std::nullopt;
    // By name where the header names it once, as a user of vorud would.
    if (position - 1 < names_.size()) {
        const std::string& name = names_[position - 1];
        const auto parsed = screen::ParseColumnChoice(name);
        if (parsed && !parsed->name.empty() && std::count(names_.begin(), names_.end(), name) == 1) return parsed;
    }
    return screen::ColumnChoice{"", position};
}

screen::RegisterLayout LayoutBox::Layout() const {
    screen::RegisterLayout layout;
    layout.syntax = syntax_->currentIndex() == 1 ? screen::FieldSyntax::Csv : screen::FieldSyntax::Tsv;
    layout.encoding = encoding_->currentIndex() == 1 ? screen::TextEncoding::Cp932 : screen::TextEncoding::Utf8;
    layout.header = header_->isChecked();
    layout.id = ChoiceIn(id_);
    layout.reading = ChoiceIn(reading_);
    layout.groups = ChoiceIn(groups_);
    return layout;
}

std::vector<std::pair<std::string, std::string>> LayoutBox::Options(const std::string& path) const {
    const screen::RegisterLayout layout = Layout();
    std::vector<std::pair<std::string, std::string>> options;
    if (layout.syntax != screen::SyntaxForFileName(path)) {
        options.emplace_back("--input", layout.syntax == screen::FieldSyntax::Csv ? "csv" : "tsv");
    }
    if (layout.encoding == screen::TextEncoding::Cp932) options.emplace_back("--encoding", "cp932");
    if (layout.header) options.emplace_back("--header", "");
    const auto text = [](const screen::ColumnChoice& choice) {
        return choice.name.empty() ? std::to_string(choice.position) : choice.name;
    };
    if (layout.id) options.emplace_back("--id-column", text(*layout.id));
    if (layout.reading) options.emplace_back("--reading-column", text(*layout.reading));
    if (layout.groups) options.emplace_back("--groups-column", text(*layout.groups));
    return options;
}

}  // namespace screen_window
