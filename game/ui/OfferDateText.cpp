#include "game/ui/OfferDateText.h"

namespace OfferDateText {

std::string Format(const engine::DateTime& time) {
    return time.ToInvariantString();
}

std::optional<engine::DateTime> Parse(std::string_view text) {
    std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(text);
    // The lenient parse takes other forms too; only the one we write counts.
    if (!parsed || parsed->ToInvariantString() != text) return std::nullopt;
    return parsed->WithKind(engine::DateTimeKind::Local);
}

} // namespace OfferDateText
