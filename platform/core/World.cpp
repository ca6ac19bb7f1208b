/*
 * Owns the game objects and drives their components from waking to destruction. Adopted objects
 * are registered first, then their active components are woken and enabled, and RunStarts must
 * start them before the update loops will call them. Sequences and delayed calls name their owner
 * by handle, so they lapse when it is gone. Destruction is queued and carried out in batches,
 * where the hooks run before any pointer is dropped or memory freed. Since hooks can call back
 * into the world, the loops walk by index, swap out their queue or collect their targets
 * beforehand.
 */
#include "platform/core/World.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {
World::ComponentDescriber g_describer = nullptr;
}

// One started coroutine and its resume state. The promise points at root, so the object lives on
// the heap, where its address holds while the list of sequences grows.
struct World::RunningSequence {
    Handle owner;
    SequenceId id;
    Sequence sequence;
    SequenceRoot root;
    int suspendFrame = 0;
    // True while the coroutine is executing; its frame must not be destroyed then, so a stop only
    // sets the flag below.
    bool running = false;
    bool stopped = false;
};

World::World() = default;

World::~World() {
    // Runs while the other members still exist, because OnDisable and OnDestroy may call back into
    // this world.
    DestroyAll();
}

void World::SetComponentDescriber(ComponentDescriber describer) {
    g_describer = describer;
}

void World::Describe(Component& component) {
    // Zero means not numbered yet; a component that already has a number keeps it.
    if (component.order_ == 0) component.order_ = nextOrder_++;
    if (g_describer) g_describer(component);
}

std::unique_ptr<GameObject> World::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object = CreateDetached(std::move(name));
    GameObject& ref = *object;
    // The link is made before adoption, so an object created under an inactive parent is
    // registered but not woken.
    if (parent) {
        ref.transform().parent_ = parent;
        parent->children_.push_back(&ref.transform());
        ref.RefreshActiveInHierarchy();
        parent->TouchHierarchy();
    }
    std::vector<std::unique_ptr<GameObject>> list;
    list.push_back(std::move(object));
    Adopt(std::move(list));
    return ref;
}

// Works in phases: all objects of the batch are registered and owned before the first hook runs,
// so an Awake can already reach the others.
void World::Adopt(std::vector<std::unique_ptr<GameObject>> objects) {
    std::vector<Component*> toWake;
    for (auto& object : objects) {
        object->inWorld_ = true;
        object->world_ = this;
        object->worldOrder_ = nextObjectOrder_++;
        for (auto& component : object->components_) {
            component->gameObject_ = object.get();
            Describe(*component);
            index_.Add(*component);
        }
    }
    for (auto& object : objects) {
        if (!object->activeInHierarchy()) continue;
        for (auto& component : object->components_)
            toWake.push_back(component.get());
    }
    // Ownership moves here, which leaves null pointers in the argument; the loops that read it
    // have to come before.
    for (auto& object : objects)
        objects_.push_back(std::move(object));
    // The stable sort keeps list order among equals: orders 10, -5, 10 wake as -5, then the two
    // tens as they stood.
    std::stable_sort(toWake.begin(), toWake.end(), [](const Component* a, const Component* b) {
        return a->executionOrder_ < b->executionOrder_;
    });
    for (Component* component : toWake) {
        // An earlier Awake or OnEnable in this loop may have destroyed this component or switched
        // its object off. The pointer is still valid, as Destroy() only queues.
        if (component->destroyRequested_ || !component->gameObject_->activeInHierarchy()) continue;
        Wake(*component);
        Enable(*component);
    }
}

void World::Wake(Component& component) {
    if (component.awoken_) return;
    // Set before the hook, so a nested call that reaches this component again does not run Awake
    // twice.
    component.awoken_ = true;
    component.Awake();
    Track(component);
}

void World::Track(Component& component) {
    // The execution order is read once, here; changing it later does not move the component to
    // another list.
    tracked_[component.executionOrder_].push_back(&component);
}

// enabledCalled_ pairs each OnEnable with one OnDisable. A component that has not woken is left
// alone, and waking code calls this afterwards.
void World::Enable(Component& component) {
    if (component.enabledCalled_ || !component.awoken_ || !component.isActiveAndEnabled()) return;
    component.enabledCalled_ = true;
    component.OnEnable();
    // Start runs once in a component's life, and queuedStart_ prevents a second entry when it is
    // disabled and enabled again before RunStarts.
    if (!component.started_ && !component.queuedStart_) {
        component.queuedStart_ = true;
        pendingStart_.push_back(&component);
    }
}

void World::Disable(Component& component) {
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    component.OnDisable();
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out, bool activeSelfOnly) const {
    // Depth first, children in order; iterative, since run-time hierarchies have no depth limit.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        out.push_back(go);
        const auto& children = go->transform().children_;
        // Pushed in reverse because the stack pops the last first: for a root with children A and
        // B, where A has child A1, the output is root, A, A1, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject& child = (*it)->gameObject();
            // Skipping a child skips everything below it too. The root itself is never tested.
            if (!activeSelfOnly || child.activeSelf_) stack.push_back(&child);
        }
    }
}

// Call it after the change, with the state from before it; equal states run no hook.
void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    bool now = object.activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    // Only objects whose own chain up to `object` is active change state.
    std::vector<GameObject*> subtree;
    // Collected before any hook runs, so hierarchy changes made by hooks do not disturb the walk.
    CollectSubtree(object, subtree, true);
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (now) {
                // A hook may have switched the object off again, in which case its remaining
                // components must not wake.
                if (!go->activeInHierarchy()) break;
                Wake(c);
                Enable(c);
            } else {
                Disable(c);
                // Deactivating an object ends its sequences, whereas disabling a single component
                // through OnEnabledChanged leaves them running.
                StopSequences(c);
            }
        }
    }
}

void World::OnComponentAdded(Component& component) {
    Describe(component);
    index_.Add(component);
    // On an inactive object the component waits, and OnActiveChanged wakes it when the object
    // becomes active.
    if (!component.gameObject_->activeInHierarchy()) return;
    Wake(component);
    Enable(component);
}

void World::OnEnabledChanged(Component& component, bool enabled) {
    // Before Awake there is nothing to switch; Enable() reads the current state once the component
    // wakes.
    if (!component.awoken_) return;
    if (enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void World::RunStarts() {
    // Components enabled during a Start start in the same pass.
    for (int pass = 0; pass < 64 && !pendingStart_.empty(); ++pass) {
        std::vector<Component*> batch;
        // The swap lets a Start queue further components without touching the batch being walked.
        // Whatever is left after 64 passes stays queued for the next call.
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // Cleared even when the component is skipped below, so one disabled before its Start
            // is queued again by its next OnEnable.
            c->queuedStart_ = false;
            if (c->started_ || c->destroyRequested_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunFixedUpdate() {
    for (auto& [order, list] : tracked_) {
        // The count is taken first, so components that wake during the walk are appended but not
        // called in it. Indexing stays valid if the vector grows.
        size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (c && c->started_ && (c->hooks_ & Component::kHookFixedUpdate) && c->isActiveAndEnabled())
                c->FixedUpdate();
        }
    }
}

void World::RunUpdate() {
    for (auto& [order, list] : tracked_) {
        size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            // Requiring started_ keeps Update from running on a component whose Start has not been
            // called.
            if (c && c->started_ && (c->hooks_ & Component::kHookUpdate) && c->isActiveAndEnabled())
                c->Update();
        }
    }
}

void World::RunLateUpdate() {
    for (auto& [order, list] : tracked_) {
        size_t count = list.size();
        bool idle = false;
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!c) continue;
            // Only noted here; erasing inside the walk would shift the indices. A pending Start is
            // not lost by the removal, since it comes from its own queue.
            if (c->hooks_ == 0) idle = true;
            if (c->started_ && (c->hooks_ & Component::kHookLateUpdate) && c->isActiveAndEnabled())
                c->LateUpdate();
        }
        // A component that turned out to have none of the three hooks is never called again:
        // drop it, so the frame loops only walk components that do per-frame work.
        if (idle)
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const Component* c) { return c && c->hooks_ == 0; }),
                       list.end());
    }
}

// ---- sequences ----

SequenceId World::StartSequence(Component& owner, Sequence sequence) {
    // The coroutine runs at once, up to its first suspension or its end, before the id is
    // returned.
    auto running = std::make_unique<RunningSequence>();
    running->owner = owner.handle();
    running->id = SequenceId{nextSequenceId_++};
    running->sequence = std::move(sequence);
    running->sequence.handle().promise().root = &running->root;
    running->root.leaf = running->sequence.handle();
    RunningSequence& ref = *running;
    // Listed before it is resumed, so a StopSequences call from inside the coroutine finds it. The
    // reference survives the move because only the pointer moves.
    sequences_.push_back(std::move(running));
    ResumeSequence(ref);
    return ref.id;
}

// A stop requested during the resume is only marked, and the coroutine is dropped here after
// control has returned.
void World::ResumeSequence(RunningSequence& running) {
    running.running = true;
    std::coroutine_handle<> leaf = running.root.leaf;
    leaf.resume();
    running.running = false;
    // Keeps RunSequences from resuming it again in the same frame: one suspended in frame 10 is
    // considered from frame 11 on, even if its wait is already over.
    running.suspendFrame = Time::frameCount;
    if (running.root.finished || running.stopped) {
        running.stopped = true;
        running.sequence = Sequence{};
    }
}

void World::RunSequences() {
    // Sequences started during this loop are appended and wait for the next call.
    size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningSequence& running = *sequences_[i];
        if (running.stopped) continue;
        if (!Object::Resolve(running.owner)) {
            running.stopped = true;
            running.sequence = Sequence{};
            continue;
        }
        if (Time::frameCount <= running.suspendFrame) continue;
        const SequenceWait& wait = running.root.wait;
        bool ready = false;
        switch (wait.kind) {
        case WaitKind::NextFrame:
            ready = true;
            break;
        case WaitKind::GameSeconds:
            ready = Time::time >= wait.until;
            break;
        case WaitKind::RealSeconds:
            ready = Time::realtimeSinceStartup >= wait.until;
            break;
        case WaitKind::Until:
            // A missing predicate counts as met, so the sequence goes on instead of waiting
            // forever.
            ready = !wait.predicate || wait.predicate();
            break;
        }
        if (ready) ResumeSequence(running);
    }
    // Entries are erased only after the loop, as the indices must hold while it runs.
    EraseFinishedSequences();
}

void World::EraseFinishedSequences() {
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const auto& s) { return s->stopped && !s->running; }),
                     sequences_.end());
}

void World::StopSequence(const Component& owner, SequenceId id) {
    for (auto& s : sequences_) {
        // Both id and owner have to match, so a component cannot stop another one's sequence by
        // its id.
        if (s->id == id && s->owner == owner.handle() && !s->stopped) {
            s->stopped = true;
            if (!s->running) s->sequence = Sequence{};
        }
    }
}

void World::StopSequences(const Component& owner) {
    for (auto& s : sequences_) {
        if (s->owner == owner.handle() && !s->stopped) {
            s->stopped = true;
            if (!s->running) s->sequence = Sequence{};
        }
    }
}

int World::runningSequenceCount() const {
    // Stopped entries can stay in the list until the next cleanup, so the list size would be too
    // high.
    return static_cast<int>(
        std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->stopped; }));
}

// ---- delayed calls ----

void World::AddInvoke(InvokeCall call) {
    // The field arrives as a delay and becomes an absolute game time: at 12.0 a delay of 1.5 gives
    // 13.5, and a negative one gives 12.0.
    call.due = Time::time + std::max(0.0f, call.due);
    invokes_.push_back(std::move(call));
}

// A null key matches every call of the owner. Calls are only marked, because this can run from
// inside RunInvokes, which is walking the list by index.
void World::RemoveInvokes(const Component& owner, const std::array<unsigned char, 16>* key) {
    for (auto& call : invokes_) {
        if (call.owner == owner.handle() && (!key || call.key == *key)) call.cancelled = true;
    }
}

bool World::HasInvoke(const Component& owner, const std::array<unsigned char, 16>* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeCall& call) {
        return !call.cancelled && call.owner == owner.handle() && (!key || call.key == *key);
    });
}

void World::RunInvokes() {
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!Object::Resolve(invokes_[i].owner)) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (Time::time < invokes_[i].due) continue;
        if (invokes_[i].repeatRate > 0.0f) {
            // Advances from the previous due time, so repeats do not drift. With due 2.0 and rate
            // 0.5, a run at 3.2 calls once and sets 2.5; the next run catches up by one more call.
            invokes_[i].due += invokes_[i].repeatRate;
        } else {
            // Settled before the call is made, so a repeating call can cancel itself and a single
            // one no longer shows up in HasInvoke while it runs.
            invokes_[i].cancelled = true;
        }
        // The call may add invokes (moving the vector), so run a copy.
        std::function<void()> call = invokes_[i].call;
        call();
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeCall& c) { return c.cancelled; }),
        invokes_.end());
}

// ---- destruction ----

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying the Transform of '" + t->gameObject().name() +
                        "' is not permitted; destroy the game object instead");
        return;
    }
    if (delay > 0.0f) {
        // Holds a handle and sets no flag: the object works normally until then, and the entry
        // lapses if it is destroyed sooner.
        delayedDestroy_.push_back(DelayedDestroy{object->handle(), Time::time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A second request in the same frame stops here, so an object is not queued twice.
        if (go->destroyRequested_) return;
        go->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
    }
    destroyQueue_.push_back(object->handle());
}

void World::MarkPersistent(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root != &object.transform()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping the root of '" +
                          object.name() + "'");
    }
    // The flag goes on the root because unloading tests only roots, and keeping a root keeps its
    // whole tree.
    root.gameObject().persistent_ = true;
}

void World::RunEndOfFrame() {
    for (auto& d : delayedDestroy_) {
        if (Time::time >= d.due) {
            // With zero delay this only adds to the destroy queue, so the list being walked does
            // not change, and FinishDestroy below handles the object in the same frame.
            if (Object* o = Object::Resolve(d.target)) Destroy(o, 0.0f);
            d.target = {};
        }
    }
    delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [](const DelayedDestroy& d) { return d.target.index == 0; }),
                          delayedDestroy_.end());
    FinishDestroy();
}

void World::FinishDestroy() {
    // OnDestroy may destroy more; bounded so a destroy loop cannot hang the frame.
    for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
        std::vector<Handle> queue;
        queue.swap(destroyQueue_);
        std::vector<GameObject*> roots;
        std::vector<Component*> lone;
        for (Handle h : queue) {
            // Resolved again for each pass, as an earlier pass may already have freed the object
            // along with its parent.
            Object* o = Object::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                roots.push_back(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                lone.push_back(c);
            }
        }
        DestroyBatch(roots, lone);
    }
}

// Goes through fixed phases: collect, mark, run hooks, drop outside pointers, unlink, free. Hooks
// therefore run while all doomed objects still exist and are linked, so one may still use another.
void World::DestroyBatch(const std::vector<GameObject*>& roots,
                         const std::vector<Component*>& loneComponents) {
    std::vector<GameObject*> doomed;
    std::unordered_set<GameObject*> doomedSet;
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        for (GameObject* go : subtree) {
            // The set removes overlaps: if a parent and its child are both roots here, the child
            // is taken once, with its parent's subtree.
            if (doomedSet.insert(go).second) doomed.push_back(go);
        }
    }
    std::vector<Component*> doomedComponents;
    for (Component* c : loneComponents) {
        // A component whose object is doomed as well is finished with that object and must not be
        // finished twice.
        if (!doomedSet.count(c->gameObject_)) doomedComponents.push_back(c);
    }
    for (GameObject* go : doomed) {
        // Marked before the hooks, so an immediate Destroy() from a hook on one of these returns
        // early.
        go->destroyRequested_ = true;
        for (auto& c : go->components_)
            c->destroyRequested_ = true;
    }

    // Hooks: OnDisable, then OnDestroy, for every component that woke.
    auto finish = [this](Component& c) {
        Disable(c);
        if (c.awoken_) c.OnDestroy();
        // Follows the hooks, so that sequences and delayed calls started in OnDisable or OnDestroy
        // are removed too.
        StopSequences(c);
        RemoveInvokes(c, nullptr);
    };
    for (GameObject* go : doomed) {
        // Indexed, with the size read each round, because a hook may add a component to the
        // object.
        for (size_t i = 0; i < go->components_.size(); ++i)
            finish(*go->components_[i]);
    }
    for (Component* c : doomedComponents)
        finish(*c);

    // Drop every pointer to the doomed components before they are freed.
    std::unordered_set<const Component*> dead(doomedComponents.begin(), doomedComponents.end());
    for (Component* c : doomedComponents)
        index_.Remove(*c);
    for (GameObject* go : doomed) {
        for (auto& c : go->components_) {
            dead.insert(c.get());
            index_.Remove(*c);
        }
    }
    // These lists hold plain pointers, which the next update loop would follow after the
    // components are freed.
    for (auto& [order, list] : tracked_) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return dead.count(c) > 0; }),
                   list.end());
    }
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [&](Component* c) { return dead.count(c) > 0; }),
                        pendingStart_.end());
    EraseFinishedSequences();

    for (Component* c : doomedComponents) {
        auto& list = c->gameObject_->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
                   list.end());
    }

    // Unlink the doomed trees from surviving parents, then cut their internal links.
    for (GameObject* go : doomed) {
        Transform& t = go->transform();
        // Only links to survivors need the full detach, which takes the entry out of the parent's
        // children and renews the stamps above it.
        if (t.parent_ && !doomedSet.count(&t.parent_->gameObject())) t.DetachFromParent();
    }
    for (GameObject* go : doomed) {
        // With the links cleared, no Transform destructor reaches for a parent or child that the
        // erase below has already freed.
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [&](const std::unique_ptr<GameObject>& p) { return doomedSet.count(p.get()) > 0; }),
        objects_.end());
}

void World::UnloadLevelObjects() {
    std::vector<GameObject*> roots;
    for (auto& go : objects_) {
        // A child of a persistent root stays without a flag of its own, since only roots are
        // tested.
        if (!go->transform().parent_ && !go->persistent_) roots.push_back(go.get());
    }
    DestroyBatch(roots, {});
    // Handles what the hooks of this batch, or earlier calls in the frame, have queued.
    FinishDestroy();
}

void World::DestroyAll() {
    // A hook may call this again while the batch is running; the nested call has to leave the work
    // to the outer one.
    if (destroyingAll_) return;
    destroyingAll_ = true;
    std::vector<GameObject*> roots;
    for (auto& go : objects_) {
        // Persistent roots are included here, unlike in UnloadLevelObjects.
        if (!go->transform().parent_) roots.push_back(go.get());
    }
    DestroyBatch(roots, {});
    destroyQueue_.clear();
    delayedDestroy_.clear();
    sequences_.clear();
    invokes_.clear();
    destroyingAll_ = false;
}

void World::Broadcast(const std::function<void(Component&)>& fn) {
    // Handles are gathered first, so fn may create or destroy objects freely; components added
    // meanwhile are not visited.
    std::vector<Handle> targets;
    for (auto& go : objects_) {
        if (!go->activeInHierarchy()) continue;
        for (auto& c : go->components_) {
            if (c->awoken_) targets.push_back(c->handle());
        }
    }
    for (Handle h : targets) {
        // The cast needs no check because only component handles were collected, and a destroyed
        // one resolves to null.
        auto* c = static_cast<Component*>(Object::Resolve(h));
        // Tested again at call time, since an earlier fn may have disabled this component.
        if (c && c->isActiveAndEnabled()) fn(*c);
    }
}

} // namespace engine
