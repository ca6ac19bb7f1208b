/*
 * Assembles a level as JSON text, writes it into a test game world and gives tests short ways to
 * drive and inspect the running scene. The constructor only prepares static state and stores the
 * level; the objects come to life when Enter loads it, so the scene accessors are for use after
 * that call. Objects refer to one another by id inside the text, while the accessors search the
 * live scene by object name each time they are called. Frames and Seconds advance the game, and
 * Events and Text then read back what it logged. The wallet and the time scale are static, so they
 * are reset both before and after a test.
 */
#pragma once
// A cinema level for the boosters: the save cycle (the boosters listed as savable objects), the
// shipped currency records, the pause, rewarded adverts with one trigger per booster, a player
// with stats, carrier and avatar (a wheel model and an animator), an appear-zone manager with two
// zones, the three map boosters on one object with their on-map pick-ups and panels, the
// celebrity capacity booster, the celebrity signing, the daily tracker, the collectibles pass and
// a reward manager.

#include "game/events/DailyEventTracker.h"
#include "game/player/BoosterTrigger.h"
#include "game/player/BoosterTriggerManager.h"
#include "game/player/CapBooster.h"
#include "game/player/CelebrityCapBooster.h"
#include "game/player/CharacterReferences.h"
#include "game/player/Interactions.h"
#include "game/player/MonoWheel.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/player/SoftBag.h"
#include "game/state/EconomicManager.h"
#include "game/ui/GamePauseManager.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include <string>
#include <vector>

namespace boostertest {

// Objects of the level besides the extra ones a test adds.
inline std::string BoosterObjects(bool bagOnHud) {
    // Only the softbagType field depends on this choice. The on-map bag and the HUD button are
    // both in the level either way, so a test can check that the unused one stays hidden.
    const std::string bagKind = bagOnHud ? "UI" : "OnMap";
    // The text opens with a comma because Level appends it straight after another array entry, and
    // it ends without one. Ids serve $ref and target, whereas lookups in tests use names, and the
    // two can differ: id "manager" is named "BoosterZones". Component and method names in
    // OnShowSuccess are plain strings, so the compiler will not notice when a booster method is
    // renamed. The zone boxes are 2 wide and centred at x = 5 and x = -5, covering 4 to 6 and -6
    // to -4, so a player with no position given starts outside both.
    return R"(,
      {"id": "pause", "name": "Pause", "components": [{"type": "GamePauseManager"}]},
      {"id": "prices", "name": "Prices", "components": [{"type": "PriceMonitor"}]},
      {"id": "daily", "name": "Daily", "components": [{"type": "DailyEventTracker"}]},
      {"id": "pass", "name": "Pass", "components": [{"type": "GC_Pass_Manager"}]},
      {"id": "signing", "name": "Signing", "components": [{"type": "CelebrityWorkController"}]},
      {"id": "rewards", "name": "Rewards", "components": [{"type": "RewardManager"}]},
      {"id": "player", "name": "Player", "tag": "Player", "components": [
         {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
         {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
         {"type": "CharacterReferences", "fields": {"monowheel": {"$ref": "wheelModel"}, "animator": {"$ref": "playerBody"}}},
         {"type": "Interactions"}, {"type": "PlayerController", "fields": {"playerCircle": {"$ref": "ring"}, "myTransform": {"$ref": "player"}}}, {"type": "PlayerStats"}]},
      {"id": "playerBody", "name": "Body", "parent": "player", "components": [{"type": "Animator", "fields": {
         "parameters": [{"name": "Monobike", "type": "Bool"}]}}]},
      {"id": "wheelModel", "name": "Wheel", "parent": "player", "active": false},
      {"id": "ring", "name": "Ring", "parent": "player"},
      {"id": "rewarded", "name": "Rewarded", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "speedReward", "name": "SpeedReward", "parent": "rewarded", "components": [{"type": "RewardedAdvTrigger", "fields": {
         "RewardedAdsType": "Booster_Speed",
         "OnShowSuccess": [{"target": "boosters", "component": "MonoWheel", "method": "_UseBoosterAds"}]}}]},
      {"id": "cashReward", "name": "CashReward", "parent": "rewarded", "components": [{"type": "RewardedAdvTrigger", "fields": {
         "RewardedAdsType": "Booster_Cash",
         "OnShowSuccess": [{"target": "boosters", "component": "SoftBag", "method": "_TakeRewardAds"}]}}]},
      {"id": "manager", "name": "BoosterZones", "components": [{"type": "BoosterTriggerManager", "fields": {
         "ObjectWithBoosters": {"$ref": "boosters"}}}]},
      {"id": "zoneA", "name": "ZoneA", "parent": "manager", "transform": {"position": [5, 0.5, 0]}, "components": [
         {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}}, {"type": "BoosterAppearTrigger"}]},
      {"id": "zoneB", "name": "ZoneB", "parent": "manager", "transform": {"position": [-5, 0.5, 0]}, "components": [
         {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}}, {"type": "BoosterAppearTrigger"}]},
      {"id": "capOnMap", "name": "CapOnMap", "active": false},
      {"id": "wheelOnMap", "name": "WheelOnMap", "active": false},
      {"id": "bagOnMap", "name": "BagOnMap", "active": false},
      {"id": "capPanel", "name": "CapPanel", "active": false},
      {"id": "capTimer", "name": "CapTimer", "active": false, "components": [{"type": "Slider"}]},
      {"id": "wheelPanel", "name": "WheelPanel", "active": false},
      {"id": "wheelTimer", "name": "WheelTimer", "active": false, "components": [{"type": "Slider"}, {"type": "Text"}]},
      {"id": "bagPanel", "name": "BagPanel", "active": false, "components": [{"type": "Text"}]},
      {"id": "bagButton", "name": "BagButton", "active": false, "components": [{"type": "Button"}, {"type": "Text"}, {"type": "Slider"},
         {"type": "SoftBagButton", "fields": {"button": {"$ref": "bagButton"}, "amount": {"$ref": "bagButton"}, "sliderTime": {"$ref": "bagButton"}}}]},
      {"id": "bagTime", "name": "BagTime", "parent": "bagButton", "components": [{"type": "Text"}]},
      {"id": "boosters", "name": "Boosters", "components": [
         {"type": "CapBooster", "fields": {"capBooster": {"$ref": "capOnMap"}, "panel": {"$ref": "capPanel"},
            "durationSliderHolder": {"$ref": "capTimer"}, "durationSlider": {"$ref": "capTimer"}, "rewardTrigger": {"$ref": "capReward"}}},
         {"type": "MonoWheel", "fields": {"wheelOnScene": {"$ref": "wheelOnMap"}, "panel": {"$ref": "wheelPanel"},
            "durationSliderHolder": {"$ref": "wheelTimer"}, "durationSlider": {"$ref": "wheelTimer"}, "durationSliderText": {"$ref": "wheelTimer"}}},
         {"type": "SoftBag", "fields": {"softbagType": ")" +
           bagKind + R"(", "softBag": {"$ref": "bagOnMap"},
            "panel": {"$ref": "bagPanel"}, "panelReward": {"$ref": "bagPanel"}, "softBagButton": {"$ref": "bagButton"}}}]},
      {"id": "capReward", "name": "CapReward", "parent": "boosters", "components": [{"type": "RewardedAdvTrigger", "fields": {
         "RewardedAdsType": "Booster_Capacity",
         "OnShowSuccess": [{"target": "boosters", "component": "CapBooster", "method": "_TakeRewardAds"}]}}]},
      {"id": "celebPanel", "name": "CelebPanel", "active": false},
      {"id": "celebOffer", "name": "CelebOffer"},
      {"id": "celebButton", "name": "CelebButton"},
      {"id": "celebTimer", "name": "CelebTimer", "active": false, "components": [{"type": "Slider"}, {"type": "Text"}]},
      {"id": "celebGems", "name": "CelebGems", "components": [{"type": "HardCurrencyButton", "fields": {"needAmount": 4}}]},
      {"id": "celebTickets", "name": "CelebTickets", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "FilmTickets", "needAmount": 4, "exchangeRateMultiplier": 2}}]},
      {"id": "celeb", "name": "CelebBooster", "components": [{"type": "CelebrityCapBooster", "fields": {
         "booster": {"$ref": "celebOffer"}, "buttonActivate": {"$ref": "celebButton"}, "panel": {"$ref": "celebPanel"},
         "durationSlider": {"$ref": "celebTimer"}, "durationSliderText": {"$ref": "celebTimer"}, "durationSliderHolder": {"$ref": "celebTimer"},
         "gemsButton": {"$ref": "celebGems"}, "filmTicketsButton": {"$ref": "celebTickets"}, "rewardTrigger": {"$ref": "celebReward"}}}]},
      {"id": "celebReward", "name": "CelebReward", "parent": "celeb", "components": [{"type": "RewardedAdvTrigger", "fields": {
         "RewardedAdsType": "Booster_Capacity",
         "OnShowSuccess": [{"target": "celeb", "component": "CelebrityCapBooster", "method": "_TakeRewardAds"}]}}]})";
}

// Keep only one of these alive at a time: destroying any instance resets the wallet and time scale
// that another would still be using. The accessors are static because they search the loaded scene
// and need nothing from the instance.
class BoosterWorld {
public:
    // The extra text goes inside the objects array as it stands, so it must be empty or start with
    // a comma, as in , {"id": "box", "name": "Box"}. The level is written but not entered, which
    // lets a test prepare stored values first.
    explicit BoosterWorld(const std::string& extra = "", bool bagOnHud = false) {
        // Static values outlive a single test, so whatever an earlier one left in the wallet is
        // dropped before the currency records are loaded.
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        engine::Time::timeScale = 1.0f;
        world.WriteLevel("Level_1", Level(extra, bagOnHud));
    }
    // Restores the same statics as the constructor, so a test that ends with a changed time scale
    // or a filled wallet does not affect later tests that use other fixtures.
    ~BoosterWorld() {
        engine::Time::timeScale = 1.0f;
        economytest::ResetWalletStatics();
    }

    // Joins the pieces into one JSON document. The last entry written here has no trailing comma,
    // so each piece appended after it has to bring its own leading comma, and the final "]}"
    // closes the array and the root object.
    static std::string Level(const std::string& extra, bool bagOnHud) {
        return R"({"objects": [
          {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
             "remoteControlParameters": {"$asset": "RemoteControlParameters"},
             "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}]}}]},
          {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem", "fields": {
             "inactiveSavables": [{"$ref": "boosters"}]}}]},
          {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]})" +
               economytest::CurrencyManagerObject() + BoosterObjects(bagOnHud) + extra + "]}";
    }

    // Enters Level_1 (the load included); `keys` are stored at 1 first.
    void Enter(const std::vector<std::string>& keysOn = {}) {
        // The keys have to be in place before the load, because components that read them while
        // starting up would miss a later write.
        for (const std::string& key : keysOn)
            engine::PlayerPrefs::SetInt(key, 1);
        world.EnterLevel("Level_1");
    }
    // Each step is a fixed 1/60 second, so results do not depend on how fast the machine runs.
    // Seconds converts its argument by adding 0.5 and truncating: 0.8 s gives 48 frames, 0.01 s
    // still gives 1, and 0.005 s gives none.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.engine.Step(1 / 60.f);
    }
    // Runs `s` seconds of frames (paused frames count too).
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Returns a reference to the live component, so changes made through it act on the running
    // game. The named object must be found and must carry a T, since neither pointer is checked;
    // use Object for things the level declares inactive.
    template <class T> static T& Get(const std::string& name) {
        return *engine::GameObject::Find(name)->GetComponent<T>();
    }
    // Passing true asks for inactive objects as well, which the panels, timers and on-map pick-ups
    // need because they start with active set to false. The first match wins, so names given in
    // extra objects should be unique.
    static engine::GameObject& Object(const std::string& name) {
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject().name() == name) return t->gameObject();
        // Throwing with the name in the message makes a misspelt name fail the test readably,
        // where a null result would crash it.
        throw std::runtime_error("no object " + name);
    }
    // This and the next two accessors search the same "Boosters" object and differ only in the
    // component type they ask for.
    static CapBooster& cap() { return Get<CapBooster>("Boosters"); }
    static MonoWheel& wheel() { return Get<MonoWheel>("Boosters"); }
    static SoftBag& bag() { return Get<SoftBag>("Boosters"); }
    static CelebrityCapBooster& celeb() { return Get<CelebrityCapBooster>("CelebBooster"); }
    static PlayerStats& stats() { return Get<PlayerStats>("Player"); }
    // Returns the number as it is at this moment, so a test has to call it again after a booster
    // starts or ends to see the change. The same goes for moveSpeed and paused.
    static int carry() { return Get<Interactions>("Player").maxCarryCapacity; }
    static float moveSpeed() { return Get<PlayerController>("Player").moveSpeed; }
    static bool paused() { return GamePauseManager::instance->isPaused; }
    static engine::Transform& zone(const std::string& name) { return Object(name).transform(); }
    // Calls the manager's handler directly with the zone's transform, so an offer needs neither
    // player movement nor a physics step: Offer("ZoneA") works while the player stands at the
    // start.
    static void Offer(const std::string& zoneName) {
        Get<BoosterTriggerManager>("BoosterZones").PlayerEnterTrigger(zone(zoneName));
    }

    // Events of that name, in order.
    std::vector<engine::KitCall> Events(const std::string& name = "") const {
        // The calls are copied into the result, so a list taken earlier stays usable after
        // ClearEvents. An empty name lets every logged event through.
        std::vector<engine::KitCall> out;
        for (const engine::KitCall& call : world.kit->CallsOf(engine::KitCallKind::LogEvent))
            if (name.empty() || call.name == name) out.push_back(call);
        return out;
    }
    // Turns a typed parameter into text so that tests can compare all of them as strings: the
    // integer 7 becomes "7" and true becomes "True" with a capital. A value of some other type
    // falls through all three checks and ends as "<absent>", just like a missing key.
    static std::string Text(const engine::KitCall& call, const std::string& key) {
        for (const auto& [k, v] : call.params) {
            if (k != key) continue;
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
            if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
            if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
        }
        return "<absent>";
    }
    // Use this between two phases of a test so that Events returns only the later ones. ClearCalls
    // takes no kind, unlike CallsOf, so do not count on other recorded calls outlasting it.
    void ClearEvents() { world.kit->ClearCalls(); }

    // Public so that tests can reach the engine and the kit directly. As a member it is built
    // before the constructor body runs and destroyed after the destructor body, so both resets
    // happen while it exists.
    gametest::GameWorld world;
};

} // namespace boostertest
