// The matter file: made and reopened, written through, migrated, locked, and
// refused without a change when it is no matter or damaged.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "matter/matter_file.h"
#include "matter/matter_schema.h"
#include "tests/matter/matter_fixture.h"

namespace {

using matter::HitChange;
using matter::MatterFile;
using matter::MatterProblemKind;
using matter::ReviewState;
using matter_testing::HitOf;
using matter_testing::kSettings;
using matter_testing::OnDisk;
using matter_testing::OpeningProblem;
using matter_testing::RunOn;
using matter_testing::Taken;
using testing_support::ScratchDirectory;

// Reads in binary so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs `work` in a child process that ends right after it, closing nothing;
// true when the child ran it and said so.
bool InAProcessThatDiesAfter(const std::function<bool()>& work) {
    // The child starts with a copy of the parent's memory, open SQLite connections included, and
    // SQLite forbids using those across a fork. The callers therefore close their matter first and
    // let `work` open the file anew.
    const pid_t child = fork();
    if (child < 0) return false;
    // With `_exit` the child runs no exit handlers and flushes no stdio buffers copied from the
    // parent, so test output is not printed twice. The exit code is all that comes back: a gtest
    // failure recorded inside `work` would be lost, which is why `work` returns a bool.
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    // A child ended by a signal has no exit code. WIFEXITED is then false, and a crash counts as a
    // failure like a false from `work`.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives every test a scratch directory of its own and the path of one matter in it. No file is
// there at first: a test makes it with `Made`, writes an old one with `OpenedAfterWriting`, or
// puts its own bytes there.
class MatterFileTest : public testing::Test {
protected:
    // Makes a fresh matter with two candidates, the second with an empty written form. If that
    // fails, `Taken` has already recorded the problem and the result is empty, so callers assert
    // on it before using it. The file must not exist yet, as `Create` refuses to replace one by
    // default.
    std::optional<MatterFile> Made() {
        return Taken(MatterFile::Create(path_, kSettings, {{"ｶﾞｯｷｰ", "ガッキー"}, {"ｻｸﾗ", ""}}));
    }

    // The matter an older version wrote with `sql`, opened by this one and
    // so brought up to this version's schema.
    std::optional<MatterFile> OpenedAfterWriting(const char* sql) {
        // Plain SQLite writes the old matter, since `MatterFile::Create` would write today's
        // schema. `sqlite3_exec` runs all the statements of `sql` in order, up to the first that
        // fails.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        std::optional<MatterFile> file = Taken(MatterFile::Open(path_));
        // Read through a second connection while `file` is still open: the new version number must
        // be in the file once `Open` returns, not just after closing.
        EXPECT_EQ(OnDisk(path_, "PRAGMA user_version"), std::to_string(matter::kSchemaVersion));
        return file;
    }

    // Must stay declared before `path_`: members are initialised in the order of declaration, and
    // `path_` is built from this directory's path.
    ScratchDirectory dir_;
    std::string path_ = (dir_.Path() / "case.ruzm").string();
};

// Writes through one `MatterFile`, then reads through another, so that what is checked comes from
// the file and not from values still held in memory.
TEST_F(MatterFileTest, ReopensWithItsSettingsCandidatesHeaderRunsAndReviews) {
    {
        // The inner block destroys this object before the matter is opened again. While it lived,
        // the second opening would be told the matter is locked.
        std::optional<MatterFile> file = Made();
        ASSERT_TRUE(file);
        // The writing calls return a problem, or nothing when they succeed, so EXPECT_FALSE here
        // means that the write went well.
        EXPECT_FALSE(file->SetHeader(matter::HeaderField::Client, "株式会社ルゾフ"));
        EXPECT_FALSE(file->SetHeader(matter::HeaderField::Conclusion, "登録の見込みは高い。\n理由: …"));
        EXPECT_FALSE(file->AddRun(RunOn("register.tsv"),
                                  {HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1), HitOf("ｻｸﾗ", "", "ｻｸﾗ", 3, 1)}));
        EXPECT_FALSE(file->SetReview("ｶﾞｯｷｰ", "A1", ReviewState::Consider, "語頭音が同じ"));
    }
    std::optional<MatterFile> file = Taken(MatterFile::Open(path_));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Settings(), kSettings);
    ASSERT_EQ(file->Candidates().size(), 2u);
    EXPECT_EQ(file->Candidates()[0].written, "ガッキー");
    EXPECT_EQ(file->Header().client, "株式会社ルゾフ");
    EXPECT_EQ(file->Header().conclusion, "登録の見込みは高い。\n理由: …");
    ASSERT_EQ(file->Runs().size(), 1u);
    EXPECT_EQ(file->Runs()[0].registerFile.checksum, "00ff");
    const std::vector<matter::ReviewedHit> hits = file->LastHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].review.state, ReviewState::Consider);
    EXPECT_EQ(hits[0].review.note, "語頭音が同じ");
    // The test passes no date to `SetReview`, so a date found here was filled in by the matter
    // itself.
    EXPECT_FALSE(hits[0].review.date.empty());
    EXPECT_EQ(hits[1].hit.id, "");  // known by its reading
    EXPECT_EQ(hits[1].review.state, ReviewState::Unreviewed);
    // The first run has nothing to be new against.
    EXPECT_EQ(hits[0].change, HitChange::Kept);
    EXPECT_EQ(OnDisk(path_, "PRAGMA user_version"), std::to_string(matter::kSchemaVersion));
}

// The old run finds A1 and A2, the new one A3 and A1. The result has three entries: the new run's
// two hits in rank order, A3 as new and A1 as kept, then A2 as gone.
TEST_F(MatterFileTest, AReRunKeepsTheReviewsOfHitsStillFoundAndTellsTheNewAndTheGone) {
    std::optional<MatterFile> file = Made();
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->AddRun(RunOn("old.tsv"), {HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1), HitOf("ｶﾞｯｷｰ", "A2", "ｶﾞｯｷ", 5, 2)}));
    ASSERT_FALSE(file->SetReview("ｶﾞｯｷｰ", "A1", ReviewState::Clear, "指定商品が異なる"));
    ASSERT_FALSE(file->SetReview("ｶﾞｯｷｰ", "A2", ReviewState::Excluded, "放棄済み"));
    // A1 comes back with rank 2 instead of 1. Its review must still be found, so it has to hang on
    // the candidate and the id and not on the place in the list.
    ASSERT_FALSE(file->AddRun(RunOn("new.tsv"), {HitOf("ｶﾞｯｷｰ", "A3", "ｶﾞｯｷｲ", 4, 1), HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 2)}));
    const std::vector<matter::ReviewedHit> hits = file->LastHits();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].hit.id, "A3");
    EXPECT_EQ(hits[0].change, HitChange::New);
    EXPECT_EQ(hits[1].hit.id, "A1");
    EXPECT_EQ(hits[1].change, HitChange::Kept);
    EXPECT_EQ(hits[1].review.note, "指定商品が異なる");
    EXPECT_EQ(hits[2].hit.id, "A2");
    EXPECT_EQ(hits[2].change, HitChange::Gone);
    // A hit that is gone still carries its review, so the decision on A2 can be read after the run
    // that dropped it.
    EXPECT_EQ(hits[2].review.state, ReviewState::Excluded);
    EXPECT_EQ(file->Runs().back().number, 2);
}

// A review is on the disk when the call returns: a process that sets one and
// dies at once, without closing anything, has lost nothing.
TEST_F(MatterFileTest, AReviewSurvivesTheProcessDyingRightAfterIt) {
    {
        // Closed at the end of this block, before the fork, so that the child can open the matter
        // and inherits no connection to it.
        std::optional<MatterFile> file = Made();
        ASSERT_TRUE(file);
        ASSERT_FALSE(file->AddRun(RunOn("register.tsv"), {HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1)}));
    }
    ASSERT_TRUE(InAProcessThatDiesAfter([&] {
        auto opened = MatterFile::Open(path_);
        // Null when `Open` gave a problem. The child then answers false and the assertion fails in
        // the parent, where it is reported.
        auto* file = std::get_if<MatterFile>(&opened);
        return file && !file->SetReview("ｶﾞｯｷｰ", "A1", ReviewState::Consider, "称呼が近い");
    }));
    std::optional<MatterFile> file = Taken(MatterFile::Open(path_));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->LastHits().at(0).review.note, "称呼が近い");
    // Looks at the row with plain SQLite as well, so the check does not rest on `MatterFile`
    // alone.
    EXPECT_EQ(OnDisk(path_, "SELECT note FROM reviews"), "称呼が近い");
}

// A process that dies in the middle of a change leaves its journal: the
// matter opens as it was before the change.
TEST_F(MatterFileTest, AChangeCutShortByADyingProcessIsRolledBack) {
    {
        std::optional<MatterFile> file = Made();
        ASSERT_TRUE(file);
        ASSERT_FALSE(file->AddRun(RunOn("register.tsv"), {HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1)}));
    }
    ASSERT_TRUE(InAProcessThatDiesAfter([&] {
        // Works through a bare SQLite handle because the transaction has to stay open: there is no
        // COMMIT and no close, and a raw pointer going out of scope does neither. The recursive
        // query counts from 2 to 20000 and so asks for 19,999 more hits with 200 random hex
        // characters apiece, about 4 MB against a cache of one page.
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        // A small cache, so that the change reaches the file before its end.
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; UPDATE reviews SET note = 'lost';"
                         "INSERT INTO runs SELECT number + 1, date, register_path, register_size, register_checksum,"
                         " data_date, readings_read, judged, similar, skipped, listed FROM runs;"
                         "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                         " INSERT INTO hits SELECT 2, 'ｶﾞｯｷｰ', i, 'K' || i, 'K' || i, hex(randomblob(100)), '', 0, 0, 1, i"
                         " FROM n;",
                     nullptr, nullptr, nullptr);
        // In SQLite's rollback mode the journal exists while a change is under way and is normally
        // deleted at the commit. Finding it here proves that the child dies with work half done;
        // without it the test would pass with nothing to roll back.
        return std::filesystem::exists(path_ + "-journal");
    })) << "no change left cut short";
    // Opening triggers the recovery: SQLite finds the journal left behind and plays the old pages
    // back before it reads. One run and one hit then remain, not the second run the child was
    // adding.
    std::optional<MatterFile> file = Taken(MatterFile::Open(path_));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Runs().size(), 1u);
    EXPECT_EQ(file->LastHits().size(), 1u);
}

// The lock lasts as long as the `MatterFile` object, not just for one write: nothing is being
// changed when the second opening is refused.
TEST_F(MatterFileTest, ASecondOpeningIsToldTheMatterIsOpenElsewhere) {
    std::optional<MatterFile> first = Made();
    ASSERT_TRUE(first);
    EXPECT_EQ(OpeningProblem(path_), MatterProblemKind::Locked);
    // Nor may a new matter take its place.
    auto replaced = MatterFile::Create(path_, kSettings, {}, MatterFile::Existing::Replace);
    ASSERT_TRUE(std::holds_alternative<matter::MatterProblem>(replaced));
    EXPECT_EQ(std::get<matter::MatterProblem>(replaced).kind, MatterProblemKind::Locked);
    // Destroying the object gives up the lock. The opening that follows leaves none behind either,
    // as `OpeningProblem` closes its matter on return.
    first.reset();
    EXPECT_EQ(OpeningProblem(path_), std::nullopt);
}

TEST_F(MatterFileTest, ANewMatterNeverTakesThePlaceOfAFileUnlessAskedTo) {
    dir_.WriteFile("case.ruzm", "the user's own file\n");
    // Without the last argument `Create` takes the cautious choice: a file already there is a
    // problem of kind Exists, and its bytes stay as they were.
    auto refused = MatterFile::Create(path_, kSettings, {});
    ASSERT_TRUE(std::holds_alternative<matter::MatterProblem>(refused));
    EXPECT_EQ(std::get<matter::MatterProblem>(refused).kind, MatterProblemKind::Exists);
    EXPECT_EQ(Bytes(path_), "the user's own file\n");
    // The matter returned is a temporary, closed at the end of this statement. The count that
    // follows therefore sees the directory with nothing open, and a leftover journal or helper
    // file would make it 2 or more.
    EXPECT_TRUE(Taken(MatterFile::Create(path_, kSettings, {}, MatterFile::Existing::Replace)));
    // Nothing made aside is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
}

TEST_F(MatterFileTest, ACopyIsAWholeMatterOfItsOwn) {
    std::optional<MatterFile> file = Made();
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->AddRun(RunOn("register.tsv"), {HitOf("ｶﾞｯｷｰ", "A1", "ｶﾞｯｷｰ", 0, 1)}));
    ASSERT_FALSE(file->SetReview("ｶﾞｯｷｰ", "A1", ReviewState::Clear, "別異"));
    const std::string copy = (dir_.Path() / "copy.ruzm").string();
    // The copy is taken while the source is open and locked, and `file` stays open below. That the
    // copy opens all the same shows that the lock belongs to one file and is not copied along.
    ASSERT_FALSE(file->CopyTo(copy));
    std::optional<MatterFile> copied = Taken(MatterFile::Open(copy));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->LastHits().at(0).review.note, "別異");
}

// A matter of the first schema, as that version wrote it: no date of the
// register's data.
constexpr const char* kFirstSchema = R"(
PRAGMA application_id = 1383430733;
CREATE TABLE header (field TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE settings (position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, value TEXT NOT NULL);
CREATE TABLE candidates (position INTEGER PRIMARY KEY, name TEXT NOT NULL, written TEXT NOT NULL DEFAULT '');
CREATE TABLE runs (number INTEGER PRIMARY KEY, date TEXT NOT NULL, register_path TEXT NOT NULL,
                   register_size INTEGER NOT NULL, register_checksum TEXT NOT NULL,
                   readings_read INTEGER NOT NULL, judged INTEGER NOT NULL, similar INTEGER NOT NULL,
                   skipped INTEGER NOT NULL, listed INTEGER NOT NULL);
CREATE TABLE hits (run INTEGER NOT NULL REFERENCES runs (number), candidate TEXT NOT NULL, rank INTEGER NOT NULL,
                   key TEXT NOT NULL, id TEXT NOT NULL, reading TEXT NOT NULL, judged_as TEXT NOT NULL,
                   value_n INTEGER NOT NULL, value_t INTEGER NOT NULL, readings INTEGER NOT NULL,
                   line INTEGER NOT NULL, PRIMARY KEY (run, candidate, rank));
CREATE INDEX hits_by_key ON hits (candidate, key);
CREATE TABLE reviews (candidate TEXT NOT NULL, key TEXT NOT NULL, state TEXT NOT NULL, note TEXT NOT NULL,
                      date TEXT NOT NULL, PRIMARY KEY (candidate, key));
INSERT INTO header VALUES ('client', '旧版の依頼者'), ('title', ''), ('investigator', ''), ('conclusion', '');
INSERT INTO settings VALUES (0, 'fold', 'yes'), (1, 'pad', 'no');
INSERT INTO candidates VALUES (0, 'ｶﾞｯｷｰ', '');
INSERT INTO runs VALUES (1, '2026-12-01 09:00:00', 'old.tsv', 99, 'abcd', 5, 5, 1, 0, 1);
INSERT INTO hits VALUES (1, 'ｶﾞｯｷｰ', 1, 'A1', 'A1', 'ｶﾞｯｷｰ', 'ｶﾞﾂｷｰ / ｶﾞﾂｷｰ', 10, 0, 1, 1);
INSERT INTO reviews VALUES ('ｶﾞｯｷｰ', 'A1', '要検討', '旧版で書いた所見', '2026-12-01 09:30:00');
PRAGMA user_version = 1;
)";

// The expected values are those inserted by `kFirstSchema`, such as the register size 99. That
// schema has no data date column, so the date reads as empty for the old run, while a run added
// after the migration keeps its own.
TEST_F(MatterFileTest, AMatterOfTheFirstSchemaOpensWithEverythingItHeld) {
    std::optional<MatterFile> file = OpenedAfterWriting(kFirstSchema);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Header().client, "旧版の依頼者");
    ASSERT_EQ(file->Runs().size(), 1u);
    EXPECT_EQ(file->Runs()[0].registerFile.size, 99u);
    EXPECT_EQ(file->Runs()[0].registerFile.dataDate, "");
    EXPECT_EQ(file->LastHits().at(0).review.note, "旧版で書いた所見");
    // And it takes the runs of this version.
    matter::MatterRun run = RunOn("new.tsv");
    // `RunOn` leaves the data date empty, so it is set here; otherwise the check below could not
    // tell a stored date from an absent one.
    run.registerFile.dataDate = "2027-01-01";
    EXPECT_FALSE(file->AddRun(run, {}));
    EXPECT_EQ(file->Runs().back().registerFile.dataDate, "2027-01-01");
}

// A matter of the second schema, as that version made it: the register's
// data date, but neither the readings left unjudged, nor the hits' marks as
// written, nor the setting of parts.
constexpr const char* kSecondSchema = R"(
PRAGMA application_id = 1383430733;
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
                   line INTEGER NOT NULL, PRIMARY KEY (run, candidate, rank));
CREATE INDEX hits_by_key ON hits (candidate, key);
CREATE TABLE reviews (candidate TEXT NOT NULL, key TEXT NOT NULL, state TEXT NOT NULL, note TEXT NOT NULL,
                      date TEXT NOT NULL, PRIMARY KEY (candidate, key));
INSERT INTO header VALUES ('client', '第二版の依頼者'), ('title', ''), ('investigator', ''), ('conclusion', '');
INSERT INTO settings VALUES (0, 'fold', 'yes'), (1, 'pad', 'yes'), (2, 'listed', 'similar'), (3, 'top', ''),
                            (4, 'groups', ''), (5, 'syntax', 'tsv'), (6, 'encoding', 'utf8'), (7, 'header', 'no');
INSERT INTO candidates VALUES (0, 'ｶﾞｯｷｰ', 'ガッキー');
INSERT INTO runs VALUES (1, '2026-12-01 09:00:00', '/data/r.db', 4096, 'abcd', '2026-11-30', 5, 5, 1, 3, 1);
INSERT INTO hits VALUES (1, 'ｶﾞｯｷｰ', 1, 'A1', 'A1', 'ｶﾞｯｷｰ', 'ｶﾞﾂｷｰ / ｶﾞﾂｷｰ', 10, 0, 1, 1);
INSERT INTO reviews VALUES ('ｶﾞｯｷｰ', 'A1', '除外', '第二版で書いた所見', '2026-12-01 09:30:00');
PRAGMA user_version = 2;
)";

TEST_F(MatterFileTest, AMatterOfTheSecondSchemaOpensWithEverythingItHeldAndTakesTheUnjudged) {
    std::optional<MatterFile> file = OpenedAfterWriting(kSecondSchema);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Header().client, "第二版の依頼者");
    ASSERT_EQ(file->Runs().size(), 1u);
    EXPECT_EQ(file->Runs()[0].registerFile.dataDate, "2026-11-30");
    const std::vector<matter::ReviewedHit> hits = file->LastHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].review.note, "第二版で書いた所見");
    // The second schema had no place for this value, so it must come out empty and not be made up
    // from the reading.
    EXPECT_EQ(hits[0].hit.written, "");
    EXPECT_TRUE(file->LastUnjudged().listed.empty()) << "that version kept none";
    // Screened with parts, as that version's vorud and window did: a run of
    // this version screened alike compares.
    const matter::MatterSettings settings = file->Settings();
    EXPECT_NE(std::find(settings.begin(), settings.end(), std::pair<std::string, std::string>("parts", "yes")),
              settings.end());

    matter::Hit hit = HitOf("ｶﾞｯｷｰ", "A2", "ｶﾞｯｷ", 5, 1);
    hit.written = "ガッキー";
    // One reading listed with its line, id and reason, and one candidate paired with 7 in the
    // unlisted part. Both parts are compared after reopening, so neither can be dropped unnoticed.
    const matter::UnjudgedReadings unjudged{{{"ｶﾞｯｷｰ", 4, "A4", "SONY", "mixed-script"}}, {{"ｶﾞｯｷｰ", 7}}};
    ASSERT_FALSE(file->AddRun(RunOn("/data/r.db"), {hit}, unjudged));
    // Closes the migrated matter to release its lock, so that it can be opened again and the new
    // run read back from the file.
    file.reset();
    file = Taken(MatterFile::Open(path_));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->LastHits().at(0).hit.written, "ガッキー");
    const matter::UnjudgedReadings kept = file->LastUnjudged();
    ASSERT_EQ(kept.listed.size(), 1u);
    EXPECT_EQ(kept.listed[0].line, 4u);
    EXPECT_EQ(kept.listed[0].id, "A4");
    EXPECT_EQ(kept.listed[0].reading, "SONY");
    EXPECT_EQ(kept.listed[0].reason, "mixed-script");
    EXPECT_EQ(kept.unlisted, unjudged.unlisted);
}

// The readings left unjudged belong to their run: a later run that left
// none shows none.
TEST_F(MatterFileTest, TheUnjudgedShownAreThoseOfTheLastRun) {
    std::optional<MatterFile> file = Made();
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->AddRun(RunOn("old.tsv"), {}, {{{"ｻｸﾗ", 2, "A2", "ｱｲｳｴｵｶｷｸｹｺｻ", "too-long"}}, {}}));
    EXPECT_EQ(file->LastUnjudged().listed.size(), 1u);
    // No third argument means no unjudged readings. The earlier run's entry must not show through,
    // although nothing here deletes it.
    ASSERT_FALSE(file->AddRun(RunOn("new.tsv"), {}));
    EXPECT_TRUE(file->LastUnjudged().listed.empty());
}

// Each way a file can fail to be a matter this version takes.
struct RefusedFile {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as gtest demands.
    const char* name;
    MatterProblemKind kind;
    // Spoils a good matter's bytes (or writes others).
    std::string (*spoil)(const std::string& matter);
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// `RefusedFile`. Without it, a failure would show the struct as raw bytes.
void PrintTo(const RefusedFile& row, std::ostream* os) { *os << row.name; }

// The rows draw the line between two kinds: bytes not marked as a matter are NotMatter, and a
// marked file that is broken is Damaged. HeaderOnly counts as Damaged because SQLite's header is
// 100 bytes long and holds the application id. The lambdas capture nothing, which lets them
// convert to the plain function pointer.
const RefusedFile kRefusedFiles[] = {
    {"Text", MatterProblemKind::NotMatter, [](const std::string&) { return std::string("id\treading\nA1\tｱ\n"); }},
    {"Empty", MatterProblemKind::NotMatter, [](const std::string&) { return std::string(); }},
    {"CutShort", MatterProblemKind::Damaged, [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"HeaderOnly", MatterProblemKind::Damaged, [](const std::string& good) { return good.substr(0, 100); }},
    {"PagesOverwritten", MatterProblemKind::Damaged,
     [](const std::string& good) {
         std::string bad = good;
         // Starting at 4096 spares the header, so the file still looks like a matter until its
         // content is read. From there every seventh byte takes the low byte of `i * 31`: 0 at
         // 4096, then 217 at 4103.
         for (std::size_t i = 4096; i < bad.size(); i += 7) bad[i] = static_cast<char>(i * 31);
         return bad;
     }},
    {"OtherDatabase", MatterProblemKind::NotMatter,
     [](const std::string& good) {
         std::string other = good;
         // The file remains a sound SQLite database with all the tables of a matter, so this row
         // shows that the id decides and not the tables.
         other[68] = other[69] = other[70] = other[71] = 0;  // the application id
         return other;
     }},
    {"NewerVersion", MatterProblemKind::Newer,
     [](const std::string& good) {
         std::string newer = good;
         // SQLite stores the user version big-endian in bytes 60 to 63, so with the upper three at
         // zero the file now claims version 99. The row holds as long as `kSchemaVersion` is below
         // that.
         newer[63] = 99;  // the low byte of the user version
         return newer;
     }},
};

class RefusedMatterTest : public testing::TestWithParam<RefusedFile> {};

// Runs once for each row of `kRefusedFiles`: makes a good matter, spoils a copy of its bytes, and
// expects the right kind of problem with the spoilt file unchanged.
TEST_P(RefusedMatterTest, IsToldAndLeftAsItIs) {
    ScratchDirectory dir;
    const std::string good = (dir.Path() / "good.ruzm").string();
    {
        // Closed at the end of this block, so that the bytes read afterwards are those of a
        // finished file.
        std::optional<MatterFile> file = Taken(MatterFile::Create(good, kSettings, {{"ｶﾞｯｷｰ", ""}}));
        ASSERT_TRUE(file);
        std::vector<matter::Hit> hits;
        // 400 hits make the file several pages long. With a single page, PagesOverwritten would
        // change nothing, as it begins at byte 4096.
        for (std::uint64_t i = 1; i <= 400; ++i) hits.push_back(HitOf("ｶﾞｯｷｰ", "A" + std::to_string(i), "ｶﾞｯｷｰ", 0, i));
        ASSERT_FALSE(file->AddRun(RunOn("register.tsv"), hits));
    }
    const std::string bytes = GetParam().spoil(Bytes(good));
    dir.WriteFile("bad.ruzm", bytes);
    const std::string bad = (dir.Path() / "bad.ruzm").string();
    EXPECT_EQ(OpeningProblem(bad), GetParam().kind);
    // A refused file must not be written to, neither by a migration nor by an attempt at repair.
    EXPECT_EQ(Bytes(bad), bytes);
    // Opened a second time because `OpeningProblem` returns the kind alone and the message needs
    // the whole problem. Should it open after all, `std::get` throws and gtest reports the test as
    // failed.
    auto opened = MatterFile::Open(bad);
    const std::string text =
        matter::MatterProblemText(std::get<matter::MatterProblem>(opened), screen::ReportLanguage::Japanese);
    EXPECT_NE(text.find("bad.ruzm: "), std::string::npos) << text;
}

// Names the tests after their rows, as in `Files/RefusedMatterTest.IsToldAndLeftAsItIs/CutShort`,
// where gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Files, RefusedMatterTest, testing::ValuesIn(kRefusedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MatterFileMissingTest, AMissingFileCannotBeRead) {
    // A path with nothing at it has a kind of its own, apart from NotMatter, which is for files
    // that could be read.
    EXPECT_EQ(OpeningProblem("/nonexistent/case.ruzm"), MatterProblemKind::Unreadable);
}

}  // namespace
