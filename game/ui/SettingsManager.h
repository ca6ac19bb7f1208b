#pragma once
// The settings window: the sound, music and haptic switches (owner of the stored "sound", "music"
// and "haptic"), the privacy links or the kit's consent window, the store-page link, the language
// list, purchase restore and, under the developer switch FastProgress, deleting all data with a
// confirmation. The switches are applied again whenever a level's settings start and whenever
// the window opens.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine
class GameLinks;
class GUIManager;
class SoundManager;

class SettingsManager : public engine::Behaviour {
public:
    // Set by every settings manager when it is created.
    static inline engine::Ref<SettingsManager> instance;

    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kHapticKey = "haptic";
    static constexpr int kOnTextId = 3;
    static constexpr int kOffTextId = 4;

    // ---- level data ----
    std::string soundKey = "sound";
    engine::Ref<engine::GameObject> settingsHolder;
    engine::Ref<engine::Animator> settingsAnimator;
    engine::Ref<engine::GameObject> deleteDataHolder;
    engine::Ref<engine::Animator> deleteDataAnim;
    engine::Ref<engine::GameObject> languagesScrollView;
    engine::Ref<engine::GameObject> close_languages_Btn;
    engine::Ref<engine::Button> musicBtn, soundBtn, hapticBtn;
    engine::Ref<engine::Text> musicBtnText, soundBtnText, hapticBtnText;
    engine::Ref<engine::GameObject> deleteGameBtn, restoreIAPBtn, privacySettingsBtn, privacyPolicyBtn,
        termsOfUseBtn;
    std::string activeBtn, inactiveBtn; // button pictures (sprite names)
    engine::Color activeColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color inactiveColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::Ref<engine::Text> restoreText;
    engine::Ref<engine::Animator> restoreTextAnim;
    engine::Ref<GameLinks> links; // store, privacy and terms addresses

    void Awake() override;
    // Takes the hub and the sound manager; ActivateButtons.
    void Start() override;

    // Writes 1 for each missing switch key (not flushed), then applies each stored value: 0 off,
    // 1 on; any other value leaves that switch's look and effect alone.
    void ActivateButtons();

    void On_ShowSettings_Pressed();
    void On_CloseSettings_Pressed();
    // Each toggles its stored value 1 <-> 0 (another value: unchanged), applies it, flushes, and
    // closes the language list. The haptic press vibrates by the state before it.
    void On_Sound_Pressed();
    void On_Music_Pressed();
    void On_Haptic_Pressed();
    // No feedback: "sound" (default 1) flipped, the volume set, flushed, ActivateButtons.
    void ToggleSound();
    void On_RateGame_Pressed();
    void On_BugReport_Pressed();
    void _PrivacySettingsButtonClick();
    void _PrivacyPolicyButtonClick();
    void _TermsOfUseButtonClick();
    void DeleteData();
    // Clears every stored key and progress and restarts at the boot level.
    void DeleteYes();
    void DeleteNo();
    void SetLanguage();
    void CloseLanguages();
    void RestorePurchases();
    // Shows or hides the language list and its close button together.
    void LangaugeStatus(bool status);
    // Whether the kit holds a recorded consent choice (then its privacy window replaces the links).
    static bool ShouldShowPrivacySettings();

private:
    enum class Switch { Sound, Music, Haptic };
    const char* KeyOf(Switch which) const;
    void Apply(Switch which, bool on);
    void Toggle(Switch which);
    void ClickFeedback() const;
    void OpenLink(const std::string GameLinks::*address, const char* what) const;

    engine::Ref<GUIManager> guiManager;
    engine::Ref<SoundManager> soundManager;
};
