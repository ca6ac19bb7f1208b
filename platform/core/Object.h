#pragma once
// Base of every engine object (game objects, components, configuration assets) and the weak,
// generation-checked handle `Ref<T>` that game code holds instead of pointers.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class GameObject;

// Slot index plus generation: a handle to a destroyed object never resolves again, even when its
// slot is reused by a newer object. Index 0 is the null handle.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Handle handle() const { return handle_; }
    // Unique among live objects; reused only after the object is gone.
    int GetInstanceID() const { return static_cast<int>(handle_.index); }

    // Destroys a game object (with its children) or a component at the end of the frame, or after
    // `delay` seconds of game time. Destroying null or an already destroyed object does nothing.
    static void Destroy(Object* object, float delay = 0.0f);
    // Keeps a root game object (and its children) alive across level loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Resolves a handle; null when the object is gone.
    static Object* Resolve(Handle handle);
    // Number of live objects (for the engine overlay and leak tests).
    static int LiveCount();

private:
    std::string name_;
    Handle handle_;
};

// Weak handle: reads as empty once the object has been destroyed. `T` may be an engine class or an
// interface that such a class implements (e.g. Ref<ISavable>).
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(HandleOf(object)) {}
    Ref(T& object) : handle_(HandleOf(&object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* object = Object::Resolve(handle_);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    // Another view of the same object; empty when it is not a U.
    template <class U> Ref<U> As() const {
        T* object = get();
        return Ref<U>(object ? dynamic_cast<U*>(object) : nullptr);
    }

    Handle handle() const { return handle_; }
    void Reset() { handle_ = {}; }

    // Two refs are equal when they name the same live object, or are both empty.
    template <class U> bool operator==(const Ref<U>& other) const {
        return ObjectOf(get()) == ObjectOf(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* object) const { return get() == object; }

private:
    template <class U> static const Object* ObjectOf(const U* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }
    static Handle HandleOf(T* object) {
        const Object* base = ObjectOf(object);
        return base ? base->handle() : Handle{};
    }
    T* Checked() const;

    Handle handle_;
};

[[noreturn]] void NullReferenceAbort(const char* typeName);

template <class T> T* Ref<T>::Checked() const {
    T* object = get();
    if (!object) NullReferenceAbort(typeid(T).name());
    return object;
}

} // namespace engine
