// The explanation against the shipped tables: every unit they cover is named, and "same" means a value of 0.
#include "tests/data/shipped_tables.h"

#include <gtest/gtest.h>

#include "engine/loaded_tables.h"
#include "engine/sound_relation.h"
#include "engine/unit_sounds.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::ShippedTablesTest;
using testing_support::WholeInventory;

TEST_F(ShippedTablesTest, EveryUnitTheTablesCoverHasASound) {
    for (const auto& unit : WholeInventory()) {
        EXPECT_NE(engine::DescribeUnit(unit).kind, engine::SoundKind::Unnamed) << testing_support::RowName(unit);
    }
}

// An explanation that called two sounds the same while the table parts them,
// or parted two sounds the table hears as one, would mislead whoever cites it.
TEST_F(ShippedTablesTest, TheSameSoundExactlyWhereTheTablesGiveNothing) {
    const engine::LoadedTables tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const auto units = WholeInventory();
    for (const auto& first : units) {
        for (const auto& second : units) {
            const int value = tables.Lookup(first, second, static_cast<int>(first.size()));
            const bool same = engine::RelateUnits(first, second).kind == engine::RelationKind::Same;
            EXPECT_EQ(same, value == 0) << testing_support::PairName(first, second) << " value " << value;
        }
    }
}

}  // namespace
