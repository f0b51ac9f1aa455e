// The name the engine judges for a name typed in UTF-8.
#include "screen/typed_mark.h"

#include "engine/mark_normalisation.h"
#include "platform/text/cp932_text.h"
#include "platform/text/width_folding.h"

namespace screen {

std::string TypedMark(std::string_view utf8, bool fold) {
    if (!fold) return engine::NormaliseMark(platform::Utf8ToCp932(utf8));
    return engine::NormaliseMark(platform::Utf8ToCp932(platform::FoldToHalfWidth(utf8)));
}

}  // namespace screen
