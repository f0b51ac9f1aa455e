// The inventory of sound units that names are written with.
#pragma once

#include <string>
#include <vector>

#include "tests/support/cp932.h"

namespace testing_support {

// The sound units that names are written with, as code page 932 bytes: every
// one-byte unit a name can hold (blank, digits, capitals, the whole half-width
// katakana block), the voiced, semi-voiced and contracted kana, and a few
// units that only odd spellings make (ｬｬ, ﾞﾞﾞ, Aﾞ).
inline std::vector<std::string> UnitInventory() {
    std::vector<std::string> units;
    const auto addBytes = [&](int first, int last) {
        for (int byte = first; byte <= last; ++byte) units.emplace_back(1, static_cast<char>(byte));
    };
    addBytes(' ', ' ');
    addBytes('0', '9');
    addBytes('A', 'Z');
    addBytes(0xA1, 0xDF);
    const auto addEach = [&](const char* bases, const char* tails) {
        const std::string tailBytes = K(tails);
        for (const char base : K(bases)) {
            for (const char tail : tailBytes) units.push_back(std::string{base, tail});
        }
    };
    addEach("ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ", "ﾞ");
    addEach("ﾊﾋﾌﾍﾎ", "ﾟ");
    addEach("ｷｼﾁﾆﾋﾐﾘ", "ｬｭｮ");
    addEach("ｳﾂﾃﾌ", "ｧｨｪｫ");
    for (const char* unit : {"ｷﾞｬ", "ｷﾞｭ", "ｷﾞｮ", "ｼﾞｬ", "ｼﾞｭ", "ｼﾞｮ", "ﾁﾞｬ", "ﾁﾞｭ", "ﾁﾞｮ", "ﾋﾞｬ",
                             "ﾋﾞｭ", "ﾋﾞｮ", "ﾋﾟｬ", "ﾋﾟｭ", "ﾋﾟｮ", "ｳﾞｧ", "ｳﾞｨ", "ｳﾞｪ", "ｳﾞｫ",
                             "ﾃﾞｨ", "ﾃﾞｭ", "ｶﾞﾞ", "ﾞﾞﾞ", "ｬｬ", "ﾞﾞ", "ｧﾞ", "Aﾞ"}) {
        units.push_back(K(unit));
    }
    return units;
}

}  // namespace testing_support
