#pragma once
// Texts are UTF-8 everywhere, but the library's lengths and positions count 16-bit code units, as
// texts of 16-bit units would. This is the one place that counts them and converts between the
// two forms. Bytes that are not valid UTF-8 read as U+FFFD (one unit each); a lone surrogate
// written back to UTF-8 becomes U+FFFD too, because UTF-8 cannot hold it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TessalyUtilities {

class Utf16 {
public:
    Utf16() = delete;

    // Number of UTF-16 code units of the text (code points above U+FFFF count two).
    static int32_t Length(std::string_view utf8);
    // Byte offset of code unit `units` of the text: 0 for 0, the text's size for its length or more.
    // A position inside a surrogate pair gives the offset of the pair's code point.
    static size_t ByteOffset(std::string_view utf8, int32_t units);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

} // namespace TessalyUtilities
