/*
 * Computes MD5 digests through OpenSSL's EVP interface and spells them as hex; Hex is Digest
 * followed by ToHex.
 */
#include "platform/services/Md5.h"

#include "platform/core/Debug.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

// Lets unique_ptr free the context on every way out of Digest.
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

Md5::DigestBytes Md5::Digest(std::string_view bytes) {
    DigestBytes digest{};
    const std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    unsigned int length = 0;
    // The chain runs init, update and final in the order EVP needs and stops at the first failure.
    // The length check confirms that the whole array was filled.
    const bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1 &&
                    EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1 && length == digest.size();
    if (!ok) {
        Debug::LogError("Md5.Digest: the crypto library could not compute the digest");
        return DigestBytes{};
    }
    return digest;
}

std::string Md5::Hex(std::string_view bytes) {
    return ToHex(Digest(bytes));
}

std::string Md5::ToHex(const DigestBytes& digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const uint8_t byte : digest) {
        // High nibble first: 0xA3 becomes "a3".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

} // namespace engine
