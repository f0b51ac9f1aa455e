// What the matter tests share: a matter made in a scratch directory with a
// few hits, and a look into its file with SQLite itself.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "matter/matter_file.h"
#include "tests/support/scratch_directory.h"

namespace matter_testing {

inline matter::Hit HitOf(const std::string& candidate, const std::string& id, const std::string& reading,
                         std::int32_t n, std::uint64_t rank) {
    return matter::Hit{candidate, id, reading, reading + " / " + reading, n, 0, 1, rank, rank, {}};
}

inline matter::MatterRun RunOn(const std::string& registerPath) {
    matter::MatterRun run;
    run.date = "2027-01-04 10:00:00";
    run.registerFile = {registerPath, 120, "00ff", ""};
    run.counts = {10, 9, 2, 1, 2};
    return run;
}

inline const matter::MatterSettings kSettings{{"fold", "yes"}, {"pad", "yes"}, {"parts", "yes"}, {"listed", "similar"},
                                              {"syntax", "tsv"}, {"encoding", "utf8"}, {"header", "no"}};

// The value of a query's first column of its first row, read beside the
// open matter with a connection of its own: what is on the disk.
inline std::string OnDisk(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// The matter opened or made, or none with the problem as a test failure.
inline std::optional<matter::MatterFile> Taken(std::variant<matter::MatterFile, matter::MatterProblem> made) {
    if (auto* problem = std::get_if<matter::MatterProblem>(&made)) {
        ADD_FAILURE() << matter::MatterProblemText(*problem, screen::ReportLanguage::English);
        return std::nullopt;
    }
    return std::move(std::get<matter::MatterFile>(made));
}

// The kind of problem opening `path` gives; none when it opens.
inline std::optional<matter::MatterProblemKind> OpeningProblem(const std::string& path) {
    auto opened = matter::MatterFile::Open(path);
    if (auto* problem = std::get_if<matter::MatterProblem>(&opened)) return problem->kind;
    return std::nullopt;
}

}  // namespace matter_testing
