#pragma once
// MD5 digests (save checksums, hashed ids). Not for security: only to spot changed or damaged data.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    using DigestBytes = std::array<uint8_t, 16>;

    // The 16-byte digest of `bytes` (any content, embedded NULs included). Should the crypto
    // library fail, logs an error and returns all zeros.
    static DigestBytes Digest(std::string_view bytes);
    // The digest as 32 lowercase hex digits.
    static std::string Hex(std::string_view bytes);
    static std::string ToHex(const DigestBytes& digest);
};

} // namespace engine
