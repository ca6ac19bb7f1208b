#pragma once
// The constant argument of a bindable method call wired in level data.

#include "platform/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {

enum class ArgKind { None, Bool, Int, Float, String, Enum, Object };

struct MethodArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int32_t i = 0; // ints and enum numbers
    float f = 0.0f;
    std::string s;
    Handle object; // game object, component or asset
};

} // namespace engine
