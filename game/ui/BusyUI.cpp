/*
 * Shows the sign entries that match the current busy reason and hides the others. Awake and
 * SetupBusyViewUI both go through ApplyView, which pairs busyObjects with busyTypes by index.
 */
#include "game/ui/BusyUI.h"

#include "game/ui/AnimatorUIStateController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

void BusyUI::Awake() {
    if (busyTypes.size() != busyObjects.size())
        engine::Debug::LogWarning("[BusyUI] " + gameObject().name() + " has " +
                                  std::to_string(busyObjects.size()) + " busyObjects but " +
                                  std::to_string(busyTypes.size()) +
                                  " busyTypes; entries without a reason stay hidden.");
    if (!viewApplied_) ApplyView();
}

void BusyUI::SetupBusyViewUI(BusyTypes type) {
    // Requesting the initial reason before Awake also returns here; viewApplied_ is then still
    // false, so Awake draws it.
    if (type == curBusyType) return;
    curBusyType = type;
    ApplyView();
}

void BusyUI::ApplyView() {
    viewApplied_ = true;
    for (size_t i = 0; i < busyObjects.size(); ++i) {
        engine::GameObject* entry = busyObjects[i].get();
        if (!entry) continue;
        // The index test comes first, so a shorter busyTypes is not read past its end.
        const bool show = i < busyTypes.size() && busyTypes[i] == curBusyType;
        if (auto* animated = entry->GetComponent<AnimatorUIStateController>()) {
            if (show)
                animated->Show();
            else
                animated->Hide();
        } else {
            entry->SetActive(show);
        }
    }
}
