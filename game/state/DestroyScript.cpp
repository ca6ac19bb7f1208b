/*
 * Schedules its own object's destruction at Start, with `time` as the delay.
 */
#include "game/state/DestroyScript.h"

#include "platform/core/GameObject.h"

void DestroyScript::Start() {
    engine::Object::Destroy(&gameObject(), time);
}
