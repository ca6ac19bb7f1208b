/*
 * Runs the carry mechanic for the player and a staff carrier on a simulated clock. A test places a
 * carrier on a station's pad and steps frames; its Interactions component then takes, discards,
 * hands over or throws away items on its timers, while listeners note times and counts. Items come
 * from the pools of InteractablesPoolManager and return there when they leave the stack. Visit
 * reports and interstitial requests come out of the scripted kit once the player has left a
 * station, so tests move the player away and run two frames before reading them.
 */
#include "tests/game/player/CarryFixture.h"

#include "game/player/Trash.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/venue/StaffAI.h"
#include "platform/level/TemplateLibrary.h"

using carrytest::CarryWorld;
using engine::InputInjector;
using engine::Time;
using engine::Vector3;

namespace {

// Frames are 0.02 s: a timer passes 0.5 s on its 25th or 26th frame, depending on rounding.
constexpr float kFrame = 0.02f;

// Its listeners capture this object's address, so it must stay where it is and live as long as
// frames run in the test. Two givers watched by one recorder would share a single list of takes.
struct Recorder {
    std::vector<float> takes;
    std::vector<int> counts;
    // These count notices, not state: a repeated "off" for a carrier that is already empty raises
    // carryOff again.
    int carryOn = 0, carryOff = 0;

    void Watch(ItemGiver& giver) {
        giver.OnTake.AddListener([this] { takes.push_back(Time::time); });
    }
    void Watch(Interactions& carrier) {
        carrier.OnCarryStackChange.AddListener([this](int n) { counts.push_back(n); });
        carrier.OnCarry.AddListener([this](bool on) { ++(on ? carryOn : carryOff); });
    }
};

// A staff carrier with its own kinematic body, away from every station.
constexpr const char* kStaff = R"(,
  {"id": "staff", "name": "Projectionist", "transform": {"position": [8, 0, -8]}, "components": [
     {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
     {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
     {"type": "StaffAI"},
     {"type": "Interactions", "fields": {"stackPos": {"$ref": "staffStack"}, "maxCarryCapacity": 2}}]},
  {"id": "staffStack", "name": "StackPos", "parent": "staff", "transform": {"position": [0, 1, 0.4]}})";

// A store of 10 reels large enough to walk about in: x -4..4, z -9..-1.
constexpr const char* kBigStore = R"(,
  {"id": "bigStore", "name": "BigStore", "template": "ItemGiver", "transform": {"position": [0, 0, -5]},
   "overrides": [{"type": "BoxCollider", "fields": {"size": [8, 1, 8]}},
                 {"type": "ItemGiver", "fields": {"itemType": "FilmReel", "itemPrefab": {"$template": "Item_Reel"}}}]})";

// Lets the player fill up at the reel store, then puts it at the origin.
void FillUpWithReels(CarryWorld& world) {
    world.StandAt("reels");
    // Stops as soon as the stack is full, whatever the capacity is. Three items at about 0.51 s
    // each fit well into the 3 s. A failure here leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(world.RunUntil([&] { return !world.carrier().CanTake(); }, 3.0f));
    world.StandAt(Vector3::zero);
    // Two frames let the store notice that the player has gone, which ends the visit and sends its
    // report.
    world.engine.RunFrames(2);
}

} // namespace

TEST(Carrying, StillPlayerTakesOneItemPerDelayUpToCapacity) {
    CarryWorld world;
    Interactions& carrier = world.carrier();
    ItemGiver& store = world.giver("reels");
    Recorder rec;
    rec.Watch(store);
    rec.Watch(carrier);

    world.StandAt("reels");
    // The start time is read only after contact is made, because the take timer runs from contact
    // and not from the jump.
    ASSERT_TRUE(world.RunUntil([&] { return carrier.itemGiver == &store; }, 0.2f));
    const float start = Time::time;
    world.RunSeconds(4.0f);

    ASSERT_EQ(rec.takes.size(), 3u) << "capacity 3: then nothing more";
    EXPECT_NEAR(rec.takes[0] - start, 0.5f, kFrame + 1e-3f);
    // A 0.5 s delay ends on the 25th or 26th frame, so the gap is 0.50 or 0.52 s. 0.51 with one
    // frame of tolerance covers both.
    EXPECT_NEAR(rec.takes[1] - rec.takes[0], 0.51f, kFrame);
    EXPECT_NEAR(rec.takes[2] - rec.takes[1], 0.51f, kFrame);
    EXPECT_EQ(store.curAmount, 7);
    EXPECT_EQ(rec.counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rec.carryOn, 1);
    EXPECT_TRUE(carrier.isCarrying());
    EXPECT_EQ(carrier.GetCarryType(), ItemType::FilmReel);
    // The index of the top item, not the number of items: three reels give 2.
    EXPECT_EQ(carrier.currentStack(), 2);

    // Reels stack 0.12 apart, the first one step below the anchor, jittered equally on x and z.
    ASSERT_EQ(carrier.carryStack.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& item = *carrier.carryStack[i];
        EXPECT_EQ(item.name(), "Reel");
        EXPECT_TRUE(item.activeSelf());
        EXPECT_EQ(item.transform().parent(), carrier.stackPos.get());
        const Vector3 local = item.transform().localPosition();
        // Heights are 0.12 x (i - 1), so the three reels sit at -0.12, 0 and 0.12 from the anchor.
        EXPECT_NEAR(local.y, 0.12f * (static_cast<float>(i) - 1.0f), 1e-5f);
        EXPECT_FLOAT_EQ(local.x, local.z);
        EXPECT_LE(std::abs(local.x), 0.05f);
    }
}

TEST(Carrying, WalkingPausesTheTakeTimerAndStoppingResumesIt) {
    CarryWorld world(kBigStore);
    Interactions& carrier = world.carrier();
    ItemGiver& store = world.giver("bigStore");
    Recorder rec;
    rec.Watch(store);

    world.StandAt(Vector3(-2, 0, -7));
    ASSERT_TRUE(world.RunUntil([&] { return carrier.itemGiver == &store; }, 0.2f));
    world.engine.RunFrames(15);
    const float paused = carrier.pickTimer;
    // The frame that made contact already counted, so 16 frames of 0.02 s give 0.32 s.
    EXPECT_NEAR(paused, 0.32f, 1e-4f);

    InputInjector::SetAxis("Horizontal", 1.0f);
    // The walk starts at x = -2 and ends near 0.5, well short of the store's edge at 4. Leaving
    // the pad would test something else, which is why the giver is checked again below.
    world.RunSeconds(0.6f); // about 2.5 units, still inside
    EXPECT_TRUE(rec.takes.empty());
    EXPECT_FLOAT_EQ(carrier.pickTimer, paused) << "walking keeps the timer where it was";
    ASSERT_TRUE(carrier.itemGiver == &store);

    InputInjector::ClearAxes();
    const float stop = Time::time;
    ASSERT_TRUE(world.RunUntil([&] { return !rec.takes.empty(); }, 0.5f));
    // 0.5 - 0.32 leaves about 0.18 s. A timer that had started over would need the full 0.5 s.
    EXPECT_NEAR(Time::time - stop, 0.5f - paused, kFrame + 1e-3f) << "the rest of the delay, not a new one";
}

TEST(Carrying, WalkingThroughAGiverTakesNothing) {
    CarryWorld world;
    Recorder rec;
    rec.Watch(world.giver("reels"));
    world.StandAt(Vector3(-6, 0, -9));
    InputInjector::SetAxis("Vertical", 1.0f);
    world.RunSeconds(1.5f); // 6 units: through the store's 2 and out
    // Makes sure that the player really crossed the pad: from z = -9 it walks 6 units to about -3,
    // past the store's far edge at -5.
    ASSERT_GT(world.playerPos().z, -4.0f);
    EXPECT_TRUE(rec.takes.empty());
    EXPECT_EQ(world.giver("reels").curAmount, 10);
    EXPECT_FALSE(world.carrier().isCarrying());
}

TEST(Carrying, MovingStaffCarrierTakesNothingUntilItStops) {
    CarryWorld world(std::string(kBigStore) + kStaff);
    engine::Transform& staff = world.Object("staff").transform();
    Interactions& carrier = world.Get<Interactions>("staff");
    ItemGiver& store = world.giver("bigStore");
    staff.SetPosition(Vector3(-3, 0, -7));
    // Walks at 1.5 units per second along the store for 1 s: measured speed far above 0.01.
    for (int frame = 0; frame < 50; ++frame) {
        // 50 steps of 0.03 are 1.5 units, so the carrier goes from x = -3 to -1.5 and stays on the
        // pad throughout. What holds back the take is its movement, not a lost contact.
        staff.SetPosition(staff.position() + Vector3(0.03f, 0, 0));
        world.engine.Step();
    }
    EXPECT_TRUE(world.Get<StaffAI>("staff").IsMoving());
    EXPECT_EQ(store.curAmount, 10);
    ASSERT_TRUE(carrier.itemGiver == &store);
    // Two takes of about 0.5 s each fill its capacity of 2 within the 1.2 s.
    ASSERT_TRUE(world.RunUntil([&] { return carrier.carryStack.size() == 2; }, 1.2f))
        << "standing still it takes";
    EXPECT_EQ(store.curAmount, 8);
}

TEST(Carrying, PlayerAtAGiverOfAnotherKindDiscardsTheStackThenTakesTheNewKind) {
    CarryWorld world;
    Interactions& carrier = world.carrier();
    FillUpWithReels(world);
    // Copied before the clear empties the stack; the references are needed afterwards to look at
    // the same objects.
    std::vector<engine::Ref<engine::GameObject>> reels = carrier.carryStack;
    Recorder rec;
    rec.Watch(world.giver("popcorn"));
    rec.Watch(carrier);

    world.StandAt("popcorn");
    const float arrive = Time::time;
    ASSERT_TRUE(world.RunUntil([&] { return !carrier.isCarrying(); }, 0.6f));
    // Two frames pass until the contact counts, then the 0.3 s wait runs: 0.34 s, give or take one
    // frame.
    EXPECT_NEAR(Time::time - arrive, 0.3f + 2 * kFrame, kFrame + 1e-3f) << "contact, then the 0.3 s clear";
    EXPECT_TRUE(rec.counts.empty()) << "a clear raises no count notice";
    for (const auto& reel : reels) {
        // The discarded reels must still exist, only switched off, since the pool hands the same
        // objects out again.
        ASSERT_TRUE(reel);
        EXPECT_FALSE(reel->activeSelf()) << "back in the pool";
    }
    EXPECT_EQ(InteractablesPoolManager::Instance->poolDictionary[ItemType::FilmReel].size(), 3u);

    // Measured from the clear, the takes fall near 0.5 and 1.0 s, so 1.1 s holds two of them and
    // not a third.
    world.RunSeconds(1.1f);
    EXPECT_EQ(rec.takes.size(), 2u) << "popcorn every 0.5 s from the clear on";
    EXPECT_EQ(carrier.GetCarryType(), ItemType::Popcorn);
    EXPECT_EQ(carrier.carryStack.size(), 2u);
    // The empty-handed player scheduled the clear once more; it found nothing to clear.
    EXPECT_EQ(rec.carryOff, 2);
    EXPECT_EQ(rec.carryOn, 1);
    EXPECT_EQ(world.giver("popcorn").curAmount, 0) << "an endless stock stays as it is";
}

TEST(Carrying, GoodsOfAnotherKindAreKeptWhileWalkingOrByStaff) {
    struct Case {
        const char* name;
        bool staff;
    };
    for (const Case& c : {Case{"player walking through", false}, Case{"staff standing", true}}) {
        SCOPED_TRACE(c.name);
        CarryWorld world(kStaff);
        Interactions& carrier = c.staff ? world.Get<Interactions>("staff") : world.carrier();
        engine::Transform& who = c.staff ? world.Object("staff").transform() : world.player().transform();
        who.SetPosition(world.Object("reels").transform().position());
        // Filled to the brim first, 3 for the player and 2 for the staff, so that CanTake()
        // turning true later would reveal a lost reel.
        ASSERT_TRUE(world.RunUntil([&] { return !carrier.CanTake(); }, 3.0f));
        Recorder rec;
        rec.Watch(world.giver("popcorn"));
        if (c.staff) {
            who.SetPosition(world.Object("popcorn").transform().position());
            // Much longer than both the 0.3 s clear and the 0.5 s take delay, so a discard by
            // staff would have shown by now.
            world.RunSeconds(2.0f);
        } else {
            who.SetPosition(Vector3(-6, 0, -3.5f));
            InputInjector::SetAxis("Vertical", 1.0f);
            // 6 units from z = -3.5 end near 2.5, beyond the machine's edge at 1. The player is
            // moving for as long as it touches the pad.
            world.RunSeconds(1.5f); // through the popcorn machine at z -1..1
            InputInjector::ClearAxes();
            ASSERT_GT(world.playerPos().z, 1.5f);
        }
        EXPECT_EQ(carrier.GetCarryType(), ItemType::FilmReel);
        EXPECT_FALSE(carrier.CanTake()) << "the reels stay on the stack";
        EXPECT_TRUE(rec.takes.empty());
    }
}

TEST(Carrying, HandsOverOneItemPerDelayAndReportsEachVisitOnce) {
    CarryWorld world;
    Interactions& carrier = world.carrier();
    ItemReceiver& projector = world.receiver("projector");
    FillUpWithReels(world);
    ASSERT_EQ(world.Events("itemsCollected").size(), 1u) << "leaving the store ended the visit";
    const engine::KitCall collected = world.Events("itemsCollected")[0];
    EXPECT_EQ(CarryWorld::IntParam(collected, "itemsAmount"), 3);
    EXPECT_EQ(CarryWorld::IntParam(collected, "capacity"), 3);
    EXPECT_EQ(CarryWorld::TextParam(collected, "itemType"), "FilmReel");
    EXPECT_EQ(CarryWorld::TextParam(collected, "area"), "Storage1");

    std::vector<float> receives;
    projector.OnReceive.AddListener([&] { receives.push_back(Time::time); });
    Recorder rec;
    rec.Watch(carrier);
    world.StandAt("projector");
    // The third item is due after about 0.5 + 2 x 0.51 = 1.52 s, so 2.5 s leaves room without
    // hiding a doubled delay.
    ASSERT_TRUE(world.RunUntil([&] { return receives.size() == 3; }, 2.5f));
    EXPECT_NEAR(receives[1] - receives[0], 0.51f, kFrame);
    EXPECT_NEAR(receives[2] - receives[1], 0.51f, kFrame);
    EXPECT_EQ(projector.curAmount, 3);
    // The counts name what is left after each item, and the "off" notice comes once, with the last
    // one.
    EXPECT_EQ(rec.counts, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(rec.carryOff, 1);
    EXPECT_FALSE(carrier.isCarrying());
    EXPECT_EQ(carrier.GetCarryType(), ItemType::none);
    EXPECT_EQ(InteractablesPoolManager::Instance->poolDictionary[ItemType::FilmReel].size(), 3u);

    world.StandAt(Vector3::zero);
    world.engine.RunFrames(2);
    const auto placed = world.Events("itemsPlaced");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(CarryWorld::IntParam(placed[0], "itemsAmount"), 3);
    // The projector's full need, its maxAmount of 3, and not what is still open after the visit.
    EXPECT_EQ(CarryWorld::IntParam(placed[0], "itemsRequired"), 3);
    EXPECT_EQ(CarryWorld::TextParam(placed[0], "area"), "Projectionist1");

    // A short stop at the store takes nothing and reports nothing.
    world.StandAt("reels");
    // 0.3 s stays under the 0.5 s delay. The store still holds 7 reels, so it is the short stop
    // and not an empty stock that prevents a take.
    world.RunSeconds(0.3f);
    world.StandAt(Vector3::zero);
    world.engine.RunFrames(2);
    EXPECT_EQ(world.Events("itemsCollected").size(), 1u);
}

TEST(Carrying, ThrowsItemsAwayAtTheTrashPointAndReportsThem) {
    CarryWorld world;
    Interactions& carrier = world.carrier();
    // Lowered before filling up, so the player arrives with two items and there is exactly one gap
    // to measure.
    carrier.maxCarryCapacity = 2;
    FillUpWithReels(world);
    Trash& trash = world.Get<Trash>("trash");
    std::vector<float> thrown;
    trash.OnThrowAway.AddListener([&] { thrown.push_back(Time::time); });

    world.StandAt("trash");
    ASSERT_TRUE(world.RunUntil([&] { return !carrier.isCarrying(); }, 1.5f));
    ASSERT_EQ(thrown.size(), 2u);
    // Half of 0.5 s is 0.25 s, which is first reached on the 13th frame, at 0.26 s.
    EXPECT_NEAR(thrown[1] - thrown[0], 0.26f, kFrame) << "half the drop delay per item";
    EXPECT_EQ(trash.itemAmount, 2);

    world.StandAt(Vector3::zero);
    world.engine.RunFrames(2);
    const auto binned = world.Events("itemsBinned");
    ASSERT_EQ(binned.size(), 1u);
    EXPECT_EQ(CarryWorld::IntParam(binned[0], "itemsAmount"), 2);
    EXPECT_EQ(CarryWorld::TextParam(binned[0], "itemType"), "FilmReel");
    EXPECT_EQ(CarryWorld::TextParam(binned[0], "area"), "Hall");
}

TEST(Carrying, ItemNamesIdentifyTheirKind) {
    // Each name has to match a kind exactly; the list further down shows near misses that do not.
    const std::pair<const char*, ItemType> known[] = {
        {"Reel", ItemType::FilmReel},
        {"Poster", ItemType::Poster},
        {"Glasses", ItemType::Glasses},
        {"Photo", ItemType::Photos},
        {"Champagne", ItemType::Champagne},
        {"Coffee", ItemType::Coffee},
        {"Popcorn", ItemType::Popcorn},
        {"Towel", ItemType::Towel},
        {"Coconut", ItemType::CoconutCoctail},
        {"TrashPiece", ItemType::Trash},
        {"CoffeePack", ItemType::CoffeePack},
        {"FruitPack", ItemType::FruitPack},
        {"BeerBarrel", ItemType::BeerBarrel},
        {"AmmoBox", ItemType::AmmoBox},
        {"Vinyl", ItemType::Vinyl},
        {"ChocoBox", ItemType::ChocoBox},
        {"Cartridge", ItemType::Cartridge},
    };
    engine::LogCapture log;
    for (const auto& [name, kind] : known) {
        // Preset to the opposite of what is expected, so a call that leaves the flag untouched
        // fails. The second loop does the same with true.
        bool found = false;
        EXPECT_EQ(Interactions::GetTypeFromPrefabName(name, &found), kind) << name;
        EXPECT_TRUE(found) << name;
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
    // A plural, another case, the kind's own name instead of its item's name, and a suffix are all
    // rejected. Trash is only known as "TrashPiece".
    for (const char* name : {"Reels", "reel", "Trash", "Reel(Clone)", ""}) {
        bool found = true;
        EXPECT_EQ(Interactions::GetTypeFromPrefabName(name, &found), ItemType::none) << name;
        EXPECT_FALSE(found) << name;
        EXPECT_TRUE(log.Contains(std::string("Unknown prefab name: ") + name)) << name;
    }
}

TEST(Carrying, AGiverWithAnUnknownItemNameLogsAndLeavesTheCarrierEmpty) {
    std::string error;
    // Has to be registered before the world below is built, because the giver there refers to this
    // template by name.
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText(
        "Item_Mystery", R"({"objects": [{"id": "item", "name": "Mystery"}]})", error))
        << error;
    CarryWorld world(R"(,
      {"id": "mystery", "name": "MysteryStore", "template": "ItemGiver", "transform": {"position": [2, 0, -6]},
       "overrides": [{"type": "ItemGiver", "fields": {"itemType": "Poster", "itemPrefab": {"$template": "Item_Mystery"}}}]})");
    Interactions& carrier = world.carrier();
    Recorder rec;
    rec.Watch(carrier);
    engine::LogCapture log;
    world.StandAt("mystery");
    world.RunSeconds(1.2f);
    // Attempts fall near 0.5 and 1.0 s of the 1.2 s. The giver is set to Poster, but the kind is
    // looked up by the item's name, so both attempts fail.
    EXPECT_EQ(log.Count("Unknown prefab name: Mystery"), 2) << "one line per attempt";
    EXPECT_FALSE(carrier.isCarrying());
    EXPECT_TRUE(carrier.carryStack.empty());
    // A failed attempt must leave no trace: no kind, no stack entry and no notice, or the carrier
    // would refuse the next real item.
    EXPECT_EQ(carrier.GetCarryType(), ItemType::none);
    EXPECT_EQ(rec.carryOn, 0);
    EXPECT_TRUE(rec.counts.empty());
}

TEST(Carrying, RepeatedRoundsReuseThePooledObjects) {
    CarryWorld world;
    ItemReceiver& projector = world.receiver("projector");
    ItemGiver& store = world.giver("reels");
    auto round = [&] {
        // Both stations start each round afresh. A round takes 3 of the 10 reels, and a projector
        // left at its maximum of 3 would accept nothing.
        store.FillUp();
        projector.Reset();
        FillUpWithReels(world);
        world.StandAt("projector");
        ASSERT_TRUE(world.RunUntil([&] { return projector.curAmount == 3; }, 2.5f));
        // Copies still in the air are not in their pool, so a round that began too early would
        // create new ones and raise the live count.
        world.RunSeconds(2.0f); // every flight has landed and returned
        world.StandAt(Vector3::zero);
        world.engine.RunFrames(2);
    };
    round();
    round(); // the pools have grown to what a round needs
    // The baseline comes after two rounds because the pools may still create objects while they
    // grow; from here on the number must stand still.
    const int live = engine::Object::LiveCount();
    round();
    round();
    EXPECT_EQ(engine::Object::LiveCount(), live) << "items and flying copies come back from their pools";
}

TEST(Carrying, StillPlayerFacesTheStationItWorksWith) {
    struct Case {
        const char* station;
        bool carrying;
        // Off the station's centre, so the direction to the look point has both an x and a z part
        // and a default facing cannot pass by luck.
        Vector3 stand;
        Vector3 look; // the station's LookAt point
    };
    const Case cases[] = {
        {"reels", false, Vector3(-6.8f, 0, -6.6f), Vector3(-6, 1, -4.8f)},
        {"projector", true, Vector3(0.8f, 0, 5.4f), Vector3(0, 1, 7.2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        CarryWorld world;
        // The projector only concerns a player who has reels to hand over, so this case fills up
        // first.
        if (c.carrying) FillUpWithReels(world);
        world.StandAt(c.stand);
        world.engine.RunFrames(4); // the jump measures as fast; the next still frame turns
        const engine::Transform& body = *world.carrier().body;
        Vector3 expected = c.look - body.position();
        // The body turns about the vertical axis only, so the look point's height is left out. For
        // the reels the direction is (0.8, 0, 1.8), normalised to about (0.41, 0, 0.91).
        expected.y = 0;
        EXPECT_TRUE(engine::Approximately(body.forward(), expected.normalized(), 1e-3f));
    }
}

TEST(Carrying, AReceiverSwitchedOffMidVisitEndsTheVisitAndIsForgotten) {
    CarryWorld world;
    Interactions& carrier = world.carrier();
    ItemReceiver& projector = world.receiver("projector");
    FillUpWithReels(world);
    world.StandAt("projector");
    // Stops after the first of three reels, so the visit is cut off with two still on the stack.
    ASSERT_TRUE(world.RunUntil([&] { return projector.curAmount == 1; }, 1.0f));
    world.Object("projector").SetActive(false); // its volume leaves without an exit
    world.engine.RunFrames(2);
    // The carrier has to drop its reference although no exit arrives; otherwise it would go on
    // serving a station that is switched off.
    EXPECT_FALSE(carrier.itemReceiver);
    const auto placed = world.Events("itemsPlaced");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(CarryWorld::IntParam(placed[0], "itemsAmount"), 1);
    // Covers about two more delays, time in which both remaining reels would have gone if the
    // visit were still running.
    world.RunSeconds(1.0f);
    EXPECT_EQ(carrier.carryStack.size(), 2u) << "nothing more is handed over";
}

// The player walking away from a station after an exchange is an interstitial moment; a stop
// that exchanged nothing is not.
TEST(Carrying, LeavingAStationAfterAnExchangeAsksForAnInterstitial) {
    CarryWorld world;
    engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
    // One frame lets the manager, which was added while the world was already running, start up
    // before the first visit ends.
    world.engine.RunFrames(1);
    // Reads the whole record, which is not cleared in this test, so each expected list also holds
    // the earlier requests.
    const auto shown = [&world] {
        std::vector<std::string> out;
        for (const auto& call : world.kit->CallsOf(engine::KitCallKind::ShowInterstitial))
            out.push_back(call.name);
        return out;
    };
    FillUpWithReels(world);
    EXPECT_EQ(shown(), std::vector<std::string>{"Inter_OnItemPick"});

    world.StandAt("projector");
    ASSERT_TRUE(world.RunUntil([&] { return !world.carrier().isCarrying(); }, 2.5f));
    world.StandAt(Vector3::zero);
    world.engine.RunFrames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Inter_OnItemPick", "Inter_OnItemDrop"}));

    world.StandAt("reels");
    // Under the 0.5 s delay, so nothing is exchanged and the count below has to stay at two.
    world.RunSeconds(0.3f);
    world.StandAt(Vector3::zero);
    world.engine.RunFrames(2);
    EXPECT_EQ(shown().size(), 2u);
}
