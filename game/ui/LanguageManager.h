#pragma once
// The language list of the settings window: each button switches the game to its language,
// saves the game and reloads the level so that every text is rebuilt in the new language.

#include "game/ui/Locale.h"
#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

class LanguageManager : public engine::Behaviour {
public:
    static constexpr const char* kChineseKey = "Chinese";

    // Click sound; the table switched (the choice stored under "locale"); then, as a sequence:
    // a save (refused by the save cycle before the level's load completes), one frame,
    // "loading_started", the active level loaded again by name, "Chinese" = chinese, flushed.
    void ChangeLanguage(Language language, bool chinese);

    // The fifteen language buttons.
    void English() { ChangeLanguage(Language::English, false); }
    void Ukrainian() { ChangeLanguage(Language::Ukrainian, false); }
    void Spanish() { ChangeLanguage(Language::Spanish, false); }
    void Portuguese() { ChangeLanguage(Language::Portuguese, false); }
    void German() { ChangeLanguage(Language::German, false); }
    void French() { ChangeLanguage(Language::French, false); }
    void Turkish() { ChangeLanguage(Language::Turkish, false); }
    void Polish() { ChangeLanguage(Language::Polish, false); }
    void Norwegian() { ChangeLanguage(Language::Norwegian, false); }
    void Dutch() { ChangeLanguage(Language::Dutch, false); }
    void Italian() { ChangeLanguage(Language::Italian, false); }
    void Russian() { ChangeLanguage(Language::Russian, false); }
    void Swedish() { ChangeLanguage(Language::Swedish, false); }
    void Slovak() { ChangeLanguage(Language::Slovak, false); }
    void Indonesian() { ChangeLanguage(Language::Indonesian, false); }

private:
    engine::Sequence SaveAndReload(bool chinese);
};
