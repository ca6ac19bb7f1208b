/*
 * Hashes a name in unsigned arithmetic, where overflow wraps modulo 2^32.
 */
#include "platform/present/NameHash.h"

namespace engine {

int32_t HashName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The empty name gives 2166136261 - 4294967296 = -2128831035.
    return static_cast<int32_t>(hash);
}

} // namespace engine
