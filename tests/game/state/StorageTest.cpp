// The versioned state file store in a temporary persistent-data folder: the save and load
// sequences, the bytes on disk, damaged files falling back to older versions, file names to
// version numbers, and file-system failures reported as results.

#include "game/state/Storage.h"

#include "platform/core/Debug.h"
#include "platform/services/Files.h"
#include "platform/services/Md5.h"
#include "tests/game/state/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the versioned state store against real files in a folder private to the process and the
// running test, and checks both what it returns and what lies on disk. Tests write state through
// Storage::Save or place raw bytes with Put, read it back through Storage::Load, and inspect the
// folder with Files and Bytes. The persistent data path and the store's write counter are
// process-wide, so SetUp sets both before each test and TearDown clears the path. The captured log
// tells a test why a file was skipped.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        persistent =
            fs::temp_directory_path() / ("cinema-storage-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed can leave its folder behind, and old state files would shift the
        // version numbers that the tests expect.
        fs::remove_all(persistent);
        fs::create_directories(persistent);
        engine::Files::SetPersistentDataPath(persistent.string());
        root = persistent / Storage::STATE_STORAGE_ROOT;
        // The clean-up depends on how many saves were counted, and the counter outlives a test, so
        // saves of an earlier test would move the point where files are deleted.
        Storage::ResetWriteCounter();
    }
    void TearDown() override {
        engine::Files::SetPersistentDataPath("");
        engine::Debug::SetEcho(true);
        // With an error code the removal reports failure without throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(persistent, ec);
    }

    // Lists directories as well as files, without descending. The iterator throws if the folder is
    // missing, so a save, a load or Put must have made it first.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            names.insert(entry.path().filename().string());
        return names;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces a file of the same name. The temporary stream closes at the end of the statement,
    // so the bytes are written before the next call reads them.
    void Put(const std::string& name, const std::string& bytes) const {
        fs::create_directories(root);
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // A failed ASSERT leaves only this helper: the remaining texts are not saved, but the calling
    // test runs on.
    static void SaveAll(std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            ASSERT_TRUE(Storage::Save(text).ok) << text;
    }

    fs::path persistent;
    fs::path root;
    engine::LogCapture log;
};

// The 16 raw digest bytes as they stand in a file, not their hex form.
std::string Digest(const std::string& text) {
    const engine::Md5::DigestBytes bytes = engine::Md5::Digest(text);
    return std::string(bytes.begin(), bytes.end());
}

// A file as the store writes it, with a one-byte length (texts under 128 bytes).
std::string File(const std::string& text) {
    // "older" gives 4 + 16 + 1 + 5 = 26 bytes. From 128 on, the length needs a second byte, which
    // this helper does not write.
    return "v100" + Digest(text) + static_cast<char>(text.size()) + text;
}

// Both ends are included: States(3, 7) holds five names.
std::set<std::string> States(int from, int to) {
    std::set<std::string> names;
    for (int v = from; v <= to; ++v)
        names.insert("state_" + std::to_string(v));
    return names;
}

TEST_F(StorageTest, AnEmptyFolderLoadsNothingAndTheFirstSaveIsVersionOne) {
    const StorageLoad none = Storage::Load();
    EXPECT_TRUE(none.status.ok);
    EXPECT_FALSE(none.state);
    // Having no state is a success, told apart from a failure by status.ok; -1 stands for no
    // version.
    EXPECT_EQ(none.version, -1);
    EXPECT_TRUE(fs::is_directory(root));
    ASSERT_TRUE(Storage::Save("first").ok);
    EXPECT_EQ(Files(), States(1, 1));
}

TEST_F(StorageTest, LoadReturnsTheNewestTextAndFallsBackPastADamagedDigest) {
    SaveAll({"A", "B", "C"});
    EXPECT_EQ(Files(), States(1, 3));
    EXPECT_EQ(Storage::Load().state, "C");

    std::string newest = Bytes("state_3");
    // Byte 4 is the first digest byte, right after the four of the signature, so the text itself
    // stays intact and only the comparison fails.
    newest[4] = static_cast<char>(newest[4] ^ 0x01);
    Put("state_3", newest);
    const StorageLoad loaded = Storage::Load();
    EXPECT_EQ(loaded.state, "B");
    EXPECT_EQ(loaded.version, 2);
    EXPECT_TRUE(log.ContainsFragment("state_3 does not match its digest"));
    EXPECT_EQ(Files(), States(1, 3)); // failing to verify deletes nothing
}

// Saves six and seven leave seven files because no clean-up is due; the load then drops versions 1
// and 2.
TEST_F(StorageTest, TheCleanUpKeepsFiveVersionsAtTheFifthSaveAndAtEveryLoad) {
    SaveAll({"1", "2", "3", "4", "5"});
    EXPECT_EQ(Files(), States(1, 5));
    SaveAll({"6", "7"});
    EXPECT_EQ(Files(), States(1, 7));
    EXPECT_EQ(Storage::Load().state, "7");
    EXPECT_EQ(Files(), States(3, 7));

    // A new run counts its saves from zero again: three saves leave every file.
    Storage::ResetWriteCounter();
    SaveAll({"8", "9", "10"});
    EXPECT_EQ(Files(), States(3, 10));
    // Version 12 is the fifth save since the reset, so the clean-up runs and keeps 8 to 12.
    SaveAll({"11", "12"});
    EXPECT_EQ(Files(), States(8, 12));
}

TEST_F(StorageTest, TheCleanUpDeletesStrayFilesAndKeepsNewerVersions) {
    SaveAll({"A", "B"});
    Put("notes.txt", "x");
    Put("0f8fad5b-d9cb-469f-a165-70867728950e", "left by a failed save");
    Put("state_x", "x");
    // Higher than the version that loads, so it stays although its content is unusable.
    Put("state_9", "not a state file");
    fs::create_directories(root / "sub");
    const StorageLoad loaded = Storage::Load();
    EXPECT_EQ(loaded.state, "B"); // state_9 does not verify
    EXPECT_EQ(Files(), (std::set<std::string>{"state_1", "state_2", "state_9", "sub"}));
}

TEST_F(StorageTest, VersionsStartAtOneWhateverStrayNamesHold) {
    // The two names read as -7 and -1, so simply adding one to the highest number found would give
    // 0.
    Put("state_-7", File("negative"));
    Put("state_x", File("no number"));
    ASSERT_TRUE(Storage::Save("new").ok);
    EXPECT_TRUE(Files().count("state_1"));
    EXPECT_EQ(Storage::Load().state, "new");
}

TEST_F(StorageTest, TheBytesOnDiskFollowTheLayout) {
    ASSERT_TRUE(Storage::Save("").ok);
    const std::string empty = Bytes("state_1");
    ASSERT_EQ(empty.size(), 21u);
    EXPECT_EQ(empty.substr(0, 4), "v100");
    // Gathers bytes 4 to 19 for a comparison with a fixed hex text, which does not depend on the
    // Digest helper.
    EXPECT_EQ(engine::Md5::ToHex([&] {
                  engine::Md5::DigestBytes d{};
                  std::copy_n(empty.begin() + 4, 16, d.begin());
                  return d;
              }()),
              "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(empty[20], '\0');

    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "\xC3\xA9"; // 100 two-byte characters: 200 bytes
    ASSERT_TRUE(Storage::Save(text).ok);
    const std::string file = Bytes("state_2");
    ASSERT_EQ(file.size(), 4u + 16u + 2u + 200u);
    EXPECT_EQ(file.substr(4, 16), Digest(text));
    // 200 is 1 * 128 + 72. The low seven bits come first: 72 is 0x48, and the high bit set for
    // "more follows" makes it 0xC8; the remaining 1 is the second byte.
    EXPECT_EQ(static_cast<uint8_t>(file[20]), 0xC8);
    EXPECT_EQ(static_cast<uint8_t>(file[21]), 0x01);
    EXPECT_EQ(file.substr(22), text);
    EXPECT_EQ(Storage::Load().state, text);
}

TEST_F(StorageTest, DamagedFilesAreSkippedForTheNextOlderVersion) {
    const std::string good = File("older");
    const std::string digest = Digest("text");
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // Apart from the last row, the digest is the right one for "text" wherever it is complete, so
    // each row fails for its own reason. Five groups with all bits set give 2^35 - 1, which must
    // count as too long and not wrap to a small 32-bit length. The last row has a sound layout and
    // a digest of another text.
    const Case cases[] = {
        {"empty", "", "does not start with the signature"},
        {"short header", "v10", "does not start with the signature"},
        {"wrong signature", "v101" + digest + "\x04text", "does not start with the signature"},
        {"ends in the digest", "v100" + digest.substr(0, 9), "ends inside its digest"},
        {"no length", "v100" + digest, "ends inside its length"},
        {"unterminated length", "v100" + digest + "\x84\x80", "ends inside its length"},
        {"six length groups", "v100" + digest + "\xFF\xFF\xFF\xFF\xFF\x01text",
         "has a length of more than five groups"},
        {"length beyond the file", "v100" + digest + "\xFF\xFF\xFF\xFF\x7Ftext",
         "is shorter than its length"},
        {"short text", "v100" + digest + "\x09text", "is shorter than its length"},
        {"wrong digest", "v100" + Digest("other") + "\x04text", "does not match its digest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        // Several rows expect the same message, so one left from the row before would hide a
        // missing one.
        log.Clear();
        Put("state_1", good);
        Put("state_2", c.bytes);
        const StorageLoad loaded = Storage::Load();
        EXPECT_EQ(loaded.state, "older");
        EXPECT_EQ(loaded.version, 1);
        EXPECT_TRUE(log.ContainsFragment(std::string("state_2 ") + c.why))
            << (log.Entries().empty() ? "" : log.Entries().back().text);
        EXPECT_TRUE(Files().count("state_2"));
    }
    // Bytes after the text are ignored.
    Put("state_3", File("newest") + "trailing");
    // The stored length ends the text and the digest covers only that text, so the extra bytes do
    // not matter.
    EXPECT_EQ(Storage::Load().state, "newest");
}

TEST_F(StorageTest, FileNamesGiveVersionNumbers) {
    struct Case {
        const char* name;
        int32_t version;
    };
    // The number is the part between the first and second underscore: "state_7_old" gives 7, while
    // "state__1" has an empty part there and gives -1. Signs and surrounding spaces are accepted;
    // a number past 32 bits is not.
    for (const Case c :
         {Case{"state_7", 7}, Case{"state_7_old", 7}, Case{"state_0", 0}, Case{"state_ 12 ", 12},
          Case{"state_+3", 3}, Case{"state_-2", -2}, Case{"state_2147483647", 2147483647},
          Case{"state_2147483648", -1}, Case{"state", -1}, Case{"state_", -1}, Case{"state__1", -1},
          Case{"state_x", -1}, Case{"state_1.tmp", -1}, Case{"state_0x10", -1}, Case{"State_1", -1},
          Case{"xstate_1", -1}, Case{"a_state_1", -1}, Case{"notes.txt", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Storage::VersionNumberFromFilename(c.name), c.version);
    }
    EXPECT_EQ(Storage::FilenameFromVersionNumber(12), "state_12");
}

TEST_F(StorageTest, FileSystemFailuresComeBackAsResults) {
    SaveAll({"kept"});
    {
        // Lives for this block only, so the checks after it run once the object is destroyed.
        // Saving "lost" needs 25 bytes and cannot fit.
        gametest::FileSizeLimit full(10); // the header alone is 21 bytes
        log.Clear();
        const StorageStatus status = Storage::Save("lost");
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.error.find("failed"), std::string::npos) << status.error;
        EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
    }
    EXPECT_EQ(Files(), States(1, 1)); // no temporary file left
    EXPECT_EQ(Storage::Load().state, "kept");

    // The store's folder cannot exist: a file stands in its place.
    fs::remove_all(root);
    std::ofstream(root) << "a file";
    log.Clear();
    EXPECT_FALSE(Storage::Save("x").ok);
    const StorageLoad loaded = Storage::Load();
    EXPECT_FALSE(loaded.status.ok);
    EXPECT_FALSE(loaded.state);
    // One error from the save and one from the load.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
}

} // namespace
