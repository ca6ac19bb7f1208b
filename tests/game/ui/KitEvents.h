#pragma once
// Reading the analytics events a scripted kit was sent.

#include "game/state/AnalyticsParameters.h"
#include "platform/kit/ScriptedKit.h"

#include <string>
#include <vector>

namespace kitevents {

// A parameter of a logged event as the analytics text of its value; "<absent>" when not sent.
inline std::string Param(const engine::KitCall& call, const std::string& key) {
    for (const auto& [name, value] : call.params) {
        if (name == key) return AnalyticsArg(value).Text();
    }
    return "<absent>";
}

// Every logged event of that name, in the order sent.
inline std::vector<engine::KitCall> Events(const engine::ScriptedKit& kit, const std::string& name) {
    std::vector<engine::KitCall> found;
    for (const engine::KitCall& call : kit.CallsOf(engine::KitCallKind::LogEvent)) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

} // namespace kitevents
