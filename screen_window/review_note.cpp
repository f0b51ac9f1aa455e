// The hit's note field.
#include "screen_window/review_note.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/input_method_handover.h"

namespace screen_window {

ReviewNote::ReviewNote(Edited edited, QWidget* parent) : QWidget(parent), edited_(std::move(edited)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(QString::fromUtf8("所見(&H)"), this);
    field_ = new QPlainTextEdit(this);
    field_->setTabChangesFocus(true);
    field_->setMaximumHeight(80);
    field_->setPlaceholderText(QString::fromUtf8("例: 指定商品が異なる"));
    heading_->setBuddy(field_);
    column->addWidget(heading_);
    column->addWidget(field_);
    // A conversion open as the user clicks another hit goes into this hit's
    // note, before the table moves on, and not into the next field.
    platform::KeepConversionsInTheirField(field_);
    connect(field_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_) edited_(field_->toPlainText().toStdString());
    });
    Shut({});
}

void ReviewNote::Show(const std::string& note) {
    showing_ = true;
    if (field_->toPlainText().toStdString() != note) field_->setPlainText(QString::fromStdString(note));
    field_->setToolTip({});
    showing_ = false;
    field_->setEnabled(true);
}

void ReviewNote::Shut(const QString& why) {
    showing_ = true;
    field_->clear();
    field_->setToolTip(why);
    showing_ = false;
    field_->setEnabled(false);
}

}  // namespace screen_window
