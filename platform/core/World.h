#pragma once
// The running world: owns every live game object (the level's and the persistent ones), runs
// the lifecycle hooks in order, the timed sequences, delayed calls and end-of-frame destruction.
// Reached through Engine::Current().world(); game code rarely needs it directly.

#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates an object in the world. Awake/OnEnable of components added later run as they are added.
    GameObject& CreateObject(std::string name, Transform* parent);
    // Creates a detached object (templates, objects being loaded): no hooks run until adopted.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    // Takes objects built outside the world (a loaded level, an instantiated template) and wakes
    // them: first every object created here wakes and enables, in list order sorted by execution
    // order, then they start on the next start pass.
    void Adopt(std::vector<std::unique_ptr<GameObject>> objects);

    // All live objects in creation order (level-file order for loaded levels).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // Every live component by concrete class (what FindObjectsOfType walks).
    ComponentIndex& componentIndex() { return index_; }

    // Queues destruction at the end of the frame (or after `delay` seconds of game time).
    void Destroy(Object* object, float delay);
    void MarkPersistent(GameObject& object);
    // Destroys every non-persistent object now, running OnDisable/OnDestroy.
    void UnloadLevelObjects();
    // Destroys everything now (engine shutdown).
    void DestroyAll();

    // Frame phases, called by Engine::Step in this order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunSequences();
    void RunInvokes();
    void RunLateUpdate();
    void RunEndOfFrame();

    // Fills a component's registered type name and execution order (installed by the type registry).
    using ComponentDescriber = void (*)(Component&);
    static void SetComponentDescriber(ComponentDescriber describer);

    // Sends an application event to every active, enabled component.
    void Broadcast(const std::function<void(Component&)>& fn);

    // Hierarchy and component state changes (called by GameObject, Transform and Behaviour).
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component, bool enabled);

    // Sequences.
    SequenceId StartSequence(Component& owner, Sequence sequence);
    void StopSequence(const Component& owner, SequenceId id);
    void StopSequences(const Component& owner);
    int runningSequenceCount() const;

    // Delayed calls.
    struct InvokeCall {
        Handle owner;
        std::array<unsigned char, 16> key{};
        std::function<void()> call;
        float due = 0.0f;
        float repeatRate = -1.0f;
        bool cancelled = false;
    };
    void AddInvoke(InvokeCall call);
    void RemoveInvokes(const Component& owner, const std::array<unsigned char, 16>* key);
    bool HasInvoke(const Component& owner, const std::array<unsigned char, 16>* key) const;

private:
    struct RunningSequence;
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Track(Component& component);
    // `root` and its descendants; with `activeSelfOnly`, below `root` only through active objects.
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, bool activeSelfOnly = false) const;
    void Describe(Component& component);
    void DestroyBatch(const std::vector<GameObject*>& roots, const std::vector<Component*>& loneComponents);
    void FinishDestroy();
    void ResumeSequence(RunningSequence& running);
    void EraseFinishedSequences();

    std::vector<std::unique_ptr<GameObject>> objects_;
    ComponentIndex index_;
    uint64_t nextObjectOrder_ = 1;
    // Components taking part in the frame, by execution order, then creation order.
    std::map<int, std::vector<Component*>> tracked_;
    bool trackedDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::vector<InvokeCall> invokes_;
    std::vector<Handle> destroyQueue_;
    struct DelayedDestroy {
        Handle target;
        float due;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    uint64_t nextOrder_ = 1;
    uint64_t nextSequenceId_ = 1;
    bool destroyingAll_ = false;
};

} // namespace engine
