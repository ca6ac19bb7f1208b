#include "tools/debug/DebugManager.h"

#include "platform/core/Instance.h"

void DebugManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins); }
