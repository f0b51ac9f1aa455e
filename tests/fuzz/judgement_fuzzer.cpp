// Whole judgements on hostile bytes: two typed names and both table files,
// through NormaliseMark, CheckMarks and ComputeT with the real file lookup.
//
// Input: one byte each for the lengths of the two names, the names, then
// three bytes (lowest first) for the length of kesvoaiu.dat, its bytes, and
// the rest as kesvoabc.dat. Short inputs simply give shorter pieces.
//
// Promises beyond "no crash": a judgement ends in exactly one of acceptance
// with a T, one of the four rejections, or a table error. Both files are
// written before every judgement, so the table errors that can occur are the
// list-index and the conversion error; a file-open error breaks the promise.
// Every lookup agrees with a plain reading of the same bytes, and no byte
// before or after a name is ever read (the names live in blocks of exactly
// their size). The explanation of an accepted pair numbers every unit of the
// first name from the front, calls equal units the same sound, and sums it
// up in one line of text whatever bytes the names hold.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coefficient_lookup.h"
#include "engine/judgement_evidence.h"
#include "engine/mark_check.h"
#include "engine/mark_normalisation.h"
#include "engine/sound_units.h"
#include "engine/t_coefficient.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "tests/fuzz/exact_bytes.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/reference_reading.h"
#include "tests/fuzz/require.h"
#include "tests/support/scratch_directory.h"

namespace {

using fuzzing::ExactBytes;
using fuzzing::ReferenceLookup;
using fuzzing::Require;

// The largest and smallest value a two-byte field can spell.
constexpr std::int32_t kLargestField = 99;
constexpr std::int32_t kSmallestField = -9;

// Both table files, as bytes and as the plain reading's lines.
struct Tables {
    std::string_view kana;      // kesvoaiu.dat
    std::string_view alphabet;  // kesvoabc.dat
    std::vector<std::string> kanaLines;
    std::vector<std::string> alphabetLines;
};

// The values the lookups of one judgement have given so far.
struct Tally {
    std::int32_t sum = 0;
    int lookups = 0;
};

// One private working directory per process, made on first use and removed
// at exit; every judgement writes both table files into it.
void WriteTables(const Tables& tables) {
    static const testing_support::ScratchDirectory directory;
    directory.WriteFile(engine::kKanaTableFile, tables.kana);
    directory.WriteFile(engine::kAlphabetTableFile, tables.alphabet);
}

void CheckNormalised(std::string_view typed, std::string_view mark) {
    Require(mark.size() == typed.size(), "a normalised name keeps its length");
    for (const char c : mark) {
        const auto byte = static_cast<unsigned char>(c);
        Require(!(byte >= 'a' && byte <= 'z') && byte != 0xA9 && byte != 0xAF,
                "a normalised name holds no small letter, no small u and no small tsu");
    }
}

void CheckRejection(engine::MarkRejection rejection, std::string_view mark1,
                    std::string_view mark2) {
    const auto number = static_cast<int>(rejection);
    Require(number >= 1 && number <= 4, "a rejection is one of the four");
    Require(!engine::RejectionText(rejection).empty(), "every rejection has its message");
    const bool missing = mark1.empty() || mark2.empty();
    const bool tooLong = mark1.size() > engine::kMaxMarkBytes || mark2.size() > engine::kMaxMarkBytes;
    Require(missing == (rejection == engine::MarkRejection::Missing),
            "an empty name, and only that, is rejected as missing");
    Require(missing || tooLong == (rejection == engine::MarkRejection::TooLong),
            "a name over ten bytes, and only that, is rejected as too long");
}

void CheckAcceptance(const engine::MarkCheck& check, std::string_view mark1) {
    Require(!mark1.empty() && mark1.size() <= engine::kMaxMarkBytes,
            "an accepted name has one to ten bytes");
    const auto first = static_cast<unsigned char>(mark1.front());
    const bool alphabet = check.script == engine::MarkScript::Alphabet;
    Require(alphabet == (first >= 'A' && first <= 'Z'),
            "the first byte of an accepted name tells its script");
    const auto length = static_cast<std::int32_t>(
        alphabet ? mark1.size() : engine::CountSoundUnits(mark1));
    Require(check.valueN == (alphabet ? 60 - 20 * length : 50 - 10 * length),
            "N follows from the length of the first name");
}

// The real lookup, reading the file just written, held against a plain
// reading of the same bytes; it also keeps the tally of the values.
class CheckedLookup {
public:
    CheckedLookup(const Tables& tables, Tally& tally) : tables_(tables), tally_(tally) {}

    std::int8_t operator()(std::string_view first, std::string_view second, int length) const {
        Require(length >= 1 && length <= 3 && static_cast<std::size_t>(length) == first.size(),
                "a first unit has one to three bytes and its length is passed");
        Require(!second.empty() && second.size() <= 3, "a second unit has one to three bytes");
        const auto capital = static_cast<unsigned char>(first.front());
        const std::vector<std::string>& table =
            capital >= 'A' && capital <= 'Z' ? tables_.alphabetLines : tables_.kanaLines;
        const ReferenceLookup expected = fuzzing::ReferenceLookUp(table, first, second, length);
        try {
            const std::int8_t value = engine::LookupCoefficient(first, second, length);
            CheckValue(expected, value, first, second);
            tally_.sum += value;
            ++tally_.lookups;
            return value;
        } catch (const platform::EListError&) {
            Require(expected.kind == ReferenceLookup::Kind::MissingLine,
                    "a list-index error only for a line that is not there");
            throw;
        } catch (const platform::EConvertError& error) {
            Require(expected.kind == ReferenceLookup::Kind::NoNumber,
                    "a conversion error only for a field that is no number");
            Require(error.Message() == platform::EConvertError::NotAnInteger(expected.field).Message(),
                    "a conversion error quotes the field exactly as read");
            throw;
        }
    }

private:
    static void CheckValue(const ReferenceLookup& expected, std::int8_t value,
                           std::string_view first, std::string_view second) {
        using Kind = ReferenceLookup::Kind;
        Require(expected.kind == Kind::Value || expected.kind == Kind::Unlisted,
                "a lookup gives a value only where the table yields one");
        if (expected.kind == Kind::Unlisted) {
            Require(value == engine::UnlistedPairValue(first, second),
                    "a pair no usable row lists gets the unlisted value");
            return;
        }
        Require(expected.value >= kSmallestField && expected.value <= kLargestField,
                "a two-byte field spells -9 to 99");
        Require(value == expected.value, "a lookup gives the field's value unchanged");
    }

    const Tables& tables_;
    Tally& tally_;
};

// T, or the table error that ended it; both sit within what the pairs allow.
void CheckT(std::string_view mark1, std::string_view mark2, const Tables& tables) {
    std::int32_t valueT = -1;
    Tally tally;
    const CheckedLookup lookup(tables, tally);
    try {
        const std::int32_t t = engine::ComputeT(mark1, mark2, valueT, lookup);
        Require(t == valueT, "ComputeT returns the T it stores");
        const bool exchanged = tally.lookups == 0;
        Require(exchanged ? t == engine::kSwapT && !engine::BeginsWithCapital(mark1)
                          : t == tally.sum,
                "T is the sum of the pairs looked up, or the exchange value of a kana pair");
        const auto pairs = static_cast<std::int32_t>(mark1.size());
        Require(t >= kSmallestField * pairs && t <= kLargestField * pairs,
                "T stays within what ten value fields can add up to");
    } catch (const platform::EListError& error) {
        Require(error.Message() == platform::EListError().Message(), "the list-index message");
        Require(valueT == tally.sum, "a failed lookup leaves the sum of the pairs before it");
    } catch (const platform::EConvertError&) {
        Require(valueT == tally.sum, "a failed lookup leaves the sum of the pairs before it");
    } catch (const platform::EFOpenError&) {
        Require(false, "a table file that was just written opens");
    }
}

// The explanation, which reads no table: positions, places, equal units and
// a summary that is whole text on one line.
void CheckEvidence(std::string_view mark1, std::string_view mark2) {
    const engine::Evidence evidence = engine::ExplainJudgement(mark1, mark2, {});
    const engine::UnitPairs walk = engine::PairUnitsFromEnd(mark1, mark2);
    Require(evidence.pairs.size() == walk.count && evidence.units1 == static_cast<int>(walk.count),
            "one pair of evidence for every unit of the first name");
    for (std::size_t at = 0; at < evidence.pairs.size(); ++at) {
        const engine::PairEvidence& pair = evidence.pairs[at];
        Require(pair.position == static_cast<int>(at + 1), "units are numbered from the front");
        Require(pair.place == engine::PlaceOfUnit(pair.position, evidence.units1), "the place follows the position");
        Require(pair.first != pair.second || pair.relation.kind == engine::RelationKind::Same,
                "equal units are the same sound");
        Require(!pair.value, "no value where none was given");
    }
    Require(evidence.swapAt.has_value() == (!engine::BeginsWithCapital(mark1) && engine::SwapRuleApplies(walk)),
            "the swap is named exactly when the swap rule gives T");
    Require(!evidence.summary.empty() && evidence.summary.find('\n') == std::string::npos &&
                platform::Cp932TextToUtf8(evidence.summary).has_value(),
            "the summary is one line of whole text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::size_t length1 = input.TakeLength(1);
    const std::size_t length2 = input.TakeLength(1);
    const ExactBytes typed1(input.Take(length1));
    const ExactBytes typed2(input.Take(length2));
    Tables tables;
    tables.kana = input.Take(input.TakeLength(3));
    tables.alphabet = input.TakeRest();

    const ExactBytes mark1(engine::NormaliseMark(typed1.View()));
    const ExactBytes mark2(engine::NormaliseMark(typed2.View()));
    CheckNormalised(typed1.View(), mark1.View());
    CheckNormalised(typed2.View(), mark2.View());

    const engine::MarkCheck check = engine::CheckMarks(mark1.View(), mark2.View());
    if (!check.Accepted()) {
        CheckRejection(*check.rejection, mark1.View(), mark2.View());
        return 0;
    }
    CheckAcceptance(check, mark1.View());
    CheckEvidence(mark1.View(), mark2.View());
    WriteTables(tables);
    tables.kanaLines = fuzzing::ReferenceLines(tables.kana);
    tables.alphabetLines = fuzzing::ReferenceLines(tables.alphabet);
    CheckT(mark1.View(), mark2.View(), tables);
    return 0;
}
