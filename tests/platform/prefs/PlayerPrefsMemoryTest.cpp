// The cache rules, shown on the in-memory store tests use, and what happens with no store open.

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using engine::PrefKind;

// Runs the store without a file to show how its cache answers: defaults for missing keys and wrong
// kinds, key order, and what closing or a refused Open does to the values. Each test starts on an
// empty in-memory store from SetUp. Some tests close it themselves, so the Close in TearDown must
// also work when nothing is open.
class PlayerPrefsMemory : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsMemory, GettingAnotherKindReturnsTheDefault) {
    struct Case {
        PrefKind kind;
        void (*set)(const std::string& key);
    };
    const Case cases[] = {
        {PrefKind::Int, [](const std::string& k) { PlayerPrefs::SetInt(k, 7); }},
        {PrefKind::Float, [](const std::string& k) { PlayerPrefs::SetFloat(k, 7.0f); }},
        {PrefKind::String, [](const std::string& k) { PlayerPrefs::SetString(k, "7"); }},
    };
    // The passes share one key without clearing it, so the second and third also show that a new
    // kind replaces the old one. With the float 7.0f stored, GetInt gives -1 and not 7: values are
    // not converted between kinds.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        c.set("key");
        EXPECT_TRUE(PlayerPrefs::HasKey("key"));
        EXPECT_EQ(PlayerPrefs::KindOf("key"), c.kind);
        EXPECT_EQ(PlayerPrefs::GetInt("key", -1), c.kind == PrefKind::Int ? 7 : -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("key", -1.0f), c.kind == PrefKind::Float ? 7.0f : -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("key", "default"), c.kind == PrefKind::String ? "7" : "default");
    }
}

TEST_F(PlayerPrefsMemory, MissingKeysGiveDefaultsAndKindNone) {
    EXPECT_FALSE(PlayerPrefs::HasKey("ActiveCinema"));
    EXPECT_EQ(PlayerPrefs::KindOf("ActiveCinema"), PrefKind::None);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveCinema", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveCinema"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
    PlayerPrefs::DeleteKey("ActiveCinema"); // deleting a missing key is harmless
    // A deletion that removed nothing must not count as a change waiting for a save.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(PlayerPrefsMemory, InMemoryStoreWorksWithoutAFileAndCloseEmptiesIt) {
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::FilePath(), "");
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::SetFloat("c", 0.5f);
    // With no file to write, a save still succeeds and clears the unsaved mark.
    EXPECT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "b", "c"}));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    PlayerPrefs::SetInt("b", 3);

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsMemory, WithNoStoreOpenCallsWorkAndOpeningDropsThemWithAWarning) {
    PlayerPrefs::Close();
    // Without a store the value lives in the cache alone. It is readable until a store is opened,
    // and then it is dropped, not carried over.
    PlayerPrefs::SetInt("early", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);
    EXPECT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    engine::LogCapture log;
    PlayerPrefs::OpenInMemory();
    EXPECT_TRUE(log.Contains("PlayerPrefs: dropped 1 keys that were set while no store was open"));
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
}

TEST_F(PlayerPrefsMemory, OpenWithoutAPathIsRefusedAndTheStoreStays) {
    PlayerPrefs::SetInt("k", 1);
    engine::LogCapture log;
    // The empty path has to be refused before the current store is closed; otherwise "k" would be
    // lost together with it.
    EXPECT_FALSE(PlayerPrefs::Open(""));
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

} // namespace
