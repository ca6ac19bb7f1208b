/*
 * Tests what the game asks of the device: text escaping and mail links, the system language,
 * opening URLs and haptic pulses. Language tests go from a locale string to an enum value, then
 * from environment variables to that locale, and finally to an explicit setting that outranks
 * both. URL and haptic calls are checked through the records and log lines they leave behind. That
 * state is static and outlives a test, so the tests that use it reset it.
 */
#include "platform/device/Device.h"
#include "platform/device/Application.h"
#include "platform/device/Haptics.h"

#include "platform/core/Debug.h"

#include "tests/platform/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

using enginetest::ScopedEnv;

// Letters, digits and the four marks - . _ ~ pass through, and any other byte becomes % and two
// upper-case hex digits, so a space (0x20) turns into %20. Escaping works on bytes, not
// characters: a two-byte UTF-8 letter gives two groups.
TEST(DeviceTest, EscapeDataStringKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // The "über" row is split into two literals because a hex escape takes in every hex digit that
    // follows it, so the b and e of "ber" would be read as part of \xBC.
    const Case cases[] = {
        {"", ""},
        {"Feedback", "Feedback"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Hello World", "Hello%20World"},
        {"a+b=c&d?e#f/g", "a%2Bb%3Dc%26d%3Fe%23f%2Fg"},
        {"100%", "100%25"},
        {"!*'()", "%21%2A%27%28%29"},
        {"line\nbreak\r\t", "line%0Abreak%0D%09"},
        {"mail@host:1;2,3", "mail%40host%3A1%3B2%2C3"},
        {"\xC3\xBC"
         "ber",
         "%C3%BCber"}, // ü: both UTF-8 bytes, upper-case hex
        {"\xD0\x9E\xD1\x82\xD0\xB7\xD1\x8B\xD0\xB2", "%D0%9E%D1%82%D0%B7%D1%8B%D0%B2"}, // Cyrillic
        {"\xF0\x9F\x8E\xAC", "%F0%9F%8E%AC"}, // a character outside the 16-bit range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::EscapeDataString(c.text), c.escaped) << c.text;
    }
}

TEST(DeviceTest, MailtoLinkEscapesSubjectAndBodyButNotTheAddress) {
    // The address keeps its @ as it is, while the same character in a subject or body would become
    // %40.
    EXPECT_EQ(
        Device::MailtoLink("support@example.com", "Game feedback", "It's great & fun!\nThanks"),
        "mailto:support@example.com?subject=Game%20feedback&body=It%27s%20great%20%26%20fun%21%0AThanks");
    // Empty texts still leave both keys in the link.
    EXPECT_EQ(Device::MailtoLink("a@b.c", "", ""), "mailto:a@b.c?subject=&body=");
}

TEST(DeviceTest, LocaleMapsToTheLanguageNumbering) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The rows fix the parsing rules. Letter case does not matter, - and _ both separate the
    // parts, and what follows a dot or @ is ignored. Several codes may share one value: nb and nn
    // are both Norwegian, and the older in and iw work like id and he. Chinese also needs the
    // script or region, with simplified as the default. The language part must match as a whole,
    // so "english" is Unknown.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"de-AT", SystemLanguage::German},
        {"DE_de", SystemLanguage::German},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"pt_BR@euro", SystemLanguage::Portuguese},
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"nn_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"in_ID", SystemLanguage::Indonesian},
        {"id_ID.UTF-8", SystemLanguage::Indonesian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"sk_SK", SystemLanguage::Slovak},
        {"sl_SI", SystemLanguage::Slovenian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified}, // the script outranks the region
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language)
            << c.locale << " gave " << SystemLanguageName(Device::LanguageFromLocale(c.locale));
    }
}

// The stored "locale" preference keeps these numbers, so they must never move.
TEST(DeviceTest, OfferedLanguagesKeepTheirNumbersAndNames) {
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"Dutch", 9},       {"English", 10}, {"French", 14},    {"German", 15},
        {"Indonesian", 20}, {"Italian", 21}, {"Norwegian", 26}, {"Polish", 27},
        {"Portuguese", 28}, {"Russian", 30}, {"Slovak", 32},    {"Spanish", 34},
        {"Swedish", 35},    {"Turkish", 37}, {"Ukrainian", 38}, {"Unknown", 42},
    };
    // Goes from name to value and back to the name, so a renumbered or renamed entry fails under
    // its own name.
    for (const Case& c : cases) {
        const std::optional<SystemLanguage> language = SystemLanguageFromName(c.name);
        ASSERT_TRUE(language.has_value()) << c.name;
        EXPECT_EQ(static_cast<int>(*language), c.number) << c.name;
        EXPECT_STREQ(SystemLanguageName(*language), c.name);
    }
    // Names are matched with their case, so "german" finds nothing.
    EXPECT_FALSE(SystemLanguageFromName("german").has_value());
    // A number outside the enum, such as one read from a damaged preference, still yields a
    // printable name.
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(DeviceTest, LanguageComesFromTheEnvironmentUnlessSet) {
    struct Case {
        const char* language; // LANGUAGE
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG. LANGUAGE may hold a list, of which
    // the first entry counts: "fr_FR:de_DE" gives French. The second and fourth rows show that an
    // empty variable is passed over like a missing one.
    const Case cases[] = {
        {"fr_FR:de_DE", "it_IT.UTF-8", "es_ES", "de_DE.UTF-8", SystemLanguage::French},
        {"", "it_IT.UTF-8", "es_ES", "de_DE.UTF-8", SystemLanguage::Italian},
        {nullptr, nullptr, "es_ES", "de_DE.UTF-8", SystemLanguage::Spanish},
        {nullptr, "", nullptr, "de_DE.UTF-8", SystemLanguage::German},
        {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown},
    };
    // A language set explicitly would outrank the environment and hide what the rows test, so the
    // override is dropped first.
    Device::Reset();
    for (const Case& c : cases) {
        // The four objects live until the end of the iteration, so each row is read with its own
        // settings in force.
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Device::Language(), c.expected) << Device::LocaleFromEnvironment();
    }
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv lcAll("LC_ALL", nullptr);
    // The explicit choice wins although LANG says German, and nullopt removes it, so the
    // environment decides again.
    Device::SetLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(Device::Language(), SystemLanguage::Turkish);
    Device::SetLanguage(std::nullopt);
    EXPECT_EQ(Device::Language(), SystemLanguage::German);
    Device::Reset();
}

TEST(DeviceApplicationTest, OpenURLIsLoggedAndRecordedNeverOpened) {
    Application::Reset();
    LogCapture log;
    Application::OpenURL("https://example.com/privacy");
    Application::OpenURL(Device::MailtoLink("support@example.com", "Hi", "there"));
    Application::OpenURL("");
    // Three calls but two records: the empty URL is left out and accounts for the single warning
    // counted below.
    ASSERT_EQ(Application::OpenedURLs().size(), 2u);
    EXPECT_EQ(Application::OpenedURLs()[0], "https://example.com/privacy");
    EXPECT_EQ(Application::OpenedURLs()[1], "mailto:support@example.com?subject=Hi&body=there");
    EXPECT_TRUE(log.Contains("Application.OpenURL: https://example.com/privacy"));
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    Application::Reset();
    EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST(DeviceHapticsTest, MediumPulsesAreCountedAndLogged) {
    // The count is static, so it is cleared first to make the expected 2 independent of earlier
    // tests.
    Haptics::Reset();
    LogCapture log;
    Haptics::Medium();
    Haptics::Medium();
    EXPECT_EQ(Haptics::MediumCount(), 2);
    EXPECT_EQ(log.Count("Haptics: medium pulse"), 2);
    Haptics::Reset();
    EXPECT_EQ(Haptics::MediumCount(), 0);
}

} // namespace
} // namespace engine
