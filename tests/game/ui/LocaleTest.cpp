/*
 * Exercises the language table, the stored language choice and the label components against small
 * language files written to a temporary folder. Each test writes its files first, then loads a
 * language by name or lets the first started label do it, and reads the result through table
 * lookups, label texts, preferences and captured log lines. Locale, preferences, device language
 * and data path are shared by the whole process, so the base fixture sets them before each test
 * and clears the language state again afterwards. Label tests also need an engine step, because a
 * label translates itself when it starts.
 */
#include "game/ui/Locale.h"
#include "game/ui/LocaleTypes.h"
#include "game/ui/LocalizeBase.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <unordered_map>

using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

// A data folder of its own, an empty store and a run that has loaded no language yet.
class LocaleTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time from
        // overwriting each other's language files.
        dir = std::filesystem::temp_directory_path() / ("cinema-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "localization");
        engine::Files::SetDataPath(dir.string());
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        // A fixed device language keeps the results independent of the machine, since it is the
        // default when no choice is stored.
        engine::Device::SetLanguage(Language::English);
        Locale::Reset();
    }
    void TearDown() override {
        Locale::Reset();
        engine::Device::Reset();
        engine::Files::SetDataPath("");
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text can be read back by the next call. Binary mode keeps CR and LF bytes exactly as
    // given, which the line-ending cases depend on.
    void Write(const std::string& language, const std::string& text) const {
        std::ofstream(dir / "localization" / (language + ".txt"), std::ios::binary) << text;
    }
    std::filesystem::path dir;
};

// The same with an engine, for the label components.
class LocaleLabels : public LocaleTexts {
protected:
    void SetUp() override {
        LocaleTexts::SetUp();
        // Both registrations come before any level is loaded, because the level text names its
        // components by type, such as "Text" or "LocalizeMeshText".
        engine::RegisterPlatformTypes();
        RegisterLocaleTypes();
    }
    // A label `name` with its own text and a translating component of `key`, started.
    engine::Text& Label(const std::string& name, const std::string& key, bool active = true) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(active);
        engine::Text& text = object.AddComponent<engine::Text>();
        text.SetText("own text");
        // The key must be in place before the step below: the component translates when it starts,
        // and with an empty key it would leave "own text" standing.
        object.AddComponent<Localize>().localizationKey = key;
        engine.Step(1.0f / 60.0f);
        return text;
    }
    // Built with the fixture, so it exists before SetUp runs, and destroyed only after TearDown.
    // References returned by Label therefore stay within the engine's lifetime during a test.
    engine::Engine engine;
};

} // namespace

TEST_F(LocaleTexts, LinesOfALanguageFile) {
    // Each case is a whole file and one key to look up in it. The byte-order mark literal is split
    // before "9=x" because a hex escape takes every hex digit that follows and would swallow the
    // 9.
    struct Case {
        const char* what;
        std::string file;
        const char* key;
        const char* stored; // GetLocalizedString; nullptr: no entry
        const char* shown;  // TranslatedText of the numeric key
    } cases[] = {
        {"'=' before a tab", "1=a\tb=c", "1", "a\tb=c", "a\tb=c"},
        {"a tab before '='", "1\ta=b\tc", "1", "a=b\tc", "a=b\tc"},
        {"key and text trimmed", "  2 \t  spaced  text \t ", "2", "spaced  text", "spaced  text"},
        {"no-break spaces trimmed", "3 =\xC2\xA0texte\xC2\xA0", "3", "texte", "texte"},
        {"later separators stay in the text", "4 = x = y", "4", "x = y", "x = y"},
        {"CR LF ends a line", "1=a\r\n2=b\r\n", "1", "a", "a"},
        {"CR LF, next line", "1=a\r\n2=b\r\n", "2", "b", "b"},
        {"LF CR ends a line", "1=a\n\r2=b", "2", "b", "b"},
        {"LF CR leaves no CR behind", "1=a\n\r2=b", "1", "a", "a"},
        {"LF ends a line", "1=a\n2=b", "2", "b", "b"},
        {"a lone CR stays inside the line", "1=a\r2=b", "1", "a\r2=b", "a\r2=b"},
        {"... so its second part is no entry", "1=a\r2=b", "2", nullptr, "no key"},
        {"empty lines skipped", "\n\n\r\n5=x\n\n", "5", "x", "x"},
        {"the first of repeated keys stays", "1=first\n1=second\n2=after", "1", "first", "first"},
        {"loading goes on after a repeat", "1=first\n1=second\n2=after", "2", "after", "after"},
        {"keys differing by spaces are one", "1=first\n 1 \t second", "1", "first", "first"},
        {"a line without a separator skipped", "just words\n6=x", "just words", nullptr, nullptr},
        {"... and the next line read", "just words\n6=x", "6", "x", "x"},
        {"an empty text is a text", "7=", "7", "", ""},
        {"backslash n: a line break when shown", "8=Two\\nlines", "8", "Two\\nlines", "Two\nlines"},
        {"every backslash n", "8=a\\nb\\n\\\\nc", "8", "a\\nb\\n\\\\nc", "a\nb\n\\\nc"},
        {"a byte-order mark is no part of the key",
         "\xEF\xBB\xBF"
         "9=x",
         "9", "x", "x"},
        {"UTF-8 texts", "10=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 {n}", "10",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 {n}",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 {n}"},
        {"a key of words", "title_text = Cinema", "title_text", "Cinema", nullptr},
    };
    // Nothing is reset between cases, so loading the same name again has to reread the file and
    // replace the table. If old entries survived, key 2 of "1=a\n2=b" would still be found in the
    // later case "1=a\r2=b", which expects none.
    for (const Case& c : cases) {
        Write("English", c.file);
        Locale::SetCurrentLanguage("English");
        const std::string* stored = Locale::Find(c.key);
        if (c.stored) {
            // An assertion rather than an expectation, because the next line dereferences the
            // pointer.
            ASSERT_NE(stored, nullptr) << c.what;
            EXPECT_EQ(*stored, c.stored) << c.what;
        } else {
            EXPECT_EQ(stored, nullptr) << c.what;
        }
        // This lookup gives an empty string both for a missing key and for the empty text of "7=".
        // Only the pointer from Find above tells the two apart.
        EXPECT_EQ(LocalizeBase::GetLocalizedString(c.key), c.stored ? c.stored : "") << c.what;
        // Cases with a key of words leave shown null, as std::stoi would throw on "title_text".
        // For numeric keys the line breaks appear here and not in the stored text: of two
        // backslashes followed by n, the second one and the n become the break and the first
        // stays.
        if (c.shown) {
            EXPECT_EQ(Locale::TranslatedText(std::stoi(c.key)), c.shown) << c.what;
        }
    }
}

// The file is on disk from the start, so the first lookup proves that asking for a text does not
// load a language by itself. Numbers without an entry, negative ones included, give the same "no
// key".
TEST_F(LocaleTexts, NothingIsFoundBeforeALanguageIsLoadedNorForAnAbsentNumber) {
    Write("English", "1=one\n");
    EXPECT_EQ(Locale::TranslatedText(1), "no key") << "the table is empty until a language is loaded";
    EXPECT_FALSE(Locale::CurrentLanguageFileHasBeenFound());
    Locale::SetCurrentLanguage("English");
    EXPECT_TRUE(Locale::CurrentLanguageFileHasBeenFound());
    EXPECT_EQ(Locale::TranslatedText(1), "one");
    EXPECT_EQ(Locale::TranslatedText(999), "no key");
    EXPECT_EQ(Locale::TranslatedText(-1), "no key");
}

TEST_F(LocaleTexts, AMissingLanguageFallsBackToEnglishAndAMissingEnglishKeepsTheTable) {
    Write("English", "7=seven\n");
    Write("German", "7=sieben\n");
    // Captures for the whole test, so the counts below add up over all the steps, which build on
    // each other's table.
    LogCapture log;
    Locale::SetCurrentLanguage("German");
    EXPECT_EQ(Locale::TranslatedText(7), "sieben");

    Locale::SetCurrentLanguage("Klingon");
    EXPECT_EQ(log.Count("Missing locale 'Klingon', loading English."), 1);
    EXPECT_EQ(Locale::CurrentLanguage(), "English");
    EXPECT_EQ(Locale::TranslatedText(7), "seven");

    // With English gone as well, the fallback fails too: French gives the warning, English the
    // error, and the table loaded for Klingon goes on answering with "seven".
    std::filesystem::remove(dir / "localization" / "English.txt");
    Locale::SetCurrentLanguage("French");
    EXPECT_EQ(log.Count("Missing locale 'French', loading English."), 1);
    EXPECT_EQ(log.Count("Locale Language 'English' not found!"), 1);
    EXPECT_EQ(Locale::TranslatedText(7), "seven") << "the previous table stays";

    for (const char* blank : {"", "   ", "\t\r\n"}) {
        Locale::SetCurrentLanguage(blank);
        EXPECT_EQ(Locale::CurrentLanguage(), "English") << "a blank name is ignored";
    }
    // Still the single error from the French step, so the blank names did not try to load anything
    // that failed.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
}

TEST_F(LocaleTexts, StoredChoiceDefaultsToTheDeviceLanguageAndIsFlushedWhenSet) {
    engine::Device::SetLanguage(Language::Japanese);
    EXPECT_EQ(Locale::PlayerLanguage(), Language::Japanese);
    EXPECT_FALSE(PlayerPrefs::HasKey("locale")) << "reading writes nothing";
    Locale::SetPlayerLanguage(Language::Polish);
    // The choice is stored as the number of the enum value, so renumbering Language would change
    // the meaning of saved preferences.
    EXPECT_EQ(PlayerPrefs::GetInt("locale"), 27);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "the choice is flushed at once";
    EXPECT_EQ(Locale::PlayerLanguage(), Language::Polish);

    EXPECT_EQ(Locale::LanguageName(Language::Ukrainian), "Ukrainian");
    // A number without a name is written in digits. That is how a stored 77 ends up in the warning
    // "Missing locale '77'" in the label test below.
    EXPECT_EQ(Locale::LanguageName(static_cast<Language>(77)), "77");
    EXPECT_EQ(Locale::LanguageName(static_cast<Language>(-3)), "-3");
}

// What the first label of a run loads, for the stored choice and the device's language.
TEST_F(LocaleLabels, TheFirstLabelLoadsTheSavedOrTheDeviceLanguageWithItsFallbacks) {
    // The stored number and the loaded language can differ. With no choice stored and a Japanese
    // device, 22 is saved, the missing Japanese file leads to English, and the label shows "Hello"
    // while 22 stays stored.
    struct Case {
        const char* what;
        int stored; // -1: no stored choice
        Language device;
        bool english; // an English file exists
        const char* warning;
        bool error;
        const char* shown; // the label's text
        int storedAfter;
        const char* language;
    } cases[] = {
        {"saved choice", 15, Language::English, true, nullptr, false, "Hallo", 15, "German"},
        {"device language", -1, Language::German, true, nullptr, false, "Hallo", 15, "German"},
        {"device language without a file", -1, Language::Japanese, true,
         "Missing locale 'Japanese', loading English.", false, "Hello", 22, "English"},
        {"stored number without a name", 77, Language::German, true, "Missing locale '77', loading English.",
         false, "Hello", 77, "English"},
        {"English missing too", -1, Language::Japanese, false, "Missing locale 'Japanese', loading English.",
         true, "own text", 22, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the next label the first of a run again; without it the language loaded by the
        // previous case would be kept.
        Locale::Reset();
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefs::SetInt("locale", c.stored);
        engine::Device::SetLanguage(c.device);
        // Removed before each case, since the file written by an earlier one would otherwise hide
        // the missing English fallback.
        std::filesystem::remove(dir / "localization" / "English.txt");
        if (c.english) Write("English", "1=Hello\n");
        Write("German", "1=Hallo\n");

        LogCapture log;
        engine::Text& label = Label(c.what, "1");
        EXPECT_EQ(label.text, c.shown);
        EXPECT_TRUE(Locale::CurrentLanguageHasBeenSet());
        EXPECT_EQ(Locale::CurrentLanguage(), c.language);
        EXPECT_EQ(log.CountOfType(engine::LogType::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_EQ(log.Count(c.warning), 1);
        }
        EXPECT_EQ(log.Count("Locale Language 'English' not found!"), c.error ? 1 : 0);
        // Without any table the two readers differ: the label keeps "own text", while a direct
        // lookup answers "no key".
        EXPECT_EQ(Locale::TranslatedText(1), c.english ? c.shown : "no key");
        // The default of -1 makes a choice that was never stored visible as a mismatch.
        EXPECT_EQ(PlayerPrefs::GetInt("locale", -1), c.storedAfter)
            << "the choice is stored, also after a fallback";
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    }
}

TEST_F(LocaleLabels, TheSavedLanguageIsAppliedOncePerRun) {
    Write("English", "1=Hello\n");
    Write("German", "1=Hallo\n");
    PlayerPrefs::SetInt("locale", 15);
    EXPECT_EQ(Label("first", "1").text, "Hallo");
    // Two changes that must both go unnoticed. Applying the stored number again would load another
    // language than German, or fall back to English, and show "Hello"; rereading the German file
    // would show "Servus".
    PlayerPrefs::SetInt("locale", 10);
    Write("German", "1=Servus\n");
    EXPECT_EQ(Label("later", "1").text, "Hallo") << "later labels read the table already loaded";
}

TEST_F(LocaleLabels, ASwitchRefreshesActiveLabelsAndStoresTheChoice) {
    Write("English", "1=Hello\n2=Two\\nlines\n");
    Write("French", "1=Bonjour\n2=Deux\\nlignes\n");
    std::string error;
    std::unordered_map<std::string, engine::GameObject*> ids;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
        {"id": "title", "components": [{"type": "Text", "fields": {"text": "own"}},
                                       {"type": "LocalizeMeshText", "fields": {"localizationKey": " 1 "}}]},
        {"id": "body", "components": [{"type": "Text", "fields": {"text": "own"}},
                                      {"type": "LocalizeRichText", "fields": {"localizationKey": "2"}}]},
        {"id": "none", "components": [{"type": "Text", "fields": {"text": "own"}},
                                      {"type": "Localize", "fields": {"localizationKey": "3"}}]},
        {"id": "blank", "components": [{"type": "Text", "fields": {"text": "own"}}, {"type": "Localize"}]},
        {"id": "hidden", "active": false, "components": [{"type": "Text", "fields": {"text": "own"}},
                                                         {"type": "Localize", "fields": {"localizationKey": "1"}}]}]})",
                                                  "fixture", error, &ids))
        << error;
    // Starts the active labels. Nothing is stored and the device language is English, so the first
    // of them loads the English file.
    engine.Step(1.0f / 60.0f);
    // Looks the component up again on each call and copies its current text, so the same lambda
    // serves before and after a switch.
    const auto text = [&](const char* id) { return ids.at(id)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(text("title"), "own") << "the key is taken as written; ' 1 ' is no key of the table";
    EXPECT_EQ(text("body"), "Two\nlines");
    EXPECT_EQ(text("none"), "own") << "a key the table lacks leaves the label";
    EXPECT_EQ(text("blank"), "own") << "an empty key leaves the label";

    // Changing the key alone shows nothing yet; the switch below reads it when it refreshes the
    // label.
    ids.at("title")->GetComponent<LocalizeMeshText>()->localizationKey = "1";
    // Loads the file, stores the number and refreshes the active labels within the call: the new
    // texts are checked without another engine step.
    LocalizeBase::SetCurrentLanguage(Language::French);
    EXPECT_EQ(Locale::CurrentLanguage(), "French");
    EXPECT_EQ(PlayerPrefs::GetInt("locale"), 14);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(text("title"), "Bonjour");
    EXPECT_EQ(text("body"), "Deux\nlignes");
    EXPECT_EQ(text("hidden"), "own") << "an inactive label waits until it starts";
    ids.at("hidden")->SetActive(true);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(text("hidden"), "Bonjour");

    LogCapture log;
    LocalizeBase::SetCurrentLanguage(Language::Swedish);
    EXPECT_EQ(log.Count("Missing locale 'Swedish', loading English."), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("locale"), 35) << "the chosen number stays stored";
    // The fallback refreshes the labels too. Otherwise the title would still read "Bonjour"
    // although English is now loaded.
    EXPECT_EQ(text("title"), "Hello");
}
