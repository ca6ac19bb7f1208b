#pragma once
// What the save cycle saves: level objects write their state under their own keys (with the
// level's key suffix where the state is per level).

class ISavable {
public:
    virtual ~ISavable() = default;
    // Hands the part to the level's save system (normally when it first runs).
    virtual void AddToSavables() = 0;
    virtual void Save() = 0;
    // Reads the state back, taking defaults where a key is absent.
    virtual void Load() = 0;
    // Deletes or resets the keys (and any state kept in memory).
    virtual void ResetSave() = 0;
};
