/*
 * Exercises file access on a real temporary folder: finding the persistent and data folders,
 * turning names into paths, and reading, writing, listing and deleting. Names go through
 * ResolveInPersistent, which keeps them inside the persistent folder, while the read and write
 * calls take full paths. Failures come back as false, and tests use LogCapture to tell failures
 * that log an error from those that stay quiet. Both folder settings are static, so TearDown
 * clears them before it deletes the tree.
 */
#include "platform/services/Files.h"

#include "platform/core/Debug.h"

#include "tests/platform/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {
namespace fs = std::filesystem;

using enginetest::ScopedEnv;

// Each test gets its own temporary folder as the persistent folder.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the XXXXXX, so it needs a string it can change.
        std::string pattern = (fs::temp_directory_path() / "cinema-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // The folder is only named here, not created, so that a test can watch it appear on first
        // use.
        persistent_ = root_ / "persistent";
        Files::SetPersistentDataPath(persistent_.string());
    }
    void TearDown() override {
        Files::SetPersistentDataPath("");
        Files::SetDataPath("");
        // With an error_code, remove_all reports a failed cleanup there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    fs::path persistent_;
};

TEST_F(FilesTest, PersistentFolderIsCreatedOnFirstUse) {
    EXPECT_FALSE(fs::exists(persistent_));
    // Asking for the path is what creates the folder.
    EXPECT_EQ(Files::PersistentDataPath(), persistent_.string());
    EXPECT_TRUE(fs::is_directory(persistent_));
}

TEST_F(FilesTest, DefaultPersistentFolderFollowsTheUserDataDirectory) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").c_str());
        // An empty path drops the fixture's override, so the folder is worked out from the
        // environment.
        Files::SetPersistentDataPath("");
        EXPECT_EQ(Files::PersistentDataPath(), (root_ / "xdg" / "cinema").string());
        EXPECT_TRUE(fs::is_directory(root_ / "xdg" / "cinema"));
    }
    {
        // A relative XDG_DATA_HOME is to be ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        ScopedEnv home("HOME", (root_ / "home").c_str());
        Files::SetPersistentDataPath("");
        // With the relative value ignored, the lookup falls back to .local/share under HOME.
        EXPECT_EQ(Files::PersistentDataPath(), (root_ / "home" / ".local" / "share" / "cinema").string());
    }
}

TEST_F(FilesTest, ResolveAcceptsNamesInsideTheFolder) {
    struct Case {
        const char* name;
        const char* relative;
    };
    // Accepted names come back tidied: a leading ./ and doubled slashes disappear from the path. A
    // name may include folders, and a single leading dot is fine.
    const Case cases[] = {
        {"save.json", "save.json"}, {"saves/slot1.json", "saves/slot1.json"},
        {"./a.txt", "a.txt"},       {"a//b.txt", "a/b.txt"},
        {".hidden", ".hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> path = Files::ResolveInPersistent(c.name);
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, (persistent_ / c.relative).string());
    }
}

TEST_F(FilesTest, ResolveRefusesNamesThatCouldLeaveTheFolder) {
    fs::create_directories(persistent_);
    fs::create_directories(root_ / "outside");
    // link/escape.txt looks like an inside name, and only the file system shows that the link
    // leads out of the folder.
    fs::create_directory_symlink(root_ / "outside", persistent_ / "link");
    // Two dots are refused even within a name, as in a..b, and so are names that mean the folder
    // itself. The explicit length keeps the zero byte in the string.
    const std::string names[] = {
        "",
        "/etc/passwd",
        "..",
        "../escape.txt",
        "saves/../../escape.txt",
        "saves/..",
        "a..b",
        std::string("save\0.json", 10),
        ".",
        "./",
        "link/escape.txt",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name makes the count of one hold for that name alone.
        LogCapture log;
        EXPECT_FALSE(Files::ResolveInPersistent(name));
        EXPECT_EQ(log.CountOfType(LogType::Error), 1);
        EXPECT_TRUE(log.ContainsFragment("refused"));
    }
}

TEST_F(FilesTest, AtomicWriteThenReadRoundTrip) {
    const std::string path = Files::ResolveInPersistent("saves/slot1.json").value();
    ASSERT_TRUE(Files::WriteText(path, "first"));
    ASSERT_TRUE(Files::WriteText(path, "second, longer than the first"));
    std::string text;
    ASSERT_TRUE(Files::ReadText(path, text));
    EXPECT_EQ(text, "second, longer than the first");
    // Nothing but the file itself is left behind in the folder.
    EXPECT_EQ(Files::ListFiles((persistent_ / "saves").string()), std::vector<std::string>{path});

    // Zero bytes at the start and in the middle show that the length comes from the vector and not
    // from a terminator.
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0, 42};
    const std::string binary = (persistent_ / "blob.bin").string();
    ASSERT_TRUE(Files::WriteBytes(binary, bytes));
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::ReadBytes(binary, back));
    EXPECT_EQ(back, bytes);

    // An empty text is a valid write: it must replace the old content, and reading it back
    // succeeds.
    ASSERT_TRUE(Files::WriteText(path, ""));
    ASSERT_TRUE(Files::ReadText(path, text));
    EXPECT_EQ(text, "");
}

TEST_F(FilesTest, ReadFailuresLeaveTheTargetAlone) {
    fs::create_directories(persistent_ / "folder");
    std::string text = "unchanged";
    std::vector<uint8_t> bytes = {7};
    {
        // A missing file is an ordinary answer, false without a log entry; the folder, the zero
        // byte and the empty path below each log an error.
        LogCapture log;
        EXPECT_FALSE(Files::ReadText((persistent_ / "missing.txt").string(), text));
        EXPECT_FALSE(Files::ReadBytes((persistent_ / "missing.bin").string(), bytes));
        EXPECT_TRUE(log.Entries().empty());
    }
    LogCapture log;
    EXPECT_FALSE(Files::ReadText((persistent_ / "folder").string(), text));
    EXPECT_FALSE(Files::ReadText(std::string("a\0b", 3), text));
    EXPECT_FALSE(Files::ReadText("", text));
    EXPECT_EQ(log.CountOfType(LogType::Error), 3);
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(bytes, std::vector<uint8_t>{7});
}

TEST_F(FilesTest, WriteFailuresAreReportedAndKeepWhatWasThere) {
    fs::create_directories(persistent_ / "folder");
    const std::string plain = (persistent_ / "plain.txt").string();
    ASSERT_TRUE(Files::WriteText(plain, "kept"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteText((persistent_ / "folder").string(), "x"));
    EXPECT_FALSE(Files::WriteText(plain + "/child.txt", "x")); // the parent is a file
    EXPECT_FALSE(Files::WriteText(std::string("a\0b", 3), "x"));
    EXPECT_EQ(log.CountOfType(LogType::Error), 3);
    std::string text;
    // The failed write of plain.txt/child.txt must not replace plain.txt with a folder.
    ASSERT_TRUE(Files::ReadText(plain, text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(fs::is_directory(persistent_ / "folder"));
}

TEST_F(FilesTest, ExistsDeleteAndList) {
    const fs::path dir = persistent_ / "list";
    // WriteText creates the missing parent folders. b is written before a so that the listing has
    // to sort them.
    ASSERT_TRUE(Files::WriteText((dir / "b.txt").string(), "b"));
    ASSERT_TRUE(Files::WriteText((dir / "a.txt").string(), "a"));
    ASSERT_TRUE(Files::WriteText((dir / "sub" / "c.txt").string(), "c"));
    // Full paths in name order, without sub or the file inside it.
    EXPECT_EQ(Files::ListFiles(dir.string()),
              (std::vector<std::string>{(dir / "a.txt").string(), (dir / "b.txt").string()}));
    EXPECT_TRUE(Files::ListFiles((dir / "none").string()).empty());

    EXPECT_TRUE(Files::Exists((dir / "a.txt").string()));
    EXPECT_TRUE(Files::Exists(dir.string()));
    EXPECT_TRUE(Files::Delete((dir / "a.txt").string()));
    EXPECT_FALSE(Files::Exists((dir / "a.txt").string()));
    // Deleting what isn't there counts as success, since the file is gone either way.
    EXPECT_TRUE(Files::Delete((dir / "a.txt").string())); // already gone

    LogCapture log;
    // Delete refuses a folder and leaves its contents in place.
    EXPECT_FALSE(Files::Delete((dir / "sub").string()));
    EXPECT_EQ(log.CountOfType(LogType::Error), 1);
    EXPECT_TRUE(Files::Exists((dir / "sub" / "c.txt").string()));
}

TEST_F(FilesTest, DataPathLookupOrder) {
    {
        ScopedEnv env("CINEMA_DATA", "/from/env");
        // The argument comes first, then CINEMA_DATA, then the built-in default. An empty string
        // counts as not given in the first two.
        EXPECT_EQ(Files::FindDataPath(std::string("/from/cli")), "/from/cli");
        EXPECT_EQ(Files::FindDataPath(std::string("")), "/from/env");
        EXPECT_EQ(Files::FindDataPath(std::nullopt), "/from/env");
        EXPECT_EQ(Files::DataPath(), "/from/env");
        Files::SetDataPath("/set/by/app");
        EXPECT_EQ(Files::DataPath(), "/set/by/app");
        // Clearing the set path brings the environment lookup back.
        Files::SetDataPath("");
        EXPECT_EQ(Files::DataPath(), "/from/env");
    }
    {
        ScopedEnv env("CINEMA_DATA", "");
#ifdef CINEMA_SOURCE_DATA_DIR
        // A build that defines the source data folder uses it as the default; other builds use the
        // relative folder data.
        EXPECT_EQ(Files::FindDataPath(std::nullopt), CINEMA_SOURCE_DATA_DIR);
#else
        EXPECT_EQ(Files::FindDataPath(std::nullopt), "data");
#endif
    }
}

} // namespace
} // namespace engine
