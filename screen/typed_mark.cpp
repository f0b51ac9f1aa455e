// The name the engine judges for a name typed in UTF-8.
#include "screen/typed_mark.h"

#include "engine/mark_normalisation.h"
#include "platform/text/cp932_text.h"
#include "platform/text/width_folding.h"
#include "screen/soundless_characters.h"

namespace screen {

TypedMark TypeMark(std::string_view utf8, bool fold, Digits digits) {
    const platform::Cp932Conversion converted = platform::CheckedUtf8ToCp932(
        fold ? platform::FoldToHalfWidth(WithoutSoundless(utf8, digits)) : std::string(utf8));
    return {engine::NormaliseMark(converted.bytes),
            converted.Whole() ? engine::MarkText::Whole : engine::MarkText::WithStandIns};
}

engine::MarkText TextOfBoth(const TypedMark& mark1, const TypedMark& mark2) {
    const bool whole = mark1.text == engine::MarkText::Whole && mark2.text == engine::MarkText::Whole;
    return whole ? engine::MarkText::Whole : engine::MarkText::WithStandIns;
}

}  // namespace screen
