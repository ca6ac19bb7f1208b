#include "game/ui/ShopUIManager.h"

#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

void ShopUIManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins); }

void ShopUIManager::CloseShop() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (engine::GameObject* window = shopUIHolder.get()) window->SetActive(false);
    if (OnCloseShopUI.listenerCount() > 0) OnCloseShopUI.Invoke();
}

void ShopUIManager::CloseShopUI() {
    CloseShop();
    AnalyticController::PopupAction(OfferType::shop, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::close);
}

void ShopUIManager::RefreshShopUI() {
    engine::GameObject* window = shopUIHolder.get();
    if (!window) return;
    window->SetActive(false);
    window->SetActive(true);
}

void ShopUIManager::_EnableShop() {
    engine::PlayerPrefs::SetInt(EnabledShopButtonKey, 1);
    engine::PlayerPrefs::Save();
}

void ShopUIManager::CheckToOpenShop() { isShopActive = engine::PlayerPrefs::HasKey(EnabledShopButtonKey); }
