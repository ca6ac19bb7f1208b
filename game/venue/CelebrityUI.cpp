/*
 * Fills one catalogue card from its CelebrityData and keeps its look in step with rarity and the
 * open flag. Init comes first, since it stores the data that the update and unlock methods test
 * before they act. A purchase is handed to the catalogue; the card itself never sets isOpen.
 */
#include "game/venue/CelebrityUI.h"

#include "game/ui/HardCurrencyButton.h"
#include "game/ui/Locale.h"
#include "game/venue/CelebrityCatalog.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void CelebrityUI::Init(CelebrityData* celebrity) {
    myAnim = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    // Stored before the null test, so Init with null also clears the old data of a reused card.
    data = engine::Ref<CelebrityData>(celebrity);
    if (!celebrity) return;
    gameObject().SetName(celebrity->name);
    if (icon) icon->sprite = celebrity->icon;
    const std::string shown = Locale::TranslatedText(celebrity->localizationId);
    if (commonNameText) commonNameText->SetText(shown);
    if (rareNameText) rareNameText->SetText(shown);
    SetActive(rareName, celebrity->isRare());
    SetActive(rareBack, celebrity->isRare());
    UpdateUI();
}

void CelebrityUI::UpdateUI() {
    if (!data) {
        engine::Debug::LogError("UpdateUI before InitUI, check it");
        return;
    }
    const bool rare = data->isRare();
    SetActive(rareName, rare);
    SetActive(rareBack, rare);
    SetActive(commonName, !rare);
    SetActive(commonBack, !rare);
    Tint();
    UpdateOpenButtonState();
}

void CelebrityUI::Tint() {
    if (icon && data) icon->color = data->isOpen ? engine::Color::white : lockedColor;
}

void CelebrityUI::UpdateOpenButtonState() {
    if (!data) return;
    // Common cards have no buy button, and an open rare card needs none.
    const bool buyable = data->isRare() && !data->isOpen;
    SetActive(openBtnCanvasGroup, buyable);
    if (!buyable) return;
    for (const auto& button : hardCurrencyButtons)
        if (button) button->Init(data->OpenGemsPrice);
}

void CelebrityUI::UnlockCelebrity() {
    if (catalog && data) catalog->UnlockCelebrity(data.get());
}

void CelebrityUI::Play(const char* state) {
    if (myAnim) myAnim->Play(state);
}

void CelebrityUI::UnlockAnim() {
    Play("Unlock");
}
void CelebrityUI::ShowCard() {
    Play("Pop");
}
void CelebrityUI::HideTag() {
    SetActive(newTagLabel, false);
}

bool CelebrityUI::TagShown() const {
    return newTagLabel && newTagLabel->activeSelf();
}

bool CelebrityUI::TryShowTag(const CelebrityData* celebrity) {
    // True means that this call switched the tag on. Null, another celebrity's card or a tag
    // already visible gives false.
    if (!celebrity || data.get() != celebrity || TagShown()) return false;
    SetActive(newTagLabel, true);
    return true;
}

void CelebrityUI::OpenStar() {
    if (icon) icon->color = engine::Color::white;
    SetActive(newTagLabel, true);
}

void CelebrityUI::OnDisable() {
    // A card switched off while turned would come back turned, so the rotation, the back and the
    // tint are put right here.
    if (cardHolder) cardHolder->SetLocalRotation(engine::Quaternion::identity);
    SetActive(cardBack, false);
    Tint();
}
