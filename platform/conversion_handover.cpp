// The handover of an open input-method conversion between edit fields.

#include "platform/conversion_handover.h"

#include <QInputMethodEvent>

namespace platform {
namespace {

// The text one field kept as it lost the focus, shared by all fields: the
// input method's repetition reaches whichever field has the focus next.
QString& Kept() {
    static QString kept;
    return kept;
}

bool CarriesNoText(const QInputMethodEvent& event) {
    return event.commitString().isEmpty() && event.preeditString().isEmpty() && event.replacementLength() == 0;
}

}  // namespace

void ConversionHandover::Took(const QInputMethodEvent& event) {
    const bool closesConversion = !open_.isEmpty() && !event.commitString().isEmpty();
    committed_ = closesConversion ? event.commitString() : QString();
    open_ = event.preeditString();
}

void ConversionHandover::Typed() {
    committed_.clear();
    Kept().clear();
}

QString ConversionHandover::Leave() {
    const QString stillOpen = open_;
    Kept() = stillOpen.isEmpty() ? committed_ : stillOpen;
    open_.clear();
    committed_.clear();
    return stillOpen;
}

// The input method greets the field that takes the focus with an event that
// carries no text, so the first event with text is the one that can repeat.
// The focus may also come back to the field that kept the text, as a reset
// puts it there, and the repetition follows it.
bool ConversionHandover::IsRepetition(const QInputMethodEvent& event) {
    if (Kept().isEmpty() || CarriesNoText(event)) return false;
    const bool repetition = event.preeditString().isEmpty() && event.replacementLength() == 0 &&
                            event.commitString() == Kept();
    Kept().clear();
    return repetition;
}

}  // namespace platform
