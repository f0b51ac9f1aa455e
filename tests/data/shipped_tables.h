// The shipped tables copied into a scratch directory for the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/coefficient_lookup.h"
#include "platform/core/file_bytes.h"
#include "tests/support/cp932.h"
#include "tests/support/scratch_directory.h"

namespace testing_support {

// The tables as shipped in data/, copied into a scratch working directory so
// that the real lookup reads them the way the installed program does.
class ShippedTablesTest : public testing::Test {
protected:
    ShippedTablesTest() {
        for (const char* name : {engine::kKanaTableFile, engine::kAlphabetTableFile}) {
            dir_.WriteFile(name, ShippedBytes(name));
        }
    }

    static std::string ShippedBytes(const std::string& name) {
        return platform::ReadFileBytes(std::string(SHIPPED_TABLES_DIR) + "/" + name);
    }

    // The value of a pair of units (code page 932), as ComputeT asks for it.
    static int Value(const std::string& first, const std::string& second) {
        return engine::LookupCoefficient(first, second, static_cast<int>(first.size()));
    }

    ScratchDirectory dir_;
};

// The units users type, written out here from the list the tables must
// cover rather than taken from the generator's model.
inline std::vector<std::string> KanaInventory() {
    std::vector<std::string> units;
    const std::string utf8[] = {
        "ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ", "ｿ",
        "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ",
        "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ", "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ｦ",
        "ﾝ", "ｰ",
        "ｶﾞ", "ｷﾞ", "ｸﾞ", "ｹﾞ", "ｺﾞ", "ｻﾞ", "ｼﾞ", "ｽﾞ", "ｾﾞ", "ｿﾞ",
        "ﾀﾞ", "ﾁﾞ", "ﾂﾞ", "ﾃﾞ", "ﾄﾞ", "ﾊﾞ", "ﾋﾞ", "ﾌﾞ", "ﾍﾞ", "ﾎﾞ",
        "ﾊﾟ", "ﾋﾟ", "ﾌﾟ", "ﾍﾟ", "ﾎﾟ", "ｳﾞ",
        "ｷｬ", "ｷｭ", "ｷｮ", "ｼｬ", "ｼｭ", "ｼｮ", "ﾁｬ", "ﾁｭ", "ﾁｮ", "ﾆｬ", "ﾆｭ", "ﾆｮ",
        "ﾋｬ", "ﾋｭ", "ﾋｮ", "ﾐｬ", "ﾐｭ", "ﾐｮ", "ﾘｬ", "ﾘｭ", "ﾘｮ",
        "ｷﾞｬ", "ｷﾞｭ", "ｷﾞｮ", "ｼﾞｬ", "ｼﾞｭ", "ｼﾞｮ", "ﾁﾞｬ", "ﾁﾞｭ", "ﾁﾞｮ",
        "ﾋﾞｬ", "ﾋﾞｭ", "ﾋﾞｮ", "ﾋﾟｬ", "ﾋﾟｭ", "ﾋﾟｮ",
        "ﾌｧ", "ﾌｨ", "ﾌｪ", "ﾌｫ", "ﾌｭ", "ｳｨ", "ｳｪ", "ｳｫ", "ｲｪ", "ﾃｨ", "ﾃﾞｨ", "ﾃﾞｭ",
        "ｼｪ", "ｼﾞｪ", "ﾁｪ", "ﾁﾞｪ", "ﾂｧ", "ﾂｪ", "ﾂｫ", "ｸｧ", "ｸｨ", "ｸｪ", "ｸｫ", "ｸﾞｧ",
        "ｳﾞｧ", "ｳﾞｨ", "ｳﾞｪ", "ｳﾞｫ", "ｳﾞｭ",
    };
    for (const auto& unit : utf8) units.push_back(K(unit));
    return units;
}

inline std::vector<std::string> PaddingInventory() {
    return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " "};
}

inline std::vector<std::string> LetterInventory() {
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}

inline std::vector<std::string> WholeInventory() {
    std::vector<std::string> units = KanaInventory();
    for (const auto& group : {PaddingInventory(), LetterInventory()}) {
        units.insert(units.end(), group.begin(), group.end());
    }
    return units;
}

}  // namespace testing_support
