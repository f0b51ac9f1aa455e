// What a listed reading was found through: the whole reading, or a run of
// units of the reading or of the candidate, and where that run stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace screen {

// How a listed reading was found: its whole reading judged, or a run of
// the reading's units judged against the candidate, or a run of the
// candidate's units judged against the reading.
enum class PartMatch : std::uint8_t { Whole, InReading, InCandidate };
// Where the run stands in the longer name: at its first unit, at its last,
// or neither. Whole findings have none.
enum class PartPlace : std::uint8_t { None, Head, End, Middle };

// Which run a part finding judged: its units from and to (from 1) in the
// longer name, where it stands there, and its bytes (code page 932), seen
// (PartFinding) or owned (KeptPart, of a reading spelt out).
template <typename Run>
struct BasicPartFinding {
    PartMatch match = PartMatch::Whole;
    PartPlace place = PartPlace::None;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    Run run{};

    // The same finding with its run's bytes seen or owned.
    template <typename Other>
    BasicPartFinding<Other> As() const {
        return {match, place, from, to, Other(run)};
    }
    bool operator==(const BasicPartFinding&) const = default;
};
using PartFinding = BasicPartFinding<std::string_view>;
using KeptPart = BasicPartFinding<std::string>;

// The field names of the three report columns: whole, in-reading,
// in-candidate; head, middle, end.
std::string_view PartMatchField(PartMatch match);
std::string_view PartPlaceField(PartPlace place);

// The mark the page and the window give a part finding: 一部一致（語頭）,
// （語中）, （語尾）, or "partly (head)" in English; empty for a whole one.
std::string PartMark(const PartFinding& part, bool japanese);

// What the evidence says of the run judged, UTF-8: 登録称呼ｶﾛｰﾗｽﾍﾟｼｬﾙの語頭4音
// ｶﾛｰﾗを判断 (or 調査した商標の… for a run of the candidate); empty for a
// whole finding. `reading` is the register's reading, UTF-8.
std::string PartEvidence(const PartFinding& part, std::string_view reading);

}  // namespace screen
