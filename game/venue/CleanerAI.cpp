/*
 * Runs the cleaner's round as a small state machine that Step advances once a frame: choose a bin,
 * walk to it, stand there until the hands are full or the bin is empty, then go on to another bin
 * or to a collector. The trash is not taken here; the waiting state just watches the bin's amount
 * and CanTakeMore. A trip that reaches a collector, or finds none, ends in ResetTrip, which
 * empties the hands, while a bin that vanishes sends the cleaner back to idle without dropping
 * anything.
 */
#include "game/venue/CleanerAI.h"

#include "game/player/ItemGiver.h"
#include "game/player/Trash.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

void CleanerAI::Update() {
    Step();
    DropWrongGoods(); // the trip goes on
    Measure();
}

bool CleanerAI::HoldsTrash(const ItemGiver* bin) {
    return bin && bin->gameObject().activeInHierarchy() && bin->curAmount > 0;
}

ItemGiver* CleanerAI::ChooseBin() const {
    ItemGiver* nearest = nullptr;
    float best = 0.0f;
    const engine::Vector3 here = transform().position();
    for (const engine::Ref<ItemGiver>& ref : trashBins) {
        ItemGiver* bin = ref.get();
        if (!HoldsTrash(bin)) continue;
        // A full bin ends the search at once, however far away it is. With bins at distances 3, 9
        // and 1, where the second is full, the one at 9 is returned and the third is not looked
        // at.
        if (bin->IsFull()) return bin;
        const float d = (bin->transform().position() - here).magnitude();
        // The null test lets the first candidate in, because no distance is below the starting
        // best of 0.
        if (!nearest || d < best) {
            nearest = bin;
            best = d;
        }
    }
    return nearest;
}

Trash* CleanerAI::ChooseCollector() const {
    if (trashbinsCollectors.empty()) return nullptr;
    const engine::Vector3 here = transform().position();
    // The first collector is taken without an active check, so a list of switched-off collectors
    // still gives a destination. If this entry is null, the first active one after it is taken at
    // any distance.
    Trash* chosen = trashbinsCollectors.front().get();
    float best = chosen ? (chosen->transform().position() - here).magnitude() : 0.0f;
    for (size_t i = 1; i < trashbinsCollectors.size(); ++i) {
        Trash* collector = trashbinsCollectors[i].get();
        if (!collector || !collector->gameObject().activeInHierarchy()) continue;
        const float d = (collector->transform().position() - here).magnitude();
        if (!chosen || d < best) {
            chosen = collector;
            best = d;
        }
    }
    return chosen;
}

void CleanerAI::Step() {
    switch (curState) {
    case State::idle:
        if (ItemGiver* bin = ChooseBin()) {
            curTarget = engine::Ref<ItemGiver>(bin);
            curState = State::goesToPickItem;
            WalkTo(bin->transform().position());
        } else if (const engine::Transform* idle = idlePos.get()) {
            // Bins are looked for before this on each idle frame, so new trash turns the cleaner
            // round halfway to its idle place.
            if (!Within(idle->position(), distanceCheck)) WalkTo(idle->position());
        } else if (!warnedNoIdle_) {
            warnedNoIdle_ = true;
            engine::Debug::LogWarning("CleanerAI " + gameObject().name() +
                                      ": no idlePos; it waits where it stands");
        }
        break;
    case State::goesToPickItem: {
        const ItemGiver* bin = curTarget.get();
        if (!bin) {
            curState = State::idle;
        } else if (Within(bin->transform().position(), distanceCheck)) {
            // The amount is not checked on arrival. A bin emptied during the walk is noticed in
            // the waiting state on the next step, which then looks for another.
            curState = State::waitForPickItems;
        }
        break;
    }
    case State::waitForPickItems: {
        const ItemGiver* bin = curTarget.get();
        if (!bin) {
            curState = State::idle;
            break;
        }
        // Full hands are tested before the bin's contents, so what does not fit stays in the bin
        // for a later trip.
        if (!CanTakeMore()) {
            GoToCollector();
            break;
        }
        if (HoldsTrash(bin)) break;
        if (ItemGiver* next = ChooseBin()) {
            curTarget = engine::Ref<ItemGiver>(next);
            curState = State::goesToPickItem;
            WalkTo(next->transform().position());
        } else {
            GoToCollector();
        }
        break;
    }
    case State::goesToItemReceiver: {
        const Trash* collector = curTargetTrash.get();
        if (!collector) {
            ResetTrip();
        } else if (Within(collector->transform().position(), distanceCheck)) {
            DropAll(); // thrown away
            ResetTrip();
        }
        break;
    }
    }
}

void CleanerAI::GoToCollector() {
    Trash* collector = ChooseCollector();
    if (!collector) {
        if (!warnedNoCollector_) {
            warnedNoCollector_ = true;
            engine::Debug::LogWarning("CleanerAI " + gameObject().name() +
                                      ": no trash collector to throw the trash in; the trash is dropped");
        }
        // Without a collector the trip ends as if the trash had been thrown away; otherwise full
        // hands would keep the cleaner waiting at the bin.
        ResetTrip();
        return;
    }
    curTargetTrash = engine::Ref<Trash>(collector);
    curState = State::goesToItemReceiver;
    WalkTo(collector->transform().position());
}

void CleanerAI::ResetTrip() {
    DropAll();
    curState = State::idle;
    StopHere();
}

// ---- saving ----

std::string CleanerAI::InstanceKey() const {
    return std::string(PREFIX) + std::to_string(GetInstanceID()) + SUFFIX_PURCHASED;
}

void CleanerAI::Load() {
    purchased = engine::PlayerPrefs::GetInt(InstanceKey(), 0) == 1 ||
                engine::PlayerPrefs::GetInt(Key(SUFFIX_PURCHASED), 0) == 1;
    // The present speed is the default, so a missing key changes nothing.
    SetWalkSpeed(engine::PlayerPrefs::GetFloat(Key(SUFFIX_WALK), walkSpeed));
}

void CleanerAI::ResetSave() {
    engine::PlayerPrefs::DeleteKey(InstanceKey());
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_PURCHASED));
}
