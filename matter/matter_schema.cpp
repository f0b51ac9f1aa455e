// The matter file's tables and migrations.
#include "matter/matter_schema.h"

#include <sqlite3.h>

#include <array>

namespace matter {
namespace {

// The readings a run left unjudged: the first of each candidate's listed
// (kUnjudgedListed), the others counted.
constexpr const char* kUnjudgedTables = R"(
CREATE TABLE unjudged (run INTEGER NOT NULL REFERENCES runs (number), candidate TEXT NOT NULL, line INTEGER NOT NULL,
                       id TEXT NOT NULL, reading TEXT NOT NULL, reason TEXT NOT NULL);
CREATE TABLE unjudged_unlisted (run INTEGER NOT NULL REFERENCES runs (number), candidate TEXT NOT NULL,
                                lines INTEGER NOT NULL, PRIMARY KEY (run, candidate));
)";

// Hits are kept by run and rank; a review by the hit's candidate and key
// (HitKey), so that it stays with the hit through later runs.
constexpr const char* kTables = R"(
CREATE TABLE header (field TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE settings (position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, value TEXT NOT NULL);
CREATE TABLE candidates (position INTEGER PRIMARY KEY, name TEXT NOT NULL, written TEXT NOT NULL DEFAULT '');
CREATE TABLE runs (number INTEGER PRIMARY KEY, date TEXT NOT NULL, register_path TEXT NOT NULL,
                   register_size INTEGER NOT NULL, register_checksum TEXT NOT NULL,
                   data_date TEXT NOT NULL DEFAULT '',
                   readings_read INTEGER NOT NULL, judged INTEGER NOT NULL, similar INTEGER NOT NULL,
                   skipped INTEGER NOT NULL, listed INTEGER NOT NULL);
CREATE TABLE hits (run INTEGER NOT NULL REFERENCES runs (number), candidate TEXT NOT NULL, rank INTEGER NOT NULL,
                   key TEXT NOT NULL, id TEXT NOT NULL, reading TEXT NOT NULL, judged_as TEXT NOT NULL,
                   value_n INTEGER NOT NULL, value_t INTEGER NOT NULL, readings INTEGER NOT NULL,
                   line INTEGER NOT NULL, written TEXT NOT NULL DEFAULT '', PRIMARY KEY (run, candidate, rank));
CREATE INDEX hits_by_key ON hits (candidate, key);
CREATE TABLE reviews (candidate TEXT NOT NULL, key TEXT NOT NULL, state TEXT NOT NULL, note TEXT NOT NULL,
                      date TEXT NOT NULL, PRIMARY KEY (candidate, key));
)";

// Step i brings schema i + 1 to i + 2. The matters of schema 2 and before
// were screened with parts, as both vorud and the window do unless told not
// to: the setting is written so that their runs compare with this version's.
struct Step {
    const char* statements;
    const char* tables = "";  // made as this version makes them
};
constexpr std::array<Step, 2> kMigrations{{
    {"ALTER TABLE runs ADD COLUMN data_date TEXT NOT NULL DEFAULT '';"},
    {R"(ALTER TABLE hits ADD COLUMN written TEXT NOT NULL DEFAULT '';
INSERT INTO settings (position, name, value) SELECT coalesce(max(position), -1) + 1, 'parts', 'yes' FROM settings
    WHERE NOT EXISTS (SELECT 1 FROM settings WHERE name = 'parts');
)",
     kUnjudgedTables},
}};
static_assert(kMigrations.size() == kSchemaVersion - 1);

std::optional<std::string> Run(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
    std::string reason = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return reason;
}

std::string VersionPragmas() {
    return "PRAGMA application_id = " + std::to_string(kMatterApplicationId) +
           "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
}

}  // namespace

std::optional<std::string> BuildSchema(sqlite3* db) {
    return Run(db, std::string("BEGIN;") + kTables + kUnjudgedTables + VersionPragmas() + "COMMIT;");
}

std::optional<std::string> MigrateSchema(sqlite3* db, int from) {
    std::string steps = "BEGIN;";
    for (int version = from; version < kSchemaVersion; ++version) {
        const Step& step = kMigrations[static_cast<std::size_t>(version - 1)];
        steps += std::string(step.statements) + step.tables;
    }
    if (auto failed = Run(db, steps + VersionPragmas() + "COMMIT;")) {
        Run(db, "ROLLBACK;");
        return failed;
    }
    return std::nullopt;
}

}  // namespace matter
