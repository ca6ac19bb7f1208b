// The level view's sketch reads only the components that joined it: stations, zones and piles
// join while enabled and leave when disabled or destroyed, and what it draws keeps the level's
// order, as a walk over every object would give it.

#include "game/ui/CinemaSketch.h"
#include "game/GameTypes.h"
#include "game/player/BuildingZone.h"
#include "game/player/CarryObject.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/state/CashStack.h"
#include "game/ui/Locale.h"
#include "game/ui/StationLabel.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/EventSlot.h"
#include "platform/level/PlatformTypes.h"
#include "platform/services/Files.h"
#include "platform/window/WorldSketch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::GameObject;

// A data folder holding only the given language files (name, contents), made the data path for
// its life; no language is read when it starts or ends.
class LanguageFolder {
public:
    explicit LanguageFolder(std::initializer_list<std::pair<const char*, const char*>> files)
        : dir_(std::filesystem::temp_directory_path() / ("cinema-sketch-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_ / "localization");
        for (const auto& [name, text] : files)
            std::ofstream(dir_ / "localization" / (std::string(name) + ".txt")) << text;
        engine::Files::SetDataPath(dir_.string());
        Locale::Reset();
    }
    ~LanguageFolder() {
        Locale::Reset();
        engine::Files::SetDataPath("");
        std::filesystem::remove_all(dir_);
    }
    LanguageFolder(const LanguageFolder&) = delete;
    LanguageFolder& operator=(const LanguageFolder&) = delete;

private:
    std::filesystem::path dir_;
};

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

// What a station shows of its receiver, giver and the stations a zone opens is looked up again only
// when the station's tree changes; every change of the tree, and the switches and destructions that
// leave it as it was, must show at the next collect.
TEST_F(CinemaSketchRegistry, StationPartsFollowEveryChangeOfTheirTree) {
    const auto receiver = [](GameObject& go, int current, int most) -> ItemReceiver& {
        auto& r = go.AddComponent<ItemReceiver>();
        r.curAmount = current;
        r.maxAmount = most;
        return r;
    };
    const auto child = [this](const std::string& name, const std::string& parent) -> GameObject& {
        GameObject& go = Make(name);
        go.transform().SetParent(&Object(parent).transform());
        return go;
    };
    // Desk0's receiver is on a child; the zone opens a switched-off corner with one station.
    receiver(child("Tray", "Desk0"), 1, 4);
    GameObject& corner = Make("Corner");
    corner.SetActive(false);
    child("Stand", "Corner").AddComponent<StationLabel>().displayName = "Stand";
    engine::EventSlot::PersistentCall opens;
    opens.target = corner.handle();
    opens.arg.kind = engine::ArgKind::Bool;
    opens.arg.b = true;
    Object("Zone").GetComponent<BuildingZone>()->OnBuilt.AddPersistentCall(opens);
    engine_.Step();

    // Notes of Desk0 and Desk1, then the faint stations.
    const auto shown = [] {
        engine::WorldSketch sketch;
        CinemaSketch::Collect(sketch);
        std::string out;
        for (const auto& station : sketch.stations)
            if (station.label == "Desk0" || station.label == "Desk1")
                out += station.label + "=" + station.note + " ";
        for (const auto& station : sketch.stations)
            if (station.faint) out += "faint:" + station.label + " ";
        return out;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string shown;
    };
    ItemReceiver* second = nullptr;
    const Case cases[] = {
        {"as built", [] {}, "Desk0=1/4 Desk1= faint:Stand "},
        {"a deeper receiver added after a first look",
         [&] { second = &receiver(child("Shelf", "Desk0"), 3, 6); }, "Desk0=1/4 Desk1= faint:Stand "},
        {"the first receiver's object switched off", [&] { Object("Tray").SetActive(false); },
         "Desk0=3/6 Desk1= faint:Stand "},
        {"switched on again", [&] { Object("Tray").SetActive(true); }, "Desk0=1/4 Desk1= faint:Stand "},
        {"the first receiver on its way out, before the engine frees it",
         [&] { engine::Object::Destroy(Object("Tray").GetComponent<ItemReceiver>()); },
         "Desk0=3/6 Desk1= faint:Stand "},
        {"and freed", [&] { engine_.Step(); }, "Desk0=3/6 Desk1= faint:Stand "},
        {"its object moved to another station",
         [&] { Object("Shelf").transform().SetParent(&Object("Desk1").transform()); },
         "Desk0= Desk1=3/6 faint:Stand "},
        {"a giver joins the station itself",
         [&] {
             auto& giver = Object("Desk0").AddComponent<ItemGiver>();
             giver.curAmount = 2;
             giver.maxAmount = 8;
         },
         "Desk0=2/8 Desk1=3/6 faint:Stand "},
        {"the receiver's stock changes", [&] { second->curAmount = 5; }, "Desk0=2/8 Desk1=5/6 faint:Stand "},
        {"a station added to what the zone opens",
         [&] { child("Kiosk", "Stand").AddComponent<StationLabel>().displayName = "Kiosk"; },
         "Desk0=2/8 Desk1=5/6 faint:Stand faint:Kiosk "},
        {"a station taken out of it", [&] { Object("Stand").transform().SetParent(nullptr); },
         "Desk0=2/8 Desk1=5/6 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(shown(), c.shown);
    }
}

// A visitor's goods are read from the visuals it listed, kept between collects: showing or hiding
// one, one on its way out or freed, a new list and a changed kind must all show at the next collect.
TEST_F(CinemaSketchRegistry, AVisitorsGoodsFollowItsVisuals) {
    GameObject& visitor = Make("Visitor");
    const auto visual = [&](const std::string& name, ProjectileType type) -> GameObject& {
        GameObject& go = Make(name);
        go.transform().SetParent(&visitor.transform());
        go.AddComponent<CarryObject>().type = type;
        return go;
    };
    visual("Popcorn", ProjectileType::Popcorn);
    visual("Drink", ProjectileType::Drink2);
    auto& client = visitor.AddComponent<ClientAIController>(); // lists the visuals as it wakes
    engine_.Step();                                            // and hides them as it starts

    const auto carried = [&] {
        engine::WorldSketch sketch;
        CinemaSketch::Collect(sketch);
        std::string out;
        for (const auto& mark : sketch.marks)
            if (mark.character == &visitor)
                for (const std::string& sprite : mark.carried)
                    out += sprite + " ";
        return out;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string carried;
    };
    const Case cases[] = {
        {"all hidden", [] {}, ""},
        {"the popcorn shown", [&] { Object("Popcorn").SetActive(true); }, "item_Popcorn "},
        {"the drink too, in the list's order", [&] { Object("Drink").SetActive(true); },
         "item_Popcorn item_Drink "},
        {"the popcorn's visual on its way out",
         [&] { engine::Object::Destroy(Object("Popcorn").GetComponent<CarryObject>()); }, "item_Drink "},
        {"and freed", [&] { engine_.Step(); }, "item_Drink "},
        {"a visual added and listed anew",
         [&] {
             visual("Coffee", ProjectileType::Coffee3);
             client.InitCarryObjects();
         },
         "item_Drink item_Coffee "},
        {"the drink's object freed",
         [&] {
             engine::Object::Destroy(&Object("Drink"));
             engine_.Step();
         },
         "item_Coffee "},
        {"the coffee's kind changed",
         [&] { Object("Coffee").GetComponent<CarryObject>()->type = ProjectileType::Ticket; },
         "item_Ticket "},
        {"the visitor hidden", [&] { visitor.SetActive(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(carried(), c.carried);
    }
}

// A zone's name is translated once and kept: a new language or a new key shows at the next collect.
TEST_F(CinemaSketchRegistry, AZoneNameFollowsTheLanguageAndItsKey) {
    const LanguageFolder languages{{"English", "1101=Projectionist\n1102=Courier\n"},
                                   {"German", "1101=Vorführer\n1102=Kurier\n"}};
    auto& zone = *Object("Zone").GetComponent<BuildingZone>();
    const auto name = [] {
        engine::WorldSketch sketch;
        CinemaSketch::Collect(sketch);
        return sketch.zones.size() == 1 ? sketch.zones[0].label : std::string("(no zone)");
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string label;
    };
    const Case cases[] = {
        {"no key", [] {}, ""},
        {"a key in English",
         [&] {
             Locale::SetCurrentLanguage("English");
             zone.localizedStringNumber = 1101;
         },
         "Projectionist"},
        {"the language changed", [] { Locale::SetCurrentLanguage("German"); }, "Vorführer"},
        {"the key changed", [&] { zone.localizedStringNumber = 1102; }, "Kurier"},
        {"the key taken away", [&] { zone.localizedStringNumber = 0; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(name(), c.label);
    }
}

// Before any language is read (the boot's first frames) a label shows its key and warns of nothing;
// once a language is read it shows the text, and a key that language lacks warns once.
TEST_F(CinemaSketchRegistry, AStationLabelWarnsOnlyOfTextsALanguageLacks) {
    const LanguageFolder languages{{"English", "station_desk=Ticket desk\n"}};
    StationLabel& desk = Station("Desk9");
    desk.displayName = "station_desk";
    StationLabel& bin = Station("Bin9");
    bin.displayName = "station_lacking_in_this_test"; // warned once per run and language
    engine::LogCapture log;
    EXPECT_EQ(desk.Text(), "station_desk");
    EXPECT_EQ(bin.Text(), "station_lacking_in_this_test");
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0);
    Locale::SetCurrentLanguage("English");
    EXPECT_EQ(desk.Text(), "Ticket desk");
    EXPECT_EQ(bin.Text(), "station_lacking_in_this_test");
    EXPECT_EQ(bin.Text(), "station_lacking_in_this_test");
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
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
