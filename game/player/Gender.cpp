/*
 * Collects the skin models found under a body node, shows one of them at a time and stores which
 * skins are opened. Init has to run first, since showing and hiding refuse to work until isInit is
 * set. Lookups by id go through skinDatas, while selectedId is a position in skins, so the two
 * agree only while both lists share one order. Opening a skin marks it, writes the preferences and
 * then shows it.
 */
#include "game/player/Gender.h"

#include "game/player/CharacterReferences.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

void Gender::Init() {
    if (engine::Transform* root = body.get()) {
        for (engine::Transform* child : root->children()) {
            SkinModel* model = child->gameObject().GetComponent<SkinModel>();
            if (model && model->genderType == genderType) skins.emplace_back(model);
        }
    }
    isInit = true;
}

void Gender::DeactivateAllSkins() {
    if (!isInit) {
        engine::Debug::Log("Using DeactivateAllSKins without Init");
        return;
    }
    for (const auto& skin : skins)
        if (skin) skin->gameObject().SetActive(false);
    if (head) head->SetActive(false);
    // This also runs inside TryActivateSkin, which therefore sets selectedId after the call.
    selectedId = -1;
}

bool Gender::TryActivateSkin(const SkinData* skin) {
    if (!isInit) {
        engine::Debug::Log("Using TryActivateSkin without Init");
        return false;
    }
    if (!skin) return false;
    for (size_t i = 0; i < skins.size(); ++i) {
        SkinModel* model = skins[i].get();
        // Nothing is hidden until a match is found, so a failed search leaves the shown model
        // alone.
        if (!model || model->skinData.get() != skin) continue;
        DeactivateAllSkins();
        model->gameObject().SetActive(true);
        if (head) head->SetActive(true);
        engine::Debug::Log("head");
        selectedId = static_cast<int>(i);
        return true;
    }
    return false;
}

bool Gender::TryActivateSkin(int id) {
    // An id outside the list becomes a null skin here, which the other overload turns into false.
    return TryActivateSkin(GetSkinById(id));
}

int Gender::GetIdBySkin(const SkinData* skin) const {
    if (!skin) return -1;
    for (size_t i = 0; i < skinDatas.size(); ++i)
        if (skinDatas[i].get() == skin) return static_cast<int>(i);
    return -1;
}

SkinData* Gender::GetSkinById(int id) const {
    return HasId(id) ? skinDatas[static_cast<size_t>(id)].get() : nullptr;
}

bool Gender::OpenSkin(SkinData* skin) {
    const int id = GetIdBySkin(skin);
    if (id < 0) {
        // Storing -1 here would be read back as a position on the next load.
        engine::Debug::LogWarning("Gender " + name + ": skin " +
                                  (skin ? skin->name() : std::string("(none)")) +
                                  " is not in its list; not opened");
        return false;
    }
    skin->isOpen = true;
    engine::PlayerPrefs::SetInt(CharacterReferences::SKIN_OPENED_PREF + std::to_string(id), 1);
    engine::PlayerPrefs::SetInt(CharacterReferences::SKIN_SELECTED_PREF, id);
    // The result is dropped: true from OpenSkin means opened and stored, even when no model could
    // be shown.
    TryActivateSkin(skin);
    return true;
}

bool Gender::OpenSkin(int id) {
    if (!HasId(id)) {
        engine::Debug::LogWarning("Gender " + name + ": no skin " + std::to_string(id) + "; not opened");
        return false;
    }
    return OpenSkin(skinDatas[static_cast<size_t>(id)].get());
}

bool Gender::operator==(const Gender& other) const {
    auto sameRefs = [](const auto& a, const auto& b) {
        // The four-iterator form of std::equal also compares lengths, so lists of 2 and 3 entries
        // differ without reading past the end. Entries match by object identity, not by content.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return x.get() == y.get(); });
    };
    return name == other.name && IsSelected == other.IsSelected && selectedId == other.selectedId &&
           genderType == other.genderType && sameRefs(skinDatas, other.skinDatas) &&
           body.get() == other.body.get() && head.get() == other.head.get() && sameRefs(skins, other.skins) &&
           isInit == other.isInit;
}
