#pragma once
// Stable 32-bit ids for names (animator parameters and states, shader properties): the same name
// gives the same id on every machine and in every run, so ids may be stored in level data.

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over the bytes of `name`, read as a signed 32-bit number. Any text is accepted, the empty
// one included; distinct names may collide in principle, which callers treat as the same name.
int32_t HashName(std::string_view name);

} // namespace engine
