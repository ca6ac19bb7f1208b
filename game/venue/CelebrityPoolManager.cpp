#include "game/venue/CelebrityPoolManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"

void CelebrityPoolManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

bool CelebrityPoolManager::ReturnObjectToPool(const CelebrityData* data) {
    if (!data) return false;
    auto it = pool.find(data);
    if (it == pool.end() || !it->second) return false;
    OnCelebrityStop.Invoke();
    it->second->SetActive(false);
    return true;
}
