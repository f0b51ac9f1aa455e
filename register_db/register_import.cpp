// An import run: each file hashed, skipped when already applied, else read
// row by row into the database; the run and its files recorded.
#include "register_db/register_import.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>

#include "register_db/office_lines.h"
#include "register_db/row_applier.h"

namespace register_db {
namespace {

// A run's pages stay in memory until it commits, up to this many KiB:
// spilled pages would be written to the log and read back over and over.
constexpr int kImportCacheKiB = 256 * 1024;
// Into an empty register a spilled page goes to the file itself (no page
// had content before, so the journal keeps nothing of it): a smaller cache
// spares the allocation of every page the run writes.
constexpr int kEmptyImportCacheKiB = 16 * 1024;

// How a run writes, set for the run and put back however it ends.
// Into an empty register, a rollback journal holds nothing and every page
// is written once, where the log would have it written twice; an
// interrupted run is rolled back all the same. Foreign keys are not
// checked row by row: the applier makes each row's mark before the row and
// removes a mark only once nothing hangs on it.
class ImportPragmas {
public:
    ImportPragmas(Connection& connection, bool empty) : connection_(connection), empty_(empty) {
        connection_.Execute("PRAGMA foreign_keys = OFF");
        connection_.Execute("PRAGMA cache_size = -" + std::to_string(empty ? kEmptyImportCacheKiB : kImportCacheKiB));
        if (empty_) connection_.Execute("PRAGMA journal_mode = DELETE");
    }
    ~ImportPragmas() {
        if (empty_) connection_.ExecuteQuietly("PRAGMA journal_mode = WAL");
        connection_.ExecuteQuietly("PRAGMA foreign_keys = ON");
    }
    ImportPragmas(const ImportPragmas&) = delete;
    ImportPragmas& operator=(const ImportPragmas&) = delete;

private:
    Connection& connection_;
    bool empty_;
};

// The whole run is refused at a row under strict; nothing is applied.
struct StrictRefusal {};

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : path_(path), fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) Fail();
    }
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[noreturn]] void Fail() const { throw OfficeFileError("'" + path_ + "': " + std::strerror(errno)); }
    std::uint64_t Size() const {
        struct stat status {};
        if (fstat(fd_, &status) != 0) Fail();
        return static_cast<std::uint64_t>(status.st_size);
    }
    void Rewind() const {
        if (lseek(fd_, 0, SEEK_SET) != 0) Fail();
    }
    // Reads into `into`, giving what read(2) gives, EINTR retried.
    std::ptrdiff_t Read(char* into, std::size_t room) const {
        for (;;) {
            const ssize_t got = read(fd_, into, room);
            if (got >= 0 || errno != EINTR) return got;
        }
    }

private:
    std::string path_;
    int fd_;
};

struct Hash {
    Hash() : state(XXH3_createState()) {
        if (!state) throw std::bad_alloc();
        XXH3_128bits_reset(state.get());
    }
    void Add(const char* bytes, std::size_t size) { XXH3_128bits_update(state.get(), bytes, size); }
    std::string Hex() const {
        const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
        char text[33];
        std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                      static_cast<unsigned long long>(hash.low64));
        return text;
    }
    struct Free {
        void operator()(XXH3_state_t* s) const { XXH3_freeState(s); }
    };
    std::unique_ptr<XXH3_state_t, Free> state;
};

std::string Checksum(const OpenFile& file) {
    Hash hash;
    std::string block(1 << 20, '\0');
    for (;;) {
        const std::ptrdiff_t got = file.Read(block.data(), block.size());
        if (got < 0) file.Fail();
        if (got == 0) return hash.Hex();
        hash.Add(block.data(), static_cast<std::size_t>(got));
    }
}

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

bool AppliedBefore(Connection& connection, const ImportedFile& file) {
    Statement query = connection.Prepare("SELECT 1 FROM run_files WHERE checksum = ?1 AND size = ?2");
    query.Bind(1, file.checksum).Bind(2, static_cast<std::int64_t>(file.size));
    return query.Step();
}

// Reads the file's rows into the database, hashing the bytes again: a file
// that changed since its checksum was taken refuses the run.
void ApplyFile(const OpenFile& input, ImportedFile& file, RowApplier& applier, const ImportSettings& settings) {
    input.Rewind();
    Hash hash;
    OfficeLines lines([&](char* into, std::size_t room) {
        const std::ptrdiff_t got = input.Read(into, room);
        if (got > 0) hash.Add(into, static_cast<std::size_t>(got));
        return got;
    });
    const auto refuse = [&](std::uint64_t line, std::string reason) {
        ++file.counts.refused;
        if (settings.refused) settings.refused({file.file.path, line, std::move(reason)});
        if (settings.strict) throw StrictRefusal{};
    };
    std::string_view line;
    std::uint64_t number = 0;
    for (;;) {
        const OfficeLines::Next next = lines.Take(line, number);
        if (next == OfficeLines::Next::End) break;
        if (next == OfficeLines::Next::Failed) input.Fail();
        if (next == OfficeLines::Next::TooLong) {
            refuse(number, "line longer than " + std::to_string(OfficeLines::kLongestLine) + " bytes");
            continue;
        }
        if (number == 1 && IsHeaderRow(line)) continue;
        auto row = ReadOfficeRow(file.file.table.table, line);
        if (auto* reason = std::get_if<std::string>(&row)) {
            refuse(number, std::move(*reason));
            continue;
        }
        applier.Apply(file.file.table.table, std::get<OfficeRow>(row), file.counts);
    }
    if (hash.Hex() != file.checksum) {
        throw OfficeFileError("'" + file.file.path + "' changed while it was read; import it again");
    }
}

void RecordRun(Connection& connection, const std::string& started, ImportOutcome& outcome) {
    Statement run = connection.Prepare(
        "INSERT INTO runs (started, finished, added, replaced, deleted, refused) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    const ImportCounts& total = outcome.total;
    const std::string finished = UtcNow();
    run.Bind(1, started).Bind(2, finished);
    run.Bind(3, static_cast<std::int64_t>(total.added)).Bind(4, static_cast<std::int64_t>(total.replaced));
    run.Bind(5, static_cast<std::int64_t>(total.deleted)).Bind(6, static_cast<std::int64_t>(total.refused));
    run.Run();
    outcome.run = connection.LastInsertedRow();
    Statement fileRow = connection.Prepare(
        "INSERT INTO run_files (run, position, path, office_table, size, checksum, added, replaced, deleted, "
        "refused) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    std::int64_t position = 0;
    for (const ImportedFile& file : outcome.files) {
        if (file.alreadyApplied) continue;
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(file.file.path, error);
        const std::string path = error ? file.file.path : absolute.lexically_normal().string();
        const std::string table = std::string(file.file.table.update ? "upd_" : "") +
                                  std::string(TableFileName(file.file.table.table));
        fileRow.Bind(1, *outcome.run).Bind(2, ++position).Bind(3, path).Bind(4, table);
        fileRow.Bind(5, static_cast<std::int64_t>(file.size)).Bind(6, file.checksum);
        fileRow.Bind(7, static_cast<std::int64_t>(file.counts.added));
        fileRow.Bind(8, static_cast<std::int64_t>(file.counts.replaced));
        fileRow.Bind(9, static_cast<std::int64_t>(file.counts.deleted));
        fileRow.Bind(10, static_cast<std::int64_t>(file.counts.refused));
        fileRow.Run();
    }
}

}  // namespace

ImportOutcome ImportOfficeFiles(RegisterDatabase& database, const std::vector<OfficeFile>& files,
                                const ImportSettings& settings) {
    Connection& connection = database.Sql();
    const std::string started = UtcNow();
    ImportOutcome outcome;
    const bool empty = connection.Integer("SELECT NOT EXISTS (SELECT 1 FROM marks)") != 0;
    const ImportPragmas pragmas(connection, empty);
    connection.Execute("BEGIN IMMEDIATE");
    try {
        RowApplier applier(connection);
        std::set<std::string> seen;  // checksums applied in this run
        bool applied = false;
        for (const OfficeFile& office : files) {
            ImportedFile& file = outcome.files.emplace_back();
            file.file = office;
            const OpenFile input(office.path);
            file.size = input.Size();
            file.checksum = Checksum(input);
            file.alreadyApplied = !seen.insert(file.checksum).second || AppliedBefore(connection, file);
            if (file.alreadyApplied) continue;
            ApplyFile(input, file, applier, settings);
            outcome.total += file.counts;
            applied = true;
        }
        if (!applied) {
            connection.Execute("ROLLBACK");
            return outcome;
        }
        applier.Finish();
        RecordRun(connection, started, outcome);
        connection.Execute("COMMIT");
    } catch (const StrictRefusal&) {
        connection.Execute("ROLLBACK");
        outcome.refusedWhole = true;
        outcome.run.reset();
        return outcome;
    } catch (...) {
        // A failed COMMIT may have ended the transaction already.
        if (connection.InTransaction()) connection.RollBackQuietly();
        throw;
    }
    // The log is folded into the file at once, so that it does not keep the
    // run's size beside the database.
    connection.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    return outcome;
}

}  // namespace register_db
