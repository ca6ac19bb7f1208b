// Date and time texts (stored timers, the debug menu's clock): both parsers, and the round trip of
// what they accept.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/services/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const std::string_view text = fuzz::Text(data, size);
    if (auto parsed = engine::DateTime::ParseRoundTrip(text)) {
        const auto again = engine::DateTime::ParseRoundTrip(parsed->ToRoundTrip());
        if (!again || again->Ticks() != parsed->Ticks()) __builtin_trap();
    }
    if (auto lenient = engine::DateTime::TryParse(text)) (void)lenient->ToRoundTrip();
    return 0;
}
