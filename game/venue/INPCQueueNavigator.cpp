/*
 * Wraps a strategy's verdict in rich-text colour tags, so that passes and refusals stand apart in
 * the log.
 */
#include "game/venue/INPCQueueNavigator.h"

#include "platform/core/Debug.h"

#include <string>

void INPCQueueNavigator::ShowDebug(std::string_view source, std::string_view message, bool status) const {
    if (!debugMode) return;
    std::string line = status ? "<color=green>" : "<color=red>";
    line.append(source).append(": ").append(message).append("</color>");
    engine::Debug::Log(line);
}
