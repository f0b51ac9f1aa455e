// ConversionHandover: an open input-method conversion as the focus leaves its field.
#pragma once

// Inside the platform only: what an edit field does with an input-method
// conversion that is still open when the focus leaves it.
//
// Clicking another field while a conversion is open makes the text arrive
// twice: once in the field it was typed into, as the focus leaves it, and
// again from the input method, which commits its open text to whatever has
// the focus by the time its answer comes, the new field. The field that
// loses the focus keeps the text (committing an open conversion itself when
// nothing else has), and the one repetition that follows is dropped, in
// whichever field the focus has reached by then.

#include <QString>

class QInputMethodEvent;

namespace platform {

class ConversionHandover {
public:
    // An input-method event that the field took.
    void Took(const QInputMethodEvent& event);
    // A key that reached the field: typing ends any handover.
    void Typed();
    // The field loses the focus to another control of the program. Gives
    // the text of a conversion still open, which the field commits itself.
    QString Leave();
    // Whether an input-method event only repeats the text that a field kept
    // as it lost the focus; such an event is dropped. Only the first event
    // after the handover that carries any text can be one.
    bool IsRepetition(const QInputMethodEvent& event);

private:
    QString open_;       // the conversion now open in this field
    QString committed_;  // the text that closed its last conversion, until anything else happens
};

}  // namespace platform
