#pragma once
// Shared pieces of the UI tests: registration, a counter the fixtures wire their events to, and
// helpers that build screens from level JSON on the default 1280 x 720 screen.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Screen.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace uitest {

// Counts the calls the level data wires to it.
class UiCounter : public engine::Behaviour {
public:
    int ok = 0;
    int panel = 0;
    std::vector<float> floats;
    std::vector<bool> bools;
    void Ok() { ++ok; }
    void Panel() { ++panel; }
    void TakeFloat(float v) { floats.push_back(v); }
    void TakeBool(bool v) { bools.push_back(v); }
};

// A row that counts its size passes: each one is a full layout pass over its canvas.
class CountingRow : public engine::HorizontalLayoutGroup {
public:
    int passes = 0;
    void CalculateLayoutInput(int axis) override {
        passes += axis == 0 ? 1 : 0;
        HorizontalLayoutGroup::CalculateLayoutInput(axis);
    }
};

inline void RegisterAll() {
    engine::RegisterPlatformTypes();
    engine::RegisterUiTypes();
    engine::TypeRegistry::Component<UiCounter>("UiCounter")
        .Method("_Ok", &UiCounter::Ok)
        .Method("_Panel", &UiCounter::Panel)
        .Method("_TakeFloat", &UiCounter::TakeFloat)
        .Method("_TakeBool", &UiCounter::TakeBool);
}

// A screen-space canvas that takes input, covering the screen.
inline std::string CanvasJson(const std::string& id = "canvas", int sortingOrder = 0, bool raycaster = true) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "fields": {"sortingOrder": )" +
           std::to_string(sortingOrder) + "}}" + (raycaster ? R"(, {"type": "GraphicRaycaster"})" : "") +
           "]}";
}

// A RectTransform object below `parent`: anchors pinned at the centre unless `fields` says more.
inline std::string RectJson(const std::string& id, const std::string& parent, const std::string& fields,
                            const std::string& components = "", bool active = true) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": ")" + parent + R"(", "active": )" +
           (active ? "true" : "false") + R"(, "transform": {"type": "RectTransform", "fields": {)" + fields +
           R"(}}, "components": [)" + components + "]}";
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAll();
        engine::Screen::Reset();
    }
    void TearDown() override { engine::Screen::Reset(); }

public:
    // Loads the objects (a list of JSON objects joined by commas); fails the test on an error.
    void Load(const std::string& objects) {
        std::string error;
        ASSERT_TRUE(
            engine::LevelLoader::LoadAdditive(R"({"objects": [)" + objects + "]}", "ui-fixture", error, &ids))
            << error;
    }
    engine::GameObject& Obj(const std::string& id) {
        auto it = ids.find(id);
        if (it == ids.end()) {
            ADD_FAILURE() << "no object '" << id << "' in the fixture";
            return *ids.begin()->second;
        }
        return *it->second;
    }
    template <class T> T& Get(const std::string& id) {
        T* c = Obj(id).GetComponent<T>();
        if (!c) ADD_FAILURE() << "'" << id << "' has no such component";
        return *c;
    }
    engine::RectTransform& Rt(const std::string& id) { return Get<engine::RectTransform>(id); }
    // Screen rectangles of the named objects, in the order given.
    std::vector<engine::Rect> ScreenRects(const std::vector<std::string>& names) {
        std::vector<engine::Rect> out;
        for (const std::string& name : names)
            out.push_back(Rt(name).ScreenRect());
        return out;
    }
    // A full layout pass over the canvas "canvas" moves none of the named objects.
    void ExpectFullPassMovesNothing(const std::vector<std::string>& names);

    engine::Engine engine;
    std::unordered_map<std::string, engine::GameObject*> ids;
};

inline ::testing::AssertionResult RectNear(const engine::Rect& actual, const engine::Rect& expected,
                                           float eps = 0.01f) {
    if (std::abs(actual.x - expected.x) <= eps && std::abs(actual.y - expected.y) <= eps &&
        std::abs(actual.width - expected.width) <= eps && std::abs(actual.height - expected.height) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << "), expected (" << expected.x << ", " << expected.y << ", " << expected.width << " x "
           << expected.height << ")";
}

inline void UiTest::ExpectFullPassMovesNothing(const std::vector<std::string>& names) {
    const std::vector<engine::Rect> before = ScreenRects(names);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rt("canvas"));
    const std::vector<engine::Rect> after = ScreenRects(names);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(RectNear(before[i], after[i], 0.0f)) << names[i];
}

} // namespace uitest
