#pragma once
// String, list and type helpers of the utility library. Only what the game calls so far.

#include <optional>
#include <string>

namespace TessalyUtilities {

class CoreUtils {
public:
    CoreUtils() = delete;

    // True for a missing (nullopt) or empty text. No other effect.
    static bool IsNullOrEmpty(const std::optional<std::string>& text);
    // True for a null pointer or an empty text. No other effect.
    static bool IsNullOrEmpty(const std::string* text);
};

} // namespace TessalyUtilities
