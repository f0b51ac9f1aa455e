// The matter's tab: its file, header and the hits no longer found.
#include "screen_window/matter_pane.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/input_method_handover.h"

namespace screen_window {
namespace {

QString Ja(const char* text) { return QString::fromUtf8(text); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MatterPane::MatterPane(Edited edited, QWidget* parent) : QWidget(parent), edited_(std::move(edited)) {
    auto* form = new QFormLayout(this);
    file_ = new QLabel(this);
    file_->setWordWrap(true);
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    client_ = new QLineEdit(this);
    title_ = new QLineEdit(this);
    investigator_ = new QLineEdit(this);
    conclusion_ = new QPlainTextEdit(this);
    conclusion_->setTabChangesFocus(true);
    gone_ = new QListWidget(this);
    gone_->setAccessibleName(Ja("消滅した商標"));
    form->addRow(Ja("案件"), file_);
    form->addRow(Ja("依頼者"), client_);
    form->addRow(Ja("案件名"), title_);
    form->addRow(Ja("調査者"), investigator_);
    form->addRow(Ja("結論"), conclusion_);
    form->addRow(Ja("消滅"), gone_);
    const std::pair<QLineEdit*, matter::HeaderField> lines[] = {{client_, matter::HeaderField::Client},
                                                                {title_, matter::HeaderField::Title},
                                                                {investigator_, matter::HeaderField::Investigator}};
    for (const auto& [field, name] : lines) {
        connect(field, &QLineEdit::textChanged, this, [this, name](const QString& text) {
            if (!showing_) edited_(name, text.toStdString());
        });
    }
    connect(conclusion_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_) edited_(matter::HeaderField::Conclusion, conclusion_->toPlainText().toStdString());
    });
    // A conversion left open as the user clicks elsewhere is written into
    // the field it was typed in, not repeated in the next.
    for (QWidget* field : std::initializer_list<QWidget*>{client_, title_, investigator_, conclusion_}) {
        platform::KeepConversionsInTheirField(field);
    }
    ShowNone();
}

void MatterPane::Enable(bool enabled) {
    for (QWidget* field : std::initializer_list<QWidget*>{client_, title_, investigator_, conclusion_}) {
        field->setEnabled(enabled);
    }
}

void MatterPane::Show(const QString& path, const matter::MatterHeader& header) {
    showing_ = true;
    file_->setText(path + Ja("\n入力はそのつど案件のファイルに書き込まれます。"));
    client_->setText(FromUtf8(header.client));
    title_->setText(FromUtf8(header.title));
    investigator_->setText(FromUtf8(header.investigator));
    conclusion_->setPlainText(FromUtf8(header.conclusion));
    showing_ = false;
    Enable(true);
}

void MatterPane::ShowNone() {
    showing_ = true;
    file_->setText(Ja("案件はありません。調査の後、ファイル → 案件を保存 で作ります。"));
    for (QLineEdit* field : {client_, title_, investigator_}) field->clear();
    conclusion_->clear();
    gone_->clear();
    showing_ = false;
    Enable(false);
}

void MatterPane::ShowGone(const std::vector<matter::ReviewedHit>& gone) {
    gone_->clear();
    for (const matter::ReviewedHit& hit : gone) {
        QString line = FromUtf8(hit.hit.id) + QLatin1Char(' ') + FromUtf8(hit.hit.reading) + Ja("・") +
                       FromUtf8(std::string(matter::ReviewStateText(hit.review.state)));
        if (!hit.review.note.empty()) line += Ja("・") + FromUtf8(hit.review.note);
        gone_->addItem(line);
    }
}

}  // namespace screen_window
