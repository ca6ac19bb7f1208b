// The runaway target groups the pass manager places and respawns on the level, the catch circle
// and the event item the player holds.
#include "game/events/GC_Pass_Manager.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_InteractionArea.h"
#include "game/events/GC_Player_Item_Holder.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/events/GC_TargetScenePointHolder.h"
#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/nav/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstdio>

namespace {

// A std::string, not a literal, so that the log lines can join it to their text with +.
const std::string kTag = "[GC_TargetController] ";

// A number as the logs show it: 30, 0.2.
std::string Number(float value) {
    // The %g format keeps six significant digits and drops trailing zeros, so any float fits well
    // within 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Position(const engine::Vector3& p) {
    // For an extreme coordinate snprintf cuts the text at the buffer's end, which shortens the log
    // line and nothing else.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// Falls back to the place's own transform when no separate point is set, so the result is never
// null and callers use it without a test.
const engine::Transform* CentreOf(const GC_TargetScenePoint& place) {
    return place.targetScenePoint ? place.targetScenePoint.get() : &place.transform();
}

} // namespace

// Keeps at most one check alive: a second call stops the running routine and starts over with the
// new interval.
void GC_Pass_Manager::StartTargetCheck(float interval) {
    if (targetCheckRunning_) StopCoroutine(targetCheck_);
    // Set before the routine starts, because the routine clears the flag itself when it ends. Set
    // afterwards, it could mark a routine that had finished at once as still running.
    targetCheckRunning_ = true;
    targetCheck_ = StartCoroutine(TargetCheckRoutine(interval));
}

// Waits first and looks second, over and over, until a reachable point turns up or the season data
// goes away. Each empty result logs a warning and leads to another wait.
engine::Sequence GC_Pass_Manager::TargetCheckRoutine(float interval) {
    engine::Debug::Log(kTag + "TargetCheckRoutine() started. Check interval = " + Number(interval) + "s");
    while (GCDataCurrent) {
        if (interval > 0.0f)
            co_await engine::Seconds(interval);
        else
            co_await engine::NextFrame(); // a zero interval still waits a frame between checks
        if (!GCDataCurrent) break;        // the season ended meanwhile
        engine::Debug::Log(kTag + "Checking for reachable scene points...");
        CurrentTargetScenePoints = ReachableTargets();
        if (!CurrentTargetScenePoints.empty()) {
            engine::Debug::Log(kTag + "Found " + std::to_string(CurrentTargetScenePoints.size()) +
                               " reachable scene point(s).");
            // A respawn may have placed a group during the wait, so this test prevents a second
            // one.
            if (!_targetInstance) {
                engine::Debug::Log(kTag + "Target instance missing after check, creating new one.");
                CreateTarget();
            } else {
                engine::Debug::Log(kTag + "Target instance already exists after check.");
            }
            // One successful look ends the check; later groups come from EndCycle and
            // RespawnTarget.
            break;
        }
        engine::Debug::LogWarning(kTag + "No reachable scene points found – possible scene load issue.");
    }
    // Both ways out of the loop reach this line, so StartTargetCheck and StopRespawn do not try to
    // stop a finished routine.
    targetCheckRunning_ = false;
}

// Cancels the scene point check as well as the pending respawn. The log line appears only if a
// respawn was really waiting.
void GC_Pass_Manager::StopRespawn() {
    if (targetCheckRunning_) StopCoroutine(targetCheck_);
    targetCheckRunning_ = false;
    if (!respawnRunning_) return;
    StopCoroutine(respawn_);
    respawnRunning_ = false;
    engine::Debug::Log(kTag + "Pending respawn stopped.");
}

// The latest call wins: a respawn still waiting is dropped and the full delay begins again.
void GC_Pass_Manager::RespawnTarget(float delay) {
    if (respawnRunning_) StopCoroutine(respawn_);
    respawnRunning_ = true;
    respawn_ = StartCoroutine(RespawnRoutine(delay));
}

engine::Sequence GC_Pass_Manager::RespawnRoutine(float delay) {
    engine::Debug::Log(kTag + "RespawnTarget() started. Delay = " + Number(delay) + "s");
    co_await engine::RealSeconds(delay);
    // Cleared before the spawn, not after it: nothing is pending any more, the early return below
    // needs no clean-up, and a RespawnTarget or StopRespawn call from here on will not try to stop
    // this routine.
    respawnRunning_ = false;
    const bool tutorialShown = engine::PlayerPrefs::HasKey(GC_CamFocus_Tut());
    engine::Debug::Log(kTag + "After delay. GC_CamFocus_Tut present = " + (tutorialShown ? "True" : "False"));
    // The key is written by _CloseTutorial, which then asks for a respawn itself. Until that
    // happens a respawn ends here and is not scheduled again.
    if (!tutorialShown) {
        engine::Debug::LogWarning(kTag + "RespawnTarget(): Camera tutorial not shown yet, skipping spawn.");
        co_return;
    }
    if (!_targetInstance) {
        engine::Debug::Log(kTag + "RespawnTarget(): _targetInstance is null, creating new target.");
        CreateTarget();
    } else {
        engine::Debug::Log(kTag + "RespawnTarget(): _targetInstance already exists, skipping creation.");
    }
}

// Picks the nearest reachable point, checks that its spawn place is close to the NavMesh, then
// makes the group as a child of that place. Each early return leaves _targetInstance as it was, so
// the callers test that it is empty first.
void GC_Pass_Manager::CreateTarget() {
    const GC_Data* data = GCDataCurrent.get();
    const engine::Transform* player = PlayerTransform();
    const std::string eventName = ToString(data ? data->eventName : GC_EventNames::None);
    engine::Debug::Log(kTag + "CreateTarget() called. EventName = " + eventName +
                       ", PlayerPosition = " + (player ? Position(player->position()) : std::string("null")));
    CurrentTargetScenePoints = ReachableTargets();
    // The list comes sorted by distance from the player, so its front is the nearest point.
    const GC_TargetScenePoint* nearest =
        CurrentTargetScenePoints.empty() ? nullptr : CurrentTargetScenePoints.front().get();
    if (!nearest) {
        engine::Debug::LogWarning(kTag + "CreateTarget(): No reachable scene points found for tag '" +
                                  eventName + "'.");
        return;
    }
    engine::Transform* first = nearest->HiddenObjectSpawnPlace();
    // The centre serves only as a position for the warning when there is no spawn place; the test
    // below returns in that case before any sampling.
    const engine::Vector3 wanted = first ? first->position() : CentreOf(*nearest)->position();
    engine::NavMeshHit hit;
    // The spawn place passes if the mesh has a point within 2 units of it.
    if (!first || !engine::NavMesh::SamplePosition(wanted, hit, 2.0f, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning(kTag + "Spawn position " + Position(wanted) +
                                  " is not near a valid NavMesh. Target will not be spawned.");
        return;
    }
    const engine::GameObject* groupTemplate = data ? data->target.get() : nullptr;
    if (!groupTemplate) {
        engine::Debug::LogError(kTag + "CreateTarget(): event " + eventName + " has no target template.");
        return;
    }
    engine::GameObject* group =
        engine::Instantiate(*groupTemplate, hit.position, engine::Quaternion::identity, first);
    if (!group) return;
    // A group without a controller is still kept in _targetInstance, so EndCycle can find and
    // destroy it.
    if (GC_TargetController* controller = group->GetComponent<GC_TargetController>())
        controller->Init(this, _canvas.get());
    else
        engine::Debug::LogError(kTag + "CreateTarget(): the target template of " + eventName +
                                " has no GC_TargetController.");
    // The group is a child of the spawn place, so a zero local position puts it exactly there. The
    // sampled position holds only until this line, while Init runs.
    group->transform().SetLocalPosition(engine::Vector3::zero);
    _targetInstance = engine::Ref<engine::GameObject>(group);
    engine::Debug::Log(
        kTag + "Target instantiated and initialized. InstanceID = " + std::to_string(group->GetInstanceID()));
}

// Closes one round and prepares the next: the group goes, pending routines stop, a new respawn is
// scheduled unless the top level is reached, and the visuals are switched off.
void GC_Pass_Manager::EndCycle() {
    engine::GameObject* group = _targetInstance.get();
    engine::Debug::Log(kTag + "EndCycle() called. CurrentTargetInstance = " +
                       (group ? std::to_string(group->GetInstanceID()) : std::string("null")));
    if (group) {
        engine::Debug::Log(
            kTag + "Destroying existing target with InstanceID = " + std::to_string(group->GetInstanceID()));
        // The controller's own Destroy handles the group when there is one; the plain engine call
        // is for groups without it.
        if (GC_TargetController* controller = group->GetComponent<GC_TargetController>())
            controller->Destroy();
        else
            engine::Object::Destroy(group);
    }
    // Emptied at once, because RespawnRoutine skips creation while this still points at a group.
    _targetInstance = {};
    // Must come before RespawnTarget below, or it would cancel the respawn just scheduled.
    StopRespawn();
    if (IsMaxLevel()) {
        engine::Debug::Log(kTag + "Is max level. Respawn will not be scheduled.");
    } else {
        const GC_Data* data = GCDataCurrent.get();
        // Without season data the delay is 0, and CreateTarget then finds no points and stops.
        const float delay = data ? data->delayBeforeSpawnInSeconds : 0.0f;
        engine::Debug::Log(kTag + "Not max level. Scheduling respawn in " + Number(delay) + "s");
        RespawnTarget(delay);
    }
    DisableVisuals();
    engine::Debug::Log(kTag + "EndCycle() completed. Visuals disabled.");
}

void GC_Pass_Manager::EnableVisuals() {
    SetVisualsEnabled(true);
}

void GC_Pass_Manager::DisableVisuals() {
    SetVisualsEnabled(false);
}

// Switches the catch circle, the held item and the avatar's event item together. A missing one is
// skipped without holding back the others.
void GC_Pass_Manager::SetVisualsEnabled(bool enabled) {
    if (engine::GameObject* area = _interactionAreaInstance.get())
        if (GC_InteractionArea* circle = area->GetComponent<GC_InteractionArea>()) circle->SetActive(enabled);
    if (engine::GameObject* held = _interactionItemInstance.get())
        if (GC_Item* item = held->GetComponent<GC_Item>()) item->SetActive(enabled);
    const PlayerController* player = GetPlayerController();
    // The avatar of the manager's player comes first; the shared instance is used when there is no
    // player or it has no avatar set.
    CharacterReferences* avatar =
        player && player->myCharRef ? player->myCharRef.get() : CharacterReferences::instance.get();
    const GC_Data* data = GCDataCurrent.get();
    // The event name selects the item on the avatar, so without season data the avatar is left as
    // it is.
    if (avatar && data) avatar->SetEventItem(data->eventName, enabled);
}

void GC_Pass_Manager::CreateInteractionArea() {
    const GC_Data* data = GCDataCurrent.get();
    engine::Transform* player = PlayerTransform();
    const engine::GameObject* areaTemplate = data ? data->interactionArea.get() : nullptr;
    if (!areaTemplate || !player) return;
    // Placed where the player stands but without a parent, so moving the player does not move it
    // by itself; Init receives the player's transform and the radius.
    engine::GameObject* area =
        engine::Instantiate(*areaTemplate, player->position(), engine::Quaternion::identity, nullptr);
    if (!area) return;
    if (GC_InteractionArea* circle = area->GetComponent<GC_InteractionArea>())
        circle->Init(player, data->interactionAreaRadius);
    _interactionAreaInstance = engine::Ref<engine::GameObject>(area);
}

void GC_Pass_Manager::CreateInteractionItem() {
    const GC_Data* data = GCDataCurrent.get();
    const engine::GameObject* itemTemplate = data ? data->interactionItem.get() : nullptr;
    if (!itemTemplate) return;
    const GC_Player_Item_Holder* holder = _gcPlayerItemHolder.get();
    if (!holder) {
        engine::Debug::LogWarning(
            "[GC_Player_Item_Holder] The pass manager has no player item holder; the event "
            "item is not held.");
        return;
    }
    // A template was found, so data is known to be set here. An event with no place on the holder
    // gets no item.
    engine::Transform* place = holder->PlayerItemPlaceByEventName(data->eventName);
    if (!place) return;
    engine::GameObject* item = engine::Instantiate(*itemTemplate, place);
    if (!item) return;
    // Drops any rotation from the template, so the item lines up with the place that holds it.
    item->transform().SetLocalRotation(engine::Quaternion::identity);
    _interactionItemInstance = engine::Ref<engine::GameObject>(item);
}

// Asks the holder for the event's reachable points and sorts them from nearest to farthest. No
// data, no holder or no points all end in a warning and an empty list.
std::vector<engine::Ref<GC_TargetScenePoint>> GC_Pass_Manager::ReachableTargets() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_EventNames name = data ? data->eventName : GC_EventNames::None;
    const GC_TargetScenePointHolder* holder = _targetScenePointHolder.get();
    std::vector<GC_TargetScenePoint*> places;
    if (holder && data) places = holder->ReachableTargetsScenePointByEventName(name);
    if (places.empty()) {
        engine::Debug::LogWarning("Objects with tag " + ToString(name) + " not found!");
        return {};
    }
    // Without a player the points keep the holder's order, and the front is simply its first one.
    if (const engine::Transform* player = PlayerTransform()) {
        const engine::Vector3 from = player->position();
        // Squared lengths sort the same way as lengths and need no square root: offsets (3, 0, 4)
        // and (6, 0, 0) compare as 25 and 36. The stable sort keeps the holder's order for points
        // at equal distance.
        std::stable_sort(places.begin(), places.end(),
                         [&from](const GC_TargetScenePoint* a, const GC_TargetScenePoint* b) {
                             return (CentreOf(*a)->position() - from).sqrMagnitude() <
                                    (CentreOf(*b)->position() - from).sqrMagnitude();
                         });
    }
    std::vector<engine::Ref<GC_TargetScenePoint>> out;
    out.reserve(places.size());
    for (GC_TargetScenePoint* place : places)
        out.emplace_back(place);
    return out;
}

PlayerController* GC_Pass_Manager::GetPlayerController() const {
    return _playerController ? _playerController.get() : PlayerController::instance.get();
}

// Can be null, so callers test the result before reading a position.
engine::Transform* GC_Pass_Manager::PlayerTransform() const {
    return _playerPosition.get();
}
