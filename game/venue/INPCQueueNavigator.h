#pragma once
// A transfer strategy: decides every frame whether the next area can take a counter's head visitor
// and, at the end of a service, hands that visitor on. Strategies are shared plain objects; each
// call overwrites debugMode with the asking counter's flag.

#include <string_view>

class QueueController;

class INPCQueueNavigator {
public:
    virtual ~INPCQueueNavigator() = default;

    // Sets the counter's readiness through QueueController::SetNextAreaReady(status, reason).
    virtual void IsTransferClientPossible(QueueController& queueController, bool debugMode) = 0;
    // Serves the head visitor (when it stands at its slot and the next area has room) and gives it
    // its next state. Does nothing otherwise.
    virtual void TransferClient(QueueController& queueController, bool debugMode) = 0;
    // With debugMode on, one log line "<color=green|red>source: message</color>" (green when
    // status is true). Nothing is built while debugMode is off.
    virtual void ShowDebug(std::string_view source, std::string_view message, bool status) const;

    bool debugMode = false;
};
