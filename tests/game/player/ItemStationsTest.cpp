// Givers, receivers, trash points, bins and cleaning spots on their own: a small level of
// stations and a picker object, stepped at 0.02 s per frame.
#include "game/GameTypes.h"
#include "game/player/CarryTypes.h"
#include "game/player/CleaningZone.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/Trashbin.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/TaskScript.h"
#include "game/venue/CinemaHallController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Puts givers, receivers, a trash bin and a cleaning spot into one small level built from JSON
// text and drives them by direct calls. StationWorld registers the types, empties the preferences,
// loads the level and runs one frame; a test then sets fields, calls a station and reads back
// counts, event order, labels and object states. Effects that come after a delay are reached by
// running frames, so the seconds run between two calls belong to the check. Preferences, log echo
// and engine time are shared across tests, so the fixture sets up the first two again for each
// world.
constexpr const char* kStations = R"(
  {"id": "task", "name": "Task", "components": [{"type": "TaskScript", "fields": {"amountToCompleteTask": 2}}]},
  {"id": "giver", "name": "ReelStore", "components": [
     {"type": "ItemGiver", "fields": {"itemType": "FilmReel", "itemPrefab": {"$template": "Item_Reel"},
        "curAmount": 3, "maxAmount": 5, "myTask": {"$ref": "task"}, "interactiveZone": {"$ref": "giverPad"},
        "amountUI": {"$ref": "giverLabel"}, "progressUI": {"$ref": "giverFill"}}}]},
  {"id": "giverPad", "name": "Pad", "parent": "giver", "transform": {"position": [3, 0, 4]}},
  {"id": "giverLabel", "name": "Label", "parent": "giver", "components": [{"type": "Text"}]},
  {"id": "giverFill", "name": "Fill", "parent": "giver", "components": [{"type": "Image"}]},
  {"id": "receiver", "name": "Projector", "components": [
     {"type": "ItemReceiver", "fields": {"itemType": "FilmReel", "maxAmount": 3,
        "items": [{"$ref": "slot1"}, {"$ref": "slot2"}, {"$ref": "slot3"}],
        "interactiveZone": {"$ref": "receiverPad"}, "loadingSign": {"$ref": "loading"}, "alertSign": {"$ref": "alert"},
        "amountUI": {"$ref": "receiverLabel"}, "progressUI": {"$ref": "receiverFill"}}}]},
  {"id": "slot1", "name": "Slot1", "parent": "receiver", "active": false},
  {"id": "slot2", "name": "Slot2", "parent": "receiver", "active": false},
  {"id": "slot3", "name": "Slot3", "parent": "receiver", "active": false},
  {"id": "receiverPad", "name": "Pad", "parent": "receiver"},
  {"id": "loading", "name": "Loading", "parent": "receiver"},
  {"id": "alert", "name": "Alert", "parent": "receiver", "active": false},
  {"id": "receiverLabel", "name": "Label", "parent": "receiver", "components": [{"type": "Text"}]},
  {"id": "receiverFill", "name": "Fill", "parent": "receiver", "components": [{"type": "Image"}]},
  {"id": "hall", "name": "Hall", "components": [{"type": "CinemaHallController"}]},
  {"id": "bin", "name": "HallBin", "components": [
     {"type": "ItemGiver", "fields": {"itemType": "Trash", "itemPrefab": {"$template": "Item_TrashPiece"}, "maxAmount": 5}},
     {"type": "Trashbin", "fields": {"cinemaHallController": {"$ref": "hall"}, "alertUI": {"$ref": "binAlert"},
        "trashObjects": [{"$ref": "piece1"}, {"$ref": "piece2"}, {"$ref": "piece3"}]}}]},
  {"id": "binAlert", "name": "AlertUI", "parent": "bin", "components": [
     {"type": "Animator", "fields": {"parameters": [{"name": "alert", "type": "Bool"}]}}]},
  {"id": "piece1", "name": "Piece1", "parent": "bin", "active": false},
  {"id": "piece2", "name": "Piece2", "parent": "bin", "active": false},
  {"id": "piece3", "name": "Piece3", "parent": "bin", "active": false},
  {"id": "visitor", "name": "Visitor", "transform": {"position": [10, 0, 0]}},
  {"id": "spot", "name": "Spill", "components": [
     {"type": "CleaningZone", "fields": {"isDirty": true, "myTask": {"$ref": "spotTask"}, "progressUI": {"$ref": "spotFill"}}}]},
  {"id": "spotFill", "name": "Fill", "parent": "spot", "components": [{"type": "Image"}]},
  {"id": "spotTask", "name": "SpotTask", "components": [{"type": "TaskScript", "fields": {"amountToCompleteTask": 1}}]})";

// One freshly loaded level with its own engine. Tests that loop over cases build a new one in each
// turn, so counts, listeners and stored keys of one case cannot leak into the next.
class StationWorld {
public:
    // binThrown: the player has filled a bin before (the global key exists at the first run).
    explicit StationWorld(const std::string& extra = "", bool binThrown = false) {
        // The level text names its components by type string, so the registrations have to come
        // before the load.
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        RegisterCarryTypes();
        engine::Debug::SetEcho(false);
        PlayerPrefs::OpenInMemory();
        // Emptied before any object is created, so that a key stored by an earlier test cannot
        // decide how this level starts.
        PlayerPrefs::DeleteAll();
        // Must stand between DeleteAll, which would wipe the key, and the first frame, in which
        // the bin picks it up.
        if (binThrown) PlayerPrefs::SetInt("bin_throw", 1);
        std::string error;
        // kStations ends without a comma, so a non-empty extra has to begin with one to keep the
        // array valid; an empty extra needs nothing.
        const std::string level = std::string("{\"objects\": [") + kStations + extra + "]}";
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is reported
        // here and construction still goes on.
        EXPECT_TRUE(engine::LevelLoader::LoadAdditive(level, "station fixture", error, &ids)) << error;
        player = &GameObject::Create("Player");
        // The tag is what sets this object apart from the untagged Staff objects in the tests: the
        // player events are expected for this one and not for them.
        player->SetTag("Player");
        // Runs the components' start-up work before a test touches anything. When the constructor
        // returns, the giver's task marker has already moved onto its pad and an auto-started
        // reminder has already hidden its sign.
        engine.Step();
    }
    // The echo switch is global, so it is turned on again for tests that do not use this fixture.
    ~StationWorld() { engine::Debug::SetEcho(true); }

    // An unknown id makes at() throw std::out_of_range, which ends the test at the misspelt name.
    GameObject& Object(const std::string& id) { return *ids.at(id); }
    // Precondition: the object carries a T, because the pointer from GetComponent is dereferenced
    // as it comes.
    template <class T> T& Get(const std::string& id) { return *Object(id).GetComponent<T>(); }
    // Adding 0.5 rounds to the nearest whole frame; a bare cast would lose a frame whenever the
    // float quotient falls just below the whole number. 0.12 s gives 6 frames and 2.1 s gives 105.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // Declared first among the members, so the engine exists before the constructor body loads
    // objects into it and is destroyed after the map that points at them.
    engine::Engine engine{playertest::OneStepPerFrame()};
    // Filled by LoadAdditive with the ids of the level text. Objects made in code, such as the
    // player, are not in it.
    std::unordered_map<std::string, GameObject*> ids;
    GameObject* player = nullptr;
};

// Appends the name of every event slot it watches to one log, in the order they fire.
struct EventLog {
    std::vector<std::string> names;
    void Watch(engine::EventSlot& slot, const char* name) {
        // The listener keeps a pointer to this log, so the log must stay where it is for as long
        // as the slot can fire.
        slot.AddListener([this, name] { names.emplace_back(name); });
    }
};

} // namespace

// ---- givers ----

TEST(ItemGiver, TakingCountsDownALimitedStockAndNeverAnEndlessOne) {
    // One row per kind of stock. The expected events cover a single take, while the stock and the
    // counters are compared after all takes of the row.
    struct Case {
        const char* name;
        bool unlimited;
        int stock;
        int takes;
        int stockAfter;
        std::vector<std::string> events; // of the last take
        bool readyAfter;
    };
    // OnTakeLast follows from the count being 0 after a take, not from a limit being reached. An
    // endless giver at 0 stays at 0 and so fires it on each of its 3 takes; one at 4 stays at 4
    // and does not fire it. The limited giver with 3 goes 3, 2, 1 and stops short of it.
    const Case cases[] = {
        {"limited, last item", false, 1, 1, 0, {"OnTakeLast", "OnPlayerTake", "OnTake"}, false},
        {"limited, plenty", false, 3, 2, 1, {"OnPlayerTake", "OnTake"}, true},
        {"endless at 0", true, 0, 3, 0, {"OnTakeLast", "OnPlayerTake", "OnTake"}, true},
        {"endless at 4", true, 4, 2, 4, {"OnPlayerTake", "OnTake"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationWorld world;
        ItemGiver& giver = world.Get<ItemGiver>("giver");
        // Set after the first frame and straight on the fields, which overrides the 3 of 5 from
        // the level text.
        giver.amountUnlimited = c.unlimited;
        giver.curAmount = c.stock;
        EventLog log;
        log.Watch(giver.OnTakeLast, "OnTakeLast");
        log.Watch(giver.OnPlayerTake, "OnPlayerTake");
        log.Watch(giver.OnTake, "OnTake");
        // A second listener on the same slot, because the log is cleared before each take and so
        // cannot give the total over all takes.
        int takeLast = 0;
        giver.OnTakeLast.AddListener([&] { ++takeLast; });
        for (int i = 0; i < c.takes; ++i) {
            log.names.clear();
            // The comparison is by pointer: the giver hands out its own prefab, and making an
            // object from it is left to the caller.
            EXPECT_EQ(giver.GetItem(*world.player), giver.itemPrefab.get());
        }
        EXPECT_EQ(giver.curAmount, c.stockAfter);
        EXPECT_EQ(log.names, c.events);
        // Worked through the rows: 1 for the limited last item, 0 for the limited plenty, 3 for
        // endless at 0 and 0 for endless at 4.
        EXPECT_EQ(takeLast, c.unlimited && c.stock == 0 ? c.takes : (c.stockAfter == 0 ? 1 : 0));
        // Readiness differs at the same count of 0: the limited giver has nothing left, the
        // endless one can still give.
        EXPECT_EQ(giver.IsItemReady(), c.readyAfter);
        // itemAmount counts takes and rises for endless stock too, where curAmount stands still.
        EXPECT_EQ(giver.itemAmount, c.takes);
    }
}

// The task needs 2 and the giver starts with 3 items, just enough for the three takes made here.
// The taker is untagged, so the count is shown not to depend on the player.
TEST(ItemGiver, ReportsItsRunningCountToAnActiveTaskOnly) {
    StationWorld world;
    ItemGiver& giver = world.Get<ItemGiver>("giver");
    TaskScript& task = world.Get<TaskScript>("task");
    // The pad's position is local to a giver that has no transform of its own in the level text,
    // so local and world position are the same here.
    EXPECT_EQ(task.transform().position(), engine::Vector3(3, 0, 4)) << "the task marker moved onto the pad";

    GameObject& staff = GameObject::Create("Staff");
    giver.GetItem(staff);
    EXPECT_FALSE(task.isDone);
    world.Object("task").SetActive(false);
    giver.GetItem(staff); // count 2, but the task is not the current one
    EXPECT_FALSE(task.isDone);
    world.Object("task").SetActive(true);
    // The giver's running total is now 3 and the task asks for 2. Since the total is reported
    // rather than a step of one, the task completes although the count of 2 never reached it.
    giver.GetItem(staff);
    EXPECT_TRUE(task.isDone);
}

TEST(ItemGiver, AddingStopsAtTheLimitAndFillingUpReachesIt) {
    StationWorld world;
    ItemGiver& giver = world.Get<ItemGiver>("giver");
    // The stock goes 3, 4, 5; the third call finds 5 of 5, returns false and leaves the count
    // alone.
    EXPECT_TRUE(giver.TryAddItem());
    EXPECT_TRUE(giver.TryAddItem());
    EXPECT_FALSE(giver.TryAddItem());
    EXPECT_EQ(giver.curAmount, 5);
    EXPECT_TRUE(giver.IsFull());
    giver.curAmount = 0;
    // Even an empty giver does not ask for action.
    EXPECT_FALSE(giver.ActionRequired());
    giver.FillUp();
    EXPECT_EQ(giver.curAmount, 5);
    // No UpdateView is called here, so the label shows that FillUp refreshes the view itself.
    EXPECT_EQ(world.Get<engine::Text>("giverLabel").text, "5/5");
}

// ---- views of both kinds of station ----

TEST(StationView, ShowsCountOverCapacityAndSurvivesACapacityOfZero) {
    struct Case {
        int cur, max;
        // The plain ratio before the image clamps it: 6 of 5 is 1.2 here and is compared as 1.0
        // below.
        float fill;
        const char* label;
    };
    // The rows with capacity 0 guard the division: in floating point 0/0 would give NaN and 2/0
    // infinity, and the expected fill is 0 for both. The label still shows the raw numbers, also
    // above the capacity.
    const Case cases[] = {
        {3, 4, 0.75f, "3/4"}, {0, 0, 0.0f, "0/0"}, {2, 0, 0.0f, "2/0"}, {6, 5, 1.2f, "6/5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StationWorld world;
        ItemGiver& giver = world.Get<ItemGiver>("giver");
        ItemReceiver& receiver = world.Get<ItemReceiver>("receiver");
        giver.curAmount = receiver.curAmount = c.cur;
        giver.maxAmount = receiver.maxAmount = c.max;
        // Writing the fields does not redraw anything, so both views are refreshed by hand before
        // they are read.
        giver.UpdateView();
        receiver.UpdateView();
        for (const char* fill : {"giverFill", "receiverFill"}) {
            const float shown = world.Get<engine::Image>(fill).fillAmount();
            // Checked on its own because a NaN would otherwise show up as a puzzling mismatch in
            // the comparison that follows.
            EXPECT_TRUE(std::isfinite(shown)) << fill;
            EXPECT_FLOAT_EQ(shown, std::min(c.fill, 1.0f)) << fill; // the image clamps its fill
        }
        EXPECT_EQ(world.Get<engine::Text>("giverLabel").text, c.label);
        EXPECT_EQ(world.Get<engine::Text>("receiverLabel").text, c.label);
    }
}

// ---- receivers ----

TEST(ItemReceiver, FillsUpShowsItsStockAndHidesItsPadAfterTheDelay) {
    StationWorld world;
    ItemReceiver& receiver = world.Get<ItemReceiver>("receiver");
    EventLog log;
    log.Watch(receiver.OnFullLoaded, "OnFullLoaded");
    log.Watch(receiver.OnReceiveFromPlayer, "OnReceiveFromPlayer");
    log.Watch(receiver.OnReceive, "OnReceive");
    // Counts the item slots that are switched on, which is how the receiver displays its stock.
    auto shown = [&] {
        int n = 0;
        for (const char* slot : {"slot1", "slot2", "slot3"})
            n += world.Object(slot).activeSelf() ? 1 : 0;
        return n;
    };
    // Receives 2 s apart, so that each delayed view has run out before the next receive (a hide
    // that is still due shows the count at its own time).
    GameObject& staff = GameObject::Create("Staff");
    EXPECT_TRUE(receiver.TryReceive(*world.player));
    world.RunSeconds(2.0f);
    EXPECT_TRUE(receiver.TryReceive(staff));
    world.RunSeconds(2.0f);
    EXPECT_TRUE(receiver.TryReceive(*world.player));
    // Three receives in order: the player's gives two events, the staff's gives OnReceive alone,
    // and the filling one puts OnFullLoaded ahead of the usual player pair.
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnReceiveFromPlayer", "OnReceive", "OnReceive",
                                                   "OnFullLoaded", "OnReceiveFromPlayer", "OnReceive"}));
    EXPECT_EQ(receiver.curAmount, 3);
    EXPECT_EQ(receiver.itemAmount, 3);
    EXPECT_TRUE(receiver.IsFull());
    EXPECT_FALSE(receiver.CanReceive());

    // No frame has run since the third receive, so the slots still show the second one's count.
    EXPECT_EQ(shown(), 2) << "the view follows 0.1 s after a receive";
    world.RunSeconds(0.12f);
    EXPECT_EQ(shown(), 3);
    world.RunSeconds(1.3f); // 1.42 s after the filling receive
    EXPECT_TRUE(world.Object("receiverPad").activeSelf());
    EXPECT_TRUE(world.Object("loading").activeSelf());
    // The hide falls between the two checks: pad and loading sign are still there at 1.42 s and
    // gone six frames later. Changing the receiver's delay means moving both checks.
    world.RunSeconds(0.12f); // 1.54 s
    EXPECT_FALSE(world.Object("receiverPad").activeSelf());
    EXPECT_FALSE(world.Object("loading").activeSelf());

    // Full: refused, only the giver's node is taken.
    log.names.clear();
    // A full receiver still remembers who tried to give, but keeps its count and fires none of the
    // watched events.
    EXPECT_FALSE(receiver.TryReceive(staff));
    EXPECT_EQ(receiver.giverTransform.get(), &staff.transform());
    EXPECT_EQ(receiver.curAmount, 3);
    EXPECT_TRUE(log.names.empty());

    receiver.RemoveLastItem();
    // Read without running a frame: taking an item out redraws at once, unlike a receive, whose
    // view comes later.
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(world.Object("receiverPad").activeSelf()) << "below capacity again: the pad is back";
}

TEST(ItemReceiver, BlockedOrOverfilledReceivesChangeOnlyWhatTheyShould) {
    StationWorld world;
    ItemReceiver& receiver = world.Get<ItemReceiver>("receiver");
    // Blocking is stricter than being full: here not even giverTransform is set, while a full
    // receiver does take it.
    receiver.SetReceiveStatus(false);
    EXPECT_FALSE(receiver.TryReceive(*world.player));
    EXPECT_FALSE(receiver.giverTransform) << "a blocked receiver takes nothing";
    EXPECT_FALSE(receiver.TryReceiveAmount(2));
    EXPECT_EQ(receiver.curAmount, 0);

    receiver.SetReceiveStatus(true);
    receiver.maxAmount = 10;
    receiver.curAmount = 8;
    int full = 0;
    receiver.OnFullLoaded.AddListener([&] { ++full; });
    // All 5 are accepted although only 2 would fit, so 8 becomes 13 against a capacity of 10. The
    // count jumps over 10 without equalling it, and OnFullLoaded stays silent.
    EXPECT_TRUE(receiver.TryReceiveAmount(5));
    EXPECT_EQ(receiver.curAmount, 13);
    EXPECT_EQ(full, 0);
    EXPECT_FALSE(receiver.IsFull()) << "above the capacity is not full";
    EXPECT_FALSE(receiver.CanReceive());
    // A bulk receive leaves itemAmount alone; it is the single receives that raise it.
    EXPECT_EQ(receiver.itemAmount, 0);

    receiver.unlimited = true;
    // Goes from 13 to 14 with the capacity still at 10, so the unlimited flag overrides the check
    // that made CanReceive false above.
    EXPECT_TRUE(receiver.TryReceive(*world.player)) << "an unlimited point takes past its capacity";
    EXPECT_EQ(receiver.curAmount, 14);
}

TEST(ItemReceiver, TemporaryCapacityKeepsPermanentIncreasesForItsReturn) {
    StationWorld world;
    ItemReceiver& receiver = world.Get<ItemReceiver>("receiver");
    receiver.maxAmount = 10;
    // The temporary 20 covers the base of 10. The increase by 2 goes to the hidden base, so
    // MaxAmount stays 20 until the return uncovers 12; the next 3 then show at once as 15.
    receiver.IncreaseMaxAmountTemporary(20);
    EXPECT_EQ(receiver.MaxAmount(), 20);
    receiver.IncreaseMaxAmount(2);
    EXPECT_EQ(receiver.MaxAmount(), 20);
    receiver.ReturnBaseAmount();
    EXPECT_EQ(receiver.MaxAmount(), 12);
    receiver.IncreaseMaxAmount(3);
    EXPECT_EQ(receiver.MaxAmount(), 15);
}

TEST(ItemReceiver, EmptyingAndKeepingOnlySome) {
    StationWorld world;
    ItemReceiver& receiver = world.Get<ItemReceiver>("receiver");
    int empty = 0, subtract = 0;
    receiver.OnEmpty.AddListener([&] { ++empty; });
    receiver.OnSubtract.AddListener([&] { ++subtract; });
    EXPECT_TRUE(receiver.isEmpty());
    // Written directly, so neither counter moves until an item is removed by a call.
    receiver.curAmount = 3;
    EXPECT_FALSE(receiver.isEmpty());
    receiver.RemoveItemsAndKeepOnly(5); // below n: nothing
    EXPECT_EQ(receiver.curAmount, 3);
    receiver.RemoveItemsAndKeepOnly(1);
    EXPECT_EQ(receiver.curAmount, 1);
    receiver.RemoveLastItem();
    receiver.RemoveLastItem(); // at 0: nothing
    EXPECT_EQ(receiver.curAmount, 0);
    // The second RemoveLastItem finds 0 and must not announce the empty stock again.
    EXPECT_EQ(empty, 1);
    // Three items went but two events are expected: one for the call that cut 3 down to 1 and one
    // for the removal of the last item. The calls that changed nothing add none.
    EXPECT_EQ(subtract, 2);
}

TEST(ItemReceiver, ReminderShowsTheAlertAgainAfter30SecondsWhileBelowCapacity) {
    struct Case {
        const char* name;
        int count;
        bool alertAfter;
    };
    for (const Case& c : {Case{"needs goods", 1, true}, Case{"full", 3, false}}) {
        SCOPED_TRACE(c.name);
        // Adds a receiver with its own sign to the common level, because the receiver there does
        // not start its reminder by itself.
        StationWorld world(R"(,
          {"id": "reminded", "name": "Bar", "components": [{"type": "ItemReceiver", "fields": {
             "itemType": "Popcorn", "maxAmount": 3, "reminderTimerAutoStart": true, "alertSign": {"$ref": "sign"}}}]},
          {"id": "sign", "name": "Sign", "parent": "reminded"})");
        ItemReceiver& receiver = world.Get<ItemReceiver>("reminded");
        EXPECT_FALSE(world.Object("sign").activeSelf()) << "hidden at once when the reminder starts";
        // Set while the reminder is already waiting, so the outcome depends on the count at the
        // time it runs out: 1 of 3 brings the sign back, 3 of 3 does not.
        receiver.curAmount = c.count;
        // 29.9 s and then 30.1 s put the 30-second mark between two checks.
        world.RunSeconds(29.9f);
        EXPECT_FALSE(world.Object("sign").activeSelf());
        world.RunSeconds(0.2f);
        EXPECT_EQ(world.Object("sign").activeSelf(), c.alertAfter);
    }
}

// ---- bins ----

TEST(Trashbin, FirstEverHallDropsForThreeVisitorsThenEverySecond) {
    StationWorld world;
    Trashbin& bin = world.Get<Trashbin>("bin");
    ItemGiver& fill = world.Get<ItemGiver>("bin");
    CinemaHallController& hall = world.Get<CinemaHallController>("hall");
    int full = 0;
    bin.OnTrashbinFull.AddListener([&] { ++full; });
    std::vector<int> counts;
    // Seven visitors, with the key absent at first: 1, 2 and 3 drop, which ends the first-time
    // rule. After that the even ones drop, so 4 and 6 add a piece while 5 and 7 do not.
    for (int visitor = 1; visitor <= 7; ++visitor) {
        bin.TryDropTrash(&world.Object("visitor").transform());
        if (visitor == 2) {
            EXPECT_FALSE(PlayerPrefs::HasKey("bin_throw"));
        }
        if (visitor == 3) {
            // Read before any frame runs, so the key is written on the request and not when the
            // trash lands.
            EXPECT_EQ(PlayerPrefs::GetInt("bin_throw", 0), 1) << "stored at the third";
        }
        // 105 frames, enough for one drop to land before the next visitor asks; each entry in
        // counts then belongs to one visitor.
        world.RunSeconds(2.1f); // the drop lands 2 s after the request
        counts.push_back(fill.curAmount);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 4, 5, 5}));
    // The sixth visitor brings the count to the maximum of 5. The seventh drops nothing, and the
    // event is not repeated.
    EXPECT_EQ(full, 1);
    // The full bin reports to its hall, which counts as uncleaned until the trash is taken out.
    EXPECT_FALSE(hall.Cleaned());
    EXPECT_TRUE(world.Get<engine::Animator>("binAlert").GetBool("alert"));
    EXPECT_TRUE(world.Object("piece3").activeSelf());

    bin._TakeTrash();
    EXPECT_TRUE(hall.Cleaned());
    EXPECT_FALSE(world.Get<engine::Animator>("binAlert").GetBool("alert"));
}

TEST(Trashbin, LaterHallsDropForEverySecondVisitorAndShowTheFill) {
    StationWorld world("", /*binThrown=*/true);
    Trashbin& bin = world.Get<Trashbin>("bin");
    // Read from the stored key during the fixture's first frame, which is why the key has to be
    // there before the world is built.
    EXPECT_TRUE(bin.hasThrownInBin);
    std::vector<int> counts;
    for (int visitor = 1; visitor <= 4; ++visitor) {
        bin.TryDropTrash(nullptr); // a visitor gone before its trash lands still drops it
        world.RunSeconds(2.1f);
        counts.push_back(bin.itemGiver->curAmount);
    }
    // With the first-time rule already over, visitors 2 and 4 drop and 1 and 3 do not.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_TRUE(world.Object("piece1").activeSelf());
    EXPECT_TRUE(world.Object("piece2").activeSelf());
    // Two pieces of a possible five show two of the three trash objects.
    EXPECT_FALSE(world.Object("piece3").activeSelf());
    EXPECT_TRUE(world.Get<CinemaHallController>("hall").Cleaned()) << "not full: the hall stays cleaned";
}

// ---- cleaning spots ----

TEST(CleaningZone, CleansAfterItsDurationScaledBySpeedThenHides) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        StationWorld world;
        CleaningZone& spot = world.Get<CleaningZone>("spot");
        int clean = 0;
        spot.OnClean.AddListener([&] { ++clean; });
        // A negative value means not cleaned yet; it keeps the first time from being overwritten
        // in the frames that follow.
        float cleanedAt = -1.0f;
        const float start = engine::Time::time;
        // The cap of 250 frames is 5 s. At speed 1 the zone needs 3 s of cleaning and 1 s until it
        // hides, about 200 frames, so the loop normally ends by the hide and the cap stops a spot
        // that never does.
        for (int frame = 0; frame < 250 && world.Object("spot").activeSelf(); ++frame) {
            spot.Cleaning(speed); // as a stand-still pad's event slot would, once per frame
            // Taken before the step, so it is the time of the frame in which the cleaning call
            // finished the job.
            if (clean == 1 && cleanedAt < 0.0f) cleanedAt = engine::Time::time - start;
            world.engine.Step();
        }
        // The loop keeps calling Cleaning through the hide delay, so this also shows that a
        // cleaned spot does not fire again.
        EXPECT_EQ(clean, 1);
        // 3 s at speed 1 and 1.5 s at speed 2, within one and a half frames. The level text sets
        // no duration, so the 3 s come from the component.
        EXPECT_NEAR(cleanedAt, 3.0f / speed, 0.03f);
        EXPECT_FALSE(spot.isDirty);
        EXPECT_FALSE(spot.isCleaning);
        EXPECT_FLOAT_EQ(world.Get<engine::Image>("spotFill").fillAmount(), 0.0f);
        EXPECT_TRUE(world.Get<TaskScript>("spotTask").isDone);
        EXPECT_FALSE(world.Object("spot").activeSelf());
        EXPECT_NEAR(engine::Time::time - start - cleanedAt, 1.0f, 0.03f)
            << "hidden delayInHide after cleaning";

        // The object is switched off by now, but a direct call still runs; the timer stays at 0
        // because the spot is no longer dirty.
        spot.cleaningTimer = 0.0f;
        spot.Cleaning(speed);
        EXPECT_FLOAT_EQ(spot.cleaningTimer, 0.0f) << "a clean spot ignores cleaning";
    }
}

// ---- saving ----

TEST(StationSave, StoresTheSwitchedOnStatePerLevelAndAbsentKeysSwitchGiversOff) {
    struct Case {
        const char* id;
        const char* prefix;
        // What a first visit does: giver and receiver switch themselves off without a key, the bin
        // stays as the level placed it.
        bool absentKeyKeepsState;
    };
    const Case cases[] = {
        {"giver", "ItemGiver_ReelStore_isActive", false},
        {"receiver", "ItemReceiver_Projector_isActive", false},
        {"bin", "Trashbin_HallBin_isActive", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StationWorld world;
        GameObject& station = world.Object(c.id);
        // GetComponent is asked for the concrete type and the result is held as ISavable, so one
        // sequence of calls serves all three stations.
        ISavable* part = nullptr;
        if (std::string(c.id) == "giver") part = station.GetComponent<ItemGiver>();
        if (std::string(c.id) == "receiver") part = station.GetComponent<ItemReceiver>();
        if (std::string(c.id) == "bin") part = station.GetComponent<Trashbin>();
        // Stops this test at once, since the pointer is used without a further check from here on.
        ASSERT_NE(part, nullptr);
        const std::string key = c.prefix + SaveLoadSystem::GetSceneID();

        part->Load(); // first visit: nothing stored
        EXPECT_EQ(station.activeSelf(), c.absentKeyKeepsState);
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << "loading writes nothing";

        // The load above may have switched the station off, so it is turned on by hand to have a 1
        // to store.
        station.SetActive(true);
        part->Save();
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1);
        station.SetActive(false);
        part->Save();
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0);
        part->Load();
        EXPECT_FALSE(station.activeSelf());
        // Changes the stored value behind the station's back: Load has to switch an inactive
        // object on again from the key alone.
        PlayerPrefs::SetInt(key, 1);
        part->Load();
        EXPECT_TRUE(station.activeSelf());
        part->ResetSave();
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    }
}

TEST(StationSave, TheSaveCycleLoadsListedGiversAndSelfRegisteringReceivers) {
    // The giver is listed in the save system by reference; the bar is not listed and takes part
    // through its IsSavable flag.
    StationWorld world(R"(,
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem", "fields": {
         "inactiveSavables": [{"$ref": "giver"}]}}]},
      {"id": "bar", "name": "Bar", "components": [{"type": "ItemReceiver", "fields": {"IsSavable": true, "itemType": "Popcorn"}}]})");
    SaveLoadSystem& save = world.Get<SaveLoadSystem>("save");
    // The fixture runs outside the build list (index -1): mark no level as being rebuilt, so the
    // save writes every part.
    save.PrestigeUpgradedLevel = -100;
    // Allows up to 200 frames for the load cycle and stops the test if it does not finish, because
    // the checks below need its result.
    ASSERT_TRUE(world.engine.RunUntil([&] { return save.loadFinished; }, 200));
    EXPECT_FALSE(world.Object("giver").activeSelf()) << "no key yet: switched off until its zone opens it";
    // That the unlisted bar is off as well shows the cycle reached it by its own registration.
    EXPECT_FALSE(world.Object("bar").activeSelf());

    world.Object("giver").SetActive(true);
    world.Object("bar").SetActive(true);
    save.TrySave();
    EXPECT_EQ(PlayerPrefs::GetInt("ItemGiver_ReelStore_isActive" + SaveLoadSystem::GetSceneID(), 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemReceiver_Bar_isActive" + SaveLoadSystem::GetSceneID(), 0), 1);
    // With a 1 stored for both, the same load that switched them off before now leaves them on.
    save.LoadAll();
    EXPECT_TRUE(world.Object("giver").activeSelf());
    EXPECT_TRUE(world.Object("bar").activeSelf());
}
