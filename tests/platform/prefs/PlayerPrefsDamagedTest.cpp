// Store files the game cannot use: damaged ones are moved aside and the game starts fresh; files it
// cannot reach stay untouched and the game runs on memory.

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using prefs_test::RawDb;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;

constexpr int64_t kNow = 1700000000; // unix seconds the clock is frozen at

// Freezes the clock, because the name a damaged store is moved to contains the time. With a fixed
// time the tests can work out that name beforehand.
class PlayerPrefsDamaged : public prefs_test::PrefsFileTest {
protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        // One second is 10,000,000 ticks of 100 ns, so the unix seconds are scaled and added to
        // the epoch's ticks.
        engine::Clock::SetFixed(engine::DateTime::FromTicks(
            engine::DateTime::UnixEpochTicks + kNow * 10'000'000, engine::DateTimeKind::Utc));
        // Gives the store's path followed by ".damaged-1700000000". It is computed once, so a test
        // that changes path_ later cannot use it.
        aside_ = path_ + ".damaged-" + std::to_string(kNow);
    }
    void TearDown() override {
        engine::Clock::UseSystem();
        PrefsFileTest::TearDown();
    }

    // The store opened fresh and empty at its path, and works.
    void ExpectFreshStore() {
        EXPECT_TRUE(PlayerPrefs::IsOpen());
        EXPECT_EQ(PlayerPrefs::FilePath(), path_);
        // Checked before the first write, so no key from the damaged file may have come along.
        EXPECT_TRUE(PlayerPrefs::Keys().empty());
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        // Reading back after a reopen shows the value reached the file. Prefs that live in memory
        // would pass a plain set and get.
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    }

    // True when exactly one error names both files. The quotes matter, since path_ is the
    // beginning of aside_, and aside_ is the beginning of its numbered variants. Without them a
    // longer name would match a shorter one.
    static bool OneErrorNames(const engine::LogCapture& log, const std::string& a, const std::string& b) {
        int matches = 0;
        for (const engine::LogEntry& e : log.Entries()) {
            if (e.type == engine::LogType::Error && e.text.find("'" + a + "'") != std::string::npos &&
                e.text.find("'" + b + "'") != std::string::npos) {
                ++matches;
            }
        }
        return matches == 1;
    }

    std::string aside_;
};

// A xorshift generator with a fixed seed, so each run writes the same bytes and a failure can be
// repeated. The seed must not be zero, because the shifts and xors would then yield zero for ever.
std::string PseudoRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    uint32_t x = 2463534242u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x & 0xff);
    }
    return bytes;
}

struct DamageCase {
    const char* name;
    // Writes the damaged file at the given path. It runs while PlayerPrefs is closed.
    std::function<void(const std::string& path)> make;
};

std::vector<DamageCase> DamageCases() {
    return {
        {"text", [](const std::string& p) { WriteBytes(p, "this is not a database\n"); }},
        {"random bytes", [](const std::string& p) { WriteBytes(p, PseudoRandomBytes(8192)); }},
        {"foreign prefs table",
         [](const std::string& p) {
             // A valid database whose prefs table has other columns, so the damage is in the
             // schema and not in the file format.
             RawDb raw(p);
             raw.Exec("CREATE TABLE prefs(name TEXT, value BLOB); INSERT INTO prefs VALUES('a', x'01')");
         }},
        {"prefs table without a unique key",
         [](const std::string& p) {
             RawDb raw(p);
             raw.Exec("CREATE TABLE prefs(key TEXT, kind INTEGER, ival INTEGER, fval REAL, sval TEXT)");
         }},
        {"index named prefs",
         [](const std::string& p) {
             RawDb raw(p);
             // SQLite keeps tables and indexes in one namespace, so a prefs table can neither be
             // found nor created in this file.
             raw.Exec("CREATE TABLE other(x); CREATE INDEX prefs ON other(x)");
         }},
        {"corrupt table pages",
         [](const std::string& p) {
             {
                 RawDb raw(p);
                 // The page size is set before the first table, since SQLite fixes it once the
                 // database has content. The overwrite below counts on 4096-byte pages.
                 raw.Exec(
                     "PRAGMA page_size=4096; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                     "NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID");
                 raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO prefs SELECT 'key' || i, 1, i, NULL, NULL FROM n");
             }
             std::string bytes = ReadBytes(p);
             // Makes sure there is more than the first two pages to damage. A failed ASSERT leaves
             // only this lambda, and the calling test runs on.
             ASSERT_GT(bytes.size(), 8192u);
             // Starts at the second page. The first holds the file header and the schema and stays
             // intact, so the file still looks like a proper store until its rows are read.
             for (size_t i = 4096; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             WriteBytes(p, bytes);
         }},
    };
}

TEST_F(PlayerPrefsDamaged, DamagedFileIsMovedAsideAndAnEmptyStoreOpens) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        // The store must be closed before its folder is deleted. Emptying the folder also frees
        // the aside name, which is the same for each case under the frozen clock; otherwise the
        // second case would get a numbered name.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        c.make(path_);
        // Read before Open, which moves the file away and puts a new one at this path.
        const std::string original = ReadBytes(path_);

        engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        EXPECT_TRUE(OneErrorNames(log, path_, aside_));
        EXPECT_TRUE(log.ContainsFragment("PlayerPrefs: the store '" + path_ + "' is damaged ("));
        // Compared inside EXPECT_TRUE, so a mismatch prints this message and not thousands of raw
        // bytes.
        EXPECT_TRUE(ReadBytes(aside_) == original) << "the moved file differs from the damaged one";
        ExpectFreshStore();
    }
}

TEST_F(PlayerPrefsDamaged, WriteAheadLogMovesWithTheDamagedFile) {
    WriteBytes(path_, "garbage");
    // SQLite finds a write-ahead log by the database's name plus "-wal". Left behind, it would sit
    // beside the fresh store, although its contents belong to the moved file.
    WriteBytes(path_ + "-wal", "old log");
    WriteBytes(path_ + "-shm", "old index");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(ReadBytes(aside_), "garbage");
    EXPECT_EQ(ReadBytes(aside_ + "-wal"), "old log");
    ExpectFreshStore();
}

TEST_F(PlayerPrefsDamaged, TakenNamesGetANumber) {
    WriteBytes(path_, "garbage");
    WriteBytes(aside_, "earlier damage");
    WriteBytes(aside_ + "-1", "earlier damage 1");
    engine::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // The plain name and "-1" are both taken, so the search goes on to "-2".
    EXPECT_TRUE(OneErrorNames(log, path_, aside_ + "-2"));
    // Files set aside earlier must keep their contents; moving onto a taken name would destroy
    // them.
    EXPECT_EQ(ReadBytes(aside_), "earlier damage");
    EXPECT_EQ(ReadBytes(aside_ + "-1"), "earlier damage 1");
    EXPECT_EQ(ReadBytes(aside_ + "-2"), "garbage");
    ExpectFreshStore();
}

TEST_F(PlayerPrefsDamaged, WhenMovingFailsTheFileStaysAndPrefsLiveInMemory) {
    // The file name fits the system, the name with ".damaged-<time>" added does not.
    path_ = (dir_ / (std::string(240, 'p') + ".db")).string();
    // The name has 243 characters. The suffix adds 19 and makes 262, past the usual limit of 255
    // for one file name, so the write here works and the later move cannot.
    WriteBytes(path_, "garbage");
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(path_));
    EXPECT_TRUE(log.ContainsFragment("PlayerPrefs: the store '" + path_ + "' is damaged ("));
    EXPECT_TRUE(log.ContainsFragment("could not be moved aside"));
    EXPECT_EQ(ReadBytes(path_), "garbage");
    // No store is open, yet setting, reading and saving go on working, so callers need no special
    // case.
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_TRUE(PlayerPrefs::TrySave());
}

TEST_F(PlayerPrefsDamaged, UnreachableFileIsLeftAloneAndPrefsLiveInMemory) {
    WriteBytes(dir_ / "plain-file", "not a folder");
    // Neither path can be opened as a database, but nothing there is a damaged store, so nothing
    // may be moved.
    const std::vector<std::string> paths = {
        dir_.string(),                               // a folder, not a file
        (dir_ / "plain-file" / "prefs.db").string(), // under a file
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(path));
        EXPECT_TRUE(log.ContainsFragment("PlayerPrefs: cannot open the store '" + path + "' ("));
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        PlayerPrefs::SetString("k", "v");
        EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
        EXPECT_TRUE(PlayerPrefs::TrySave());
    }
    // Moving dir_ itself would put its new name into the parent folder, where the loop below does
    // not look. This line covers that case.
    EXPECT_TRUE(std::filesystem::is_directory(dir_));
    EXPECT_EQ(ReadBytes(dir_ / "plain-file"), "not a folder");
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

TEST_F(PlayerPrefsDamaged, LockedFileIsNotTakenForDamaged) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // Gives the file real content, so the end of the test can tell the old store from a fresh one.
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Close();
    {
        RawDb other(path_);
        // Holds the whole file, as another running program might. Open then fails for a reason
        // that says nothing about the file's health.
        ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(path_));
        EXPECT_TRUE(log.ContainsFragment("PlayerPrefs: cannot open the store '" + path_ + "' ("));
        // Being locked must not count as damage, or a healthy store would be moved away while
        // another connection uses it.
        EXPECT_FALSE(std::filesystem::exists(aside_));
        // In exclusive locking mode SQLite keeps the lock after a commit until the connection
        // closes, so the end of this scope is what lets the next Open succeed.
        ASSERT_TRUE(other.Exec("COMMIT"));
    }
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

} // namespace
