/*
 * Keeps three on/off switches for sound, music and haptics in PlayerPrefs, carries them into the
 * game, and runs the settings window with its links, language list and delete confirmation. Start
 * takes references to the GUI and sound managers, then ActivateButtons reads the stored values and
 * hands them to Apply, which changes both the button's look and the effect. A press on a switch
 * goes through Toggle, which applies the flipped value before storing and flushing it. The press
 * handlers also give click feedback and leave the rest to other systems.
 */
#include "game/ui/SettingsManager.h"

#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GameLinks.h"
#include "game/ui/Locale.h"
#include "game/ui/PurchaserVASK.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/kit/PublisherKit.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

using engine::PlayerPrefs;

namespace {

// An empty reference is skipped, so a level that leaves one object unset can still use the rest of
// the window.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

} // namespace

void SettingsManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void SettingsManager::Start() {
    guiManager = GUIManager::instance;
    soundManager = SoundManager::instance;
    // Comes after both references are taken, because Apply reaches the music source and the haptic
    // flag through them.
    ActivateButtons();
}

void SettingsManager::ClickFeedback() const {
    GUIManager::ClickFeedback(soundManager.get(), guiManager.get());
}

// The pointer for Sound belongs to soundKey and is valid only while that string is unchanged, so
// callers use it at once and do not keep it.
const char* SettingsManager::KeyOf(Switch which) const {
    switch (which) {
    case Switch::Sound:
        return soundKey.c_str();
    case Switch::Music:
        return kMusicKey;
    case Switch::Haptic:
        return kHapticKey;
    }
    // Reached only by a value outside the three enumerators.
    return kMusicKey;
}

// The look and the effect of one switch.
void SettingsManager::Apply(Switch which, bool on) {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    switch (which) {
    case Switch::Sound:
        button = soundBtn.get();
        label = soundBtnText.get();
        // Sound sets the volume of the listener as a whole, while Music below only enables or
        // disables one source.
        engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
        break;
    case Switch::Music:
        button = musicBtn.get();
        label = musicBtnText.get();
        // Before Start has run, or if it found no manager, the member is empty and the published
        // instance is used instead. The haptic case does the same.
        if (SoundManager* sound = soundManager ? soundManager.get() : SoundManager::instance.get())
            if (engine::AudioSource* music = sound->musicSource.get()) music->SetEnabled(on);
        break;
    case Switch::Haptic:
        button = hapticBtn.get();
        label = hapticBtnText.get();
        if (GUIManager* gui = guiManager ? guiManager.get() : GUIManager::instance.get()) gui->hapticOn = on;
        break;
    }
    if (button) {
        if (engine::Image* picture = button->GetComponent<engine::Image>()) {
            const std::string& sprite = on ? activeBtn : inactiveBtn;
            // With no sprite name set for this state, the button keeps its present picture.
            if (!sprite.empty()) picture->sprite = sprite;
        }
    }
    if (label) {
        label->SetText(Locale::TranslatedText(on ? kOnTextId : kOffTextId));
        label->color = on ? activeColor : inactiveColor;
    }
}

void SettingsManager::ActivateButtons() {
    for (Switch which : {Switch::Sound, Switch::Music, Switch::Haptic}) {
        // Only a missing key is written, so a stored 0 survives. On a first run all three switches
        // therefore read 1 and are applied as on.
        if (!PlayerPrefs::HasKey(KeyOf(which))) PlayerPrefs::SetInt(KeyOf(which), 1);
    }
    for (Switch which : {Switch::Sound, Switch::Music, Switch::Haptic}) {
        const int value = PlayerPrefs::GetInt(KeyOf(which), 1);
        if (value == 0 || value == 1) Apply(which, value == 1);
    }
}

void SettingsManager::Toggle(Switch which) {
    const int value = PlayerPrefs::GetInt(KeyOf(which), 1);
    if (value == 0 || value == 1) {
        // A stored 0 gives true and 1 is written back; a stored 1 gives false and 0 is written.
        const bool on = value == 0;
        Apply(which, on);
        PlayerPrefs::SetInt(KeyOf(which), on ? 1 : 0);
        PlayerPrefs::Save();
    }
    // Stands outside the test, so the language list closes even when the stored value was neither
    // 0 nor 1.
    LangaugeStatus(false);
}

void SettingsManager::On_Sound_Pressed() {
    ClickFeedback();
    Toggle(Switch::Sound);
}

void SettingsManager::On_Music_Pressed() {
    ClickFeedback();
    Toggle(Switch::Music);
}

void SettingsManager::On_Haptic_Pressed() {
    // The feedback comes first, so the pulse follows the state before the press.
    ClickFeedback();
    Toggle(Switch::Haptic);
}

void SettingsManager::ToggleSound() {
    // Anything other than 1 counts as off here, so a stored 2 becomes 1, whereas Toggle would
    // leave it alone.
    const bool wasOn = PlayerPrefs::GetInt(soundKey, 1) == 1;
    PlayerPrefs::SetInt(soundKey, wasOn ? 0 : 1);
    engine::AudioListener::SetVolume(wasOn ? 0.0f : 1.0f);
    PlayerPrefs::Save();
    // Runs after the new value is stored, since it reads the store again to redraw the button.
    ActivateButtons();
}

bool SettingsManager::ShouldShowPrivacySettings() {
    return engine::PublisherKit::Instance().ConsentStatus() != engine::Consent::Unknown;
}

void SettingsManager::On_ShowSettings_Pressed() {
    const DebugManager* debug = DebugManager::instance.get();
    // Decided at each opening, so a change of FastProgress shows the next time the window opens.
    // With no DebugManager the button is hidden.
    Show(deleteGameBtn, debug && debug->FastProgress);
    Show(restoreIAPBtn, false);
    ClickFeedback();
    Show(settingsHolder, true);
    if (engine::Animator* anim = settingsAnimator.get()) anim->Play("Pop");
    ActivateButtons();
    LangaugeStatus(false);
    // Read once so that the privacy button and the two links stay opposites: a recorded choice
    // shows the first and hides the others, and Unknown does the reverse.
    const bool consentRecorded = ShouldShowPrivacySettings();
    Show(privacySettingsBtn, consentRecorded);
    Show(privacyPolicyBtn, !consentRecorded);
    Show(termsOfUseBtn, !consentRecorded);
}

void SettingsManager::On_CloseSettings_Pressed() {
    ClickFeedback();
    Show(settingsHolder, false);
}

// The address is a pointer to a member, so one routine serves all three links: passing
// &GameLinks::storePageUrl makes config->*address read storePageUrl. The second argument only
// names the link in the warning.
void SettingsManager::OpenLink(const std::string GameLinks::*address, const char* what) const {
    const GameLinks* config = links.get();
    if (!config || (config->*address).empty()) {
        engine::Debug::LogWarning(std::string("SettingsManager: no ") + what + " address configured");
        return;
    }
    engine::Application::OpenURL(config->*address);
}

void SettingsManager::_PrivacySettingsButtonClick() {
    ClickFeedback();
    engine::PublisherKit::Instance().ShowConsentSettings();
}

void SettingsManager::_PrivacyPolicyButtonClick() {
    ClickFeedback();
    OpenLink(&GameLinks::privacyPolicyUrl, "privacy-policy");
}

void SettingsManager::_TermsOfUseButtonClick() {
    ClickFeedback();
    OpenLink(&GameLinks::termsOfUseUrl, "terms-of-use");
}

void SettingsManager::On_RateGame_Pressed() {
    ClickFeedback();
    OpenLink(&GameLinks::storePageUrl, "store-page");
    LangaugeStatus(false);
}

void SettingsManager::On_BugReport_Pressed() {
    ClickFeedback();
}

void SettingsManager::DeleteData() {
    ClickFeedback();
    // This only opens the confirmation. The data is cleared in DeleteYes, and DeleteNo just hides
    // the panel again.
    Show(deleteDataHolder, true);
    if (engine::Animator* anim = deleteDataAnim.get()) anim->Play("Pop");
    LangaugeStatus(false);
}

void SettingsManager::DeleteYes() {
    ClickFeedback();
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) {
        save->ClearAllData();
    } else {
        engine::Debug::LogWarning("SettingsManager: the level has no SaveLoadSystem; nothing deleted");
    }
}

void SettingsManager::DeleteNo() {
    ClickFeedback();
    Show(deleteDataHolder, false);
}

void SettingsManager::SetLanguage() {
    ClickFeedback();
    LangaugeStatus(true);
}

void SettingsManager::CloseLanguages() {
    ClickFeedback();
    LangaugeStatus(false);
}

void SettingsManager::RestorePurchases() {
    ClickFeedback();
    if (PurchaserVASK* purchaser = PurchaserVASK::instance.get()) purchaser->RestorePurchases();
}

void SettingsManager::LangaugeStatus(bool status) {
    Show(languagesScrollView, status);
    Show(close_languages_Btn, status);
}
