/*
 * Keeps the avatar's body, shown skin and open flags in step with PlayerPrefs. SelectBody sets the
 * two IsSelected flags to opposite values, and GetCurrentGender turns them into the record that
 * the skin methods work on. ActivateSkin resolves the skin in that record, hides both bodies,
 * shows the skin, stores its id and raises the events. Skin ids are positions in the current
 * body's list, so a body has to be chosen before an id means anything.
 */
#include "game/player/CharacterReferences.h"

#include "game/player/Interactions.h"
#include "game/player/PlayerAnimator.h"
#include "game/ui/CinemaSketch.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
// The key does not name a body: id 2 of the male list and id 2 of the female list share
// "Skin_opened_2".
std::string OpenedKey(size_t id) {
    return CharacterReferences::SKIN_OPENED_PREF + std::to_string(id);
}
std::string SkinText(const SkinData* skin) {
    return skin ? skin->name() : std::string("(none)");
}
} // namespace

void CharacterReferences::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    interactions = engine::Ref<Interactions>(GetComponent<Interactions>());
    playerAnimator = engine::Ref<PlayerAnimator>(GetComponent<PlayerAnimator>());
    // The first skin is everyone's, in every level.
    PlayerPrefs::SetInt(OpenedKey(0), 1);
}

void CharacterReferences::Start() {
    maleGender.Init();
    femaleGender.Init();
}

// Only the male flag is tested, so with neither flag set the female body is the current one.
Gender& CharacterReferences::GetCurrentGender() {
    return maleGender.IsSelected ? maleGender : femaleGender;
}

const Gender& CharacterReferences::GetCurrentGender() const {
    return maleGender.IsSelected ? maleGender : femaleGender;
}

void CharacterReferences::SelectBody(bool male) {
    maleGender.IsSelected = male;
    femaleGender.IsSelected = !male;
}

void CharacterReferences::OpenSkin(SkinData* skin) {
    if (!GetCurrentGender().OpenSkin(skin)) return;
    OnSkinOpened.Invoke(skin);
}

void CharacterReferences::ActivateSkin(SkinData* skinData) {
    Gender& gender = GetCurrentGender();
    // The id is resolved before anything is hidden, so a refused skin leaves the present look
    // untouched.
    const int id = gender.GetIdBySkin(skinData);
    if (id < 0) {
        engine::Debug::LogWarning("CharacterReferences: skin " + SkinText(skinData) + " is not in the " +
                                  gender.name + " list; the look stays");
        return;
    }
    // Both bodies are cleared because the previous look may be on the other one.
    DeactivateSkins();
    gender.TryActivateSkin(skinData);
    // Stored before the events, so a listener that reads the key finds the new id.
    PlayerPrefs::SetInt(SKIN_SELECTED_PREF, id);
    OnSkinChanged.Invoke();
    OnSkinSelected.Invoke(skinData);
}

void CharacterReferences::ActivateSkin(int id) {
    Gender& gender = GetCurrentGender();
    if (!gender.HasId(id)) {
        engine::Debug::LogWarning("CharacterReferences: no skin " + std::to_string(id) + " in the " +
                                  gender.name + " list; the look stays");
        return;
    }
    ActivateSkin(gender.GetSkinById(id));
}

void CharacterReferences::DeactivateSkins() {
    maleGender.DeactivateAllSkins();
    femaleGender.DeactivateAllSkins();
}

void CharacterReferences::_SelectGender(int id) {
    DeactivateSkins();
    const bool male = id == 0;
    SelectBody(male);
    // The stored value also indexes the icon and animation lists: only 0 and 1.
    const int stored = male ? 0 : 1;
    PlayerPrefs::SetInt(GENDER_SELECTED_PREF, stored);
    // The literal 0 picks the int overload, since an exact match beats a conversion to a null
    // pointer. This call also stores skin id 0 and raises the skin events, all before
    // OnGenderSelected.
    ActivateSkin(0);
    OnGenderSelected.Invoke(stored);
}

// An empty slot in the list counts as closed.
bool CharacterReferences::IsSkinOpen(int id) const {
    const SkinData* skin = GetCurrentGender().GetSkinById(id);
    return skin && skin->isOpen;
}

bool CharacterReferences::IsAdditiveSkinsOpened() const {
    const size_t count = maleGender.skinDatas.size();
    if (count < 2) return false;
    // Starts at 1 because Awake opens id 0 for everyone. With four male skins, keys 1 to 3 are
    // read.
    for (size_t id = 1; id < count; ++id)
        if (PlayerPrefs::GetInt(OpenedKey(id), 0) == 1) return true;
    return false;
}

void CharacterReferences::OnPurchaseHorseStick() {
    if (monowheel) monowheel->SetActive(false);
}

void CharacterReferences::SetEventItem(GC_EventNames eventName, bool state) {
    if (eventName != GC_EventNames::PopcornFights) return;
    if (state) {
        if (stackPose) stackPose->SetActive(false);
        if (playerAnimator) playerAnimator->CarryItem(true);
    } else {
        if (stackPose) stackPose->SetActive(true);
        if (interactions) interactions->CheckEmptyHands();
    }
}

void CharacterReferences::LoadAllSkinsOpenStatus() {
    LoadGenderSkinStatus(maleGender);
    LoadGenderSkinStatus(femaleGender);
}

// A key that was never written counts as closed. Empty slots are skipped but still use up their
// id, so the ids after them do not shift.
void CharacterReferences::LoadGenderSkinStatus(Gender& gender) {
    for (size_t id = 0; id < gender.skinDatas.size(); ++id)
        if (SkinData* skin = gender.skinDatas[id].get())
            skin->isOpen = PlayerPrefs::GetInt(OpenedKey(id), 0) == 1;
}

// A missing key gives 0, the male body; any other stored number than 0 gives the female one.
void CharacterReferences::LoadSavedGender() {
    SelectBody(PlayerPrefs::GetInt(GENDER_SELECTED_PREF, 0) == 0);
}

void CharacterReferences::LoadSavedSkin() {
    int id = PlayerPrefs::GetInt(SKIN_SELECTED_PREF, 0);
    // Checked here because ActivateSkin would refuse the id and leave the look as it was. Falling
    // back to 0 also overwrites the stored id, through ActivateSkin.
    if (!GetCurrentGender().HasId(id)) {
        engine::Debug::LogWarning("CharacterReferences: stored skin " + std::to_string(id) +
                                  " is not in the " + GetCurrentGender().name + " list; showing skin 0");
        id = 0;
    }
    ActivateSkin(id);
}

// Opens one skin per call, the first closed one in list order; with all of them open it does
// nothing.
void CharacterReferences::OpenNextSkinDebug() {
    Gender& gender = GetCurrentGender();
    for (size_t id = 0; id < gender.skinDatas.size(); ++id) {
        SkinData* skin = gender.skinDatas[id].get();
        if (!skin || skin->isOpen) continue;
        OpenSkin(skin);
        engine::Debug::Log("<color=green>open skin:" + std::to_string(id) + "</color>");
        return;
    }
}

void CharacterReferences::OpenAllSkinsDebug() {
    for (const auto& skin : GetCurrentGender().skinDatas)
        if (skin) OpenSkin(skin.get());
}

void CharacterReferences::Save() {
    PlayerPrefs::SetInt(GENDER_SELECTED_PREF, GetCurrentGenderId());
    const Gender& gender = GetCurrentGender();
    // No model shown (-1) is no skin id: the stored one stays.
    if (gender.HasId(gender.selectedId)) PlayerPrefs::SetInt(SKIN_SELECTED_PREF, gender.selectedId);
    // Every slot of both lists is written, with 0 for an empty or closed one.
    for (const Gender* list : {&maleGender, &femaleGender}) {
        for (size_t id = 0; id < list->skinDatas.size(); ++id) {
            const SkinData* skin = list->skinDatas[id].get();
            PlayerPrefs::SetInt(OpenedKey(id), skin && skin->isOpen ? 1 : 0);
        }
    }
    PlayerPrefs::Save();
}

// The body comes first: LoadSavedSkin checks the stored id against the current body's list, and
// with the wrong body selected it would dress that one or fall back to skin 0.
void CharacterReferences::Load() {
    LoadSavedGender();
    LoadSavedSkin();
    LoadAllSkinsOpenStatus();
}

// Deleting the keys is not enough, because the closing Save writes the state in memory back. The
// body and open flags therefore have to be reset in between, or the old skins would be stored as
// open again.
void CharacterReferences::ResetSave() {
    PlayerPrefs::DeleteKey(GENDER_SELECTED_PREF);
    PlayerPrefs::DeleteKey(SKIN_SELECTED_PREF);
    for (const Gender* list : {&maleGender, &femaleGender})
        for (size_t id = 0; id < list->skinDatas.size(); ++id)
            PlayerPrefs::DeleteKey(OpenedKey(id));
    PlayerPrefs::Save();
    // The female body must not stay dressed beside the male one.
    DeactivateSkins();
    SelectBody(true);
    // Has to run before the first male skin is opened, or it would close that skin again.
    for (const Gender* list : {&maleGender, &femaleGender})
        for (const auto& skin : list->skinDatas)
            if (skin) skin->isOpen = false;
    if (!maleGender.skinDatas.empty()) maleGender.OpenSkin(0);
    Save();
}

void CharacterReferences::OnEnable() {
    CinemaSketch::Join(*this);
}

void CharacterReferences::OnDisable() {
    CinemaSketch::Leave(*this);
}
