#pragma once
// A cinema level with the store and advert managers for the screen tests: the game world of the
// state tests (save cycle, scene records, scripted kit, in-memory store) plus the shipped currency
// records, a hub (its purchase loading panel wired by AddLoadingPanel), the pause, banner, interstitial and
// shop managers, the grant component with its configured packs, the purchaser, and a log component whose
// Note(label) level data wires to the events under test.

#include "game/state/EconomicManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ScreensTypes.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/TypeRegistry.h"
#include "platform/services/Files.h"
#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace screenstest {

// Records the labels that wired events pass, in order, for the whole test.
class TestEventLog : public engine::Behaviour {
public:
    static inline std::vector<std::string> notes;
    void Note(std::string label) { notes.push_back(std::move(label)); }
    static int Count(const std::string& label) {
        return static_cast<int>(std::count(notes.begin(), notes.end(), label));
    }
};

inline void RegisterScreensTestTypes() {
    RegisterScreensTypes();
    engine::TypeRegistry::Component<TestEventLog>("TestEventLog").Method("Note", &TestEventLog::Note);
}

// An event slot's value: one call of the log's Note with `label`.
inline std::string NoteCall(const std::string& label) {
    return R"([{"target": "log", "component": "TestEventLog", "method": "Note", "arg": ")" + label + R"("}])";
}

// A store button (object `id`) selling `product`, with its buy control `<id>Buy` and price label
// `<id>Price` below it.
inline std::string StoreButton(const std::string& id, const std::string& product,
                               const std::string& extraFields = "") {
    return R"(, {"id": ")" + id + R"(", "name": ")" + id +
           R"(", "parent": "shopWindow", "components": [{"type": "ButtonVASK",
        "fields": {"iapId": ")" +
           product + R"(", "productName": "name_)" + product + R"(", "shopSources": "MainShop",
        "buttonName": ")" +
           id + R"(", "_offerType": "shop", "OnPurchaseSuccess": )" + NoteCall("button:" + id) + extraFields +
           R"(}}]},
      {"id": ")" +
           id + R"(Buy", "name": ")" + id + R"(Buy", "parent": ")" + id +
           R"(", "components": [{"type": "Button"}]},
      {"id": ")" +
           id + R"(Price", "name": ")" + id + R"(Price", "parent": ")" + id +
           R"(Buy", "components": [{"type": "Text"}]})";
}

// The managers of the store, without the purchaser (tests add it where it belongs).
inline std::string StoreObjects(const std::string& extra = "") {
    std::string events;
    for (const char* name : {"OnPremiumPackPurchase", "OnNoAdsPurchase", "OnHelpersCapacityPurchase",
                             "OnHelpersSpeedPurchase", "OnIncomeIncreasePurchase", "OnHorsePurchase",
                             "OnEventPassPurchase", "OnStarterPackPurchase", "OnBillionerPackPurchase"}) {
        events += std::string(", \"") + name + "\": " + NoteCall(name);
    }
    return economytest::CurrencyManagerObject() + R"(,
      {"id": "log", "name": "Log", "components": [{"type": "TestEventLog"}]},
      {"id": "gui", "name": "GUI", "components": [{"type": "GUIManager"}]},
      {"id": "pause", "name": "Pause", "components": [{"type": "GamePauseManager"}]},
      {"id": "banner", "name": "Banner", "components": [{"type": "BannerManager", "fields": {"DebugRemoveBanners": false}}]},
      {"id": "inter", "name": "Interstitials", "components": [{"type": "InterstitialAdvManager"}]},
      {"id": "shopWindow", "name": "ShopWindow"},
      {"id": "speedPack", "name": "SpeedPack", "parent": "shopWindow"},
      {"id": "capacityPack", "name": "CapacityPack", "parent": "shopWindow"},
      {"id": "staffSpeedPack", "name": "StaffSpeedPack", "parent": "shopWindow"},
      {"id": "shop", "name": "Shop", "components": [{"type": "ShopUIManager", "fields": {"shopUIHolder": {"$ref": "shopWindow"},
         "speedPack": {"$ref": "speedPack"}, "helpersCapacityPack": {"$ref": "capacityPack"},
         "helpersSpeedPack": {"$ref": "staffSpeedPack"}}}]},
      {"id": "incomeButton", "name": "IncomeBonusButton", "active": false, "components": [{"type": "Button"}]},
      {"id": "stats", "name": "PlayerStats", "components": [{"type": "PlayerStats"}]},
      {"id": "iap", "name": "IAP", "components": [{"type": "IAP_Activator", "fields": {
         "IAPDatas": [{"$asset": "IAP_Gems1"}, {"$asset": "IAP_Gems2"}, {"$asset": "IAP_NoAds"}, {"$asset": "IAP_Premium"},
                      {"$asset": "IAP_Starter"}, {"$asset": "IAP_Billionaire"}],
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "incomeBonusButton": {"$ref": "incomeButton"}, "playerStats": {"$ref": "stats"})" +
           events + "}}]}" + extra;
}

inline const char* kPurchaser =
    R"(, {"id": "purchaser", "name": "Purchaser", "components": [{"type": "PurchaserVASK", "fields": {"showLogs": true}}]})";

// The configured packs: the remove-adverts pack gives 20 coupons, the premium pack 5 coupons and
// 50 gems, the starter pack 25 of each, the billionaire pack 2 reference prices of level cash,
// 100 coupons and 500 gems; the first two gem packs 30 and 60 gems.
inline void LoadPackAssets() {
    using gametest::GameWorld;
    GameWorld::LoadAsset(R"({"type": "IAPData", "name": "IAP_Gems1", "fields": {"idIAP": "mq_crystals_pack_1",
        "currencyBonuses": [{"type": "gems", "amount": 30}]}})");
    GameWorld::LoadAsset(R"({"type": "IAPData", "name": "IAP_Gems2", "fields": {"idIAP": "mq_crystals_pack_2",
        "currencyBonuses": [{"type": "gems", "amount": 60}]}})");
    GameWorld::LoadAsset(R"({"type": "IAPData", "name": "IAP_NoAds", "fields": {"idIAP": "mq_remove_ads",
        "currencyBonuses": [{"type": "coupons", "amount": 20}], "iapBonuses": ["NoAds"]}})");
    GameWorld::LoadAsset(R"({"type": "IAPData", "name": "IAP_Premium", "fields": {"idIAP": "mq_premium_pack",
        "currencyBonuses": [{"type": "coupons", "amount": 5}, {"type": "gems", "amount": 50}]}})");
    GameWorld::LoadAsset(R"({"type": "IAPData", "name": "IAP_Starter", "fields": {"idIAP": "mq_starter_pack",
        "currencyBonuses": [{"type": "coupons", "amount": 25}, {"type": "gems", "amount": 25}]}})");
    GameWorld::LoadAsset(
        R"({"type": "IAPData", "name": "IAP_Billionaire", "fields": {"idIAP": "mq_billionaire_pack_plus",
        "currencyBonuses": [{"type": "universalCash", "amount": 2}, {"type": "coupons", "amount": 100},
                            {"type": "gems", "amount": 500}]}})");
}

// A shipped configuration asset (data/assets/<name>.json), loaded under its file name.
inline void LoadShippedAsset(const std::string& name) {
    const std::string path = engine::Files::FindDataPath(std::nullopt) + "/assets/" + name + ".json";
    std::string text;
    ASSERT_TRUE(engine::Files::ReadText(path, text)) << path;
    engine::AssetDatabase::LoadFromText(text, path);
}

// The game world with the screen types, the currency records, the packs and the game's links loaded.
class ScreensWorld : public gametest::GameWorld {
public:
    explicit ScreensWorld(const std::string& prefsFile = "") : GameWorld(prefsFile) {
        RegisterScreensTestTypes();
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        LoadPackAssets();
        LoadShippedAsset("GameLinks");
        TestEventLog::notes.clear();
    }
    ~ScreensWorld() { economytest::ResetWalletStatics(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1 / 60.f);
    }

    // The hub's purchase loading panel, hidden. (Wired in code: the hub's registration does not
    // name the field yet.)
    static engine::GameObject& AddLoadingPanel() {
        engine::GameObject& panel = engine::GameObject::Create("LoadingIAP");
        panel.SetActive(false);
        if (GUIManager* gui = GUIManager::instance.get())
            gui->loadingIAPPanel = engine::Ref<engine::GameObject>(panel);
        return panel;
    }

    // EnterLevel, failing the test with the error lines of a level that does not load cleanly.
    void EnterCleanly(const std::string& name) {
        engine::LogCapture logs;
        EnterLevel(name);
        for (const engine::LogEntry& entry : logs.Entries()) {
            if (entry.type == engine::LogType::Error) ADD_FAILURE() << name << ": " << entry.text;
        }
    }
};

} // namespace screenstest
