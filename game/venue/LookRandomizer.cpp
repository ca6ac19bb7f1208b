/*
 * Gives a character a random look, or puts back a stored one, by switching part objects on and
 * swapping meshes. Each choice is kept in _lookSaveData as a list index, with -1 for nothing
 * chosen. Save writes that record as JSON under a key made from the object's place in the scene.
 * Load parses the text and passes it to SetCharacterLook, which applies it only if Fits accepts
 * every index used.
 */
#include "game/venue/LookRandomizer.h"

#include "game/state/SaveLoadSystem.h"
#include "game/ui/CinemaSketch.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Json.h"
#include "platform/services/Random.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const LookRandomizer::LookSaveData& d) {
    j = nlohmann::json{{"race", d.race},       {"male", d.male},     {"torsoId", d.torsoId},
                       {"legsId", d.legsId},   {"headId", d.headId}, {"glassesId", d.glassesId},
                       {"beardId", d.beardId}, {"hairId", d.hairId}};
}

// The at call throws when a member is absent, so an incomplete record is not filled up with
// defaults. A member added here makes looks stored without it unreadable.
void from_json(const nlohmann::json& j, LookRandomizer::LookSaveData& d) {
    j.at("race").get_to(d.race);
    j.at("male").get_to(d.male);
    j.at("torsoId").get_to(d.torsoId);
    j.at("legsId").get_to(d.legsId);
    j.at("headId").get_to(d.headId);
    j.at("glassesId").get_to(d.glassesId);
    j.at("beardId").get_to(d.beardId);
    j.at("hairId").get_to(d.hairId);
}

namespace {

// The record's text with its members in their declared order (a plain JSON object sorts them).
std::string RecordText(const LookRandomizer::LookSaveData& d) {
    // These names must match the ones from_json reads, since Load parses this text.
    nlohmann::ordered_json j;
    j["race"] = d.race;
    j["male"] = d.male;
    j["torsoId"] = d.torsoId;
    j["legsId"] = d.legsId;
    j["headId"] = d.headId;
    j["glassesId"] = d.glassesId;
    j["beardId"] = d.beardId;
    j["hairId"] = d.hairId;
    return j.dump();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

// FNV-1a, 32 bits: short, well spread and the same on every platform.
uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps characters above 127 the same where plain char is signed.
    // The multiplication wraps modulo 2^32, as the hash needs. Any change to the result would
    // leave stored looks under keys that are no longer found.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Name and position of one object among its siblings (roots: among earlier roots of that name).
std::string Step(const engine::Transform& t) {
    // A child uses its place among all its siblings, whatever their names: a third child named Npc
    // gives "Npc#2".
    int index = t.GetSiblingIndex();
    if (!t.parent()) {
        index = 0;
        if (engine::Engine* engine = engine::Engine::TryCurrent()) {
            for (const auto& other : engine->world().objects()) {
                // Stopping at the object itself counts only earlier roots. With roots Npc, Lamp,
                // Npc, the last one becomes "Npc#1".
                if (other.get() == &t.gameObject()) break;
                if (!other->transform().parent() && other->name() == t.gameObject().name()) ++index;
            }
        }
    }
    return t.gameObject().name() + "#" + std::to_string(index);
}

} // namespace

void LookRandomizer::OnEnable() {
    CinemaSketch::Join(*this);
}

void LookRandomizer::OnDisable() {
    CinemaSketch::Leave(*this);
}

void LookRandomizer::Start() {
    if (IsSavable) AddToSavables();
    if (isRamdomGeneratedLook) RandomizeCharacterLook();
}

// ---- saving ----

uint32_t LookRandomizer::StableNumber() const {
    // Climbs to the root and puts each step in front, giving for example "Street#0/Npc#2/". The
    // scene name and scene ID are added before hashing. Renaming or reordering objects on this
    // path changes the number, and the look stored under the old one is no longer found.
    std::string place;
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        place = Step(*t) + "/" + place;
    return Fnv1a(engine::SceneManager::GetActiveScene().name + SaveLoadSystem::GetSceneID() + "|" + place);
}

std::string LookRandomizer::Key() const {
    return std::string(PREFIX) + std::to_string(StableNumber());
}

void LookRandomizer::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void LookRandomizer::Save() {
    // Before a look is drawn the record holds no real choices, and writing it could replace a good
    // stored look.
    if (!lookGenerated) return;
    engine::PlayerPrefs::SetString(Key(), RecordText(_lookSaveData));
}

void LookRandomizer::Load() {
    const std::string key = Key();
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return;
    // Parsing fills a copy, so a failure halfway leaves the live record matching what is shown.
    LookSaveData record = _lookSaveData;
    std::string error;
    if (!engine::Json::FromJson(text, record, &error)) {
        engine::Debug::LogWarning("LookRandomizer: the stored look " + key + " of " + gameObject().name() +
                                  " is unreadable, keeping the drawn one (" + error + ")");
        return;
    }
    SetCharacterLook(record);
}

void LookRandomizer::ResetSave() {
    engine::PlayerPrefs::DeleteKey(Key());
}

// ---- parts ----

const LookRandomizer::Parts& LookRandomizer::TorsoParts(int race) const {
    // Any value other than 1 or 2 selects the white lists, so callers must check the range
    // themselves, as Fits does.
    return race == 1 ? blackTorsoParts : race == 2 ? latinoTorsoParts : whiteTorsoParts;
}
const LookRandomizer::Parts& LookRandomizer::LegsParts(int race) const {
    return race == 1 ? blackLegsParts : race == 2 ? latinoLegsParts : whiteLegsParts;
}
const LookRandomizer::Parts& LookRandomizer::HeadParts(int race) const {
    return race == 1 ? blackHeadParts : race == 2 ? latinoHeadParts : whiteHeadParts;
}

void LookRandomizer::DeactivateParts(const Parts& list) {
    for (const auto& part : list)
        Show(part, false);
}

// Goes through the lists of every race, because the look being replaced may belong to another race
// than the new one.
void LookRandomizer::DeactivateAllParts() {
    for (int race = 0; race < kRaceCount; ++race) {
        DeactivateParts(TorsoParts(race));
        DeactivateParts(LegsParts(race));
        DeactivateParts(HeadParts(race));
    }
}

// An index of -1 or past the end shows nothing. Parts already on stay on, so callers first run
// DeactivateAllParts.
void LookRandomizer::SetPart(const Parts& list, int index) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) Show(list[static_cast<size_t>(index)], true);
}

// Returns -1 for an empty list, which the record stores as nothing chosen. The report flag is
// shared by all lists, so a character with several empty ones logs only the first.
int LookRandomizer::DrawIndex(size_t count, const char* what) {
    if (count == 0) {
        if (!emptyReported_)
            engine::Debug::LogWarning("LookRandomizer: " + gameObject().name() + " has no " + what +
                                      " to draw from; that part stays hidden");
        emptyReported_ = true;
        return -1;
    }
    // The upper bound is exclusive: a count of 4 draws 0 to 3.
    return engine::Random::Range(0, static_cast<int>(count));
}

int LookRandomizer::RandomizePart(const Parts& list) {
    const int index = DrawIndex(list.size(), "body parts");
    SetPart(list, index);
    return index;
}

// An unusable index leaves the slot's mesh as it was; hiding glasses or a beard is done separately
// through Show.
void LookRandomizer::PutMesh(engine::SkinnedMeshRenderer* slot, const std::vector<std::string>& meshes,
                             int index) {
    if (slot && index >= 0 && static_cast<size_t>(index) < meshes.size())
        slot->mesh = meshes[static_cast<size_t>(index)];
}

void LookRandomizer::RandomizeCharacterLook() {
    LookSaveData record;
    DeactivateAllParts();
    record.race = engine::Random::Range(0, kRaceCount);
    characterRace = static_cast<CharacterRace>(record.race);
    record.torsoId = RandomizePart(TorsoParts(record.race));
    record.legsId = RandomizePart(LegsParts(record.race));
    record.headId = RandomizePart(HeadParts(record.race));

    if (glasses) {
        // Draws 0 to 9 and accepts 7, 8 and 9, so about 3 in 10 characters wear glasses.
        const bool wears = engine::Random::Range(0, 10) > 6;
        record.glassesId = wears ? DrawIndex(glassesMeshes.size(), "glasses meshes") : -1;
        Show(glasses, record.glassesId >= 0);
        PutMesh(glassesMesh.get(), glassesMeshes, record.glassesId);
    }

    // Gender is not drawn: it comes from characterGender, while a loaded record sets that field.
    record.male = characterGender == CharacterGender::male;
    record.hairId = DrawIndex(hairMeshes.size(), "hair meshes");
    PutMesh(hairMesh.get(), hairMeshes, record.hairId);
    record.beardId = -1;
    if (record.male) {
        // Accepts 5 to 9, so about half of the male characters try for a beard; an empty mesh list
        // still gives -1 and hides it.
        if (engine::Random::Range(0, 10) > 4) record.beardId = DrawIndex(beardMeshes.size(), "beard meshes");
        Show(beard, record.beardId >= 0);
        PutMesh(beardMesh.get(), beardMeshes, record.beardId);
    }
    _lookSaveData = record;
    lookGenerated = true;
}

bool LookRandomizer::Fits(const LookSaveData& r, std::string& why) const {
    const auto within = [](int index, size_t count) {
        // A list of 4 accepts -1 to 3. The count is cast to int because comparing -1 with an
        // unsigned size would turn it into a huge number and refuse it.
        return index >= -1 && index < static_cast<int>(count);
    };
    // Checked first, because the race selects the lists that the body part indices are measured
    // against.
    if (r.race < 0 || r.race >= kRaceCount) {
        why = "race " + std::to_string(r.race) + " is not 0 to 2";
        return false;
    }
    if (!within(r.torsoId, TorsoParts(r.race).size()) || !within(r.legsId, LegsParts(r.race).size()) ||
        !within(r.headId, HeadParts(r.race).size())) {
        why = "a body part index is beyond its list";
        return false;
    }
    // Glasses count only if the character has a glasses object, and a beard only for a male
    // record, since SetCharacterLook ignores those indices otherwise.
    if (!within(r.hairId, hairMeshes.size()) || (glasses && !within(r.glassesId, glassesMeshes.size())) ||
        (r.male && !within(r.beardId, beardMeshes.size()))) {
        why = "a hair, glasses or beard index is beyond its list";
        return false;
    }
    return true;
}

bool LookRandomizer::SetCharacterLook(const LookSaveData& record) {
    std::string why;
    // Tested before anything is switched off, so a refused record leaves the current look whole.
    if (!Fits(record, why)) {
        engine::Debug::LogWarning("LookRandomizer: the stored look of " + gameObject().name() +
                                  " does not fit its parts (" + why + "), keeping the current one");
        return false;
    }
    DeactivateAllParts();
    _lookSaveData = record;
    characterRace = static_cast<CharacterRace>(record.race);
    SetPart(TorsoParts(record.race), record.torsoId);
    SetPart(LegsParts(record.race), record.legsId);
    SetPart(HeadParts(record.race), record.headId);
    // Hidden on -1, so the look loaded is the look saved.
    if (glasses) {
        Show(glasses, record.glassesId >= 0);
        PutMesh(glassesMesh.get(), glassesMeshes, record.glassesId);
    }
    // The stored gender replaces the level's setting, so a later RandomizeCharacterLook would draw
    // for this gender.
    characterGender = record.male ? CharacterGender::male : CharacterGender::female;
    PutMesh(hairMesh.get(), hairMeshes, record.hairId);
    if (record.male) {
        Show(beard, record.beardId >= 0);
        PutMesh(beardMesh.get(), beardMeshes, record.beardId);
    }
    return true;
}
