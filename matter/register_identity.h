// Which register a run read: its size and a checksum of its bytes, so that
// a later look at the matter can tell whether the data changed.
#pragma once

#include <optional>
#include <string>

#include "matter/matter_records.h"

namespace matter {

// The identity of the register file at `path` as it is now (its path made
// absolute, the checksum an XXH3 128-bit hash of its bytes, in hex, and for
// a register database the date of its data); nothing with the reason in
// `failure` when it cannot be read. Standard input ("" or "-") has a path
// of "-" and neither size nor checksum.
std::optional<RegisterIdentity> IdentifyRegister(const std::string& path, std::string& failure);

}  // namespace matter
