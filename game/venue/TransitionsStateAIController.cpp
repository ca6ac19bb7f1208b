/*
 * Implements event handlers that move the head visitor of a counter to its next place, and
 * matching checks that tell the counter whether that place has room. A hand-on tests for room,
 * serves, then sets the visitor's state, in that order, because a served visitor has left the line
 * and cannot be put back. Checks and hand-ons share no stored result: each looks up the level's
 * managers afresh, so room lost between the two is noticed. Handlers for bars fall back to the
 * hall handlers when no bar is bought.
 */
#include "game/venue/TransitionsStateAIController.h"

#include "game/player/ItemReceiver.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/BusyTypes.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/RestroomController.h"
#include "game/venue/TransferSteps.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

// A level without the registry counts as having no seat, which spares the callers a separate null
// branch.
bool HallsHaveSeat(const CinemaHallsManager* halls) {
    return halls && halls->CheckFreeSeatsInCinemaHall();
}

CinemaHallsManager* IndoorHalls() {
    return CinemaHallsManager::instance.get();
}
// Returned as the base type, so ServeToHalls and HallsReadiness handle indoor and outdoor halls
// with the same code.
CinemaHallsManager* OutdoorHalls() {
    return OutdoorCinemaHallsManager::instance.get();
}

// Same choice as TransferSteps::SeatOrSendOut, which cannot be used here because it needs an
// INPCQueueNavigator to log through.
void SeatOrOut(ClientAIController& client, engine::Transform* seat) {
    if (seat)
        TransferSteps::SendToSeat(client, *seat);
    else
        TransferSteps::SendOutWithTips(client);
}

} // namespace

void TransitionsStateAIController::ServeToHalls(QueueController& counter, CinemaHallsManager* halls,
                                                bool carry) {
    if (!HallsHaveSeat(halls)) return;
    ClientAIController* client = TransferSteps::Serve(counter);
    if (!client) return;
    // The halls may give no seat despite the check above; the visitor is already served by then,
    // so SeatOrOut sends it out.
    engine::Transform* seat = halls->GetFreeSeatPosition(client);
    SeatOrOut(*client, seat);
    // Tests the seat again so that a visitor leaving with tips is not given the counter's product.
    if (seat && carry) TransferSteps::CarryProduct(*client, counter);
}

// ---- hand-ons ----

void TransitionsStateAIController::ClientReceivesTicketAndGoToBar(QueueController* counter) {
    if (!counter) return;
    BarQueueManager* bars = BarQueueManager::instance.get();
    // No bar manager and no bought bar are the same case: the visitor skips the bar and goes for a
    // hall seat.
    if (!bars || !bars->CheckPurchasedAnyQueues()) {
        ClientReceiveTicketsAndGoToCinemaHall(counter);
        return;
    }
    // Bought but full bars do not fall back to the halls. The visitor keeps its place in the line
    // until a later call finds a slot.
    if (!bars->CheckFreeSlotInQueues()) return;
    // The bar's join rule may still refuse (a bar that needs goods and has none): the visitor's
    // entry action then sends it out, so it never stays put.
    if (ClientAIController* client = TransferSteps::Serve(*counter))
        client->SetClientState(ClientState::WalkToBar);
}

void TransitionsStateAIController::ClientReceiveTicketsAndGoToCinemaHall(QueueController* counter) {
    if (counter) ServeToHalls(*counter, IndoorHalls(), true);
}

void TransitionsStateAIController::ClientGoToBarFreeArea(QueueController* counter) {
    BarFreeAreaController* area = BarFreeAreaController::instance.get();
    // All three tests precede Serve, so a full area leaves the line untouched.
    if (!counter || !area || !area->CheckFreeSlotInArea()) return;
    ClientAIController* client = TransferSteps::Serve(*counter);
    if (!client) return;
    client->SetClientState(ClientState::WalkToBarFreeArea);
    TransferSteps::CarryProduct(*client, *counter);
}

// The visitor comes from a standing area and not from a counter, so Serve and its payment step
// play no part.
void TransitionsStateAIController::ClientFromBarFreeAreaGoToCinemaHall(BarFreeAreaController* area) {
    CinemaHallsManager* halls = IndoorHalls();
    if (!area || !HallsHaveSeat(halls)) return;
    engine::GameObject* oldest = area->GetClientFromArea();
    if (!oldest) return;
    if (ClientAIController* client = oldest->GetComponent<ClientAIController>()) {
        SeatOrOut(*client, halls->GetFreeSeatPosition(client)); // its carried product stays
    }
    // Runs whether the visitor got a seat or was sent out, and also for an object without a
    // ClientAIController. Leaving such an object in the area would keep its slot occupied.
    area->RemoveClientsFromArea(oldest);
}

void TransitionsStateAIController::ClientFromCinemaHallGoToRestroomQueue(QueueController* counter) {
    // First of two restroom steps: this one needs a slot in a restroom line, while
    // ClientFromQueueToRestroom later needs a free place in the restroom itself.
    RestroomQueueManager* restrooms = RestroomQueueManager::instance.get();
    if (!counter || !restrooms || !restrooms->CheckFreeSlotInQueues()) return;
    if (ClientAIController* client = TransferSteps::Serve(*counter))
        client->SetClientState(ClientState::WalkToRestroomQueue);
}

void TransitionsStateAIController::ClientFromQueueToRestroom(QueueController* counter) {
    RestroomController* restroom = RestroomController::instance.get();
    if (!counter || !restroom || !restroom->CheckFreeSeats()) return;
    if (ClientAIController* client = TransferSteps::Serve(*counter))
        client->SetClientState(ClientState::WalkToRestroom);
}

// Same steps as ToPhotobooth::TransferClient without the debug lines, for counters wired through
// events; a change to one usually belongs in the other.
void TransitionsStateAIController::ClientFromQueueToPhotobooths(QueueController* counter) {
    PhotoboothsController* booths = PhotoboothsController::instance.get();
    if (!counter || !booths || !booths->CheckFreeSeats()) return;
    if (ClientAIController* client = TransferSteps::Serve(*counter))
        client->SetClientState(ClientState::WalkToPhotobooths);
}

void TransitionsStateAIController::ClientFromQueueToCoffeeTable(QueueController* counter) {
    CoffeeController* tables = CoffeeController::instance.get();
    if (!counter || !tables || !tables->CheckFreeSeats()) return;
    ClientAIController* client = TransferSteps::Serve(*counter);
    if (!client) return;
    // The state is set before the product, the same order ToCoffeeTable::TransferClient uses.
    client->SetClientState(ClientState::WalkToCoffeeTable);
    TransferSteps::CarryProduct(*client, *counter);
}

void TransitionsStateAIController::OutdoorTicketsToPopcorn(QueueController* counter) {
    if (!counter) return;
    OutdoorBarQueueManager* bars = OutdoorBarQueueManager::instance.get();
    // Mirrors the indoor ticket handler, with one difference: a visitor going to the outdoor bar
    // carries this counter's product, and the one falling back to the halls does not.
    if (!bars || !bars->CheckPurchasedAnyQueues()) {
        OutdoorWithoutPopcornGoToCinemaHall(counter);
        return;
    }
    if (!bars->CheckFreeSlotInQueues()) return;
    ClientAIController* client = TransferSteps::Serve(*counter);
    if (!client) return;
    client->SetClientState(ClientState::ToBar_Outdoor);
    TransferSteps::CarryProduct(*client, *counter);
}

void TransitionsStateAIController::OutdoorWithoutPopcornGoToCinemaHall(QueueController* counter) {
    // Passing false is the sole difference from OutdoorReceivePopcornAndGoToCinemaHall, which lets
    // the visitor carry the product to its seat.
    if (counter) ServeToHalls(*counter, OutdoorHalls(), false);
}

void TransitionsStateAIController::OutdoorCinemaHallConcreteGoToCinemaHall(QueueController* counter) {
    if (!counter) return;
    // A hand-on that also writes readiness: an empty list marks the counter not ready, whereas
    // listed halls that are all full just end the call.
    if (counter->InteractionCinemaHalls().empty()) {
        counter->SetNextAreaReady(false, BusyTypes::CinemaHallBusy);
        return;
    }
    CinemaHallController* hall = nullptr;
    for (const auto& h : counter->InteractionCinemaHalls())
        if (h && h->CheckFreeSeats()) {
            hall = h.get();
            break;
        }
    if (!hall) return;
    ClientAIController* client = TransferSteps::Serve(*counter);
    if (!client) return;
    engine::Transform* seat = hall->GetFreeSeatPosition(client);
    // The hall is told of the visitor here, and not when the seat is null, so a visitor sent out
    // is not counted among its clients.
    if (seat) hall->AddClients(client);
    SeatOrOut(*client, seat);
}

void TransitionsStateAIController::OutdoorReceivePopcornAndGoToCinemaHall(QueueController* counter) {
    if (counter) ServeToHalls(*counter, OutdoorHalls(), true);
}

void TransitionsStateAIController::ClientToExitAfterCelebrity(QueueController* counter) {
    if (!counter) return;
    // Serves before looking up the exit, since nothing ahead can be full. From here each path has
    // to give the visitor a way out.
    ClientAIController* client = TransferSteps::Serve(*counter);
    if (!client) return;
    const CelebrityAIController* celebrity = CelebrityAIController::instance.get();
    // Covers a level without a celebrity controller as well as one whose exit marker is not set;
    // CelebrityExitPosition is read after this test.
    if (!celebrity || !celebrity->celebrityExitPosition) {
        engine::Debug::LogWarning(
            "[TransitionsStateAIController] ClientToExitAfterCelebrity: no celebrity exit in the "
            "level; " +
            client->gameObject().name() + " takes the ordinary exit.");
        client->GoToExit();
        return;
    }
    // The destination is set before the state, as in SendToSeat. The ordinary exit above sets no
    // destination and carries nothing.
    client->SetClientDestination(celebrity->CelebrityExitPosition(), 0.0f, 0.0f);
    client->SetClientState(ClientState::WalkToExit);
    TransferSteps::CarryProduct(*client, *counter);
}

// ---- readiness checks ----

void TransitionsStateAIController::BarReadyCheck(QueueController* counter) {
    if (!counter) return;
    BarQueueManager* bars = BarQueueManager::instance.get();
    // Follows the same branches as ClientReceivesTicketAndGoToBar, so that readiness speaks of the
    // place the visitor will go to. With a bought but full bar the result is false with BarBusy,
    // even if the halls have seats.
    if (bars && bars->CheckPurchasedAnyQueues())
        counter->SetNextAreaReady(bars->CheckFreeSlotInQueues(), BusyTypes::BarBusy);
    else
        CinemaHallReadyCheck(counter);
}

void TransitionsStateAIController::CinemaHallReadyCheck(QueueController* counter) {
    if (!counter) return;
    CinemaHallsManager* halls = IndoorHalls();
    // Must precede HallsReadiness, which knows nothing of cleaning and would report CinemaHallBusy
    // for a missing registry.
    if (!halls || !halls->CheckCleanedCinemaHall()) {
        counter->SetNextAreaReady(false, BusyTypes::CinemaHallNotCleaned);
        return;
    }
    HallsReadiness(*counter, halls);
}

// Shared by the indoor and outdoor checks. Null halls give not ready with CinemaHallBusy.
void TransitionsStateAIController::HallsReadiness(QueueController& counter, CinemaHallsManager* halls) {
    const bool ready = HallsHaveSeat(halls);
    counter.SetNextAreaReady(ready, ready ? BusyTypes::BarBusy : BusyTypes::CinemaHallBusy);
}

void TransitionsStateAIController::OutdoorTicketsToPopcornCheck(QueueController* counter) {
    if (!counter) return;
    OutdoorBarQueueManager* bars = OutdoorBarQueueManager::instance.get();
    if (bars && bars->CheckPurchasedAnyQueues())
        counter->SetNextAreaReady(bars->CheckFreeSlotInQueues(), BusyTypes::BarBusy);
    else
        OutdoorCinemaHallReadyCheck(counter);
}

void TransitionsStateAIController::OutdoorCinemaHallReadyCheck(QueueController* counter) {
    // Goes straight to the seat test, so this check does not report CinemaHallNotCleaned, unlike
    // ToCinemaHall_Outdoor, which asks about cleaning first.
    if (counter) HallsReadiness(*counter, OutdoorHalls());
}

void TransitionsStateAIController::OutdoorCinemaHallConcreteReadyCheck(QueueController* counter) {
    if (!counter) return;
    bool ready = false;
    for (const auto& h : counter->InteractionCinemaHalls())
        ready = ready || (h && h->CheckFreeSeats());
    counter->SetNextAreaReady(ready, ready ? BusyTypes::BarBusy : BusyTypes::CinemaHallBusy);
}

void TransitionsStateAIController::OutdoorReceivePopcornAndGoToCinemaHallCheck(QueueController* counter) {
    if (!counter) return;
    // Goods are tested before seats: a counter that needs items and holds 0 is not ready, with
    // reason None, whatever the halls say. A counter without a receiver, or one that needs no
    // items, goes on to the hall check.
    if (counter->needItems && counter->itemReceiver && counter->itemReceiver->curAmount == 0) {
        counter->SetNextAreaReady(false, BusyTypes::None);
        return;
    }
    OutdoorCinemaHallReadyCheck(counter);
}

void TransitionsStateAIController::CelebrityIsSitsCheck(QueueController* counter) {
    if (!counter) return;
    bool ready = false;
    const CelebrityAIController* controller = CelebrityAIController::instance.get();
    // Three things must hold before the celebrity is looked at: the head visitor is at its place,
    // the level has a controller, and a celebrity is present. Otherwise ready keeps its initial
    // false.
    if (counter->IsFirstClientReady() && controller && controller->celebrityCurrent) {
        const CelebrityAI* celebrity = controller->celebrityCurrent->GetComponent<CelebrityAI>();
        ready = celebrity && celebrity->curCelebrityState == CelebrityState::Sits;
    }
    // The reason is CelebrityWait for both outcomes, where the hall checks switch to BarBusy when
    // ready.
    counter->SetNextAreaReady(ready, BusyTypes::CelebrityWait);
}
