/*
 * Turns a station's key into display text, kept until the key or the locale version changes, and
 * joins the level sketch while enabled. Text returns a reference to the kept string, so a later
 * lookup overwrites what a caller still holds.
 */
#include "game/ui/StationLabel.h"

#include "game/ui/CinemaSketch.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"

#include <unordered_set>

const std::string& StationLabel::Text() const {
    if (textVersion_ == Locale::Version() && textKey_ == displayName) return text_;
    textVersion_ = Locale::Version();
    textKey_ = displayName;
    if (displayName.empty()) {
        text_.clear();
    } else if (const std::string* text = Locale::Find(displayName)) {
        text_ = Locale::TurnLineBreaks(*text);
    } else if (Locale::CurrentLanguage().empty()) {
        text_ = displayName; // the first frames, before any language is read: nothing is missing yet
    } else {
        // Shared by all labels and keyed by language and name, so stations with the same key warn
        // once per language.
        static std::unordered_set<std::string> warned;
        if (warned.insert(Locale::CurrentLanguage() + "/" + displayName).second)
            engine::Debug::LogWarning("StationLabel: no text for '" + displayName + "' in '" +
                                      Locale::CurrentLanguage() + "'");
        text_ = displayName;
    }
    return text_;
}

void StationLabel::OnEnable() {
    CinemaSketch::Join(*this);
}

void StationLabel::OnDisable() {
    CinemaSketch::Leave(*this);
}
