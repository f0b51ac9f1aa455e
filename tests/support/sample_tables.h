// SampleTables: coefficient tables laid out like real ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/table_file.h"

namespace testing_support {

// Coefficient tables laid out like real ones: each section's header names its
// units in columns, and a row per unit, labelled with it, holds the value
// under every column. Values are small distances (0 on the diagonal), with a
// few negative and hexadecimal fields, so that screens find both similar and
// dissimilar names.
class SampleTables {
public:
    static TableFile Kana() {
        TableFile table;
        AddSection(table, 0, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｰ0", 1);
        AddSection(table, 133,
                   "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞｷｬｷｭｷｮｼｬｼｭｼｮﾁｬﾁｭﾁｮ"
                   "ﾆｬﾆｭﾆｮﾋｬﾋｭﾋｮﾐｬﾐｭﾐｮﾘｬﾘｭﾘｮﾃｨﾌｧﾌｨﾌｪﾌｫ",
                   2);
        AddSection(table, 266, "ｷﾞｬｷﾞｭｷﾞｮｼﾞｬｼﾞｭｼﾞｮﾁﾞｬﾁﾞｭﾁﾞｮﾋﾞｬﾋﾞｭﾋﾞｮﾋﾟｬﾋﾟｭﾋﾟｮｳﾞｧｳﾞｨｳﾞｪｳﾞｫ", 3);
        return table;
    }

    static TableFile Alphabet() {
        TableFile table;
        AddSection(table, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
        AddSection(table, 133, "AﾞBﾞ", 2);
        AddSection(table, 266, "Aﾞｬ", 3);
        return table;
    }

    // The value of the row unit `row` under the column unit `column`, by
    // their places in the section; a plain function of the two places.
    static std::string Field(std::size_t row, std::size_t column) {
        if (row == column) return " 0";
        const std::size_t mix = (row * 31 + column * 17) % 41;
        if (mix == 0) return "-4";
        if (mix == 1) return "$C";
        if (mix < 10) return "0" + std::to_string(mix);
        return std::to_string(mix);
    }

private:
    static void AddSection(TableFile& table, std::size_t header, const char* utf8Units,
                           std::size_t unitBytes) {
        const std::string units = K(utf8Units);
        const std::size_t count = units.size() / unitBytes;
        // Labels take three bytes, cells as many as the unit plus a blank.
        const std::size_t cell = unitBytes + 1;
        std::string headerLine = "   ";
        for (std::size_t i = 0; i < count; ++i) {
            headerLine += units.substr(i * unitBytes, unitBytes) + std::string(cell - unitBytes, '.');
        }
        table.Set(header, headerLine);
        for (std::size_t r = 0; r < count; ++r) {
            std::string row = units.substr(r * unitBytes, unitBytes);
            row.resize(3, ' ');
            for (std::size_t c = 0; c < count; ++c) row += Field(r, c) + std::string(cell - 2, ' ');
            table.Set(header + 1 + r, row);
        }
        table.Fill(header + 1 + count, header + 130, "--");
    }
};

}  // namespace testing_support
