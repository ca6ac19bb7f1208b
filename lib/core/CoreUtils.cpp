/*
 * Compares texts and tests them for emptiness; a missing text passes as empty in IsNullOrEmpty,
 * yet SameAs tells it from an empty one.
 */
#include "lib/core/CoreUtils.h"

namespace TessalyUtilities {

bool CoreUtils::IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text.has_value() || text->empty();
}

bool CoreUtils::IsNullOrEmpty(const std::string* text) {
    return text == nullptr || text->empty();
}

bool CoreUtils::SameAs(MaybeText s, MaybeText other) {
    if (!s.present()) return !other.present();
    return other.present() && s.view() == other.view();
}

} // namespace TessalyUtilities
