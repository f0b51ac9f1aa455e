// A small kana table in which every pair of different one-byte units counts 10.
#pragma once

#include <string>

#include "tests/support/cp932.h"
#include "tests/support/table_file.h"

namespace testing_support {

// Every one-byte pair counts 10, equal units 0: enough to tell the figures.
inline std::string FlatKanaTable() {
    return TableFile()
        .Set(0, K("...ｱ.ｲ.ｳ.ｶ.ｷ"))
        .Set(1, K("ｱ..0010101010"))
        .Set(2, K("ｲ..1000101010"))
        .Set(3, K("ｳ..1010001010"))
        .Set(4, K("ｶ..1010100010"))
        .Set(5, K("ｷ..1010101000"))
        .Fill(6, 130, "x")
        .Text();
}

}  // namespace testing_support
