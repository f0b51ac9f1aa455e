// The checks a pair of names must pass, their refusal messages, and N.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxMarkBytes = 10;

// How an accepted pair is judged: as Latin letters or as half-width katakana.
enum class MarkScript { Alphabet, Kana };

// Why a pair cannot be judged, in the order the checks run.
enum class MarkRejection {
    Missing = 1,        // a name is empty
    TooLong = 2,        // a name is longer than ten bytes
    MixedScript = 3,    // not both Latin capitals nor both kana letters first
    UnequalLength = 4,  // bytes (alphabet) or sound units (kana) differ
};

// Whether the names reached the code page whole, or with a stand-in for a
// character it has not (or for bytes that were no text). A name with a
// stand-in is never judged: it would judge as a different name.
enum class MarkText { Whole, WithStandIns };

// The user's message for a rejection, code page 932 text.
std::string_view RejectionText(MarkRejection rejection);

struct MarkCheck {
    std::optional<MarkRejection> rejection;  // empty when accepted
    // How the pair is judged; when refused, the script of the first name, the
    // one its length is counted in when padding mends unequal lengths.
    MarkScript script = MarkScript::Alphabet;
    std::int32_t valueN = 0;

    bool Accepted() const { return !rejection.has_value(); }
};

// The length that names of one script must share: bytes for Latin names,
// sound units for kana names.
std::int32_t MarkLength(std::string_view mark, MarkScript script);

// Tests two normalised names; accepts them with their script and N, or
// rejects them with the first check that fails. Names with stand-ins fail
// the script check, after the checks of presence and length (a stand-in
// counts as the one byte it takes).
MarkCheck CheckMarks(std::string_view mark1, std::string_view mark2,
                     MarkText text = MarkText::Whole);

// The rejection of `mark1` beside a second name known to be longer than ten
// bytes, without reading that name.
MarkRejection RejectionBesideOverlong(std::string_view mark1);

}  // namespace engine
