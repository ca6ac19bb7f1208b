#pragma once
// The scripted player: looks at the level (BotWorld), picks the next job a person playing it would
// pick — hand over the goods in its arms, build a zone it can pay for, walk to the task marker,
// pick up the cash on a pile, carry goods to a point that runs low, take out the trash, mop a dirty
// spot, else stand at a counter and serve — and does it with the stick alone (BotSteering). When
// the upgrade menu asks how a new area should look, it taps the first free card, as a pointer press
// and release on the screen.
//
// Call Tick once before every engine frame. It never calls game code to act; all it writes is the
// virtual joystick and, for menus, a tap through the screens' pointer input. It listens to the counters'
// served notice to count visitors served, and removes those listeners when destroyed.

#include "tools/bot/BotSteering.h"
#include "tools/bot/BotWorld.h"

#include "platform/core/Event.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class StartSkinSelector;

namespace bot {

struct BotPlayerDef {
    float scanSeconds = 0.5f;        // how often the level is looked at again
    float serveStintSeconds = 20.0f; // a stint at a counter while other jobs wait
    float idleQueueSeconds = 3.0f;   // an empty line this long ends a stint when other jobs wait
    int32_t collectAtCash = 30;      // a pile is worth the walk from this much cash (any, when idle)
    float goalSeconds = 45.0f;       // a job not done by then is dropped for a while
    float dropSeconds = 20.0f;       // how long a dropped job's station is left alone
    BotSteeringDef steering;
};

class BotPlayer {
public:
    enum class Job { None, Deliver, Fetch, ThrowAway, Build, Task, Collect, Clean, Serve };

    explicit BotPlayer(const BotPlayerDef& def = {});
    ~BotPlayer();
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    // Looks, decides and moves the stick for the coming frame.
    void Tick();

    const BotWorld& world() const { return world_; }
    // Visitors served at counters since the bot started.
    int32_t served() const { return served_; }
    Job job() const { return goal_.job; }
    static const char* JobName(Job job);

private:
    struct Goal {
        Job job = Job::None;
        engine::Handle station; // the station's object
        engine::Vector3 spot;
        float startedAt = 0.0f;
        float arrivedAt = -1.0f; // -1 while walking there
        int wanted = 0;          // items to take (Fetch)
        int taskNumber = -1;     // the task the marker belongs to (Task)
        int entries = 0;         // times walked in again to wake an entry pad
        int stucks = 0;
    };

    void Scan(float now);
    void ListenForServes();
    void Choose(float now);
    bool Done(float now) const;
    void Act(float now);
    void Drop(float now);
    bool Dropped(engine::Handle station, float now) const;
    bool OtherWorkWaits(float now) const;
    // A menu that waits for the player's choice gets a tap on its first free card; true when one
    // was tapped (or is being waited on).
    bool AnswerMenus(float now);
    bool Start(Job job, const engine::GameObject& station, float now, int wanted = 0, int taskNumber = -1);
    engine::Vector3 StepOutSpot() const;

    // ---- choices, each true when it set a goal ----
    bool ChooseDelivery(float now);
    bool ChooseBuild(float now);
    bool ChooseTask(float now);
    bool ChooseCollect(float now, int32_t atLeast);
    bool ChooseFetch(float now);
    bool ChooseTrash(float now);
    bool ChooseClean(float now);
    bool ChooseServe(float now, bool busyOnly);

    BotPlayerDef def_;
    BotWorld world_;
    BotSteering steering_;
    Goal goal_;
    float nextScan_ = 0.0f;
    float nextTap_ = 0.0f;
    // The first-run body choice, once found: a search of every object each frame cost the bot
    // more than its own play.
    engine::Ref<StartSkinSelector> skinChoice_;
    bool steppingOut_ = false;
    engine::Vector3 stepOutSpot_;
    engine::Vector3 lastPosition_; // where the current job started
    float queueEmptySince_ = -1.0f;
    float lastServeEnd_ = -1000.0f;
    std::unordered_map<uint64_t, float> dropped_; // station handle -> until
    struct ServeListener {
        engine::Handle queue;
        engine::ListenerId id = 0;
    };
    std::vector<ServeListener> listeners_;
    int32_t served_ = 0;
};

} // namespace bot
