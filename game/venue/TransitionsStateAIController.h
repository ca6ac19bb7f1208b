#pragma once
// Hand-over and readiness handlers that the level data binds to counter events (OnWork,
// OnCheckWork) and to the bar standing area's notice, beside or instead of a transfer strategy.
// Readiness checks set the counter's next-area status and busy reason; hand-ons serve the head
// visitor through the counter and give it its next state. A hand-on never waits: when the next
// place is full or the head is not at its slot nothing happens. Null arguments do nothing.

#include "platform/core/Component.h"

class BarFreeAreaController;
class CinemaHallsManager;
class ClientAIController;
class QueueController;

class TransitionsStateAIController : public engine::Behaviour {
public:
    // ---- hand-ons ----
    void ClientReceivesTicketAndGoToBar(QueueController* counter);
    void ClientReceiveTicketsAndGoToCinemaHall(QueueController* counter);
    void ClientGoToBarFreeArea(QueueController* counter);
    void ClientFromBarFreeAreaGoToCinemaHall(BarFreeAreaController* area);
    void ClientFromCinemaHallGoToRestroomQueue(QueueController* counter);
    void ClientFromQueueToRestroom(QueueController* counter);
    void ClientFromQueueToPhotobooths(QueueController* counter);
    void ClientFromQueueToCoffeeTable(QueueController* counter);
    void OutdoorTicketsToPopcorn(QueueController* counter);
    void OutdoorWithoutPopcornGoToCinemaHall(QueueController* counter);
    void OutdoorCinemaHallConcreteGoToCinemaHall(QueueController* counter);
    void OutdoorReceivePopcornAndGoToCinemaHall(QueueController* counter);
    void ClientToExitAfterCelebrity(QueueController* counter);
    void CheckingCoffeeInMachine() {}

    // ---- readiness checks ----
    void BarReadyCheck(QueueController* counter);
    void CinemaHallReadyCheck(QueueController* counter);
    void OutdoorTicketsToPopcornCheck(QueueController* counter);
    void OutdoorCinemaHallReadyCheck(QueueController* counter);
    void OutdoorCinemaHallConcreteReadyCheck(QueueController* counter);
    void OutdoorReceivePopcornAndGoToCinemaHallCheck(QueueController* counter);
    void CelebrityIsSitsCheck(QueueController* counter);

private:
    // Serve, then seat from `halls` (carrying the counter's product when `carry`), or out with tips.
    static void ServeToHalls(QueueController& counter, CinemaHallsManager* halls, bool carry);
    static void HallsReadiness(QueueController& counter, CinemaHallsManager* halls);
};
