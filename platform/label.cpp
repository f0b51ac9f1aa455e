// TLabel: a line of text on its parent's colour.
#include "platform/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <climits>
#include <utility>

#include "platform/qt_conversions.h"

namespace platform {
namespace {

// Draws plain text in a QLabel and keeps the control's bounds fitted to it. Changes of caption,
// wrapping, autosize or font end in FitToText, which measures caption_ in the current font and
// sets new bounds unless autoSize_ is off.
QLabel& LabelWidget(const TControl& control) { return static_cast<QLabel&>(*control.Widget()); }

QLabel* NewLabelWidget(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TLabel::TLabel(std::string name, QWidget* parent) : TControl(std::move(name), NewLabelWidget(parent)) {}

void TLabel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    LabelWidget(*this).setText(ToQString(caption_));
    FitToText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
    if (alignment == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
    LabelWidget(*this).setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

void TLabel::SetWordWrap(bool wordWrap) {
    // Stored before the refit, which reads it. Wrapping keeps the present width, so the wanted
    // width must be set beforehand.
    wordWrap_ = wordWrap;
    LabelWidget(*this).setWordWrap(wordWrap);
    FitToText();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    FitToText();
}

// A wrapping label keeps its width and takes the height its lines need; any
// other label takes the width and height of its one line.
void TLabel::FitToText() {
    if (!autoSize_) return;
    const QFontMetrics metrics(ToQFont(Font()));
    const QString text = ToQString(caption_);
    if (wordWrap_) {
        // INT_MAX leaves the height open: the text breaks at the present width, and the height of
        // the resulting lines becomes the label's.
        const QRect needed = metrics.boundingRect(QRect(0, 0, Width(), INT_MAX),
                                                  Qt::TextWordWrap, text);
        SetBounds(Left(), Top(), Width(), needed.height());
    } else {
        // An empty caption gives width 0 but still the height of one line.
        SetBounds(Left(), Top(), metrics.horizontalAdvance(text), metrics.height());
    }
}

}  // namespace platform
