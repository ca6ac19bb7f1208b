/*
 * Derives a canvas group's opacity from the active flags of the listed objects, scanning the list
 * anew on each call instead of keeping a count that could drift.
 */
#include "game/ui/UITransparency.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

void UITransparency::Awake() {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.0f;
}

void UITransparency::Start() {
    _ChangeTransparency();
}

void UITransparency::_ChangeTransparency() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    bool anyShown = false;
    for (const engine::Ref<engine::GameObject>& child : myUIgos) {
        const engine::GameObject* object = child.get();
        // activeSelf ignores the parents, so a child under an inactive parent still counts as
        // shown.
        if (object && object->activeSelf()) {
            anyShown = true;
            break;
        }
    }
    group->alpha = anyShown ? 1.0f : 0.0f;
}
