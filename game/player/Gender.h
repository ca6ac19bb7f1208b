#pragma once
// One body of the avatar (or of its cut-scene copy): the ordered skin list, whose positions are the
// skin ids, and the models under `body`, one per skin in the same order, shown one at a time with
// the head.
//
// Ids are checked: an id outside skinDatas gives no skin and changes nothing (the stored ids are
// outside data, and an id of -1 once stored must not be read back as a position).

#include "game/player/SkinData.h"
#include "game/player/SkinModel.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <string>
#include <vector>

struct Gender {
    std::string name;
    bool IsSelected = false;
    int selectedId = -1; // position of the shown model in `skins`; -1: none shown
    GenderType genderType = GenderType::male;
    std::vector<engine::Ref<SkinData>> skinDatas;
    engine::Ref<engine::Transform> body; // its children carry the SkinModels
    engine::Ref<engine::GameObject> head;

    // ---- built by Init ----
    std::vector<engine::Ref<SkinModel>> skins;
    bool isInit = false;

    // Appends every child of `body` carrying a SkinModel of this gender type, in child order (also
    // inactive ones). Not cleared first: a second Init lists the models twice.
    void Init();
    // Hides every model and the head; selectedId -1. Before Init: logged, nothing changes.
    void DeactivateAllSkins();
    // Shows the first model of `skin` and the head, all others hidden; false (nothing changed)
    // when no model shows it, or before Init (logged).
    bool TryActivateSkin(const SkinData* skin);
    // The same for skinDatas[id]; false for an id outside the list.
    bool TryActivateSkin(int id);
    // First position of `skin` in skinDatas; -1 when absent.
    int GetIdBySkin(const SkinData* skin) const;
    // skinDatas[id]; null outside the list.
    SkinData* GetSkinById(int id) const;
    int GetSelectedSkinId() const { return selectedId; }
    bool HasId(int id) const { return id >= 0 && id < static_cast<int>(skinDatas.size()); }
    // Opens the skin for good: isOpen, "Skin_opened_" + id = 1 and "Skin_selected_ID" = id (not
    // flushed), then shows it. A skin outside the list is refused with a log line and nothing is
    // written. Returns whether it was opened.
    bool OpenSkin(SkinData* skin);
    bool OpenSkin(int id);

    bool operator==(const Gender& other) const;
};
