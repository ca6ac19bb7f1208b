#pragma once
// Event slots: calls wired in level data (target, method, constant argument), plus listeners
// added by code. Invoking runs the wired calls in data order, then the code listeners in the
// order they were added. Calls whose target is gone are skipped.

#include "platform/core/Event.h"
#include "platform/level/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

class EventSlotBase {
public:
    struct PersistentCall {
        Handle target;           // game object, component or asset
        std::string description; // "Object.Type.Method" for logs and the inspector
        std::function<void(Object& target, const MethodArg& arg)> call;
        MethodArg arg;
        bool dynamic = false; // passes the invoked value instead of `arg`
    };

    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
    void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }
    void ClearPersistentCalls() { calls_.clear(); }

protected:
    void InvokePersistent(const MethodArg* dynamicArg) const;

private:
    std::vector<PersistentCall> calls_;
};

class EventSlot : public EventSlotBase {
public:
    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const;

private:
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId next_ = 1;
};

// A slot that passes one value; wired calls marked dynamic receive it.
template <class A> class EventSlotOf : public EventSlotBase {
public:
    ListenerId AddListener(std::function<void(A)> listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(A value) const {
        MethodArg arg = ToArg(value);
        InvokePersistent(&arg);
        auto copy = listeners_;
        for (auto& l : copy)
            l.second(value);
    }

private:
    static MethodArg ToArg(const A& value) {
        MethodArg arg;
        if constexpr (std::is_same_v<A, bool>) {
            arg.kind = ArgKind::Bool;
            arg.b = value;
        } else if constexpr (std::is_enum_v<A>) {
            arg.kind = ArgKind::Enum;
            arg.i = static_cast<int32_t>(value);
        } else if constexpr (std::is_integral_v<A>) {
            arg.kind = ArgKind::Int;
            arg.i = static_cast<int32_t>(value);
        } else if constexpr (std::is_floating_point_v<A>) {
            arg.kind = ArgKind::Float;
            arg.f = static_cast<float>(value);
        } else if constexpr (std::is_convertible_v<A, std::string>) {
            arg.kind = ArgKind::String;
            arg.s = value;
        }
        return arg;
    }
    std::vector<std::pair<ListenerId, std::function<void(A)>>> listeners_;
    ListenerId next_ = 1;
};

} // namespace engine
