#pragma once
// Why a counter cannot hand its head visitor on: the reason its busy sign shows. Stored in level
// data and compared as numbers, so the values never change.

#include <cstdint>

enum class BusyTypes : int32_t {
    BarBusy = 0,
    CinemaHallNotReady = 1,
    CinemaHallBusy = 2,
    CelebrityNotArrived = 3,
    CelebrityWait = 4,
    CinemaHallNotCleaned = 5,
    None = 6,
};
