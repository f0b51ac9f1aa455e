// The matter file: opening, checking, locking, reading and writing through.
#include "matter/matter_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

#include "matter/matter_schema.h"

namespace matter {
namespace {

constexpr std::array<std::pair<HeaderField, const char*>, 4> kHeaderNames{{
    {HeaderField::Client, "client"},
    {HeaderField::Title, "title"},
    {HeaderField::Investigator, "investigator"},
    {HeaderField::Conclusion, "conclusion"},
}};

const char* HeaderName(HeaderField field) { return kHeaderNames[static_cast<std::size_t>(field)].second; }

// A prepared statement, finalised when it goes; its first failure kept.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) failure_ = sqlite3_errmsg(db);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    Statement& Bind(int at, std::string_view text) {
        if (statement_) {
            sqlite3_bind_text64(statement_, at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        return *this;
    }
    Statement& Bind(int at, std::int64_t value) {
        if (statement_) sqlite3_bind_int64(statement_, at, value);
        return *this;
    }
    // True while a row is there to read; false at the end and on a failure.
    bool Step() {
        if (!statement_ || failure_) return false;
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) failure_ = sqlite3_errmsg(db_);
        return false;
    }
    // Runs a statement that gives no rows, ready to be bound again.
    bool Run() {
        Step();
        Reset();
        return !failure_;
    }
    void Reset() {
        if (statement_) sqlite3_reset(statement_);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    std::optional<std::string> failure_;
};

MatterProblem Problem(MatterProblemKind kind, const std::string& path, std::string detail = {}) {
    return MatterProblem{kind, path, std::move(detail)};
}

std::string SystemReason() { return std::strerror(errno); }

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, Closer>;

std::variant<Database, std::string> OpenDatabase(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Database owned(db);
    if (result != SQLITE_OK) return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
    sqlite3_extended_result_codes(db, 1);
    return owned;
}

// One integer a pragma gives; nothing with the database's result code when
// it cannot be read.
std::variant<std::int64_t, int> PragmaNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::int64_t value = 0;
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_ROW) return result == SQLITE_OK ? SQLITE_ERROR : result;
    return value;
}

bool DamagedCode(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

// A journal left by a process that died in a change: SQLite rolls the
// change back when it next opens the file for writing, and cannot read it
// before.
bool HotJournal(const std::string& path) {
    struct stat status {};
    return ::stat((path + "-journal").c_str(), &status) == 0 && status.st_size > 0;
}

// Reads the file to learn whether it is a matter this version can take, and
// which schema it has: read-only, so that nothing is written to a file
// refused, unless a change cut short must first be rolled back.
std::variant<int, MatterProblem> CheckedVersion(const std::string& path) {
    auto opened = OpenDatabase(path, HotJournal(path) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    if (auto* reason = std::get_if<std::string>(&opened)) return Problem(MatterProblemKind::Unreadable, path, *reason);
    sqlite3* db = std::get<Database>(opened).get();
    const auto id = PragmaNumber(db, "PRAGMA application_id");
    if (const int* code = std::get_if<int>(&id)) {
        if ((*code & 0xFF) == SQLITE_NOTADB) return Problem(MatterProblemKind::NotMatter, path);
        return Problem(DamagedCode(*code) ? MatterProblemKind::Damaged : MatterProblemKind::Unreadable, path,
                       sqlite3_errstr(*code));
    }
    if (std::get<std::int64_t>(id) != kMatterApplicationId) return Problem(MatterProblemKind::NotMatter, path);
    const auto version = PragmaNumber(db, "PRAGMA user_version");
    if (const int* code = std::get_if<int>(&version)) return Problem(MatterProblemKind::Damaged, path, sqlite3_errstr(*code));
    const std::int64_t schema = std::get<std::int64_t>(version);
    if (schema > kSchemaVersion) return Problem(MatterProblemKind::Newer, path);
    if (schema < 1) return Problem(MatterProblemKind::Damaged, path);
    Statement check(db, "PRAGMA quick_check");
    std::string verdict;
    while (check.Step()) verdict += check.Text(0);
    if (check.Failure() || verdict != "ok") {
        return Problem(MatterProblemKind::Damaged, path, check.Failure().value_or(verdict));
    }
    return static_cast<int>(schema);
}

// The lock that keeps a second window or vorud off a matter in use: an
// exclusive flock on the file, beside SQLite's own locks of each write.
// Closing this descriptor would drop SQLite's POSIX locks on the file held
// by this process; it is closed only when no transaction is open, as every
// change here is one call.
std::variant<int, MatterProblem> TakeLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Problem(MatterProblemKind::Unreadable, path, SystemReason());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        MatterProblem problem = Problem(held ? MatterProblemKind::Locked : MatterProblemKind::Unreadable, path,
                                        held ? std::string() : SystemReason());
        ::close(fd);
        return problem;
    }
    return fd;
}

// A fresh name beside `path` for a file made aside; empty when none can be made.
std::string AsideName(const std::string& path) {
    std::string name = path + ".new-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    return name;
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> FillNew(sqlite3* db, const MatterSettings& settings,
                                   const std::vector<MatterCandidate>& candidates) {
    if (auto failed = BuildSchema(db)) return failed;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Statement setting(db, "INSERT INTO settings (position, name, value) VALUES (?, ?, ?)");
    for (std::size_t i = 0; i < settings.size(); ++i) {
        setting.Bind(1, static_cast<std::int64_t>(i)).Bind(2, settings[i].first).Bind(3, settings[i].second).Run();
    }
    Statement candidate(db, "INSERT INTO candidates (position, name, written) VALUES (?, ?, ?)");
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        candidate.Bind(1, static_cast<std::int64_t>(i)).Bind(2, candidates[i].name).Bind(3, candidates[i].written).Run();
    }
    Statement header(db, "INSERT INTO header (field, value) VALUES (?, '')");
    for (const auto& [field, name] : kHeaderNames) header.Bind(1, name).Run();
    for (const Statement* statement : {&setting, &candidate, &header}) {
        if (statement->Failure()) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return statement->Failure();
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return std::string(sqlite3_errmsg(db));
    return std::nullopt;
}

// Moves the file made aside to `path`: over it when replacing, else only
// when nothing is there, a file that came meanwhile included.
std::optional<MatterProblem> MoveIntoPlace(const std::string& aside, const std::string& path,
                                           MatterFile::Existing existing) {
    const bool moved = existing == MatterFile::Existing::Replace ? ::rename(aside.c_str(), path.c_str()) == 0
                                                                 : ::link(aside.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::unlink(aside.c_str());
    if (moved) return std::nullopt;
    if (error == EEXIST) return Problem(MatterProblemKind::Exists, path);
    return Problem(MatterProblemKind::Unwritable, path, std::strerror(error));
}

// A file about to be replaced must not be a matter open elsewhere.
std::optional<MatterProblem> ReplaceableOrProblem(const std::string& path, MatterFile::Existing existing) {
    if (!Exists(path)) return std::nullopt;
    if (existing == MatterFile::Existing::Refuse) return Problem(MatterProblemKind::Exists, path);
    auto lock = TakeLock(path);
    if (auto* problem = std::get_if<MatterProblem>(&lock)) {
        if (problem->kind == MatterProblemKind::Locked) return *problem;
        return std::nullopt;
    }
    ::close(std::get<int>(lock));
    return std::nullopt;
}

}  // namespace

std::string HitKey(const Hit& hit) { return hit.id.empty() ? hit.reading : hit.id; }

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

MatterFile::MatterFile(std::string path, sqlite3* db, int lock) : path_(std::move(path)), db_(db), lock_(lock) {}

MatterFile::MatterFile(MatterFile&& other) noexcept
    : path_(std::move(other.path_)), db_(std::exchange(other.db_, nullptr)), lock_(std::exchange(other.lock_, -1)) {}

MatterFile& MatterFile::operator=(MatterFile&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        db_ = std::exchange(other.db_, nullptr);
        lock_ = std::exchange(other.lock_, -1);
    }
    return *this;
}

MatterFile::~MatterFile() { Close(); }

void MatterFile::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
}

std::variant<MatterFile, MatterProblem> MatterFile::Create(const std::string& path, const MatterSettings& settings,
                                                           const std::vector<MatterCandidate>& candidates,
                                                           Existing existing) {
    if (auto problem = ReplaceableOrProblem(path, existing)) return *problem;
    const std::string aside = AsideName(path);
    if (aside.empty()) return Problem(MatterProblemKind::Unwritable, path, SystemReason());
    {
        auto opened = OpenDatabase(aside, SQLITE_OPEN_READWRITE);
        std::optional<std::string> failed;
        if (auto* reason = std::get_if<std::string>(&opened)) failed = *reason;
        else failed = FillNew(std::get<Database>(opened).get(), settings, candidates);
        if (failed) {
            ::unlink(aside.c_str());
            return Problem(MatterProblemKind::Unwritable, path, *failed);
        }
    }
    if (auto problem = MoveIntoPlace(aside, path, existing)) return *problem;
    return Open(path);
}

std::variant<MatterFile, MatterProblem> MatterFile::Open(const std::string& path) {
    auto lock = TakeLock(path);
    if (auto* problem = std::get_if<MatterProblem>(&lock)) return *problem;
    const int fd = std::get<int>(lock);
    const auto fail = [fd](MatterProblem problem) {
        ::close(fd);
        return problem;
    };
    auto version = CheckedVersion(path);
    if (auto* problem = std::get_if<MatterProblem>(&version)) return fail(*problem);
    auto opened = OpenDatabase(path, SQLITE_OPEN_READWRITE);
    if (auto* reason = std::get_if<std::string>(&opened)) {
        return fail(Problem(MatterProblemKind::Unwritable, path, *reason));
    }
    sqlite3* db = std::get<Database>(opened).get();
    // Each change on the disk before the call returns; one file, no
    // write-ahead log beside it.
    sqlite3_exec(db, "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    if (std::get<int>(version) < kSchemaVersion) {
        if (auto failed = MigrateSchema(db, std::get<int>(version))) {
            return fail(Problem(MatterProblemKind::Unwritable, path, *failed));
        }
    }
    return MatterFile(path, std::get<Database>(opened).release(), fd);
}

std::optional<MatterProblem> MatterFile::Execute(const char* sql) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    return Problem(MatterProblemKind::Unwritable, path_, sqlite3_errmsg(db_));
}

MatterHeader MatterFile::Header() const {
    MatterHeader header;
    Statement read(db_, "SELECT field, value FROM header");
    while (read.Step()) {
        const std::string field = read.Text(0);
        std::string* to = field == "client" ? &header.client
                          : field == "title" ? &header.title
                          : field == "investigator" ? &header.investigator
                          : field == "conclusion" ? &header.conclusion
                                                  : nullptr;
        if (to) *to = read.Text(1);
    }
    return header;
}

MatterSettings MatterFile::Settings() const {
    MatterSettings settings;
    Statement read(db_, "SELECT name, value FROM settings ORDER BY position");
    while (read.Step()) settings.emplace_back(read.Text(0), read.Text(1));
    return settings;
}

std::vector<MatterCandidate> MatterFile::Candidates() const {
    std::vector<MatterCandidate> candidates;
    Statement read(db_, "SELECT name, written FROM candidates ORDER BY position");
    while (read.Step()) candidates.push_back({read.Text(0), read.Text(1)});
    return candidates;
}

std::vector<MatterRun> MatterFile::Runs() const {
    std::vector<MatterRun> runs;
    Statement read(db_,
                   "SELECT number, date, register_path, register_size, register_checksum, data_date, readings_read, "
                   "judged, similar, skipped, listed FROM runs ORDER BY number");
    while (read.Step()) {
        MatterRun run;
        run.number = read.Integer(0);
        run.date = read.Text(1);
        run.registerFile = {read.Text(2), static_cast<std::uint64_t>(read.Integer(3)), read.Text(4), read.Text(5)};
        run.counts = {static_cast<std::uint64_t>(read.Integer(6)), static_cast<std::uint64_t>(read.Integer(7)),
                      static_cast<std::uint64_t>(read.Integer(8)), static_cast<std::uint64_t>(read.Integer(9)),
                      static_cast<std::uint64_t>(read.Integer(10))};
        runs.push_back(std::move(run));
    }
    return runs;
}

std::optional<MatterProblem> MatterFile::SetHeader(HeaderField field, const std::string& text) {
    Statement write(db_, "INSERT INTO header (field, value) VALUES (?, ?) "
                         "ON CONFLICT (field) DO UPDATE SET value = excluded.value");
    if (write.Bind(1, HeaderName(field)).Bind(2, text).Run()) return std::nullopt;
    return Problem(MatterProblemKind::Unwritable, path_, *write.Failure());
}

std::optional<MatterProblem> MatterFile::AddRun(const MatterRun& run, const std::vector<Hit>& hits,
                                                const UnjudgedReadings& unjudged) {
    if (auto failed = Execute("BEGIN IMMEDIATE")) return failed;
    Statement number(db_, "SELECT coalesce(max(number), 0) + 1 FROM runs");
    const std::int64_t next = number.Step() ? number.Integer(0) : 1;
    Statement addRun(db_,
                     "INSERT INTO runs (number, date, register_path, register_size, register_checksum, data_date, "
                     "readings_read, judged, similar, skipped, listed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const RegisterIdentity& file = run.registerFile;
    addRun.Bind(1, next).Bind(2, run.date).Bind(3, file.path).Bind(4, static_cast<std::int64_t>(file.size))
        .Bind(5, file.checksum).Bind(6, file.dataDate).Bind(7, static_cast<std::int64_t>(run.counts.readingsRead))
        .Bind(8, static_cast<std::int64_t>(run.counts.judged)).Bind(9, static_cast<std::int64_t>(run.counts.similar))
        .Bind(10, static_cast<std::int64_t>(run.counts.skipped)).Bind(11, static_cast<std::int64_t>(run.counts.listed))
        .Run();
    Statement addHit(db_,
                     "INSERT INTO hits (run, candidate, rank, key, id, reading, judged_as, value_n, value_t, readings, "
                     "line, written) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Hit& hit : hits) {
        if (addHit.Failure()) break;
        addHit.Bind(1, next).Bind(2, hit.candidate).Bind(3, static_cast<std::int64_t>(hit.rank)).Bind(4, HitKey(hit))
            .Bind(5, hit.id).Bind(6, hit.reading).Bind(7, hit.judgedAs).Bind(8, std::int64_t{hit.valueN})
            .Bind(9, std::int64_t{hit.valueT}).Bind(10, std::int64_t{hit.readings})
            .Bind(11, static_cast<std::int64_t>(hit.line)).Bind(12, hit.written).Run();
    }
    Statement addUnjudged(db_, "INSERT INTO unjudged (run, candidate, line, id, reading, reason) VALUES (?, ?, ?, ?, ?, ?)");
    for (const UnjudgedReading& reading : unjudged.listed) {
        if (addUnjudged.Failure()) break;
        addUnjudged.Bind(1, next).Bind(2, reading.candidate).Bind(3, static_cast<std::int64_t>(reading.line))
            .Bind(4, reading.id).Bind(5, reading.reading).Bind(6, reading.reason).Run();
    }
    Statement addUnlisted(db_, "INSERT INTO unjudged_unlisted (run, candidate, lines) VALUES (?, ?, ?)");
    for (const auto& [candidate, lines] : unjudged.unlisted) {
        if (addUnlisted.Failure()) break;
        addUnlisted.Bind(1, next).Bind(2, candidate).Bind(3, static_cast<std::int64_t>(lines)).Run();
    }
    for (const Statement* statement : {&number, &addRun, &addHit, &addUnjudged, &addUnlisted}) {
        if (statement->Failure()) {
            Execute("ROLLBACK");
            return Problem(MatterProblemKind::Unwritable, path_, *statement->Failure());
        }
    }
    if (auto failed = Execute("COMMIT")) {
        Execute("ROLLBACK");
        return failed;
    }
    return std::nullopt;
}

std::optional<MatterProblem> MatterFile::SetReview(const std::string& candidate, const std::string& key,
                                                   ReviewState state, const std::string& note) {
    Statement write(db_, "INSERT INTO reviews (candidate, key, state, note, date) VALUES (?, ?, ?, ?, ?) "
                         "ON CONFLICT (candidate, key) DO UPDATE SET state = excluded.state, note = excluded.note, "
                         "date = excluded.date");
    write.Bind(1, candidate).Bind(2, key).Bind(3, ReviewStateText(state)).Bind(4, note).Bind(5, LocalTimeText());
    if (write.Run()) return std::nullopt;
    return Problem(MatterProblemKind::Unwritable, path_, *write.Failure());
}

std::vector<ReviewedHit> MatterFile::LastHits() const {
    // The hits of one run with their reviews; ?1 the run, ?2 the run they
    // are compared with, ?3 whether to keep those that run also has.
    Statement read(db_,
                   "SELECT h.candidate, h.id, h.reading, h.judged_as, h.value_n, h.value_t, h.readings, h.line, h.rank, h.written,"
                   " coalesce(r.state, ''), coalesce(r.note, ''), coalesce(r.date, ''),"
                   " EXISTS (SELECT 1 FROM hits o WHERE o.run = ?2 AND o.candidate = h.candidate AND o.key = h.key)"
                   " FROM hits h LEFT JOIN reviews r ON r.candidate = h.candidate AND r.key = h.key"
                   " WHERE h.run = ?1 ORDER BY h.rowid");
    Statement last(db_, "SELECT coalesce(max(number), 0) FROM runs");
    const std::int64_t latest = last.Step() ? last.Integer(0) : 0;
    std::vector<ReviewedHit> hits;
    const auto take = [&](std::int64_t run, std::int64_t other, bool gone) {
        read.Bind(1, run).Bind(2, other);
        while (read.Step()) {
            const bool inOther = read.Integer(13) != 0;
            if (gone && inOther) continue;
            ReviewedHit reviewed;
            Hit& hit = reviewed.hit;
            hit = {read.Text(0), read.Text(1), read.Text(2), read.Text(3), static_cast<std::int32_t>(read.Integer(4)),
                   static_cast<std::int32_t>(read.Integer(5)), static_cast<std::uint32_t>(read.Integer(6)),
                   static_cast<std::uint64_t>(read.Integer(7)), static_cast<std::uint64_t>(read.Integer(8)),
                   read.Text(9)};
            reviewed.review = {ReviewStateNamed(read.Text(10)).value_or(ReviewState::Unreviewed), read.Text(11),
                               read.Text(12)};
            // The first run has nothing before it to be new against.
            reviewed.change = gone ? HitChange::Gone : (other == 0 || inOther) ? HitChange::Kept : HitChange::New;
            hits.push_back(std::move(reviewed));
        }
        read.Reset();
    };
    if (latest == 0) return hits;
    take(latest, latest - 1, false);
    if (latest > 1) take(latest - 1, latest, true);
    return hits;
}

UnjudgedReadings MatterFile::LastUnjudged() const {
    UnjudgedReadings unjudged;
    Statement listed(db_, "SELECT candidate, line, id, reading, reason FROM unjudged"
                          " WHERE run = (SELECT max(number) FROM runs) ORDER BY rowid");
    while (listed.Step()) {
        unjudged.listed.push_back({listed.Text(0), static_cast<std::uint64_t>(listed.Integer(1)), listed.Text(2),
                                   listed.Text(3), listed.Text(4)});
    }
    Statement unlisted(db_, "SELECT candidate, lines FROM unjudged_unlisted"
                            " WHERE run = (SELECT max(number) FROM runs) ORDER BY rowid");
    while (unlisted.Step()) unjudged.unlisted.emplace_back(unlisted.Text(0), static_cast<std::uint64_t>(unlisted.Integer(1)));
    return unjudged;
}

std::optional<MatterProblem> MatterFile::CopyTo(const std::string& path) const {
    if (auto problem = ReplaceableOrProblem(path, Existing::Replace)) return problem;
    const std::string aside = AsideName(path);
    if (aside.empty()) return Problem(MatterProblemKind::Unwritable, path, SystemReason());
    // VACUUM INTO writes only into a file that is not there.
    ::unlink(aside.c_str());
    Statement copy(db_, "VACUUM INTO ?");
    if (!copy.Bind(1, aside).Run()) {
        ::unlink(aside.c_str());
        return Problem(MatterProblemKind::Unwritable, path, *copy.Failure());
    }
    return MoveIntoPlace(aside, path, Existing::Replace);
}

}  // namespace matter
