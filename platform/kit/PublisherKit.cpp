/*
 * Keeps the one kit in use, creates the default on first demand and runs its due answers. A
 * request queues an action through Post, and a later DispatchInstance runs it. Replacement and
 * dispatch share one static state, whose depth counter decides whether an old kit can be destroyed
 * at once or must wait.
 */
#include "platform/kit/PublisherKit.h"

#include "platform/core/Engine.h"
#include "platform/kit/KitSystem.h"
#include "platform/kit/LocalKit.h"

namespace engine {
namespace {

struct InstanceState {
    std::unique_ptr<PublisherKit> current;
    // Kits replaced while a dispatch ran; released when it ends.
    std::vector<std::unique_ptr<PublisherKit>> retired;
    int dispatchDepth = 0;
};

InstanceState& State() {
    static InstanceState state;
    return state;
}

// Does nothing while no engine is current, so Instance, SetInstance and Post each call it: a kit
// made before the engine gets its system on a later call.
void EnsureSystem() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->System<KitSystem>();
    }
}

} // namespace

const char* AdResultName(AdResult result) {
    switch (result) {
    case AdResult::Success:
        return "Success";
    case AdResult::Failed:
        return "Failed";
    case AdResult::Closed:
        return "Closed";
    }
    return "Failed";
}

const char* ConsentName(Consent consent) {
    switch (consent) {
    case Consent::Unknown:
        return "Unknown";
    case Consent::Granted:
        return "Granted";
    case Consent::Denied:
        return "Denied";
    }
    return "Unknown";
}

const char* PurchaseStatusName(PurchaseStatus status) {
    switch (status) {
    case PurchaseStatus::Success:
        return "Success";
    case PurchaseStatus::Cancelled:
        return "Cancelled";
    case PurchaseStatus::Failed:
        return "Failed";
    }
    return "Failed";
}

PublisherKit& PublisherKit::Instance() {
    InstanceState& state = State();
    if (!state.current) {
        state.current = LocalKit::FromDataFolder();
    }
    EnsureSystem();
    return *state.current;
}

void PublisherKit::SetInstance(std::unique_ptr<PublisherKit> kit) {
    InstanceState& state = State();
    // A callback of the current kit may still be on the call stack; destroying the kit here would
    // free the queue that is running it.
    if (state.dispatchDepth > 0 && state.current) {
        state.retired.push_back(std::move(state.current));
    }
    state.current = std::move(kit);
    if (state.current) {
        EnsureSystem();
    }
}

void PublisherKit::DispatchInstance() {
    InstanceState& state = State();
    if (!state.current) {
        return;
    }
    PublisherKit* kit = state.current.get();
    ++state.dispatchDepth;
    kit->DispatchDue();
    --state.dispatchDepth;
    // In a nested dispatch depth falls from 2 to 1 and nothing is released; only the outermost one
    // empties the list.
    if (state.dispatchDepth == 0) {
        state.retired.clear();
    }
}

void PublisherKit::Post(float delaySeconds, std::function<void()> action) {
    queue_.Post(delaySeconds, std::move(action));
    EnsureSystem();
}

} // namespace engine
