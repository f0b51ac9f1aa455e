// The checks a pair of names must pass, their refusal messages, and N.
#include "engine/mark_check.h"

#include "engine/cp932_bytes.h"
#include "engine/sound_units.h"

namespace engine {
namespace {

// "２つの商標を入力してください"
constexpr std::string_view kMissingText =
    "\x82\x51\x82\xc2\x82\xcc\x8f\xa4\x95\x57\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad"
    "\x82\xbe\x82\xb3\x82\xa2";
// "入力文字は10文字までです"
constexpr std::string_view kTooLongText =
    "\x93\xfc\x97\xcd\x95\xb6\x8e\x9a\x82\xcd\x31\x30\x95\xb6\x8e\x9a\x82\xdc\x82\xc5\x82\xc5"
    "\x82\xb7";
// "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"
constexpr std::string_view kMixedScriptText =
    "\x93\xfc\x97\xcd\x82\xaa\x95\x73\x90\xb3\x82\xc5\x82\xb7\x81\x42\xb1\xd9\xcc\xa7\xcd\xde"
    "\xaf\xc4\x96\x94\x82\xcd\xb6\xc0\xb6\xc5\x82\xf0\x94\xbc\x8a\x70\x82\xc5\x93\xfc\x97\xcd"
    "\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x49";
// "０を入れて文字の長さを揃えてください！"
constexpr std::string_view kUnequalLengthText =
    "\x82\x4f\x82\xf0\x93\xfc\x82\xea\x82\xc4\x95\xb6\x8e\x9a\x82\xcc\x92\xb7\x82\xb3\x82\xf0"
    "\x91\xb5\x82\xa6\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x49";

MarkScript FirstNameScript(std::string_view mark1) {
    return BeginsWithCapital(mark1) ? MarkScript::Alphabet : MarkScript::Kana;
}

std::optional<MarkScript> ScriptOf(std::string_view mark1, std::string_view mark2) {
    const auto first1 = static_cast<unsigned char>(mark1.front());
    const auto first2 = static_cast<unsigned char>(mark2.front());
    if (IsCapitalLetter(first1) && IsCapitalLetter(first2)) return MarkScript::Alphabet;
    if (IsKanaLetter(first1) && IsKanaLetter(first2)) return MarkScript::Kana;
    return std::nullopt;
}

}  // namespace

std::string_view RejectionText(MarkRejection rejection) {
    switch (rejection) {
        case MarkRejection::Missing: return kMissingText;
        case MarkRejection::TooLong: return kTooLongText;
        case MarkRejection::MixedScript: return kMixedScriptText;
        case MarkRejection::UnequalLength: return kUnequalLengthText;
    }
    return {};
}

std::int32_t MarkLength(std::string_view mark, MarkScript script) {
    return static_cast<std::int32_t>(script == MarkScript::Alphabet ? mark.size()
                                                                    : CountSoundUnits(mark));
}

MarkCheck CheckMarks(std::string_view mark1, std::string_view mark2, MarkText text) {
    const auto Rejected = [mark1](MarkRejection rejection) {
        return MarkCheck{rejection, FirstNameScript(mark1), 0};
    };
    if (mark1.empty() || mark2.empty()) return Rejected(MarkRejection::Missing);
    if (mark1.size() > kMaxMarkBytes || mark2.size() > kMaxMarkBytes) {
        return Rejected(MarkRejection::TooLong);
    }
    const auto script = ScriptOf(mark1, mark2);
    if (!script || text == MarkText::WithStandIns) return Rejected(MarkRejection::MixedScript);

    const std::int32_t length1 = MarkLength(mark1, *script);
    const std::int32_t length2 = MarkLength(mark2, *script);
    if (length1 != length2) return Rejected(MarkRejection::UnequalLength);

    // Longer names earn a lower N: short names must match more closely.
    const std::int32_t valueN =
        *script == MarkScript::Alphabet ? -20 * (length1 - 3) : -10 * (length1 - 5);
    return MarkCheck{std::nullopt, *script, valueN};
}

MarkRejection RejectionBesideOverlong(std::string_view mark1) {
    return mark1.empty() ? MarkRejection::Missing : MarkRejection::TooLong;
}

}  // namespace engine
