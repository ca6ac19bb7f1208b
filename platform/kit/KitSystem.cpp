/*
 * Passes the start of each frame on to PublisherKit::DispatchInstance.
 */
#include "platform/kit/KitSystem.h"

#include "platform/kit/PublisherKit.h"

namespace engine {

void KitSystem::BeginFrame() {
    PublisherKit::DispatchInstance();
}

} // namespace engine
