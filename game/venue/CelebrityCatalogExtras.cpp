/*
 * Switches the tutorial panel between its locked and unlocked faces, picks which of two set
 * celebrities comes next, and fills a reward line. The tutorial and the picker meet in the
 * catalogue's isActive flag: _ShowUnlockedCatalog sets it, and isReady stays false until it is
 * set.
 */
#include "game/venue/CelebrityCatalogExtras.h"

#include "game/state/Formatting.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

CelebrityCatalog* CelebrityCatalogTutorial::Catalog() const {
    return celebrityCatalog ? celebrityCatalog.get() : CelebrityCatalog::instance.get();
}

void CelebrityCatalogTutorial::_ShowLockedCatalog() {
    CelebrityCatalog* catalog = Catalog();
    // Only an active catalogue stops the locked face; with no catalogue found at all, the face
    // still shows.
    if (catalog && catalog->isActive) return;
    SetActive(tutorialLocked, true);
    SetActive(btn_locked, true);
    SetActive(tutorialUnlocked, false);
    SetActive(btn_unlocked, false);
    SetActive(tutorialHolder, true);
}

void CelebrityCatalogTutorial::_ShowUnlockedCatalog() {
    SetActive(tutorialUnlocked, true);
    SetActive(btn_unlocked, true);
    SetActive(tutorialLocked, false);
    SetActive(btn_locked, false);
    SetActive(tutorialHolder, true);
    if (CelebrityCatalog* catalog = Catalog()) catalog->isActive = true;
}

bool CelebrityCatalogFirstTwo::isFirstTwoCelebritiesOpen() const {
    return firstCelebrity && secondCelebrity && firstCelebrity->isOpen && secondCelebrity->isOpen;
}

bool CelebrityCatalogFirstTwo::isReady() const {
    const CelebrityCatalog* catalog = CelebrityCatalog::instance.get();
    return catalog && catalog->isActive && !isFirstTwoCelebritiesOpen();
}

CelebrityData* CelebrityCatalogFirstTwo::GetCelebrity() const {
    if (isFirstTwoCelebritiesOpen()) return nullptr;
    // Not a plain getter: each call made before both cards are open sets the signing count to 1
    // again.
    if (CelebrityWorkController* signing = CelebrityWorkController::instance.get())
        signing->starComeTimes = 1;
    if (firstCelebrity && !firstCelebrity->isOpen) return firstCelebrity.get();
    // Reached when the first card is open or not assigned, so an unassigned second one gives null.
    return secondCelebrity.get();
}

void RewardItem::SetReward(int value) {
    amount = value;
    if (amountText) amountText->SetText(Formatting::FormatPrice(value));
}

void RewardItem::ShowParticles() {
    if (projectiles) projectiles->_ShowFlyingProjetiles();
}
