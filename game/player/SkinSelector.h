#pragma once
// The skins window: opened from its pad with the player's close-up camera, a card previews an
// open skin on the player with the appear effect, the close button puts back the skin worn at
// opening, select keeps the preview and hides the panel 0.2 s later.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

class PlayerController;
class SkinData;

class SkinSelector : public engine::Behaviour {
public:
    // The last one created in the level wins.
    static inline engine::Ref<SkinSelector> instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> skinPanel;
    engine::Ref<engine::Text> description;
    std::vector<engine::Ref<engine::GameObject>> skinSelectors; // every card's selection frame

    // ---- state ----
    engine::Ref<PlayerController> playerController; // taken at the first run
    engine::Ref<SkinData> currentSkinData;          // the skin worn when the window opened
    std::string curSkin;                            // the last previewed skin; never cleared

    static constexpr float kCloseDelay = 0.2f;

    void Awake() override;
    void Start() override;

    void _OpenSkinSelector();
    // currentSkinData := the current body's shown skin (none when no model is shown); its
    // translated name goes to `description`.
    void GetCurrentSkinData();
    // A card previewed `skinName` (translated `desc`): appear effect on the player, reported.
    void ShowSkinLook(const std::string& desc, const std::string& skinName);
    void DectivateSelectors();
    // Puts back the skin worn at opening.
    void _CloseSkinSelector();
    void OnClose();
    // Keeps the previewed skin; the panel goes kCloseDelay later.
    void _SelectAndClose();
    void _DebugOpenAllSkins();
};
