// The shipped strategy assets load with the transfer type their name promises.

#include "game/GameTypes.h"
#include "game/venue/QueueTransferType.h"
#include "platform/core/Engine.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// Loads the real asset folder from the data path and looks up each strategy by name, comparing its
// transfer type with a table. A renamed asset or a changed type in the data therefore fails here.
TEST(TransferAssets, ShippedStrategyAssetsNameTheirTypes) {
    engine::Engine engine;
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::AssetDatabase::LoadFolder(engine::Files::FindDataPath(std::nullopt) + "/assets");
    const std::pair<const char*, TransferType> expected[] = {
        {"QueueTransfer_ToBar", TransferType::ToBar},
        {"QueueTransfer_ToBar_Outdoor", TransferType::ToBar_Outdoor},
        {"QueueTransfer_ToCinemaHall", TransferType::ToCinemaHall},
        {"QueueTransfer_ToCinemaHall_Outdoor", TransferType::ToCinemaHall_Outdoor},
        {"QueueTransfer_FromCelebrityToExit", TransferType::FromCelebrityToExit},
        {"QueueTransfer_ToPhotobooth", TransferType::ToPhotobooth},
        {"QueueTransfer_ToCoffeeTable", TransferType::ToCoffeeTable},
    };
    for (const auto& [name, type] : expected) {
        const auto* asset = engine::AssetDatabase::Find<QueueTransferType>(name);
        // Stops on a missing asset, since the next line reads through the pointer; the name in the
        // message tells which row failed.
        ASSERT_NE(asset, nullptr) << name;
        EXPECT_EQ(asset->transferType, type) << name;
    }
    // The database is reached through static calls, so it is emptied here to keep these assets out
    // of later tests in the same process.
    engine::AssetDatabase::Clear();
}

} // namespace
