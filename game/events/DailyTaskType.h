#pragma once
// What a daily task counts. Task infos and the tracker use the numbers, so they never change.

#include <cstdint>

enum class DailyTaskType : int32_t {
    DeliveredReels = 0,
    DeliveredPosters = 1,
    DeliveredPhotos = 2,
    DeliveredGlasses = 3,
    DeliveredChampagne = 4,
    DeliveredCoffee = 5,
    CelebrityEventStarted = 6,
    CelebrityEventFinished = 7,
    OpenAnyBuildingZone = 8,
    OpenSpecificBuildingZone = 9,
    SpentMoneyAmount = 10,
    PickupMoneyAmount = 11,
    UsedBoostersAmount = 12,
    PushedClients = 13,
    DeliveredFruitPack = 14,
    DeliveredTowel = 15,
    RemovedTrash = 16,
    DeliveredAmmoBox = 17,
    DeliveredBeerBarrel = 18,
    DeliveredVynil = 19,
    DeliveredChocoBox = 20,
    DeliveredCartridge = 21,
};
