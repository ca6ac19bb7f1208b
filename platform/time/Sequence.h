#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence Door::OpenSlowly(float seconds) {
//       co_await engine::Seconds(seconds);      // game time: holds while timeScale is 0
//       co_await engine::RealSeconds(0.5f);     // real time: runs during a pause
//       co_await engine::NextFrame();
//       co_await engine::Until(this, &Door::IsReady);  // tested once per frame
//       co_await Other(3);                      // runs a nested sequence to its end
//   }
//   StartCoroutine(OpenSlowly(2.0f));
//
// A sequence runs at once up to its first wait, then resumes after Update each frame its wait is
// over. It stops when its owner's object is deactivated or destroyed, or by StopCoroutine.
// Write sequences as member or free functions taking parameters by value: g++ 12 mishandles a
// co_await in the same expression as a capturing lambda.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until };

struct SequenceWait {
    WaitKind kind = WaitKind::NextFrame;
    float until = 0.0f; // Time::time or Time::realtimeSinceStartup at which the wait is over
    std::function<bool()> predicate;
};

// Shared by a top-level sequence and every nested one it awaits.
struct SequenceRoot {
    SequenceWait wait;
    std::coroutine_handle<> leaf; // innermost suspended coroutine, resumed by the scheduler
    bool finished = false;
};

class Sequence {
public:
    struct promise_type {
        SequenceRoot* root = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    p.root->leaf = p.continuation;
                    return p.continuation;
                }
                p.root->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoroHandle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Release(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inside the caller and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
        promise_type& child = handle_.promise();
        child.root = caller.promise().root;
        child.continuation = caller;
        child.root->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

    CoroHandle handle() const { return handle_; }
    CoroHandle Detach() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(CoroHandle h) : handle_(h) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    CoroHandle handle_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
        SequenceRoot* root = h.promise().root;
        root->wait = std::move(wait);
        root->leaf = h;
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits `seconds` of game time (scaled; none pass while timeScale is 0). 0 or less waits one frame.
detail::WaitAwaiter Seconds(float seconds);
// Waits `seconds` of real time (unscaled). 0 or less waits one frame.
detail::WaitAwaiter RealSeconds(float seconds);
// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes on the first frame (from the next one on) at which `predicate` is true.
detail::WaitAwaiter Until(std::function<bool()> predicate);
// Waits as long as `predicate` holds.
detail::WaitAwaiter While(std::function<bool()> predicate);
// Member-function form, so that sequences need no capturing lambda: Until(this, &Hall::IsReady).
template <class T> detail::WaitAwaiter Until(const T* object, bool (T::*predicate)() const) {
    return Until(std::function<bool()>([object, predicate] { return (object->*predicate)(); }));
}

// Identifies one started sequence for StopCoroutine; 0 is none.
struct SequenceId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const SequenceId&) const = default;
};

} // namespace engine
