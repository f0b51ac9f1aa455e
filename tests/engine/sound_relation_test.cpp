// RelateUnits: every relation of two sounds, named by what the tables' phonetic model says of them.
#include "engine/sound_relation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/evidence_terms.h"
#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using engine::RelationKind;
using testing_support::K;

// Feeds pairs of units to RelateUnits and checks the relation's kind, its tags and its Japanese
// name. Each row of the table runs through two tests: one in the listed order for all three
// results, one with the units exchanged for the kind alone. Separate tests cover what the table
// has no columns for: units that are equal though unnamed, the readings chosen for two letters,
// and the detail text. Units are code page 932 bytes, while the Japanese names are held as UTF-8
// and converted only when compared.
struct RelationCase {
    const char* name;
    std::string unit1;  // code page 932
    std::string unit2;
    RelationKind kind;
    std::vector<std::string_view> tags;
    std::string japanese;  // UTF-8: the relation's name in the criteria's terms
};

// Starts with the row's label, since units such as half of a double-byte character have no
// readable form of their own.
void PrintTo(const RelationCase& c, std::ostream* os) {
    *os << c.name << ": ";
    testing_support::PrintText(c.unit1, os);
    *os << " / ";
    testing_support::PrintText(c.unit2, os);
}

// Both tests below run for every row, so a new row must hold with its units in either order.
class RelateUnitsTest : public testing::TestWithParam<RelationCase> {};

TEST_P(RelateUnitsTest, NamesTheRelationAndWhatItRestsOn) {
    const auto& c = GetParam();
    const engine::SoundRelation relation = engine::RelateUnits(c.unit1, c.unit2);
    EXPECT_EQ(engine::RelationKey(relation.kind), engine::RelationKey(c.kind));
    // Vectors compare element by element, so the order of the tags counts: ﾝ against ｰ expects the
    // nasal's tag before the long vowel's.
    EXPECT_EQ(engine::RelationTags(relation), c.tags);
    // The name depends on more than the kind. WeakAgainstSound is named differently for ﾝ and for
    // ｰ, and Letters has four names, from letters of one sound to unrelated ones.
    EXPECT_EQ(engine::RelationName(relation), K(c.japanese));
}

TEST_P(RelateUnitsTest, IsTheSameWhicheverNameHoldsWhichUnit) {
    const auto& c = GetParam();
    // Tags and name are left out here; the rows state them for the listed order alone.
    EXPECT_EQ(engine::RelateUnits(c.unit2, c.unit1).kind, c.kind);
}

// Rows that look alike mark the borders between kinds. ｷｬ and ｷﾞｬ differ in voicing only, but ｷｬ
// and ｶﾞ also differ in the glide, so they fall back to SameVowel and keep the voicing tag. ｷｬ
// against ｶ shares row and vowel, hence GlideOnly; against ｷ the vowel differs too, hence
// SameConsonant. ﾂ counts as weak against ﾝ or a zero, yet as a syllable against ｽ. Zero and blank
// both stand for no sound, but a tab against a zero is Unnamed: an unknown character outranks the
// missing sound. Row names become test names, so keep them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Pairs, RelateUnitsTest,
    testing::Values(
        RelationCase{"SameBytes", K("ｶ"), K("ｶ"), RelationKind::Same, {}, "同音"},
        RelationCase{"SameSoundOtherSpelling", K("ｦ"), K("ｵ"), RelationKind::Same, {}, "同音"},
        RelationCase{"VoicedOfOneKana", K("ﾁﾞ"), K("ｼﾞ"), RelationKind::Same, {}, "同音"},
        RelationCase{"PaddingAgainstPadding", "0", " ", RelationKind::Same, {}, "同音"},
        RelationCase{"Voiced", K("ｶ"), K("ｶﾞ"), RelationKind::VoicingOnly,
                     {"voicing-partners", "same-place", "same-manner"}, "清濁の差"},
        RelationCase{"SemiVoiced", K("ﾊ"), K("ﾊﾟ"), RelationKind::VoicingOnly, {"voicing-partners"}, "清濁の差"},
        RelationCase{"VoicedAgainstSemiVoiced", K("ﾋﾞ"), K("ﾋﾟ"), RelationKind::VoicingOnly,
                     {"voicing-partners", "same-place", "same-manner"}, "清濁の差"},
        RelationCase{"VoicedGlided", K("ｷｬ"), K("ｷﾞｬ"), RelationKind::VoicingOnly,
                     {"voicing-partners", "same-place", "same-manner"}, "清濁の差"},
        RelationCase{"SameVowelSameManner", K("ｼ"), K("ﾋ"), RelationKind::SameVowel, {"same-manner"}, "母音共通"},
        RelationCase{"SameVowelSamePlaceOnly", K("ﾀ"), K("ﾅ"), RelationKind::SameVowel, {"same-place"}, "母音共通"},
        RelationCase{"SameVowelNothingShared", K("ｶ"), K("ﾏ"), RelationKind::SameVowel, {}, "母音共通"},
        RelationCase{"BareVowelAgainstSyllable", K("ｱ"), K("ｶ"), RelationKind::SameVowel, {}, "母音共通"},
        RelationCase{"VoicedWithAGlide", K("ｷｬ"), K("ｶﾞ"), RelationKind::SameVowel,
                     {"voicing-partners", "same-place", "same-manner", "glide-differs"}, "母音共通"},
        RelationCase{"SameRowNearVowels", K("ｷ"), K("ｹ"), RelationKind::SameConsonant, {"near-vowels"}, "同行音"},
        RelationCase{"SameRowFarVowels", K("ｶ"), K("ｷ"), RelationKind::SameConsonant, {}, "同行音"},
        RelationCase{"SameRowOfVowels", K("ｳ"), K("ｵ"), RelationKind::SameConsonant, {"near-vowels"}, "同行音"},
        RelationCase{"SameRowGlided", K("ｷｬ"), K("ｷ"), RelationKind::SameConsonant, {"glide-differs"}, "同行音"},
        RelationCase{"SmallKanaOnly", K("ｷｬ"), K("ｶ"), RelationKind::GlideOnly, {"glide-differs"}, "拗音の差"},
        RelationCase{"SmallKanaOfAVowel", K("ｳｨ"), K("ｲ"), RelationKind::GlideOnly, {"glide-differs"}, "拗音の差"},
        RelationCase{"NothingShared", K("ｶ"), K("ﾐ"), RelationKind::OtherSound, {}, "子音・母音とも相違"},
        RelationCase{"NasalAgainstSound", K("ﾝ"), K("ｸ"), RelationKind::WeakAgainstSound, {"moraic-nasal"},
                     "撥音と他の音"},
        RelationCase{"LongVowelAgainstVowel", K("ｰ"), K("ｲ"), RelationKind::WeakAgainstSound, {"long-vowel"},
                     "長音と他の音"},
        RelationCase{"NasalAgainstLongVowel", K("ﾝ"), K("ｰ"), RelationKind::WeakAgainstWeak,
                     {"moraic-nasal", "long-vowel"}, "撥音と長音"},
        RelationCase{"GeminateAgainstNasal", K("ﾂ"), K("ﾝ"), RelationKind::WeakAgainstWeak,
                     {"geminate", "moraic-nasal"}, "促音と撥音"},
        // ﾂ against a full sound is a syllable like any other.
        RelationCase{"TsuAgainstSu", K("ﾂ"), K("ｽ"), RelationKind::SameVowel, {"same-place"}, "母音共通"},
        RelationCase{"NasalLeftOut", K("ﾝ"), "0", RelationKind::WeakAgainstNothing, {"moraic-nasal"}, "撥音の有無"},
        RelationCase{"LongVowelLeftOut", K("ｰ"), "0", RelationKind::WeakAgainstNothing, {"long-vowel"}, "長音の有無"},
        RelationCase{"GeminateLeftOut", K("ﾂ"), "0", RelationKind::WeakAgainstNothing, {"geminate"}, "促音の有無"},
        RelationCase{"InsertedZero", K("ｶ"), "0", RelationKind::InsertedZero, {}, "音の有無"},
        RelationCase{"BlankForASound", K("ｱ"), " ", RelationKind::InsertedZero, {}, "音の有無"},
        RelationCase{"ZeroForALetter", "B", "0", RelationKind::InsertedZero, {}, "音の有無"},
        RelationCase{"LettersOfOneSound", "C", "K", RelationKind::Letters, {}, "同じ音を表す文字"},
        RelationCase{"LettersLAndR", "L", "R", RelationKind::Letters, {}, "同じ音を表す文字"},
        RelationCase{"LettersClose", "B", "P", RelationKind::Letters, {}, "読みが近い文字"},
        RelationCase{"LettersPartly", "A", "E", RelationKind::Letters, {}, "読みがやや異なる文字"},
        RelationCase{"LettersUnrelated", "A", "B", RelationKind::Letters, {}, "読みが異なる文字"},
        RelationCase{"LetterAgainstKana", "B", K("ﾌﾞ"), RelationKind::CrossScript, {}, "ラテン文字と仮名"},
        RelationCase{"DoubleByteHalfAgainstKana", "\x8a", K("ｶ"), RelationKind::Unnamed, {}, "読み不明の文字"},
        RelationCase{"TwoDoubleByteHalves", "\x8a", "\x9f", RelationKind::Unnamed, {}, "読み不明の文字"},
        RelationCase{"UnlistedKanaCombination", K("ｽｨ"), K("ｼ"), RelationKind::Unnamed, {}, "読み不明の文字"},
        RelationCase{"ControlCharacter", "\t", "0", RelationKind::Unnamed, {}, "読み不明の文字"},
        RelationCase{"LetterWithAVoicingMark", K("Aﾞ"), "A", RelationKind::Unnamed, {}, "読み不明の文字"}),
    [](const auto& row) { return std::string(row.param.name); });

// The same half of a double-byte character in both names is the same byte:
// nothing differs, though nobody can say how it sounds.
TEST(RelateUnits, AnUnnamedByteIsTheSameAsItself) {
    EXPECT_EQ(engine::RelateUnits("\x8a", "\x8a").kind, RelationKind::Same);
    // ｽｨ is Unnamed against ｼ in the table, so equal bytes must be recognised before the units are
    // looked up as sounds.
    EXPECT_EQ(engine::RelateUnits(K("ｽｨ"), K("ｽｨ")).kind, RelationKind::Same);
}

TEST(RelateUnits, GivesTheClosestReadingsOfTwoLetters) {
    // C also counts as one sound with K in the table above, so the readings reported depend on the
    // partner: against S the pair s and s is chosen.
    const auto relation = engine::RelateUnits("C", "S");
    // Level 0 goes with two identical readings, the closest a pair can be.
    EXPECT_EQ(relation.readings.level, 0);
    EXPECT_EQ(relation.readings.first, "s");
    EXPECT_EQ(relation.readings.second, "s");
    // The detail text for letters is made of the two chosen readings, first name's reading first.
    EXPECT_EQ(engine::RelationDetails(relation), K("読み: s/s"));
}

TEST(RelationDetails, SaysWhatTheConsonantsAndVowelsKeep) {
    // Notes are joined with ・ in a fixed order: place, manner, voicing, glide. That is not the
    // order of the tags, where the voicing comes first for this same pair.
    EXPECT_EQ(engine::RelationDetails(engine::RelateUnits(K("ｷｬ"), K("ｶﾞ"))),
              K("調音点が同じ・調音法が同じ・清濁の差・拗音の差"));
    // ｷ and ｹ share their row, but the text mentions only the near vowels; the shared row is
    // already the relation's name.
    EXPECT_EQ(engine::RelationDetails(engine::RelateUnits(K("ｷ"), K("ｹ"))), K("母音が近い"));
    // The whole difference is the voicing: nothing more is said.
    EXPECT_EQ(engine::RelationDetails(engine::RelateUnits(K("ｶ"), K("ｶﾞ"))), "");
}

}  // namespace
