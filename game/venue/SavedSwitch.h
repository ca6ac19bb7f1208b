#pragma once
// Direction arrows and fake zones: objects the task chain switches on and off, whose own on/off
// state is saved per level (flushed at once) and restored by the level load. An object with no
// stored state is off after the load.
//
// The key names the object by its text form, "<name> (GameObject)". Saved keys depend on that
// label: it must never change.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"

#include <string>

class SavedSwitch : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* SUFFIX_ACTIVE = "_Active";
    static constexpr const char* kTypeLabel = " (GameObject)";

    // Prefix + object text + "_Active" + the level's key suffix.
    std::string Key() const;
    // The object's text form: its name and type label.
    std::string ObjectText() const;

    void AddToSavables() override;
    // 1 when the object itself is on (its parents do not count), else 0; flushed.
    void Save() override;
    // On exactly when the key holds 1.
    void Load() override;
    void ResetSave() override;

protected:
    virtual const char* Prefix() const = 0;
};

class DirectionsScript : public SavedSwitch {
public:
    static constexpr const char* PREFIX = "DirectionsArrow_";

protected:
    const char* Prefix() const override { return PREFIX; }
};

class FakeZones : public SavedSwitch {
public:
    static constexpr const char* PREFIX = "FakeZone_";

protected:
    const char* Prefix() const override { return PREFIX; }
};
