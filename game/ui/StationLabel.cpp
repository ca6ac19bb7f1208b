#include "game/ui/StationLabel.h"

#include "game/ui/CinemaSketch.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"

#include <unordered_set>

std::string StationLabel::Text() const {
    if (displayName.empty()) return {};
    if (const std::string* text = Locale::Find(displayName)) return Locale::TurnLineBreaks(*text);
    static std::unordered_set<std::string> warned;
    if (warned.insert(Locale::CurrentLanguage() + "/" + displayName).second)
        engine::Debug::LogWarning("StationLabel: no text for '" + displayName + "' in '" +
                                  Locale::CurrentLanguage() + "'");
    return displayName;
}

void StationLabel::OnEnable() {
    CinemaSketch::Join(*this);
}

void StationLabel::OnDisable() {
    CinemaSketch::Leave(*this);
}
