// Names cut into unit ids from their end and their units counted, as the engine cuts and counts them.
#include "screen/judge/unit_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound_units.h"
#include "engine/unit_pairs.h"

namespace {

TEST(UnitBytesTest, EveryByteKindIsTheEnginesOwn) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(screen::kByteKinds[byte] != screen::kBeginsUnit, engine::IsCombiningByte(byte)) << b;
        EXPECT_EQ(screen::kByteKinds[byte] == screen::kVoicing, engine::IsVoicingMark(byte)) << b;
    }
}

// Every name of up to four bytes drawn from letters, small kana and voicing
// marks, and longer ones repeating them, up to ten bytes.
TEST(UnitWalkTest, CutsAndCountsEveryNameAsTheEngine) {
    const std::string bytes = "\xB1\xB6\xA7\xAC\xAF\xDE\xDF" "A";
    std::vector<std::string> names;
    for (std::size_t n = 0; n < 4096; ++n) {
        std::string name;
        for (std::size_t rest = n; rest != 0; rest /= 8) name += bytes[rest % 8];
        if (name.empty()) continue;
        names.push_back(name);
        names.push_back((name + name + name).substr(0, 10));
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(screen::ShortNameUnits(name), static_cast<std::int32_t>(engine::CountSoundUnits(name)));
        const screen::UnitWalk walk = screen::WalkFromEnd(name);
        int end = static_cast<int>(name.size());
        int k = 0;
        for (; end >= 1; ++k) {
            const engine::SoundUnitSpan span = engine::TakeSoundUnitFromEnd(name, end);
            ASSERT_LT(k, walk.count);
            EXPECT_EQ(walk.starts[static_cast<std::size_t>(k)], span.start - 1);
            EXPECT_EQ(screen::UnitText(walk.ids[static_cast<std::size_t>(k)]),
                      name.substr(static_cast<std::size_t>(span.start - 1), static_cast<std::size_t>(span.length)));
            end = span.start - 1;
        }
        EXPECT_EQ(walk.count, k);
        // Past its units, a longer name's units meet the engine's stand-in.
        for (auto past = static_cast<std::size_t>(k); past < walk.ids.size(); ++past) {
            EXPECT_EQ(screen::UnitText(walk.ids[past]), engine::kMissingUnitStandIn);
        }
    }
}

}  // namespace
