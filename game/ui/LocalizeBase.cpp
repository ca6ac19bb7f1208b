/*
 * Connects text labels to the Locale table. The first label to start applies the stored language
 * for the whole run, and each later switch rewrites the labels found in the scene.
 */
#include "game/ui/LocalizeBase.h"

#include "platform/core/Find.h"

void LocalizeBase::SetCurrentLanguage(Language language) {
    Locale::SetCurrentLanguage(Locale::LanguageName(language));
    Locale::SetPlayerLanguage(language);
    for (LocalizeBase* label : engine::FindObjectsOfType<LocalizeBase>())
        label->UpdateLocale();
}

std::string LocalizeBase::GetLocalizedString(std::string_view key) {
    const std::string* text = Locale::Find(key);
    return text ? *text : std::string();
}

void LocalizeBase::UpdateLocale() {
    engine::Text* label = Label();
    // A missing key likewise leaves the label's present text in place.
    if (!label || localizationKey.empty()) return;
    if (const std::string* text = Locale::Find(localizationKey))
        label->SetText(Locale::TurnLineBreaks(*text));
}

void LocalizeBase::Start() {
    if (!Locale::CurrentLanguageHasBeenSet()) {
        // Set before the switch, so the stored language is applied by one label only.
        Locale::SetCurrentLanguageHasBeenSet(true);
        SetCurrentLanguage(Locale::PlayerLanguage());
    }
    UpdateLocale();
}

void Localize::Start() {
    // Fetched before the base Start, which already updates the label.
    text = GetComponent<engine::Text>();
    LocalizeBase::Start();
}

void LocalizeMeshText::Start() {
    text = GetComponent<engine::Text>();
    LocalizeBase::Start();
}
