// The file store: what reaches the disk, when, and what comes back from it.

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using engine::PrefKind;
using prefs_test::RawDb;

// Checks the preference store against a real SQLite file. A typical test opens path_, changes
// values through the static PlayerPrefs calls and saves, then looks from two sides: RawDb reads
// the rows through a second connection, and Reopen closes and opens the store so that answers come
// from the disk and not from the cache. The store is shared by the whole process, so the base
// fixture closes it before and after each test. Store and ExpectStored take the table from
// ValueCases through one such round trip.
class PlayerPrefsFile : public prefs_test::PrefsFileTest {};

// kind says which of i, f and s counts; the others keep their defaults. ValueCases fills the
// members by position, so a float case passes 0 for i first, and a new member order would change
// what the table means.
struct StoredCase {
    std::string key;
    PrefKind kind;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;
};

void Store(const StoredCase& c) {
    switch (c.kind) {
    case PrefKind::Int:
        PlayerPrefs::SetInt(c.key, c.i);
        break;
    case PrefKind::Float:
        PlayerPrefs::SetFloat(c.key, c.f);
        break;
    default:
        PlayerPrefs::SetString(c.key, c.s);
        break;
    }
}

// Compares bytes because == is too loose here: -0.0f == 0.0f is true, yet the bits are 0x80000000
// and 0x00000000, so a lost sign would go unnoticed.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// The defaults passed to the getters occur in none of the cases, so a missing value cannot pass as
// a stored one. A failed ASSERT_EQ returns from this function, not from the test, and the caller's
// loop goes on with the next key.
void ExpectStored(const StoredCase& c) {
    SCOPED_TRACE("key '" + c.key + "'");
    ASSERT_EQ(PlayerPrefs::KindOf(c.key), c.kind);
    switch (c.kind) {
    case PrefKind::Int:
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.i);
        break;
    case PrefKind::Float: {
        const float got = PlayerPrefs::GetFloat(c.key, 12345.0f);
        if (std::isnan(c.f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_TRUE(SameBits(got, c.f)) << got << " vs " << c.f;
        }
        break;
    }
    default:
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.s);
        break;
    }
}

// Values that a careless round trip would damage. Too few digits would change 0.1f, and SQLite
// stores a NaN real as NULL, so that case depends on the bits kept beside the number. The explicit
// length 12 covers "before", the NUL and "after"; without it the string would end at the NUL.
std::vector<StoredCase> ValueCases() {
    using L = std::numeric_limits<float>;
    using I = std::numeric_limits<int32_t>;
    return {
        {"ActiveCinema", PrefKind::Int, 1},
        {"int.zero", PrefKind::Int, 0},
        {"int.min", PrefKind::Int, I::min()},
        {"int.max", PrefKind::Int, I::max()},
        {"float.tenth", PrefKind::Float, 0, 0.1f},
        {"float.negativeZero", PrefKind::Float, 0, -0.0f},
        {"float.denormal", PrefKind::Float, 0, L::denorm_min()},
        {"float.max", PrefKind::Float, 0, L::max()},
        {"float.lowest", PrefKind::Float, 0, L::lowest()},
        {"float.infinity", PrefKind::Float, 0, L::infinity()},
        {"float.minusInfinity", PrefKind::Float, 0, -L::infinity()},
        {"float.nan", PrefKind::Float, 0, L::quiet_NaN()},
        {"string.empty", PrefKind::String, 0, 0.0f, ""},
        {"string.lines", PrefKind::String, 0, 0.0f, "first\nsecond\r\n\ttab"},
        {"string.nul", PrefKind::String, 0, 0.0f, std::string("before\0after", 12)},
        {"string.unicode", PrefKind::String, 0, 0.0f, "Кинозал 🎬 ç"},
        {"string.long", PrefKind::String, 0, 0.0f, std::string(100000, 'x')},
    };
}

TEST_F(PlayerPrefsFile, ValuesSurviveCloseAndReopenAfterSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::FilePath(), path_);
    const std::vector<StoredCase> cases = ValueCases();
    for (const StoredCase& c : cases) {
        Store(c);
    }
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(RawDb(path_).RowCount(), static_cast<int>(cases.size()));

    Reopen();
    std::vector<std::string> expectedKeys;
    for (const StoredCase& c : cases) {
        ExpectStored(c);
        expectedKeys.push_back(c.key);
    }
    // Keys() answers in sorted order, while the table is in the order of writing.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(PlayerPrefs::Keys(), expectedKeys);
}

TEST_F(PlayerPrefsFile, OverwritingChangesValueAndKindOnDisk) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("slot", 5);
    PlayerPrefs::Save();
    PlayerPrefs::SetString("slot", "five");
    PlayerPrefs::Save();
    PlayerPrefs::SetFloat("slot", 5.5f);
    PlayerPrefs::Save();
    // Row gives kind|ival|fval|sval. Kind 2 is a float, 1085276160 is 0x40B00000, the bits of
    // 5.5f, and sval is NULL again, so nothing of the text "five" is left.
    EXPECT_EQ(RawDb(path_).Row("slot"), std::optional<std::string>("2|1085276160|5.5|-"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::KindOf("slot"), PrefKind::Float);
    EXPECT_EQ(PlayerPrefs::GetFloat("slot"), 5.5f);
    EXPECT_EQ(PlayerPrefs::GetString("slot", "none"), "none");
}

TEST_F(PlayerPrefsFile, WritesReachTheFileOnlyOnSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 2);
    PlayerPrefs::SetInt("saved", 3);
    // Deleting and setting again before a save must end as a plain change: the last call decides,
    // so the cache has 4 while the file still has 1.
    PlayerPrefs::DeleteKey("saved");
    PlayerPrefs::SetInt("saved", 4);
    {
        RawDb raw(path_);
        EXPECT_EQ(raw.Row("saved"), std::optional<std::string>("1|1|-|-"));
        EXPECT_FALSE(raw.Row("unsaved").has_value());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 4); // the cache has them all the time

    PlayerPrefs::Save();
    RawDb raw(path_);
    EXPECT_EQ(raw.Row("saved"), std::optional<std::string>("1|4|-|-"));
    EXPECT_EQ(raw.Row("unsaved"), std::optional<std::string>("1|2|-|-"));
}

// Forks so that the store can die with unsaved changes while the test lives on. SetUp has closed
// the store, so no SQLite connection is carried into the child, which SQLite does not allow. The
// parent never set these values itself, so what it reads later comes from the file.
TEST_F(PlayerPrefsFile, CrashKeepsSavedWritesAndLosesTheRest) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The game: saves some, writes more, and dies without running any exit code.
        const bool opened = PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("Cash", 100);
        PlayerPrefs::SetString("LastLevel", "Level_2");
        PlayerPrefs::DeleteKey("missing");
        const bool saved = PlayerPrefs::TrySave();
        PlayerPrefs::SetInt("Cash", 999);
        PlayerPrefs::SetInt("Unsaved", 7);
        PlayerPrefs::DeleteKey("LastLevel");
        // _exit skips static destructors and atexit handlers, so no late save can hide the loss.
        // The result travels in the exit code, because a failed expectation in the child would not
        // reach the parent.
        _exit(opened && saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("LastLevel"), "Level_2");
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Cash", "LastLevel"}));
}

// Uses each text both as key and as value. If one were pasted into the SQL instead of bound, it
// could end the statement, change the table or, with the NUL, be cut short.
TEST_F(PlayerPrefsFile, KeysAndValuesAreStoredLiterally) {
    const std::vector<std::string> texts = {
        "'); DROP TABLE prefs;--",
        "\"); DELETE FROM prefs; --",
        "a\"b",
        "it's",
        "x'||(SELECT sval FROM prefs)||'",
        "; PRAGMA journal_mode=DELETE;",
        "%_*?[]",
        "?1 :key @key $key",
        "Ключ ✓ 🎬",
        std::string("nul\0key", 7),
        "",
        "   ",
    };
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    for (const std::string& text : texts) {
        PlayerPrefs::SetString(text, text);
    }
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_EQ(RawDb(path_).RowCount(), static_cast<int>(texts.size()));

    Reopen();
    std::vector<std::string> expected = texts;
    // std::string compares unsigned bytes, so the empty key comes first and the Cyrillic one last.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(PlayerPrefs::Keys(), expected);
    for (const std::string& text : texts) {
        EXPECT_EQ(PlayerPrefs::GetString(text, "<missing>"), text);
    }
    PlayerPrefs::DeleteKey("'); DROP TABLE prefs;--");
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_EQ(RawDb(path_).RowCount(), static_cast<int>(texts.size()) - 1);
}

TEST_F(PlayerPrefsFile, DeleteKeyIsSavedAndDeletingThenSettingKeepsTheKey) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("c");
    // The pending deletion of "c" must give way to this later value, or the key would be gone
    // after Reopen.
    PlayerPrefs::SetString("c", "back");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::KindOf("b"), PrefKind::None);
    PlayerPrefs::Save();

    Reopen();
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "back");
}

TEST_F(PlayerPrefsFile, DeleteAllEmptiesTheFileOnlyWhenSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::Save();

    PlayerPrefs::DeleteAll();
    // Saving must clear the old rows without losing what was set after DeleteAll: "after" cancels
    // itself out and "kept" stays.
    PlayerPrefs::SetInt("after", 9);
    PlayerPrefs::DeleteKey("after");
    PlayerPrefs::SetInt("kept", 10);
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(RawDb(path_).RowCount(), 2); // not saved yet

    PlayerPrefs::Save();
    EXPECT_EQ(RawDb(path_).RowCount(), 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 10);
}

TEST_F(PlayerPrefsFile, CloseSavesPendingChanges) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    // Close has to write the pending change before it empties the cache, which is why HasKey is
    // false below although the row is in the file.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::FilePath(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(RawDb(path_).Row("a"), std::optional<std::string>("1|1|-|-"));
}

TEST_F(PlayerPrefsFile, FailedSaveKeepsChangesPendingAndTheNextSaveWritesThem) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::Save();

    RawDb other(path_);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the save below
    // cannot get it.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE")); // another writer holds the file
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("new", 2);
    {
        engine::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::TrySave());
        EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
        EXPECT_TRUE(log.ContainsFragment("PlayerPrefs: could not save 2 changes to '" + path_ + "'"));
    }
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
    ASSERT_TRUE(other.Exec("COMMIT"));
    EXPECT_EQ(other.Row("old"),
              std::optional<std::string>("1|1|-|-")); // the failed save left nothing half done

    // No setter runs between the two saves, so this one writes what the first kept pending, the
    // wipe included: one row remains, not two.
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(other.RowCount(), 1);
    EXPECT_EQ(other.Row("new"), std::optional<std::string>("1|2|-|-"));
}

// The folders "nested" and "folder" do not exist yet. SQLite creates files but no folders, so Open
// has to make them.
TEST_F(PlayerPrefsFile, OpeningAnotherStoreSavesTheFirst) {
    const std::string second = (dir_ / "nested" / "folder" / "second.db").string();
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("first", 1);
    ASSERT_TRUE(PlayerPrefs::Open(second));
    EXPECT_EQ(PlayerPrefs::FilePath(), second);
    EXPECT_FALSE(PlayerPrefs::HasKey("first"));
    EXPECT_EQ(RawDb(path_).Row("first"), std::optional<std::string>("1|1|-|-"));
}

TEST_F(PlayerPrefsFile, RowsThatDoNotFitAreSkippedWithAWarning) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    {
        RawDb raw(path_);
        // The values are key, kind, ival, fval, sval. 9 is no known kind, 4294967296 is 2^32 and
        // does not fit int32_t, and the next three have text or NULL where their kind needs a
        // number or a string.
        raw.Exec("INSERT INTO prefs VALUES('unknownKind', 9, 1, NULL, NULL)");
        raw.Exec("INSERT INTO prefs VALUES('tooBig', 1, 4294967296, NULL, NULL)");
        raw.Exec("INSERT INTO prefs VALUES('textInt', 1, 'seven', NULL, NULL)");
        raw.Exec("INSERT INTO prefs VALUES('noString', 3, NULL, NULL, NULL)");
        raw.Exec("INSERT INTO prefs VALUES('textFloat', 2, NULL, 'x', NULL)");
        // Floats edited by hand: without their bits, or with bits that no longer match.
        raw.Exec("INSERT INTO prefs VALUES('handFloat', 2, NULL, 2.5, NULL)");
        // 1065353216 is 0x3F800000, the bits of 1.0f, while the readable column says 2.5. When the
        // two disagree the readable number wins, so an edit by hand takes effect.
        raw.Exec("INSERT INTO prefs VALUES('staleBits', 2, 1065353216, 2.5, NULL)");
    }
    engine::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    for (const char* key : {"unknownKind", "tooBig", "textInt", "noString", "textFloat"}) {
        EXPECT_TRUE(log.ContainsFragment(std::string("PlayerPrefs: skipped the stored key '") + key + "'"))
            << key;
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"good", "handFloat", "staleBits"}));
    EXPECT_EQ(PlayerPrefs::GetFloat("handFloat"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("staleBits"), 2.5f);

    PlayerPrefs::SetInt("tooBig", 5); // the game's own value replaces the bad row
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("tooBig"), 5);
}

} // namespace
