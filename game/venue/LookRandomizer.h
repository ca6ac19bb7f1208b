#pragma once
// A character's random appearance from interchangeable parts: a body set of one of three races
// (torso, legs, head), a hair mesh, glasses (3 chances in 10) and, for male models, a beard
// (5 in 10). Drawn once when the component first starts, so a pooled character keeps its look
// over every hand-out. A savable one stores the look as a JSON record under "Look_" + a number
// that names the object's place in its level, so the same character finds its look again in the
// next run and another level never reads it.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/present/MeshRenderer.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class LookRandomizer : public engine::Behaviour, public ISavable {
public:
    enum class CharacterGender { male = 0, female = 1 };
    enum class CharacterRace { white = 0, black = 1, latino = 2 };
    static constexpr int kRaceCount = 3;

    // The stored record; members in this order, each a JSON member of the same name.
    struct LookSaveData {
        int32_t race = 0;
        bool male = false;
        int32_t torsoId = 0;
        int32_t legsId = 0;
        int32_t headId = 0;
        int32_t glassesId = 0; // -1: no glasses
        int32_t beardId = 0;   // -1: no beard
        int32_t hairId = 0;
        LookSaveData() = default;
        LookSaveData(int32_t race_, bool male_, int32_t torso, int32_t legs, int32_t head, int32_t glasses,
                     int32_t beard, int32_t hair)
            : race(race_), male(male_), torsoId(torso), legsId(legs), headId(head), glassesId(glasses),
              beardId(beard), hairId(hair) {}
        bool operator==(const LookSaveData&) const = default;
    };
    using Parts = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr const char* PREFIX = "Look_";

    // ---- level data ----
    bool isRamdomGeneratedLook = false;
    bool IsSavable = false;
    CharacterGender characterGender = CharacterGender::male; // a loaded look overwrites it
    CharacterRace characterRace = CharacterRace::white;      // set by the draw
    Parts whiteTorsoParts, whiteLegsParts, whiteHeadParts;
    Parts blackTorsoParts, blackLegsParts, blackHeadParts;
    Parts latinoTorsoParts, latinoLegsParts, latinoHeadParts;
    engine::Ref<engine::GameObject> glasses; // optional
    engine::Ref<engine::GameObject> beard;
    engine::Ref<engine::SkinnedMeshRenderer> hairMesh, beardMesh, glassesMesh;
    std::vector<std::string> hairMeshes, beardMeshes, glassesMeshes;

    // ---- state ----
    LookSaveData _lookSaveData;
    bool lookGenerated = false; // a look was drawn in this life of the component

    void Start() override;
    // Drawn by the level view while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void AddToSavables() override;
    // Only after a draw: the record's JSON under the key.
    void Save() override;
    // A stored record replaces the look; an unreadable or out-of-range one is logged and the
    // current look kept.
    void Load() override;
    void ResetSave() override;

    // Draws race, torso, legs, head, glasses, hair and beard in that order. An empty list is
    // logged (once per component) and leaves that part hidden.
    void RandomizeCharacterLook();
    // Shows exactly the record's look: a -1 glasses or beard id hides that object. A record that
    // does not fit the part lists is refused with a log line (false) and nothing changes.
    bool SetCharacterLook(const LookSaveData& record);
    void DeactivateAllParts();
    static void DeactivateParts(const Parts& list);
    // Shows one random element and returns its index; -1 (nothing drawn) for an empty list.
    int RandomizePart(const Parts& list);
    static void SetPart(const Parts& list, int index);

    // "Look_" + StableNumber().
    std::string Key() const;
    // FNV-1a of the level's name and key suffix and the object's place in the hierarchy (names
    // and sibling positions from the root): the same in every run, different in another level.
    uint32_t StableNumber() const;

    const Parts& TorsoParts(int race) const;
    const Parts& LegsParts(int race) const;
    const Parts& HeadParts(int race) const;

private:
    bool Fits(const LookSaveData& record, std::string& why) const;
    int DrawIndex(size_t count, const char* what);
    static void PutMesh(engine::SkinnedMeshRenderer* slot, const std::vector<std::string>& meshes, int index);
    bool emptyReported_ = false;
};

void to_json(nlohmann::json& j, const LookRandomizer::LookSaveData& d);
void from_json(const nlohmann::json& j, LookRandomizer::LookSaveData& d);
