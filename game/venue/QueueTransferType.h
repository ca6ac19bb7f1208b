#pragma once
// The configuration asset a counter names to pick the strategy that hands its head visitor on.

#include "game/venue/TransferType.h"
#include "platform/level/Asset.h"

class QueueTransferType : public engine::Asset {
public:
    TransferType transferType = TransferType::None;
};
