/*
 * Waits a real-time delay in a coroutine begun at start, then asks SceneManager for the level at
 * an index.
 */
#include "platform/level/LoadSceneOnStart.h"

#include "platform/level/SceneManager.h"

namespace engine {

void LoadSceneOnStart::Start() {
    StartCoroutine(LoadAfterDelay(delaySeconds, buildIndex));
}

Sequence LoadSceneOnStart::LoadAfterDelay(float seconds, int index) {
    co_await RealSeconds(seconds);
    SceneManager::LoadScene(index);
}

} // namespace engine
