#pragma once
// Code-only events (what C#-style `event` fields are in the game), safe against listeners being
// added or removed while the event runs: each Invoke calls the listeners present when it began.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

// A plain code-only event (C#-style `event`), safe against listeners changing during Invoke.
template <class... Args> class Event {
public:
    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy)
            l.second(args...);
    }

private:
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
    ListenerId next_ = 1;
};

} // namespace engine
