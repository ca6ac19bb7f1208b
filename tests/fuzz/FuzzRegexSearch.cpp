// The library's pattern search: the first line is the pattern, the rest the text searched. It
// ends, whatever the pattern: a runaway one counts as no match.

#include "tests/fuzz/FuzzSupport.h"

#include "lib/core/CoreUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    using namespace TessalyUtilities;
    const std::string_view input = fuzz::Text(data, size);
    const size_t newline = input.find('\n');
    const std::string_view pattern = input.substr(0, newline);
    const std::string_view text =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    (void)CoreUtils::IsSubstringOf(pattern, text, RegexOptions::None);
    (void)CoreUtils::IsSubstringOf(pattern, text, RegexOptions::IgnoreCase);
    (void)CoreUtils::AreSubstringsOf(pattern, text);
    return 0;
}
