// A register database chosen in the window: screened from its snapshot, in
// its own columns, as `vorud screen` screens it.
#pragma once

#include <optional>
#include <string>

#include "screen/register_layout.h"

namespace screen_window {

// The layout of a database's snapshot: TSV with a header row, the
// application number, the reading and the similar-group codes.
screen::RegisterLayout DatabaseLayout();

// The snapshot of the pending applications and the registrations in force
// of the database at `path` (of all its marks with `allStatuses`), written
// anew when the database changed since, and the data's date into
// `dataDate`; or, in `problem`, why it cannot be had (UTF-8).
std::optional<std::string> DatabaseSnapshot(const std::string& path, bool allStatuses, std::string& dataDate,
                                            std::string& problem);

}  // namespace screen_window
