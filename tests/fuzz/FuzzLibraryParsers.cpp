// The library's parsers: composite and number format strings, whole numbers from text, UTF-16 counts.

#include "tests/fuzz/FuzzSupport.h"

#include "lib/core/CompositeFormat.h"
#include "lib/core/CoreUtils.h"
#include "lib/core/Utf16.h"

// Feeds the same input to each parser in turn and ignores the results, so only a crash, a hang or
// a sanitizer report counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    using namespace TessalyUtilities;
    const std::string_view text = fuzz::Text(data, size);
    // The count passed to TryFormat must match this array; the last argument is left empty on
    // purpose.
    const FormatArg args[] = {FormatArg(42), FormatArg(-3.5), FormatArg(std::string("hall")),
                              FormatArg(uint64_t{7}), FormatArg()};
    std::string out;
    CompositeFormat::TryFormat(text, args, 5, out);
    for (const auto& number : {NumberFormat::Number::Of(int32_t{-12345}), NumberFormat::Number::Of(1e300),
                               NumberFormat::Number::Of(0.1f), NumberFormat::Number::Of(uint64_t{~0ull})}) {
        out.clear();
        // Only the first 64 bytes serve as the number format; shorter input is used whole.
        NumberFormat::TryFormat(number, text.substr(0, 64), out);
    }
    (void)CoreUtils::ToIntFromTextSafe(std::string(text), -1);
    (void)Utf16::Length(text);
    return 0;
}
