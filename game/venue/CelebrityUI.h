#pragma once
// One card of the celebrity catalogue: its rare or common face, the picture tinted while closed,
// the "new" tag, and on a closed rare card the buy button at the card's gem price.

#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"

#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
} // namespace engine
class CelebrityCatalog;
class HardCurrencyButton;

class CelebrityUI : public engine::Behaviour {
public:
    // ---- level data (the card template) ----
    engine::Ref<engine::Text> commonNameText, rareNameText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> newTagLabel;
    engine::Ref<engine::GameObject> rareBack, rareName, commonName, commonBack;
    engine::Color lockedColor = engine::Color(0.25f, 0.25f, 0.25f, 1.0f);
    engine::Ref<engine::GameObject> openBtnCanvasGroup; // the buy button's holder
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButtons;
    engine::Ref<engine::Transform> cardHolder;
    engine::Ref<engine::GameObject> cardBack;

    // ---- state ----
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<CelebrityData> data;
    engine::Ref<CelebrityCatalog> catalog;

    void Init(CelebrityData* celebrity);
    // Without data: the error "UpdateUI before InitUI, check it" and no change.
    void UpdateUI();
    void UpdateOpenButtonState();
    // Bound to the buy button's success (the gems are already taken).
    void UnlockCelebrity();
    void UnlockAnim();
    void ShowCard();
    void HideTag();
    // Shows the tag when the card belongs to `celebrity` and the tag is not shown yet.
    bool TryShowTag(const CelebrityData* celebrity);
    void OpenStar();
    CelebrityData* GetData() const { return data.get(); }
    bool TagShown() const;

    void OnDisable() override;

private:
    void Tint();
    void Play(const char* state);
};
