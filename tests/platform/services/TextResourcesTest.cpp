/*
 * Tests loading text by name from a data folder: the byte order mark, missing files and refused
 * names. The fixture points Files at a fresh temporary folder for each test, and names are given
 * without the ".txt" that the files carry on disk.
 */
#include "platform/services/TextResources.h"

#include "platform/core/Debug.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;

class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cinema-texts-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so `pattern` must be a writable
        // buffer and is read only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        data_ = pattern;
        Files::SetDataPath(data_.string());
    }
    void TearDown() override {
        Files::SetDataPath("");
        // With an error code remove_all reports a failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    void Write(const std::string& relative, const std::string& content) {
        ASSERT_TRUE(Files::WriteText((data_ / relative).string(), content));
    }

    fs::path data_;
};

TEST_F(TextResourcesTest, LoadsTextAndDropsALeadingByteOrderMark) {
    struct Case {
        const char* file;
        std::string content;
        std::string expected;
    };
    const Case cases[] = {
        {"localization/English", "\xEF\xBB\xBFkey=Caf\xC3\xA9\n", "key=Caf\xC3\xA9\n"},
        {"plain", "no mark", "no mark"},
        {"only-mark", "\xEF\xBB\xBF", ""},
        {"inner-mark", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(std::string(c.file) + ".txt", c.content);
        const std::optional<std::string> text = Resources::LoadText(c.file);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.expected);
    }
}

TEST_F(TextResourcesTest, MissingTextIsNulloptWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("localization/Klingon"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TextResourcesTest, RefusesNamesOutsideTheDataFolder) {
    // Both the folder and the file exist, so "inner/../secret" is refused for its form and not
    // because nothing is there. The length 8 keeps the NUL inside the last name.
    fs::create_directories(data_ / "inner");
    Write("secret.txt", "hidden");
    const std::string names[] = {"", "../secret", "/etc/hostname", "inner/../secret",
                                 std::string("secret\0x", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(name));
        // The error line tells a refusal from a missing file, which logs nothing.
        EXPECT_EQ(log.CountOfType(LogType::Error), 1);
    }
}

} // namespace
} // namespace engine
