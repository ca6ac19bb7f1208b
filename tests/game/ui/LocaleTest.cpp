#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class LocaleTexts : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("cinema-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "localization");
        engine::Files::SetDataPath(dir.string());
    }
    void TearDown() override {
        engine::Files::SetDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Write(const std::string& language, const std::string& text) const {
        std::ofstream(dir / "localization" / (language + ".txt"), std::ios::binary) << text;
    }
    std::filesystem::path dir;
};

} // namespace

TEST_F(LocaleTexts, ReadsKeysAndTextsLineByLine) {
    Write("English",
          "1 = Hello \r\n"            // CR LF; key and text trimmed
          "2\tA=B\tC\n\r"             // LF CR; split at the first separator only
          "3=Two\\nlines\n"           // turned into a line break when handed out
          "\n"                        // empty line
          "no separator here\n"
          "4=first\n4=second\n"       // the first line of a key stays
          "5=lone\rCR");              // a lone CR is no line end
    Locale::SetCurrentLanguage("English");
    EXPECT_EQ(Locale::CurrentLanguage(), "English");
    EXPECT_EQ(Locale::TranslatedText(1), "Hello");
    EXPECT_EQ(Locale::TranslatedText(2), "A=B\tC");
    EXPECT_EQ(Locale::TranslatedText(3), "Two\nlines");
    EXPECT_EQ(Locale::TranslatedText(4), "first");
    EXPECT_EQ(Locale::TranslatedText(5), "lone\rCR");
    EXPECT_EQ(Locale::TranslatedText(6), "no key");
}

TEST_F(LocaleTexts, MissingLanguageFallsBackToEnglishAndMissingEnglishKeepsTheTable) {
    Write("English", "7=seven\n");
    engine::LogCapture log;
    Locale::SetCurrentLanguage("Klingon");
    EXPECT_EQ(log.Count("Missing locale 'Klingon', loading English."), 1);
    EXPECT_EQ(Locale::CurrentLanguage(), "English");
    EXPECT_EQ(Locale::TranslatedText(7), "seven");

    std::filesystem::remove(dir / "localization" / "English.txt");
    Locale::SetCurrentLanguage("German");
    EXPECT_EQ(log.Count("Locale Language 'English' not found!"), 1);
    EXPECT_EQ(Locale::TranslatedText(7), "seven") << "the previous table stays";

    Locale::SetCurrentLanguage("   ");
    EXPECT_EQ(Locale::CurrentLanguage(), "English") << "a blank name is ignored";
}
