/*
 * Gives platform tests two probe behaviours and the helpers to read what happened. A Recorder
 * appends one "name:hook" string per lifecycle call to a vector shared by the whole process, and
 * the search functions read that vector, so a test can compare the order of hooks across several
 * objects. Nothing here empties the vector, so entries from an earlier test in the same process
 * stay until a caller clears it.
 */
#pragma once
// A test component that writes every lifecycle hook it receives to one shared journal.

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TypeRegistry.h"

#include <string>
#include <vector>

namespace enginetest {

// Being an inline function with a static local, it yields the same vector in every source file
// that includes this header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Behaviour {
public:
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // An empty label falls back to the object's name, so an unlabelled Recorder on "door" writes
    // "door:Awake".
    void Note(const char* hook) {
        Journal().push_back((label.empty() ? gameObject().name() : label) + ":" + hook);
    }
};

// Creates a child object during its first Update.
class Spawner : public engine::Behaviour {
public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        // Set before the child is created, so later updates return early and one Spawner makes one
        // child.
        spawned = true;
        engine::GameObject& child = engine::GameObject::Create("Spawned");
        child.AddComponent<Recorder>();
    }
};

inline void RegisterTestTypes() {
    engine::RegisterPlatformTypes();
    engine::TypeRegistry::Component<Recorder>("TestRecorder").Field("label", &Recorder::label);
    engine::TypeRegistry::Component<Spawner>("TestSpawner");
}

// Journal entries that end with `hook`, in order.
inline std::vector<std::string> Entries(const std::string& hook) {
    std::vector<std::string> out;
    for (const std::string& e : Journal()) {
        // The strict size test keeps an entry that equals `hook` out, and guards the subtraction,
        // which would wrap for a shorter entry.
        if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0)
            out.push_back(e);
    }
    return out;
}

// Gives the first match, or -1 when the entry was not written, so check for -1 before comparing
// two positions.
inline int IndexOf(const std::string& entry) {
    const auto& j = Journal();
    for (size_t i = 0; i < j.size(); ++i) {
        if (j[i] == entry) return static_cast<int>(i);
    }
    return -1;
}

} // namespace enginetest
