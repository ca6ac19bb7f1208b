// The level view's sketch reads only the components that joined it: stations, zones and piles
// join while enabled and leave when disabled or destroyed, and what it draws keeps the level's
// order, as a walk over every object would give it.

#include "game/ui/CinemaSketch.h"
#include "game/GameTypes.h"
#include "game/player/BuildingZone.h"
#include "game/state/CashStack.h"
#include "game/ui/StationLabel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/window/WorldSketch.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// A subclass the sketch does not know: it must not join.
class PlainLabel : public StationLabel {};

class CinemaSketchRegistry : public ::testing::Test {
public:
    CinemaSketchRegistry() {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        for (int i = 0; i < 4; ++i)
            Station("Desk" + std::to_string(i));
        GameObject& zone = Make("Zone");
        auto& building = zone.AddComponent<BuildingZone>();
        GameObject& pile = Make("Pile");
        auto& stack = pile.AddComponent<CashStack>();
        engine_.Step();
        building.curPrice = 150;
        stack.cashAmount = 40;
    }

    GameObject& Make(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        objects_[name] = &go;
        return go;
    }

    StationLabel& Station(const std::string& name) {
        GameObject& go = Make(name);
        auto& label = go.AddComponent<StationLabel>();
        label.displayName = name; // no text: the label reads as its key
        return label;
    }
    GameObject& Object(const std::string& name) { return *objects_.at(name); }

    // The stations drawn, in order, then the zones' prices and the piles' amounts.
    static std::string Drawn() {
        engine::WorldSketch sketch;
        CinemaSketch::Collect(sketch);
        std::string out;
        for (const auto& station : sketch.stations)
            out += station.label + " ";
        for (const auto& zone : sketch.zones)
            out += "zone:" + zone.price + " ";
        for (const auto& pile : sketch.piles)
            out += "pile:" + pile.amount + " ";
        return out;
    }

    engine::Engine engine_;
    std::map<std::string, GameObject*> objects_;
};

TEST_F(CinemaSketchRegistry, DrawsWhatIsEnabledInTheLevelsOrder) {
    struct Case {
        const char* name;
        std::function<void(CinemaSketchRegistry&)> act;
        std::string drawn;
        int joined;
    };
    const Case cases[] = {
        {"the level as loaded", [](CinemaSketchRegistry&) {}, "Desk0 Desk1 Desk2 Desk3 zone:150 pile:40 ", 6},
        {"a station's object deactivated",
         [](CinemaSketchRegistry& t) { t.Object("Desk1").SetActive(false); },
         "Desk0 Desk2 Desk3 zone:150 pile:40 ", 5},
        {"a station's label disabled",
         [](CinemaSketchRegistry& t) { t.Object("Desk2").GetComponent<StationLabel>()->SetEnabled(false); },
         "Desk0 Desk3 zone:150 pile:40 ", 4},
        {"both back: in the level's order, not the order they came back in",
         [](CinemaSketchRegistry& t) {
             t.Object("Desk2").GetComponent<StationLabel>()->SetEnabled(true);
             t.Object("Desk1").SetActive(true);
         },
         "Desk0 Desk1 Desk2 Desk3 zone:150 pile:40 ", 6},
        {"enabled twice joins once",
         [](CinemaSketchRegistry& t) { CinemaSketch::Join(*t.Object("Desk0").GetComponent<StationLabel>()); },
         "Desk0 Desk1 Desk2 Desk3 zone:150 pile:40 ", 6},
        {"a station and the pile destroyed",
         [](CinemaSketchRegistry& t) {
             engine::Object::Destroy(&t.Object("Desk3"));
             engine::Object::Destroy(&t.Object("Pile"));
             t.engine_.Step();
         },
         "Desk0 Desk1 Desk2 zone:150 ", 4},
        {"a station added while running comes last", [](CinemaSketchRegistry& t) { t.Station("Late"); },
         "Desk0 Desk1 Desk2 Late zone:150 ", 5},
        {"a subclass the sketch does not know stays out",
         [](CinemaSketchRegistry&) {
             GameObject::Create("Plain").AddComponent<PlainLabel>().displayName = "Plain";
         },
         "Desk0 Desk1 Desk2 Late zone:150 ", 5},
        {"a parent deactivated takes its child station along",
         [](CinemaSketchRegistry& t) {
             t.Object("Late").transform().SetParent(&t.Object("Zone").transform());
             t.Object("Zone").SetActive(false);
         },
         "Desk0 Desk1 Desk2 ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*this);
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(CinemaSketch::JoinedCount(), c.joined);
    }
}

TEST(CinemaSketchRegistryLife, NothingStaysJoinedAfterTheEngineGoes) {
    {
        engine::Engine engine;
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        GameObject::Create("Desk").AddComponent<StationLabel>();
        engine.Step();
        EXPECT_EQ(CinemaSketch::JoinedCount(), 1);
    }
    EXPECT_EQ(CinemaSketch::JoinedCount(), 0);
    engine::WorldSketch sketch;
    CinemaSketch::Collect(sketch); // no engine: nothing, and no stale entry read
    EXPECT_TRUE(sketch.stations.empty());
}

} // namespace
