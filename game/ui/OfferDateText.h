#pragma once
// The offers' stored date-times: one fixed text form, the invariant culture's default
// ("MM/dd/yyyy HH:mm:ss", local time). Any other text reads as absent.

#include "platform/services/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace OfferDateText {

std::string Format(const engine::DateTime& time);
// The local date-time of a text in exactly that form; none for anything else.
std::optional<engine::DateTime> Parse(std::string_view text);

} // namespace OfferDateText
