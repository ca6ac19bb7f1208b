/*
 * Checks MD5 hex text against known pairs, then the raw digest bytes and input that is binary or
 * long.
 */
#include "platform/services/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Md5Test, RfcTestSuite) {
    struct Case {
        const char* input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // Streaming the input names the row that failed, since all rows share this line.
        EXPECT_EQ(Md5::Hex(c.input), c.hex) << c.input;
    }
}

TEST(Md5Test, DigestBytesAndBinaryInput) {
    const Md5::DigestBytes digest = Md5::Digest("abc");
    // The first and last of the 16 bytes are the first and last hex pairs, so the bytes stand in
    // printing order.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
    EXPECT_EQ(Md5::ToHex(digest), "900150983cd24fb0d6963f7d28e17f72");
    // A NUL byte is data, not the end of the text.
    EXPECT_EQ(Md5::Hex(std::string("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
    // 1000000 is 15625 whole blocks of 64 bytes, so the padding falls into a block of its own.
    EXPECT_EQ(Md5::Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
}

} // namespace
} // namespace engine
