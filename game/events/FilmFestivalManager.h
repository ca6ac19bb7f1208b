#pragma once
// The film festival's manager (it exists in the festival's event level). The save cycle reads its
// key prefix; the festival itself comes with the live events.

#include "platform/core/Component.h"
#include "platform/level/Asset.h"

#include <string>

class CurrencyData;

class FilmFestivalData : public engine::Asset {
public:
    std::string prefix = "FilmFestivalEvent";
    engine::Ref<CurrencyData> _eventCurrencyData; // the festival currency's record

    CurrencyData* EventCurrencyData() const;
};

class FilmFestivalManager : public engine::Behaviour {
public:
    static inline engine::Ref<FilmFestivalManager> instance;
    engine::Ref<FilmFestivalData> filmFestivalData;

    void Awake() override;

    // The festival's key prefix: the data asset's `prefix`, "FilmFestivalEvent" by default.
    static std::string PREFIX();
};
