// A save folder the game may read but not write: the save there is played from, nothing is written,
// and the store says why it lives in memory.

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestSupport.h"
#include "tests/platform/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Plays from a save that cannot be written. SetUp writes a normal save, closes the store so that
// the data is on disk, and then takes the write permission from the file and its folder. TearDown
// gives the permissions back before the base class removes the folder, because deleting its
// entries needs write access and a failed removal there is silent.
class PlayerPrefsReadOnly : public prefs_test::PrefsFileTest {
protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        PlayerPrefs::SetInt("current_task_number", 7);
        PlayerPrefs::SetString("name", "Hall");
        PlayerPrefs::Close();
        fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        PrefsFileTest::TearDown();
    }
};

TEST_F(PlayerPrefsReadOnly, TheSaveIsReadAndTheFileIsLeftAsItWas) {
    const auto before = prefs_test::ReadBytes(path_);
    // Permission bits do not bind root, so run directly by root, Open could succeed and give code
    // 1. Here false from Open does not mean an empty store: the saved values are loaded, and later
    // changes and saves work in memory.
    const int failed = enginetest::RunUnprivileged([this] {
        engine::LogCapture log;
        if (PlayerPrefs::Open(path_)) return 1;
        if (PlayerPrefs::GetInt("current_task_number") != 7 || PlayerPrefs::GetString("name") != "Hall")
            return 2;
        if (PlayerPrefs::MemoryOnlyReason().find("read-only") == std::string::npos) return 3;
        PlayerPrefs::SetInt("current_task_number", 8);
        if (!PlayerPrefs::TrySave() || PlayerPrefs::GetInt("current_task_number") != 8) return 4;
        PlayerPrefs::Close();
        return log.CountOfType(engine::LogType::Error) == 1 ? 0 : 5;
    });
    EXPECT_EQ(failed, 0)
        << "1 opened for writing, 2 save not read, 3 no reason, 4 play failed, 5 not one error";
    EXPECT_EQ(prefs_test::ReadBytes(path_), before);
    // SQLite keeps its journals beside the database, so a leftover one would show up as a second
    // entry.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "prefs.db");
}

TEST_F(PlayerPrefsReadOnly, AWritableStoreSaysNothingAboutMemory) {
    // Undoes the read-only state that SetUp leaves behind, so the same save now opens for writing
    // and no reason is given.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::MemoryOnlyReason(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("current_task_number"), 7);
}

} // namespace
