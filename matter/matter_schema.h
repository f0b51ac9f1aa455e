// The matter file's schema: its tables, its version and the steps that bring
// a file of an older version up to this one.
#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace matter {

// In the file's header (PRAGMA application_id): "RuzM", so that another
// SQLite database is not taken for a matter.
inline constexpr int kMatterApplicationId = 0x52757A4D;
// PRAGMA user_version of the files this version writes. 1 had no date of
// the register's data; 2 neither the readings left unjudged, nor the mark
// as written of each hit, nor the setting of parts.
inline constexpr int kSchemaVersion = 3;

// Makes this version's tables in an empty database; the database's reason
// when it cannot.
std::optional<std::string> BuildSchema(sqlite3* db);

// Brings a file of schema `from` (1 or more, below kSchemaVersion) up to
// this version in one transaction: all steps or none.
std::optional<std::string> MigrateSchema(sqlite3* db, int from);

}  // namespace matter
