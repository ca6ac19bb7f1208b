/*
 * Carries visitors through one hall by a chain of polled sequences and events. AddClients appends
 * a visitor and, once the list reaches the seat count, starts SeatingWatch, which hands over to
 * ReadyCheck; that sets readyToStartSession, which StartSession needs and uses up. SessionTimer
 * then leads through EndSession to LeavingSequence, which empties the list through
 * HandleClientExit and only then opens the hall again. The steps share the clients list, whose
 * length picks the next seat, and the flags sessionInProcess, checkToStartSession and leaving_,
 * which keep them from overlapping.
 */
#include "game/venue/CinemaHallController.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/player/CashCannon.h"
#include "game/player/Trashbin.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/ExitPoint.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

void CinemaHallController::Start() {
    // A hall already bought or managed in the level data goes through the same calls as one bought
    // during play, so the listeners of those events are told here too.
    if (purchased) PlayerPurchase();
    if (managerAI) AddManagerAI();
    RefreshSeatCount();
    UpdateCapacityView();
    SetSessionStatus(false);
    cachedDelayPeople_ = delayExitAfterSessionPeople;
    cachedDelayCar_ = delayExitAfterSessionCar;
}

void CinemaHallController::OnDisable() {
    // Switching off stops the hall's sequences; let the next ones start afresh.
    leaving_ = false;
    checkToStartSession = false;
}

// ---- seats ----

void CinemaHallController::RefreshSeatCount() {
    int count = 0;
    for (const auto& seat : clientSeatingPositions)
        if (seat && seat->gameObject().activeInHierarchy()) ++count;
    seatCount_ = count;
}

int CinemaHallController::SeatCount() const {
    // The cast is needed because RefreshSeatCount is not const; it writes only the mutable count.
    // A hall counted as having 0 seats is not counted again, since only a negative value means
    // uncounted.
    if (seatCount_ < 0) const_cast<CinemaHallController*>(this)->RefreshSeatCount();
    return seatCount_;
}

bool CinemaHallController::CheckFreeSeats() const {
    return static_cast<int>(clients.size()) < SeatCount() && purchased && !sessionInProcess;
}

int CinemaHallController::GetCountFreeSeats() const {
    if (!purchased || sessionInProcess) return 0;
    // A layout with fewer seats can leave more visitors than markers: 6 visitors on 4 seats give 0
    // here, not -2.
    return std::max(0, SeatCount() - static_cast<int>(clients.size()));
}

engine::Transform* CinemaHallController::GetFreeSeatPosition(ClientAIController* client) {
    return GetFreeSeatPosition(client ? &client->gameObject() : nullptr);
}

engine::Transform* CinemaHallController::GetFreeSeatPosition(engine::GameObject* client) {
    // The number of visitors is also the index of the next marker: with 3 listed, the fourth gets
    // marker 3. SeatCount counts active markers while the index runs over all of them, so the
    // active markers must come first in clientSeatingPositions.
    const int occupied = static_cast<int>(clients.size());
    if (occupied >= SeatCount()) return nullptr;
    engine::Transform* seat = GetSeatPosition(occupied);
    if (!seat) return nullptr;
    if (client) {
        if (auto* ai = client->GetComponent<ClientAIController>()) ai->CurSitPosition = seat->position();
    }
    return seat;
}

bool CinemaHallController::AddClients(engine::GameObject* client) {
    auto* ai = client ? client->GetComponent<ClientAIController>() : nullptr;
    if (!ai) {
        engine::Debug::LogWarning(gameObject().name() + ": only visitors take hall seats; " +
                                  (client ? client->name() : std::string("<none>")) + " was not added");
        return false;
    }
    return AddClients(ai);
}

bool CinemaHallController::AddClients(ClientAIController* client) {
    // Goes to the object overload just for its warning; the cast selects that overload, and its
    // null check returns before it could call back here.
    if (!client) return AddClients(static_cast<engine::GameObject*>(nullptr));
    clients.emplace_back(client);
    // Room is not tested here; the caller does that beforehand, as CinemaHallsManager does. An
    // inactive hall lists the visitor but starts no watch.
    if (static_cast<int>(clients.size()) >= SeatCount() && gameObject().activeInHierarchy())
        StartCoroutine(SeatingWatch(engine::Ref<ClientAIController>(client)));
    UpdateCapacityView();
    return true;
}

engine::Transform* CinemaHallController::GetSeatPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(clientSeatingPositions.size())) return nullptr;
    return clientSeatingPositions[static_cast<size_t>(index)].get();
}

engine::GameObject* CinemaHallController::GetClient(int index) const {
    if (index < 0 || index >= static_cast<int>(clients.size())) return nullptr;
    ClientAIController* ai = clients[static_cast<size_t>(index)].get();
    return ai ? &ai->gameObject() : nullptr;
}

engine::GameObject* CinemaHallController::RemoveClients() {
    if (!CheckClientsIsNotEmpty()) return nullptr;
    // Fetched before pop_back, which destroys the list's reference. If the visitor object is
    // already gone, the entry is still removed and the result is null.
    ClientAIController* last = clients.back().get();
    clients.pop_back();
    UpdateCapacityView();
    return last ? &last->gameObject() : nullptr;
}

void CinemaHallController::RemoveClient(engine::GameObject* client) {
    if (!client) return;
    auto* ai = client->GetComponent<ClientAIController>();
    auto it = std::find_if(clients.begin(), clients.end(),
                           [ai](const engine::Ref<ClientAIController>& c) { return c.get() == ai; });
    // The test of ai matters even when an entry was found: a null ai would match an entry whose
    // visitor is gone, and an unrelated object would then remove it.
    if (!ai || it == clients.end()) return;
    clients.erase(it);
    UpdateCapacityView();
}

// ---- flags and panels ----

void CinemaHallController::PlayerPurchase() {
    // The flag is set before the event, so listeners already see the hall as bought.
    SetPurchased(true);
    OnPurchased.Invoke();
}

void CinemaHallController::AddManagerAI() {
    managerAI = true;
    OnAddManagerAI.Invoke();
    OnManagerAIStartWork.Invoke();
}

void CinemaHallController::SetPurchased(bool value) {
    purchased = value;
    // Taking the purchase back changes only the flag; the panel stays as it is.
    if (!value) return;
    UpdateCapacityView();
    if (screenCapapcityUI) screenCapapcityUI->SetActive(true);
}

void CinemaHallController::SetCleaned(bool value) {
    cleaned = value;
    if (value) {
        UpdateCapacityView();
        if (screenCapapcityUI) screenCapapcityUI->SetActive(true);
    } else if (screenCapapcityUI) {
        screenCapapcityUI->SetActive(false);
    }
}

void CinemaHallController::SetPoint(GC_TargetScenePoint* point) {
    if (point) _gcTargetScenePoints.emplace_back(point);
}

void CinemaHallController::UpdateCapacityView() {
    const int seats = SeatCount();
    const int count = static_cast<int>(clients.size());
    // With 3 visitors on 4 seats the fill is 0.75 and the label "3/4"; a hall without seats shows
    // an empty bar instead of dividing by zero.
    if (engine::Image* fill = screenCapapcityFillAmountUI.get())
        fill->SetFillAmount(seats > 0 ? static_cast<float>(count) / static_cast<float>(seats) : 0.0f);
    if (engine::Text* label = screenCapapcityFillAmountCountUI.get())
        label->SetText(std::to_string(count) + "/" + std::to_string(seats));
}

// Switches the hall between filling and showing. Each panel is set before its animator is tested,
// because an animator on a panel that is still off does not count as active and would miss its
// "pop" value.
void CinemaHallController::SetSessionStatus(bool status) {
    sessionInProcess = status;
    if (screenCapapcityUI) screenCapapcityUI->SetActive(!status);
    if (engine::Animator* anim = screenCapapcityAnim.get(); anim && anim->isActiveAndEnabled())
        anim->SetBool("pop", !status);
    if (screenShowMoviesUI) screenShowMoviesUI->SetActive(status);
    if (engine::Animator* anim = screenShowMoviesAnim.get(); anim && anim->isActiveAndEnabled())
        anim->SetBool("pop", status);
    // Visitors change state only when a show starts; after it, HandleClientExit chooses the next
    // state for each one.
    if (!status) return;
    for (const auto& c : clients)
        if (ClientAIController* ai = c.get()) ai->SetClientState(ClientState::InCinemaWatching);
}

// Inverts the current "use" value instead of setting a fixed one, so the objects depend on one
// call at the start of a show and one at its end to return to where they began.
void CinemaHallController::FlipSessionDependentObjects() {
    for (const auto& object : sessionDependentObjects) {
        if (!object || !object->activeInHierarchy()) continue;
        if (auto* anim = object->GetComponent<engine::Animator>())
            anim->SetBool("use", !anim->GetBool("use"));
    }
}

// ---- the show cycle ----

float CinemaHallController::PlanarDistanceToSeat(int index) const {
    const engine::Transform* seat = GetSeatPosition(index);
    const ClientAIController* ai = index >= 0 && index < static_cast<int>(clients.size())
                                       ? clients[static_cast<size_t>(index)].get()
                                       : nullptr;
    if (!seat || !ai) return 0.0f; // nobody to wait for
    const engine::Vector3 a = ai->transform().position();
    const engine::Vector3 b = seat->position();
    // Height is left out, so a visitor whose origin lies above or below the marker can still
    // arrive: offsets of 3 in x and 4 in z give 5 whatever y is.
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

engine::Sequence CinemaHallController::SeatingWatch(engine::Ref<ClientAIController> client) {
    // The distance tested is the one measured at the previous check, so the watch ends one poll
    // after the visitor reached its seat.
    float distance = PlanarDistanceToSeat(static_cast<int>(clients.size()) - 1);
    // The distance belongs to the last list entry, looked up anew on each pass because the list
    // may change, while the state belongs to the visitor that started the watch. A vanished
    // visitor, a changed state or an empty list (index -1, distance 0) also ends the wait.
    while (distance > kSeatedDistance && client && client->curClientState == ClientState::WalkToCinemaHall) {
        distance = PlanarDistanceToSeat(static_cast<int>(clients.size()) - 1);
        co_await engine::Seconds(kPollSeconds);
    }
    // Several watches can end while one check is polling; the flag keeps them from starting a
    // second ReadyCheck.
    if (!checkToStartSession) StartCoroutine(ReadyCheck());
}

// An entry whose visitor is gone counts as not seated. An empty list passes, which is why
// ReadyCheck compares the number of visitors as well.
bool CinemaHallController::AllSeated() const {
    for (const auto& c : clients) {
        const ClientAIController* ai = c.get();
        if (!ai || !ai->IsSitting()) return false;
    }
    return true;
}

engine::Sequence CinemaHallController::ReadyCheck() {
    checkToStartSession = true;
    for (;;) {
        if (static_cast<int>(clients.size()) >= SeatCount() && AllSeated() && purchased) {
            // Set before the event, so that a listener calling StartSession at once gets past its
            // guard.
            readyToStartSession = true;
            OnReadyToStartSession.Invoke();
            checkToStartSession = false;
            co_return;
        }
        co_await engine::Seconds(kPollSeconds);
    }
}

void CinemaHallController::StartSession() {
    if (!readyToStartSession) return;
    // The hall is closed to new visitors before the listeners of OnStartSession run.
    SetSessionStatus(true);
    FlipSessionDependentObjects();
    OnStartSession.Invoke();
    StartCoroutine(SessionTimer());
    readyToStartSession = false;
}

engine::Sequence CinemaHallController::SessionTimer() {
    float elapsed = 0.0f;
    // The duration is read every frame, so changing it during a show moves the end. After 0.5 of 2
    // seconds the bar stands at 0.25; a duration of zero or less skips the loop and ends the show
    // at once.
    while (elapsed < durationSession) {
        if (engine::Image* fill = screenShowMoviesFillAmountUI.get())
            fill->SetFillAmount(durationSession > 0.0f ? elapsed / durationSession : 1.0f);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // The last value written in the loop is below 1, so the bar is filled here.
    if (engine::Image* fill = screenShowMoviesFillAmountUI.get()) fill->SetFillAmount(1.0f);
    EndSession();
}

void CinemaHallController::ShowGlasses(GlassesType type) {
    for (const auto& c : clients)
        if (ClientAIController* ai = c.get()) ai->SetGlassesType(type);
}

void CinemaHallController::EndSession() {
    ShowGlasses(GlassesType::None);
    // Only starts the leaving. OnEndSession can fire with visitors still listed, and
    // sessionInProcess stays true until LeavingSequence has finished.
    ExitClientsAfterSession();
    FlipSessionDependentObjects();
    OnEndSession.Invoke();
}

void CinemaHallController::ExitClientsAfterSession() {
    // One leaving at a time: a second request while visitors are leaving would send them twice.
    if (leaving_ || !gameObject().activeInHierarchy()) return;
    StartCoroutine(LeavingSequence());
}

engine::Sequence CinemaHallController::LeavingSequence() {
    leaving_ = true;
    if (needReverse && !clients.empty() && clients.front() && clients.front()->npcType == NPCType::ClientCar)
        std::reverse(clients.begin(), clients.end());
    while (!clients.empty()) {
        // A copy of the reference, not an alias into the list, because HandleClientExit erases
        // that entry. That erasure is also what shortens the list and lets the loop end.
        engine::Ref<ClientAIController> client = clients.back();
        // Read before the exit is handled, since the pause below depends on it after the visitor
        // has been sent away.
        const bool car = client && client->npcType == NPCType::ClientCar;
        if (client) {
            HandleClientExit(*client);
        } else {
            clients.pop_back(); // gone meanwhile
            UpdateCapacityView();
        }
        co_await engine::Seconds(car ? cachedDelayCar_ : cachedDelayPeople_);
    }
    co_await engine::NextFrame();
    SetSessionStatus(false);
    leaving_ = false;
}

namespace {
template <class M> bool HasFreeSlot() {
    // A queue whose manager is absent counts as full, so the visitor is offered the next one.
    M* manager = M::instance.get();
    return manager && manager->CheckFreeSlotInQueues();
}
} // namespace

void CinemaHallController::HandleClientExit(ClientAIController& client) {
    engine::GameObject& visitor = client.gameObject();
    auto leaveWithTips = [&] {
        if (ClientsExitController* exit = ClientsExitController::instance.get())
            exit->ClientsExitFromCinemaAfterRestroom(&visitor, specialExitPoint.get());
        else
            client.GoToExit(); // no exit controller: back to the pool rather than stay seated
    };
    // VIP and car visitors skip the queues. For the others the order of the tests is the
    // preference: with the restroom full and a celebrity slot free, the visitor goes to the
    // celebrity queue.
    if (client.npcType == NPCType::ClientVIP || client.npcType == NPCType::ClientCar)
        leaveWithTips();
    else if (HasFreeSlot<RestroomQueueManager>())
        client.SetClientState(ClientState::WalkToRestroomQueue);
    else if (HasFreeSlot<CelebrityQueueManager>())
        client.SetClientState(ClientState::WalkToCelebrityQueue);
    else if (HasFreeSlot<PhotoboothsQueueManager>())
        client.SetClientState(ClientState::WalkToPhotoboothsQueue);
    else
        leaveWithTips();

    ExitClientAfterSession.Invoke();
    if (Trashbin* bin = myTrashBin.get()) bin->TryDropTrash(&visitor.transform());
    if (auto* cannon = visitor.GetComponentInChildren<CashCannon>(true)) {
        cannon->shootStarted = false;
        cannon->StartShoot();
    }
    // Looked up by identity instead of popped from the back, because listeners of the event above
    // may have changed the list; a visitor already removed is simply not found.
    auto it = std::find_if(clients.begin(), clients.end(),
                           [&](const engine::Ref<ClientAIController>& c) { return c.get() == &client; });
    if (it != clients.end()) clients.erase(it);
    UpdateCapacityView();
}
