#pragma once
// Labels placed in level data that translate themselves: each looks its text up by
// `localizationKey` in the current language's table (Locale) when it starts and again whenever
// the language is switched. The first label that starts in a run applies the saved language (or
// the device's when none is saved), so the table is filled before any label reads it.
//
//   {"type": "Localize", "fields": {"localizationKey": "3"}}   // on an object with a Text
//
// Main thread only.

#include "game/ui/Locale.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

class LocalizeBase : public engine::Behaviour {
public:
    std::string localizationKey; // level data; empty: the label keeps its own text

    // Loads `language` (English when it has no resource), stores its number under "locale"
    // (also after a fallback) and refreshes every label on an active object of the level; labels
    // on inactive objects refresh when they start.
    static void SetCurrentLanguage(Language language);
    // The table's text for `key` as stored ("\n" pairs kept); empty when the key is missing.
    static std::string GetLocalizedString(std::string_view key);

    // Shows the table's text for the key, "\n" pairs turned into line breaks; leaves the label
    // as it is without a label, without a key, or when the table has no such key.
    virtual void UpdateLocale();
    void Start() override;

protected:
    // The label this component translates, taken from its own object when it starts.
    virtual engine::Text* Label() const = 0;
};

// A plain text label.
class Localize : public LocalizeBase {
public:
    engine::Ref<engine::Text> text;
    void Start() override;

protected:
    engine::Text* Label() const override { return text.get(); }
};

// A rich-text label.
class LocalizeMeshText : public LocalizeBase {
public:
    engine::Ref<engine::Text> text;
    void Start() override;

protected:
    engine::Text* Label() const override { return text.get(); }
};

// A rich-text label; the same as LocalizeMeshText.
class LocalizeRichText : public LocalizeMeshText {};
