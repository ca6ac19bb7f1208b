#include "game/events/PrestigeEventButtonTemp.h"

#include "game/events/ScenesPrestigeEvent.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void PrestigeEventButtonTemp::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("[PrestigeEventButtonTemp] " + gameObject().name() + " has no button");
        return;
    }
    // The switch is looked up at the click: the level's switch may be created after this button.
    button->onClick.AddListener([] {
        if (ScenesPrestigeEvent* sw = ScenesPrestigeEvent::instance.get()) {
            sw->_PrestigeEventButton();
        } else {
            engine::Debug::LogError("[PrestigeEventButtonTemp] the level has no festival switch");
        }
    });
}
