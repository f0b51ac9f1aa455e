// The handover of an open input-method conversion between edit fields.

#include "platform/conversion_handover.h"

#include <QInputMethodEvent>

namespace platform {
namespace {

// The text one field kept as it lost the focus, shared by all fields: the
// input method's repetition reaches whichever field has the focus next. The
// field is only ever compared, never reached through.
struct KeptText {
    const QObject* from = nullptr;
    QString text;
};

KeptText& Kept() {
    static KeptText kept;
    return kept;
}

void ForgetKept() { Kept() = KeptText{}; }

}  // namespace

void ConversionHandover::Took(const QInputMethodEvent& event) {
    const bool closesConversion = !open_.isEmpty() && !event.commitString().isEmpty();
    committed_ = closesConversion ? event.commitString() : QString();
    open_ = event.preeditString();
}

void ConversionHandover::Typed() {
    committed_.clear();
    ForgetKept();
}

QString ConversionHandover::Leave(const QObject* field) {
    const QString stillOpen = open_;
    const QString kept = stillOpen.isEmpty() ? committed_ : stillOpen;
    open_.clear();
    committed_.clear();
    if (kept.isEmpty()) {
        ForgetKept();
    } else {
        Kept() = KeptText{field, kept};
    }
    return stillOpen;
}

bool ConversionHandover::IsRepetition(const QObject* field, const QInputMethodEvent& event) {
    if (Kept().from == nullptr) return false;
    const bool repetition = Kept().from != field && event.preeditString().isEmpty() &&
                            event.replacementLength() == 0 && event.commitString() == Kept().text;
    ForgetKept();
    return repetition;
}

}  // namespace platform
