#pragma once
// Where a counter hands its served head visitor on. Stored in assets and compared as numbers, so
// the values never change.

#include <cstdint>

enum class TransferType : int32_t {
    None = 0,
    ToBar = 1,
    ToBar_Outdoor = 2,
    ToCinemaHall = 3,
    ToCinemaHall_Outdoor = 4,
    FromCelebrityToExit = 5,
    ToPhotobooth = 6,
    ToCoffeeTable = 7,
};
