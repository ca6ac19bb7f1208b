#pragma once
// The cash bag: pays the player a lump of the level's cash. So far only its saved on/off switch
// (its enabled state) and the forced opening; the panel, pay-out and appearance cycle grow here.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class SoftBag : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "Booster_";
    static constexpr const char* SUFFIX = "_SoftBag";

    // The bag's value: the level's reference price, computed afresh (0 without a price monitor).
    int32_t GetPrice() const;

    // Switches the bag on and saves its switch at once.
    void ForceOpen();

    // "Booster__SoftBag" followed by the level's key suffix.
    static std::string Key();

    // ISavable: the switch as 1 (on) or 0 (off); Load turns it on exactly for 1; nothing flushes.
    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;
};
