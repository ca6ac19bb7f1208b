#pragma once
// The kinds of pooled characters, the visitor's states and the genre glasses it may wear. Values
// are stored in fields and compared as numbers, so they never change.

#include <cstdint>

enum class NPCType : int32_t { Client = 0, Paparazzi = 1, ClientVIP = 2, ClientCar = 3 };

enum class ClientState : int32_t {
    Idle = 0,
    WalkToTickets = 1,
    WalkToBar = 2,
    WalkToBarFreeArea = 3,
    WalkToCinemaHall = 4,
    InCinemaWait = 5,
    InCinemaWatching = 6,
    WalkToRestroomQueue = 7,
    WalkToRestroom = 8,
    WalkToCelebrityQueue = 9,
    WalkToExitWithTips = 10,
    WalkToExit = 11,
    WalkToPhotoboothsQueue = 12,
    WalkToPhotobooths = 13,
    InPhotobooths = 14,
    WalkToCoffeeQueue = 15,
    WalkToCoffeeTable = 16,
    InCoffeeTable = 17,
    ToTickets_Outdoor = 18,
    ToBar_Outdoor = 19,
};

enum class GlassesType : int32_t { None = 0, Romantic = 1, Horror = 2, Action3D = 3, ActionVR = 4 };
