// The settings window: the three switches on a new device, stored odd values, each toggle's look,
// effect and flush, the window's buttons by the developer switch and the recorded consent, the
// links, and a language change run end to end (save, one frame, reload by name, new labels).

#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/Locale.h"
#include "game/ui/SettingsManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Haptics.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PlayerPrefs;

// Ids and names differ on purpose. For "sound" the manager's fields refer to the ids soundBtn and
// soundText, while the tests look up the names soundButton and soundState.
std::string SwitchObjects(const std::string& part) {
    return R"(, {"id": ")" + part + R"(Btn", "name": ")" + part +
           R"(Button", "parent": "window", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"id": ")" +
           part + R"(Text", "name": ")" + part +
           R"(State", "parent": "window", "components": [{"type": "Text"}]})";
}

// A settings window with its switches, buttons and language list, beside a hub and a sound
// manager with a music source, and a translated label.
std::string SettingsObjects() {
    // The window and the language list start inactive, so lookups in these tests have to reach
    // inactive objects. The manager sits on an object of its own outside the window and can
    // therefore apply the stored switches while the window is closed.
    std::string objects = R"(,
      {"id": "hub", "name": "GUI", "components": [{"type": "GUIManager"}]},
      {"id": "music", "name": "Music", "components": [{"type": "AudioSource"}]},
      {"id": "sound", "name": "Sound", "components": [{"type": "SoundManager", "fields": {"musicSource": {"$ref": "music"}}}]},
      {"id": "title", "name": "Title", "components": [{"type": "Text"}, {"type": "Localize", "fields": {"localizationKey": "settings_title"}}]},
      {"id": "window", "name": "SettingsWindow", "active": false, "components": [{"type": "Animator", "fields": {"states": ["Idle", "Pop"]}}]},
      {"id": "languages", "name": "Languages", "parent": "window", "active": false, "components": [{"type": "LanguageManager"}]},
      {"id": "closeLanguages", "name": "CloseLanguages", "parent": "window", "active": false})";
    for (const char* part : {"sound", "music", "haptic"})
        objects += SwitchObjects(part);
    // Plain objects without components; the tests look just at whether each is active.
    for (const char* id : {"delete", "restore", "privacy", "policy", "terms"})
        objects += std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": "window"})";
    // The sprite names and the two colours are what the toggle test compares against: #808080
    // becomes 128/255 per channel. The GameLinks asset must be loaded before the level is, which
    // the world's constructor does.
    objects +=
        R"(, {"id": "settings", "name": "Settings", "components": [{"type": "SettingsManager", "fields": {
        "settingsHolder": {"$ref": "window"}, "settingsAnimator": {"$ref": "window"},
        "languagesScrollView": {"$ref": "languages"}, "close_languages_Btn": {"$ref": "closeLanguages"},
        "soundBtn": {"$ref": "soundBtn"}, "musicBtn": {"$ref": "musicBtn"}, "hapticBtn": {"$ref": "hapticBtn"},
        "soundBtnText": {"$ref": "soundText"}, "musicBtnText": {"$ref": "musicText"}, "hapticBtnText": {"$ref": "hapticText"},
        "deleteGameBtn": {"$ref": "delete"}, "restoreIAPBtn": {"$ref": "restore"}, "privacySettingsBtn": {"$ref": "privacy"},
        "privacyPolicyBtn": {"$ref": "policy"}, "termsOfUseBtn": {"$ref": "terms"},
        "activeBtn": "toggle_on", "inactiveBtn": "toggle_off", "activeColor": "#FFFFFF", "inactiveColor": "#808080",
        "links": {"$asset": "GameLinks"}}}]})";
    return objects;
}

// Locale, device, application and haptics keep static state across tests, so it is reset around
// each one.
class Settings : public ::testing::Test {
protected:
    // The language is fixed to English before a level loads, because the expected labels "ON",
    // "OFF" and "Settings" depend on it. No level is entered here, so a test can store preferences
    // that the start will read.
    void SetUp() override {
        Locale::Reset();
        engine::Device::SetLanguage(engine::SystemLanguage::English);
        engine::Application::Reset();
        engine::Haptics::Reset();
        for (const char* name : {"Level_1", "Level_2", "Level_3"})
            world.WriteLevel(name, world.CinemaLevel(SettingsObjects()));
    }
    void TearDown() override {
        Locale::Reset();
        engine::Device::Reset();
        engine::Application::Reset();
    }
    void Enter() { world.EnterCleanly("Level_1"); }

    // Looks the manager up on each call. A level change replaces it, so a reference kept across a
    // load would point to the old one.
    static SettingsManager& Manager() { return *SettingsManager::instance; }
    // Inactive objects included.
    static engine::GameObject& Named(const std::string& name) {
        // Walks the world's whole object list and returns the first match. Objects waiting for
        // destruction are passed over, because during a reload an old object can share its name
        // with the new one.
        for (const auto& object : engine::Engine::Current().world().objects())
            if (object->name() == name && !object->destroyRequested()) return *object;
        ADD_FAILURE() << "no object " << name;
        // Gives the reference something valid to point to after the failure has been recorded.
        return engine::GameObject::Create(name);
    }
    static const engine::Text& State(const std::string& part) {
        return *Named(part + "State").GetComponent<engine::Text>();
    }
    static const std::string& Sprite(const std::string& part) {
        return Named(part + "Button").GetComponent<engine::Image>()->sprite;
    }
    // Goes through the manager's own field, which works although the list is hidden.
    static LanguageManager& Languages() {
        return *Manager().languagesScrollView->GetComponent<LanguageManager>();
    }
    // Reads the audio source and not the stored number, so the tests check the effect of the
    // switch apart from its saved value.
    static bool MusicOn() { return SoundManager::instance->musicSource->enabled(); }
    static bool HapticOn() { return GUIManager::instance->hapticOn; }

    screenstest::ScreensWorld world;
};

TEST_F(Settings, ANewDeviceStoresEverySwitchOnAndAppliesIt) {
    Enter();
    // The fallback of -1 tells a missing key from a stored 0, so this proves that the start wrote
    // the value.
    for (const char* key : {"sound", "music", "haptic"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1) << key;
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(MusicOn());
    EXPECT_TRUE(HapticOn());
    for (const char* part : {"sound", "music", "haptic"}) {
        EXPECT_EQ(State(part).text, "ON") << part;
        EXPECT_EQ(Sprite(part), "toggle_on") << part;
    }
}

// The start acts on 0 and 1 alone. A 7 is neither applied nor corrected, and the button does not
// flip it either: label, source and stored value stay as they were.
TEST_F(Settings, AStoredValueOtherThanZeroOrOneIsLeftAloneByTheStartAndTheButton) {
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::SetInt("music", 7);
    PlayerPrefs::SetInt("haptic", 1);
    Enter();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(State("sound").text, "OFF");
    EXPECT_EQ(State("music").text, "") << "an odd value leaves its switch untouched";
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(State("haptic").text, "ON") << "the others still apply";
    // Opened by hand so that the press below has a list to close.
    Named("Languages").SetActive(true);
    Manager().On_Music_Pressed();
    EXPECT_EQ(PlayerPrefs::GetInt("music", 0), 7);
    EXPECT_EQ(State("music").text, "");
    EXPECT_FALSE(Named("Languages").activeSelf()) << "the language list closes all the same";
}

// The press is a member function called on the current manager. The effect is a plain function
// pointer, so the fixture's static helpers and a free function both fit.
struct ToggleCase {
    const char* part;
    void (SettingsManager::*press)();
    bool (*effectOn)();
};

// Stands in for the sound switch's effect: on is full volume, and anything else reads as off.
bool VolumeOn() {
    return engine::AudioListener::volume() == 1.0f;
}

// A new device starts with every switch at 1, so the first press must turn it off and the second
// on again. Traced for sound: 1, press, 0 with "OFF" and toggle_off, press, 1 with "ON" and
// toggle_on.
TEST_F(Settings, EachSwitchTogglesItsLookEffectAndFlushedValue) {
    Enter();
    const ToggleCase cases[] = {
        {"sound", &SettingsManager::On_Sound_Pressed, &VolumeOn},
        {"music", &SettingsManager::On_Music_Pressed, &Settings::MusicOn},
        {"haptic", &SettingsManager::On_Haptic_Pressed, &Settings::HapticOn},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.part);
        for (const bool on : {false, true}) {
            (Manager().*c.press)();
            EXPECT_EQ(PlayerPrefs::GetInt(c.part, -1), on ? 1 : 0);
            // Checked straight after the press, so the press itself must write the preferences out
            // and not leave it to a later save.
            EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "flushed";
            EXPECT_EQ(State(c.part).text, on ? "ON" : "OFF");
            EXPECT_EQ(State(c.part).color, on ? engine::Color(1, 1, 1, 1)
                                              : engine::Color(128 / 255.f, 128 / 255.f, 128 / 255.f, 1));
            EXPECT_EQ(Sprite(c.part), on ? "toggle_on" : "toggle_off");
            EXPECT_EQ(c.effectOn(), on);
        }
    }
}

TEST_F(Settings, TheHapticPressVibratesByTheStateBeforeIt) {
    Enter();
    // Counted from here, so pulses made while entering the level do not matter.
    const int start = engine::Haptics::MediumCount();
    Manager().On_Haptic_Pressed(); // on -> off: this press still pulses
    EXPECT_EQ(engine::Haptics::MediumCount(), start + 1);
    Manager().On_Haptic_Pressed(); // off -> on: this one does not
    EXPECT_EQ(engine::Haptics::MediumCount(), start + 1);
    // Haptics are on again after two presses, so another button pulses too: the count goes from
    // start to +1, +1 and +2.
    Manager().On_Sound_Pressed();
    EXPECT_EQ(engine::Haptics::MediumCount(), start + 2);
}

// Level_2's data says nothing about music being off, so the state has to carry over from the press
// in Level_1.
TEST_F(Settings, MusicSwitchedOffStaysOffInTheNextLevel) {
    Enter();
    Manager().On_Music_Pressed();
    world.EnterCleanly("Level_2");
    EXPECT_FALSE(MusicOn());
    EXPECT_EQ(State("music").text, "OFF");
}

// Privacy settings and the pair of policy and terms replace each other: without a recorded consent
// the pair is shown, with one the privacy button.
TEST_F(Settings, OpeningShowsDeleteOnlyForDevelopersAndPrivacyByTheRecordedConsent) {
    Enter();
    Manager().On_ShowSettings_Pressed();
    EXPECT_TRUE(Named("SettingsWindow").activeSelf());
    EXPECT_FALSE(Named("delete").activeSelf());
    EXPECT_FALSE(Named("restore").activeSelf());
    EXPECT_FALSE(Named("privacy").activeSelf()) << "no consent recorded yet";
    EXPECT_TRUE(Named("policy").activeSelf());
    EXPECT_TRUE(Named("terms").activeSelf());

    DebugManager& debug = engine::GameObject::Create("Debug").AddComponent<DebugManager>();
    debug.FastProgress = true;
    // A refusal counts as a recorded consent too; what matters is that an answer exists, not which
    // one.
    world.kit->SetConsent(engine::Consent::Denied);
    // The window is already open, and pressing again works out each button's visibility anew.
    Manager().On_ShowSettings_Pressed();
    EXPECT_TRUE(Named("delete").activeSelf());
    EXPECT_TRUE(Named("privacy").activeSelf());
    EXPECT_FALSE(Named("policy").activeSelf());
    EXPECT_FALSE(Named("terms").activeSelf());
    EXPECT_TRUE(SettingsManager::ShouldShowPrivacySettings());
}

// The opened addresses pile up in press order, so one comparison covers all three buttons.
TEST_F(Settings, TheLinksComeFromTheConfiguration) {
    Enter();
    Manager()._PrivacyPolicyButtonClick();
    Manager()._TermsOfUseButtonClick();
    Manager().On_RateGame_Pressed();
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{"https://publisher.example.com/privacy",
                                        "https://publisher.example.com/terms",
                                        "https://store.example.com/app/cinema-idle"}));
    // With the configuration gone the press opens nothing and leaves a log line; the count stays
    // at the three earlier addresses.
    Manager().links = {};
    engine::LogCapture log;
    Manager().On_RateGame_Pressed();
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 3u);
    EXPECT_TRUE(log.ContainsFragment("no store-page address configured"));
}

// The first press merely asks. Declining keeps the stored value 5, and confirming wipes the
// preferences and returns to the Boot scene.
TEST_F(Settings, DeletingNeedsTheConfirmationAndRestartsEmpty) {
    Enter();
    PlayerPrefs::SetInt("some_progress", 5);
    Manager().DeleteData();
    Manager().DeleteNo();
    EXPECT_EQ(PlayerPrefs::GetInt("some_progress", 0), 5);
    Manager().DeleteYes();
    // The scene change takes effect over the following frames, not inside the call.
    world.Frames(2);
    EXPECT_FALSE(PlayerPrefs::HasKey("some_progress"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Boot");
}

// ---- the language buttons ----

TEST_F(Settings, ALanguageButtonStoresItSavesAndReloadsTheLevelInTheNewLanguage) {
    // Pressed before the level's load completes: the save is refused, the rest still happens.
    engine::SceneManager::LoadScene("Level_1");
    // Two frames bring the level's objects up but do not complete the load, which is the state
    // this half needs. The labels are already translated by then.
    world.Frames(2);
    ASSERT_EQ(Named("Title").GetComponent<engine::Text>()->text, "Settings");
    // This reference turns false once its object is destroyed, which later proves a real reload
    // although the scene name stays the same.
    engine::Ref<SettingsManager> before = SettingsManager::instance;
    world.kit->ClearCalls();
    engine::LogCapture log;
    Manager().On_ShowSettings_Pressed();
    Manager().SetLanguage();
    Languages().German();
    EXPECT_EQ(Named("Title").GetComponent<engine::Text>()->text, "Einstellungen") << "labels refresh at once";
    EXPECT_EQ(PlayerPrefs::GetInt("locale", -1), static_cast<int>(engine::SystemLanguage::German));
    EXPECT_TRUE(log.Contains("<color=red>Save blocked! Load not finished! </color>"));
    // The reload is put off by a frame. At this point the labels and the stored locale have
    // changed, but no loading event has been sent.
    EXPECT_TRUE(kitevents::Events(*world.kit, "loading_started").empty()) << "one frame later";
    world.Frames(1);
    EXPECT_EQ(kitevents::Events(*world.kit, "loading_started").size(), 1u);
    // The fallback of -1 shows that a 0 was actually written for this key.
    EXPECT_EQ(PlayerPrefs::GetInt("Chinese", -1), 0);
    // Two more frames finish the reload. The labels then come from the stored locale: the title
    // stays German and the sound switch reads "AN".
    world.Frames(2);
    EXPECT_FALSE(before) << "the level was loaded again";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_EQ(Named("Title").GetComponent<engine::Text>()->text, "Einstellungen");
    EXPECT_EQ(State("sound").text, "AN");

    // Pressed once the load has completed: the game is saved first.
    world.engine.RunRealSeconds(0.7f);
    // The refusal logged by the first press would otherwise still be found by the check below.
    log.Clear();
    Manager().On_ShowSettings_Pressed();
    Manager().SetLanguage();
    Languages().Indonesian();
    EXPECT_FALSE(log.ContainsFragment("Save blocked!"));
    // The same path as before in one go: one frame until the reload starts and two to finish it.
    world.Frames(3);
    EXPECT_EQ(State("sound").text, "AKTIF");
}

} // namespace
