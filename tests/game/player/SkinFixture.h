/*
 * Builds a small level out of JSON text and runs it in an in-process engine for the skin tests.
 * The string builders return fragments, SkinWorld joins and loads them and runs one frame, and
 * tests then act on objects looked up by level id. Results are read back through Shown, TakeEvents
 * and Stored. Preferences, assets, the publisher kit and the singleton components are
 * process-wide, so one world has to be destroyed before the next is built; a restart is two worlds
 * in a row over one preference store.
 */
#pragma once
// The player's look on a small venue: three skins (A, B, C) and one outside every list (Z), the
// player with a male and a female body (by default both listing A, B, C), the icon and animation
// widgets, the skins window with one card per skin, its pad at z = 3, and a scripted kit for the
// analytics. One physics step per frame of 1/16 s (sums of it are exact in single precision).
//
// The save system is not in the level: tests run the avatar's Load and Save where the level's
// start and save cycle would.

#include "game/GameTypes.h"
#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "game/player/SkinSelector.h"
#include "game/player/SkinTrigger.h"
#include "game/player/SkinUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/PublisherKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace skintest {

inline engine::EngineDef SixteenthSteps() {
    engine::EngineDef def;
    def.fixedDeltaTime = 0.0625f;
    def.frameDelta = 0.0625f;
    return def;
}

// Fresh assets (closed skins): a restart of the game reads them anew.
inline void LoadSkinAssets() {
    engine::AssetDatabase::Clear();
    // Counts up through the loop: A gets 2901, B 2902, C 2903 and Z 2904.
    int id = 2901;
    for (const char* letter : {"A", "B", "C", "Z"}) {
        const std::string l = letter;
        engine::AssetDatabase::LoadFromText(
            R"({"type": "SkinData", "name": "Skin_)" + l + R"(", "fields": {"skinName": "skin)" + l +
                R"(", "icon_male": "m)" + l + R"(", "icon_female": "f)" + l +
                R"(", "localizeDescriptionID": )" + std::to_string(id++) + "}}",
            "skin fixture");
    }
}

// A body `prefix` ("M" or "F") with one model per letter, named prefix + letter.
inline std::string Body(const std::string& prefix, const std::string& type, const std::string& letters) {
    // The fragment starts with a comma, so it has to follow another object. Prefix "M" with
    // letters "AC" gives bodyM, headM, MA and MC, the models being children of the body. A letter
    // may not repeat, since it forms the id.
    std::string out =
        R"(, {"id": "body)" + prefix + R"(", "name": "Body)" + prefix + R"(", "parent": "player"})";
    out += R"(, {"id": "head)" + prefix + R"(", "name": "Head)" + prefix + R"(", "parent": "player"})";
    for (char c : letters) {
        const std::string l(1, c);
        out += R"(, {"id": ")" + prefix + l + R"(", "name": ")" + prefix + l + R"(", "parent": "body)" +
               prefix + R"(", "components": [{"type": "SkinModel", "fields": {"genderType": ")" + type +
               R"(", "SkinData": {"$asset": "Skin_)" + l + R"("}}}]})";
    }
    return out;
}

// The order of the letters matters: a skin's id is its place in this list, so C has id 2 in "ABC"
// but id 1 in "AC". Empty letters give "[]".
inline std::string SkinList(const std::string& letters) {
    std::string out = "[";
    for (char c : letters) {
        if (out.size() > 1) out += ", ";
        out += R"({"$asset": "Skin_)" + std::string(1, c) + R"("})";
    }
    return out + "]";
}

// The same letters build the list and the models, so a listed skin has its model under the body.
// Male carries IsSelected, which makes it the starting body.
inline std::string Player(const std::string& male, const std::string& female) {
    return R"(, {"id": "player", "template": "Player", "overrides": [{"type": "CharacterReferences", "fields": {
        "maleGender": {"name": "Male", "IsSelected": true, "genderType": "male", "skinDatas": )" +
           SkinList(male) + R"(, "body": {"$ref": "bodyM"}, "head": {"$ref": "headM"}},
        "femaleGender": {"name": "Female", "genderType": "female", "skinDatas": )" +
           SkinList(female) + R"(, "body": {"$ref": "bodyF"}, "head": {"$ref": "headF"}}}}]})" +
           Body("M", "male", male) + Body("F", "female", female);
}

// In both widgets entry 0 stands for the male body and entry 1 for the female one.
inline std::string Widgets() {
    return R"(,
      {"id": "icon", "name": "PlayerIcon", "components": [{"type": "Image"},
         {"type": "PlayerIconSkin", "fields": {"playerIconSkins": ["iconMale", "iconFemale"], "playerIconImage": {"$ref": "icon"}}}]},
      {"id": "looks", "name": "Looks", "components": [{"type": "PlayerSkinAnimation", "fields": {
         "playerSkinAnimations": [{"$ref": "lookMale"}, {"$ref": "lookFemale"}]}}]},
      {"id": "lookMale", "name": "LookMale", "parent": "looks"},
      {"id": "lookFemale", "name": "LookFemale", "parent": "looks", "active": false})";
}

// Picture, button and animator sit on the card object itself, and the number ties the parts
// together: card 1 owns name1, new1 and sel1. The locked colour #333333 is 51/255 = 0.2 per
// channel, the value the card test compares with.
inline std::string Card(int i, const std::string& letter) {
    const std::string n = std::to_string(i);
    return R"(, {"id": "card)" + n + R"(", "name": "Card)" + n + R"(", "parent": "panel", "components": [
         {"type": "Image"}, {"type": "Button"},
         {"type": "Animator", "fields": {"states": ["Idle", "Unlock", "SelectCard", "Locked"]}},
         {"type": "SkinUI", "fields": {"skinData": {"$asset": "Skin_)" +
           letter + R"("}, "icon": {"$ref": "card)" + n + R"("}, "nameText": {"$ref": "name)" + n +
           R"("}, "button_select": {"$ref": "card)" + n + R"("}, "newTag": {"$ref": "new)" + n +
           R"("}, "selector": {"$ref": "sel)" + n + R"("}, "lockedColor": "#333333FF"}}]},
       {"id": "name)" +
           n + R"(", "name": "Name", "parent": "card)" + n + R"(", "components": [{"type": "Text"}]},
       {"id": "new)" +
           n + R"(", "name": "New", "parent": "card)" + n + R"(", "active": false},
       {"id": "sel)" +
           n + R"(", "name": "Selected", "parent": "card)" + n + R"(", "active": false})";
}

// SkinSelector sits on an object of its own beside the panel, so it stays active while the panel
// is hidden; the cards are children of the panel and first run once it is opened. There are three
// cards whatever letters the options give the bodies.
inline std::string Window() {
    return R"(,
      {"id": "window", "name": "SkinSelector", "components": [{"type": "SkinSelector", "fields": {
         "skinPanel": {"$ref": "panel"}, "description": {"$ref": "desc"},
         "skinSelectors": [{"$ref": "sel0"}, {"$ref": "sel1"}, {"$ref": "sel2"}]}}]},
      {"id": "panel", "name": "SkinsPanel", "active": false},
      {"id": "desc", "name": "Description", "parent": "panel", "components": [{"type": "Text"}]})" +
           Card(0, "A") + Card(1, "B") + Card(2, "C") + R"(,
      {"id": "fill", "name": "PadFill", "components": [{"type": "Image", "fields": {"type": "Filled", "fillAmount": 0}}]},
      {"id": "pad", "name": "SkinsPad", "transform": {"position": [0, 0.5, 3]}, "components": [
         {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
         {"type": "SkinTrigger", "fields": {"loadingUI": {"$ref": "fill"}, "loadTime": 0.5}}]})";
}

class SkinWorld {
public:
    // `extra` is appended to the object list as it is, so text in it must begin with a comma. With
    // freshStore false the keys a previous world wrote are kept.
    struct Options {
        std::string male = "ABC";
        std::string female = "ABC";
        bool freshStore = true;
        std::string extra;
    };

    SkinWorld() : SkinWorld(Options{}) {}
    explicit SkinWorld(const Options& options) {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::Debug::SetEcho(false);
        if (options.freshStore) {
            engine::PlayerPrefs::OpenInMemory();
            engine::PlayerPrefs::DeleteAll();
        }
        auto scripted = std::make_unique<engine::ScriptedKit>();
        // The raw pointer is taken before the move hands the kit over, and may be used until the
        // destructor replaces the instance.
        kit = scripted.get();
        engine::PublisherKit::SetInstance(std::move(scripted));
        engine::NavMesh::ResetAreas();
        LoadSkinAssets();
        std::string objects = playertest::PlayerWorld::kFloor;
        objects += R"(, {"id": "rig", "template": "PlayerCamera"})";
        objects += Player(options.male, options.female) + Widgets() + Window() + options.extra;
        std::string error;
        loaded = engine::LevelLoader::LoadAdditive("{\"objects\": [" + objects + "]}", "skin fixture", error,
                                                   &ids);
        // EXPECT, since gtest's fatal ASSERT cannot be used in a constructor; a failed load is
        // reported and construction goes on.
        EXPECT_TRUE(loaded) << error;
        engine.Step(); // wake and first run
        // Listening starts after the first frame, so what is raised during wake-up is not in the
        // record.
        Listen();
    }
    ~SkinWorld() {
        // The level quits while the scripted kit is still installed and `events` is still alive,
        // so late calls and notes have somewhere to go.
        engine.Quit();
        engine::PublisherKit::SetInstance(nullptr);
        engine::Debug::SetEcho(true);
    }

    engine::GameObject& Object(const std::string& id) { return *ids.at(id); }
    template <class T> T& Get(const std::string& id) { return *Object(id).GetComponent<T>(); }
    CharacterReferences& avatar() { return *CharacterReferences::instance; }
    PlayerController& player() { return *PlayerController::instance; }
    SkinSelector& window() { return *SkinSelector::instance; }
    static SkinData* Skin(const std::string& letter) {
        return engine::AssetDatabase::Find<SkinData>("Skin_" + letter);
    }
    // Adding 0.5 rounds to the nearest frame: 0.25 s gives 4.5, cut to 4 frames, and 0.125 s gives
    // 2.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.0625f + 0.5f)); }

    // The names of the shown models of both bodies, "" for none ("MA", "FB").
    std::string Shown() {
        std::vector<std::string> shown;
        for (const auto& [id, object] : ids)
            if (object->GetComponent<SkinModel>() && object->activeSelf()) shown.push_back(id);
        // The map has no fixed order, so the ids are sorted to give a stable text. Capitals sort
        // before small letters, which puts the player's "MA" before a copy's "cutMA".
        std::sort(shown.begin(), shown.end());
        std::string out;
        for (const std::string& id : shown)
            out += (out.empty() ? "" : "+") + id;
        return out;
    }
    // The events raised since the last call, in order.
    std::string TakeEvents() {
        std::string out;
        // Swapping empties the record, so a test can drop earlier events by calling this and
        // ignoring the result.
        out.swap(events);
        return out;
    }

    engine::Engine engine{SixteenthSteps()};
    engine::ScriptedKit* kit = nullptr;
    std::unordered_map<std::string, engine::GameObject*> ids;
    bool loaded = false;

private:
    void Note(const std::string& text) { events += (events.empty() ? "" : " ") + text; }
    void Listen() {
        CharacterReferences* hub = CharacterReferences::instance.get();
        if (!hub) return;
        hub->OnSkinChanged.AddListener([this] { Note("changed"); });
        hub->OnSkinSelected.AddListener([this](SkinData* s) { Note("selected:" + (s ? s->skinName : "-")); });
        hub->OnSkinOpened.AddListener([this](SkinData* s) { Note("opened:" + (s ? s->skinName : "-")); });
        hub->OnGenderSelected.AddListener([this](int id) { Note("gender:" + std::to_string(id)); });
    }
    std::string events;
};

// A stored integer, -1 when the key is absent.
inline int Stored(const std::string& key) {
    // A stored -1 reads the same as a missing key.
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) : -1;
}

} // namespace skintest
