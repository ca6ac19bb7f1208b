/*
 * Builds the JSON level text that the map tests load. MapObjects returns a list of scene objects
 * as text and appends one MarkerSet for each of three cinemas; the objects point at one another by
 * id through $ref, so an id changed in one place has to change in the others. MapWorld puts that
 * text behind the store objects of the screens fixture and writes it to four levels when it is
 * constructed. A test builds the world first, stores the keys it wants and then enters a level.
 * Wired events either leave a note through NoteCall or run a method of the collect object through
 * Call.
 */
#pragma once
// The cinema map on the state tests' three cinemas: the HUD's canvas group and map button, the
// map world with one model per cinema, the map camera with its mover and zoom, the map canvas
// with the main panel (one marker set per cinema: open, you-are-here and locked markers) and the
// chosen-cinema panel holding the income and collection blocks, the prestige manager and a log
// component (TestEventLog of the screens fixture) that wired events note into, one cash stack,
// and the progress strip (one placeholder) over the main panel.

#include "tests/game/state/GameFixture.h"
#include "tests/game/ui/ScreensFixture.h"

#include <string>

namespace maptest {

// Builds the value of a wired event field: a list with one entry that names the object by its id,
// a component type on it and the method to run. The argument goes in as raw JSON, so a text
// argument has to bring its own quotes while a number goes in bare. An empty argument leaves the
// "arg" key out altogether.
inline std::string Call(const std::string& target, const std::string& component, const std::string& method,
                        const std::string& arg = "") {
    // The three names are pasted in without escaping, so they have to be plain text with no quote
    // or backslash.
    return R"([{"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           "\"" + (arg.empty() ? "" : R"(, "arg": )" + arg) + "}]";
}

// One cinema's model (x on the map) and marker set.
inline std::string MarkerSet(int n, int x) {
    // The ids of a set all derive from n: cinema 2 gets model2, openModel2, lockedModel2, vcam2
    // and holder2, with the markers holder2Open, holder2Here and holder2Locked. The Map object
    // lists holder1 to holder3 by id, so a change of this pattern has to be made there too.
    const std::string id = std::to_string(n);
    const std::string h = "holder" + id;
    // Yields one marker below the holder, led by its own comma. The kind is both the object name
    // and the end of the id, so the names Open, Here and Locked repeat in every cinema while the
    // ids stay unique. cinemaName refers back to the marker itself, because the Text it needs sits
    // on the same object. The name key is 900 + n, so cinema 2 uses 902.
    auto marker = [&](const std::string& kind) {
        return R"(, {"id": ")" + h + kind + R"(", "name": ")" + kind + R"(", "parent": ")" + h +
               R"(", "components": [{"type": "ChosenCinema", "fields": {"uI_Holder": {"$ref": ")" + h +
               R"("}, "cinemaNameKey": )" + std::to_string(900 + n) + R"(, "cinemaName": {"$ref": ")" + h +
               kind + R"("}, "cinemaVirtCamera": {"$ref": "vcam)" + id + R"("}, "OnOpenNewLevel": )" +
               screenstest::NoteCall("newLevel" + id) + R"(}}, {"type": "Text"}]})";
    };
    // The stage number is one more than the cinema number, so cinema 3 has stage 4. The holder
    // refers to its markers and its Stage text before they appear in the list, which works because
    // references go by id and not by position. The virtual camera starts inactive, so its active
    // state tells a test whether the cinema was chosen.
    return R"(, {"id": "model)" + id + R"(", "name": "Model)" + id +
           R"(", "parent": "mapWorld", "transform": {"position": [)" + std::to_string(x) + R"(, 0, 4]}},
      {"id": "openModel)" +
           id + R"(", "name": "OpenModel", "parent": "model)" + id + R"("},
      {"id": "lockedModel)" +
           id + R"(", "name": "LockedModel", "parent": "model)" + id + R"("},
      {"id": "vcam)" +
           id + R"(", "name": "VirtCam)" + id + R"(", "parent": "model)" + id + R"(", "active": false},
      {"id": ")" +
           h + R"(", "name": "Holder)" + id +
           R"(", "parent": "mainMapUI", "components": [{"type": "UI_Holder", "fields": {
         "levelIndex": )" +
           id + R"(, "stageNumber": )" + std::to_string(n + 1) + R"(, "target": {"$ref": "model)" + id +
           R"("},
         "unlocked": {"$ref": ")" +
           h + R"(Open"}, "youHere": {"$ref": ")" + h + R"(Here"}, "locked": {"$ref": ")" + h + R"(Locked"},
         "lockedStageText": {"$ref": ")" +
           h + R"(Stage"}, "unlockedModel": {"$ref": "openModel)" + id + R"("},
         "lockedModel": {"$ref": "lockedModel)" +
           id + R"("}, "sceneData": {"$asset": "Scene_)" + id + R"("},
         "OnUnlockNewLevel": )" +
           screenstest::NoteCall("unlock" + id) + R"(}}]},
      {"id": ")" +
           h + R"(Stage", "name": "Stage", "parent": ")" + h + R"(", "components": [{"type": "Text"}]})" +
           marker("Open") + marker("Here") + marker("Locked");
}

// The income lists: cinema 1 has levels (100, 0) (150, 7) (200, 9) and 20 tasks; cinema 2 one
// level (100) and 20 tasks; cinema 3 levels (50, 0) (80, 5) and 10 tasks.
inline const char* kIncomeLists = R"([{"levelIncome": []},
    {"levelIncome": [{"income": 100, "price": 0}, {"income": 150, "price": 7}, {"income": 200, "price": 9}], "totalTaskCount": 20},
    {"levelIncome": [{"income": 100, "price": 0}], "totalTaskCount": 20},
    {"levelIncome": [{"income": 50, "price": 0}, {"income": 80, "price": 5}], "totalTaskCount": 10}])";

// collectFields is pasted straight after the last field of CollectCinemaCash, so text passed here
// must start with a comma and hold complete JSON fields. With withCollect false the map screen
// loses only its reference to that component; the collect object stays in the level, and the
// button and advert events aimed at it keep their target. Its income lists start with an empty
// entry, so that the cinema number can serve as the index.
inline std::string MapObjects(const std::string& collectFields = "", bool withCollect = true) {
    // The trailing comma belongs to the optional text because another field follows; leaving the
    // reference out then removes the comma as well and the field list stays valid.
    std::string collectRef = withCollect ? R"("collectCinemaCash": {"$ref": "collect"},)" : "";
    // Begins with a comma because it continues the object list begun by StoreObjects. Map world,
    // map camera and map canvas start inactive, so what lies below the canvas, the strip included,
    // is not active in the scene until the map is shown. The sets at the end supply the three
    // holders of the Map object, with the models at x -20, 0 and 12; a fourth cinema needs another
    // call and another entry in mapUIHolders.
    return R"(,
      {"id": "prestige", "name": "Prestige", "components": [{"type": "PrestigeLevelManager", "fields": {"enableDebugLogs": false, "prestigeBtnHolder": {"$ref": "prestigeBtn"}}}]},
      {"id": "hudCanvas", "name": "HudCanvas", "components": [{"type": "CanvasGroup"}]},
      {"id": "mapBtn", "name": "MapButton", "parent": "hudCanvas", "active": false},
      {"id": "mapWorld", "name": "MapWorld", "active": false},
      {"id": "mapCam", "name": "MapCamera", "active": false, "transform": {"position": [0, 50, 0]}, "components": [
         {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 45}},
         {"type": "MapCameraMover", "fields": {"moveSpeed": 30, "centerOffset": [0, 10, -5], "minX": -15, "maxX": 15, "minZ": -10, "maxZ": 10}},
         {"type": "MapZoom", "fields": {"zoomSlider": {"$ref": "zoom"}}}]},
      {"id": "mapCanvas", "name": "MapCanvas", "active": false},
      {"id": "zoom", "name": "Zoom", "parent": "mapCanvas", "components": [{"type": "Slider"}]},
      {"id": "mainMapUI", "name": "MainMap", "parent": "mapCanvas"},
      {"id": "chosenUI", "name": "ChosenCinemaPanel", "parent": "mapCanvas", "active": false},
      {"id": "chosenName", "name": "ChosenName", "parent": "chosenUI", "components": [{"type": "Text"}]},
      {"id": "prestigeBtn", "name": "RebuildOffer", "parent": "chosenUI", "active": false},
      {"id": "loading", "name": "Loading", "active": false},
      {"id": "incomeBlock", "name": "NextIncome", "parent": "chosenUI"},
      {"id": "incomeText", "name": "NextValue", "parent": "incomeBlock", "components": [{"type": "Text"}]},
      {"id": "incomeMaxText", "name": "NextMax", "parent": "incomeBlock", "components": [{"type": "Text"}]},
      {"id": "incomeValues", "name": "Values", "parent": "chosenUI"},
      {"id": "incomeTop", "name": "MaxIncome", "parent": "chosenUI", "active": false},
      {"id": "upgradeBtn", "name": "UpgradeButton", "parent": "incomeBlock", "components": [{"type": "GemsButton", "fields": {"onMap": true,
         "OnSuccess": )" +
           Call("collect", "CinemaPassiveIncome", "_UpgradeCinema") + R"(}}]},
      {"id": "cashText", "name": "Cash", "parent": "chosenUI", "components": [{"type": "Text"}]},
      {"id": "cashMaxText", "name": "CashMax", "parent": "chosenUI", "components": [{"type": "Text"}]},
      {"id": "collectGems", "name": "CollectGems", "parent": "chosenUI", "components": [{"type": "GemsButton", "fields": {"needGems": 4, "onMap": true}}]},
      {"id": "collectCoupons", "name": "CollectCoupons", "parent": "chosenUI", "components": [{"type": "TicketsBtn", "fields": {"needCoupons": 2}}]},
      {"id": "collect", "name": "CinemaIncome", "parent": "chosenUI", "components": [
         {"type": "CinemaPassiveIncome", "fields": {"nextValueBlock": {"$ref": "incomeBlock"}, "nextValueText": {"$ref": "incomeText"},
            "nextMaxValueText": {"$ref": "incomeMaxText"}, "gemsButton": {"$ref": "upgradeBtn"}, "maxValueHolder": {"$ref": "incomeTop"},
            "valueHolders": {"$ref": "incomeValues"}, "cinemaIncome": )" +
           kIncomeLists + R"(}},
         {"type": "CollectCinemaCash", "fields": {"cashValueText": {"$ref": "cashText"}, "cashValueMaxText": {"$ref": "cashMaxText"},
            "myGemsButton": {"$ref": "collectGems"}, "myCouponsButton": {"$ref": "collectCoupons"},
            "cashSprites": ["", "cash_green", "cash_blue", "cash_pink"],
            "OnNotEnoughCash": )" +
           screenstest::NoteCall("notEnough") + collectFields + R"(}}]},
      {"id": "stack", "name": "CashStack_Test", "components": [{"type": "CashStack"}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "collectReward", "name": "Reward_CollectCinemaCash", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "CollectCinemaCash", "OnShowSuccess": )" +
           Call("collect", "CollectCinemaCash", "_GetCashInCinema") + R"(}}]},
      {"id": "mapScreen", "name": "MapScreen", "components": [{"type": "MapUIManager", "fields": {
         "mapCamera": {"$ref": "mapCam"}, "mapCanvasHolder": {"$ref": "mapCanvas"}, "gameCanvasHolder": {"$ref": "hudCanvas"},
         "chosenCinemaUI": {"$ref": "chosenUI"}, "mainMapUI": {"$ref": "mainMapUI"}, "loadingUI": {"$ref": "loading"},
         "chosenCinemaName": {"$ref": "chosenName"}, )" +
           collectRef + R"( "prestigeLevelManager": {"$ref": "prestige"},
         "mapBtn": {"$ref": "mapBtn"}}}]},
      {"id": "strip", "name": "Strip", "parent": "mainMapUI", "components": [{"type": "TaskProgressMap", "fields": {
         "cinemaItemTemplate": {"$ref": "stripItem"}, "cinemaItemsGrid": {"$ref": "stripGrid"},
         "sliderProgress": {"$ref": "stripFill"}, "textPercent": {"$ref": "stripPercent"}, "fakeCinemas": [{"Icon": "soon"}]}}]},
      {"id": "stripFill", "name": "Fill", "parent": "strip", "components": [{"type": "Image"}]},
      {"id": "stripPercent", "name": "Percent", "parent": "strip", "components": [{"type": "Text"}]},
      {"id": "stripGrid", "name": "Items", "parent": "strip", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [600, 80]}},
         "components": [{"type": "GridLayoutGroup"}]},
      {"id": "stripItem", "name": "Item", "parent": "strip", "active": false, "components": [{"type": "CinemaItem", "fields": {
         "pointStart": {"$ref": "stripStart"}, "pointEnd": {"$ref": "stripEnd"}, "pointIcon": {"$ref": "stripIcon"},
         "cinemaName": {"$ref": "stripName"}, "prestigeMarker": {"$ref": "stripMark"}}}]},
      {"id": "stripStart", "name": "Start", "parent": "stripItem"},
      {"id": "stripEnd", "name": "End", "parent": "stripItem"},
      {"id": "stripIcon", "name": "Icon", "parent": "stripItem", "components": [{"type": "Image"}]},
      {"id": "stripName", "name": "Name", "parent": "stripItem", "components": [{"type": "Text"}]},
      {"id": "stripMark", "name": "Mark", "parent": "stripItem", "active": false},
      {"id": "map", "name": "Map", "components": [{"type": "Map", "fields": {"mapGO": {"$ref": "mapWorld"},
         "mapUIHolders": [{"$ref": "holder1"}, {"$ref": "holder2"}, {"$ref": "holder3"}]}}]})" +
           MarkerSet(1, -20) + MarkerSet(2, 0) + MarkerSet(3, 12);
}

// The screens world with the map in every cinema and the festival.
class MapWorld : public screenstest::ScreensWorld {
public:
    // Writes the level files but enters none of them, so keys that a test stores between this
    // constructor and EnterCleanly are in place when the level starts.
    explicit MapWorld(const std::string& collectFields = "", bool withCollect = true) {
        // The four levels get identical objects, so a test that starts in Level_2 or the festival,
        // or travels there, finds the same names and ids as in Level_1.
        for (const char* level : {"Level_1", "Level_2", "Level_3", "Festival"})
            WriteLevel(level, CinemaLevel(screenstest::StoreObjects(MapObjects(collectFields, withCollect))));
    }
};

} // namespace maptest
