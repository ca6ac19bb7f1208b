#include "lib/core/CoreUtils.h"

namespace TessalyUtilities {

bool CoreUtils::IsNullOrEmpty(const std::optional<std::string>& text) { return !text.has_value() || text->empty(); }

bool CoreUtils::IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }

} // namespace TessalyUtilities
