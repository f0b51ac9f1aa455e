// Opening a register database and the schema's migrations.
#include "register_db/register_database.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <sys/stat.h>

#include "register_db/mark_status.h"

namespace register_db {
namespace {

// PRAGMA application_id: "RZVR", at byte 68 of the file's header.
constexpr std::int64_t kPageBytes = 16384;
constexpr std::int64_t kApplicationId = 0x525A5652;

// Migration n takes the schema from version n to n + 1.
constexpr std::array<const char*, kSchemaVersion> kMigrations{{
    R"sql(
CREATE TABLE marks (
    application_number TEXT PRIMARY KEY NOT NULL,
    management_number TEXT UNIQUE,  -- NULL: no basic-items row
    registration_number TEXT,
    application_date TEXT,
    registration_date TEXT,
    expiry_date TEXT,
    final_disposal_code TEXT,
    final_disposal_date TEXT,
    updated_date TEXT
) WITHOUT ROWID;
CREATE TABLE readings (
    application_number TEXT NOT NULL REFERENCES marks,
    split_number TEXT NOT NULL,
    sub_data_number TEXT NOT NULL,
    position INTEGER NOT NULL,
    reading TEXT NOT NULL,
    PRIMARY KEY (application_number, split_number, sub_data_number, position)
) WITHOUT ROWID;
CREATE TABLE classes (
    application_number TEXT NOT NULL REFERENCES marks,
    split_number TEXT NOT NULL,
    sub_data_number TEXT NOT NULL,
    class INTEGER NOT NULL,
    similar_groups TEXT NOT NULL,
    PRIMARY KEY (application_number, split_number, sub_data_number, class)
) WITHOUT ROWID;
CREATE TABLE written_marks (
    application_number TEXT NOT NULL REFERENCES marks,
    split_number TEXT NOT NULL,
    sub_data_number TEXT NOT NULL,
    written TEXT NOT NULL,
    PRIMARY KEY (application_number, split_number, sub_data_number)
) WITHOUT ROWID;
CREATE TABLE search_texts (
    application_number TEXT NOT NULL REFERENCES marks,
    split_number TEXT NOT NULL,
    sub_data_number TEXT NOT NULL,
    position INTEGER NOT NULL,
    search_text TEXT NOT NULL,
    PRIMARY KEY (application_number, split_number, sub_data_number, position)
) WITHOUT ROWID;
CREATE TABLE facts (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE runs (
    run INTEGER PRIMARY KEY,
    started TEXT NOT NULL,
    finished TEXT NOT NULL,
    added INTEGER NOT NULL,
    replaced INTEGER NOT NULL,
    deleted INTEGER NOT NULL,
    refused INTEGER NOT NULL
);
CREATE TABLE run_files (
    run INTEGER NOT NULL REFERENCES runs,
    position INTEGER NOT NULL,
    path TEXT NOT NULL,
    office_table TEXT NOT NULL,
    size INTEGER NOT NULL,
    checksum TEXT NOT NULL,
    added INTEGER NOT NULL,
    replaced INTEGER NOT NULL,
    deleted INTEGER NOT NULL,
    refused INTEGER NOT NULL,
    PRIMARY KEY (run, position)
);
CREATE INDEX run_files_by_checksum ON run_files (checksum, size);
)sql",
}};

// register_status(management, registration, final_code, expiry, data_date):
// the MarkStatus of a mark's row, as a number, for the queries.
void RegisterStatusFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const auto text = [&](int i) -> std::string_view {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[i]));
        return bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[i])))
                     : std::string_view();
    };
    const StatusFields fields{sqlite3_value_type(values[0]) != SQLITE_NULL, text(1), text(2), text(3)};
    sqlite3_result_int(context, static_cast<int>(StatusOf(fields, text(4))));
}

// The path, once it is known that a file to be read exists: SQLite would
// make an empty one.
const std::string& ExistingPath(const std::string& path, RegisterDatabase::Mode mode) {
    struct stat status {};
    if (mode == RegisterDatabase::Mode::ReadExisting && stat(path.c_str(), &status) != 0) {
        throw RegisterRefused("no such file");
    }
    return path;
}

}  // namespace

bool LooksLikeRegisterDatabase(std::string_view firstBytes) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    if (firstBytes.size() < kDatabaseHeaderBytes || !firstBytes.starts_with(kMagic)) return false;
    std::uint32_t id = 0;
    for (std::size_t i = 68; i < 72; ++i) id = id << 8 | static_cast<unsigned char>(firstBytes[i]);
    return id == kApplicationId;
}

bool FileIsRegisterDatabase(const std::string& path) {
    // Only a regular file is looked into: bytes read from a pipe would be
    // gone for the screen that reads it next.
    struct stat status {};
    if (path.empty() || path == "-" || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string header(kDatabaseHeaderBytes, '\0');
    header.resize(std::fread(header.data(), 1, header.size(), file));
    std::fclose(file);
    return LooksLikeRegisterDatabase(header);
}

RegisterDatabase::RegisterDatabase(const std::string& path, Mode mode)
    : connection_(ExistingPath(path, mode), mode == Mode::CreateOrUpdate) {
    connection_.Execute("PRAGMA foreign_keys = ON");
    const int made = sqlite3_create_function_v2(connection_.Handle(), "register_status", 5,
                                                SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                RegisterStatusFunction, nullptr, nullptr, nullptr);
    if (made != SQLITE_OK) connection_.Fail(made);
    Migrate(mode);
}

void RegisterDatabase::Migrate(Mode mode) {
    const std::int64_t application = connection_.Integer("PRAGMA application_id");
    const std::int64_t version = connection_.Integer("PRAGMA user_version");
    const bool empty = connection_.Integer("SELECT count(*) FROM sqlite_schema") == 0;
    if (application != kApplicationId && !(empty && application == 0)) {
        throw RegisterRefused("no register database (an SQLite file of another program)");
    }
    if (version > kSchemaVersion) {
        throw RegisterRefused("a register of schema version " + std::to_string(version) +
                              ", newer than this vorud reads (" + std::to_string(kSchemaVersion) + ")");
    }
    if (version == kSchemaVersion) {
        if (mode == Mode::CreateOrUpdate) connection_.Execute("PRAGMA journal_mode = WAL");
        return;
    }
    if (mode == Mode::ReadExisting) {
        if (empty) throw RegisterRefused("no register database (an empty file)");
        throw RegisterRefused("a register of schema version " + std::to_string(version) +
                              "; 'vorud register import' brings it up to date");
    }
    // Larger pages than SQLite's 4 KiB: a register is written in bulk and
    // read in key order, and each page costs a lookup, a write and an
    // allocation. Only a file without pages yet takes it.
    if (empty) connection_.Execute("PRAGMA page_size = " + std::to_string(kPageBytes));
    connection_.Execute("PRAGMA journal_mode = WAL");
    connection_.Execute("BEGIN IMMEDIATE");
    try {
        for (std::int64_t step = version; step < kSchemaVersion; ++step) {
            connection_.Execute(kMigrations[static_cast<std::size_t>(step)]);
        }
        connection_.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
        connection_.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        connection_.Execute("COMMIT");
    } catch (...) {
        connection_.Execute("ROLLBACK");
        throw;
    }
}

std::string RegisterDatabase::DataDate() {
    Statement query(connection_, "SELECT value FROM facts WHERE name = 'data_date'");
    return query.Step() ? std::string(query.Text(0)) : std::string();
}

}  // namespace register_db
