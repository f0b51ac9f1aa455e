// Normalising a typed name: capitals, and the small kana that fold.
#include "engine/mark_normalisation.h"

#include "engine/cp932_bytes.h"

namespace engine {

std::string NormaliseMark(std::string_view typed) {
    std::string mark(typed);
    for (char& c : mark) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'a' && byte <= 'z') c = static_cast<char>(byte - ('a' - 'A'));
        else if (byte == kSmallTsu) c = static_cast<char>(kTsu);
        else if (byte == kSmallU) c = static_cast<char>(kU);
    }
    return mark;
}

}  // namespace engine
