/*
 * Lets code refer to objects without owning them, through handles made of a slot index and a
 * generation. Every Object takes a slot in one process-wide table when constructed and gives it
 * back when destroyed, after which its old handles resolve to null. Destruction requests and
 * persistence marks go to the current engine's world and do nothing when no engine exists.
 */
#include "platform/core/Object.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that the zero handle is null.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeList;
    // Counted separately because `slots` also holds the empty slot 0 and the freed ones.
    int live = 0;
};

// Never destroyed: objects held by other statics (templates, assets) release their slots at exit.
HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}

Handle Acquire(Object* object) {
    HandleTable& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return Handle{index, t.slots[index].generation};
}

void Release(Handle handle) {
    HandleTable& t = Table();
    if (handle.index == 0 || handle.index >= t.slots.size()) return;
    Slot& slot = t.slots[handle.index];
    slot.object = nullptr;
    // Makes old handles stale before the slot is reused: after {5, 1} is released, the next object
    // there gets {5, 2}, and {5, 1} no longer matches.
    ++slot.generation;
    t.freeList.push_back(handle.index);
    --t.live;
}

} // namespace

Object::Object() : handle_(Acquire(this)) {}
Object::Object(std::string name) : name_(std::move(name)), handle_(Acquire(this)) {}
Object::~Object() {
    Release(handle_);
}

Object* Object::Resolve(Handle handle) {
    const HandleTable& t = Table();
    if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.index];
    // Both parts must match, so a handle to a destroyed object never yields the slot's new
    // occupant.
    return slot.generation == handle.generation ? slot.object : nullptr;
}

int Object::LiveCount() {
    return Table().live;
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    engine->world().Destroy(object, delay);
}

void Object::DontDestroyOnLoad(GameObject& object) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    engine->world().MarkPersistent(object);
}

void NullReferenceAbort(const char* typeName) {
    std::fprintf(stderr, "Null reference: an empty Ref<%s> was dereferenced\n", typeName);
    std::abort();
}

} // namespace engine
