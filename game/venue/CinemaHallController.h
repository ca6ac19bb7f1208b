#pragma once
// A cinema hall: a row of seat markers, the visitors holding them (list position k holds marker
// k), a capacity panel and a show panel. It fills seat by seat as counters hand visitors over,
// reports itself ready once full and seated, runs the show its projector starts, then sends the
// visitors on one at a time. While not bought, or during a show and its leaving, it has no free
// seat. Nothing of the hall is saved.
//
// Only markers active in the scene count as seats. The count is kept, not recounted per query:
// it is taken on first use and again by RefreshSeatCount, which every change of the seat layout
// calls (CinemaHallSeatsUpgrades does; level data that switches markers itself binds it too).

#include "game/venue/ClientState.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine
class ClientAIController;
class ExitPoint;
class GC_TargetScenePoint;
class Trashbin;

class CinemaHallController : public engine::Behaviour {
public:
    // ---- level data ----
    bool purchased = false;
    bool cleaned = true;
    bool managerAI = false;
    std::vector<engine::Ref<engine::Transform>> clientSeatingPositions;
    float durationSession = 2.0f;              // seconds of one show
    float delayExitAfterSessionPeople = 0.15f; // pause after each leaving visitor
    float delayExitAfterSessionCar = 1.0f;     // pause after each leaving car visitor
    bool needReverse = true;                   // a car visitor first in the list: leave in seating order
    std::vector<engine::Ref<engine::GameObject>> sessionDependentObjects; // animator bool "use"
    engine::Ref<Trashbin> myTrashBin;
    engine::Ref<ExitPoint> specialExitPoint;
    engine::Ref<engine::GameObject> screenCapapcityUI;
    engine::Ref<engine::Image> screenCapapcityFillAmountUI;
    engine::Ref<engine::Text> screenCapapcityFillAmountCountUI;
    engine::Ref<engine::Animator> screenCapapcityAnim; // bool "pop"
    engine::Ref<engine::GameObject> screenShowMoviesUI;
    engine::Ref<engine::Image> screenShowMoviesFillAmountUI;
    engine::Ref<engine::Animator> screenShowMoviesAnim; // bool "pop"
    std::vector<engine::Ref<GC_TargetScenePoint>> _gcTargetScenePoints;
    engine::EventSlot OnPurchased, OnAddManagerAI, OnManagerAIStartWork, OnReadyToStartSession,
        OnStartSession, OnEndSession, ExitClientAfterSession;

    // ---- state ----
    std::vector<engine::Ref<ClientAIController>> clients; // seating order
    bool sessionInProcess = false;
    bool readyToStartSession = false;
    bool checkToStartSession = false;

    // Fewer visitors than seats, bought, and no show running or leaving.
    bool CheckFreeSeats() const;
    // Seats not taken (0 while not bought or during a show and its leaving).
    int GetCountFreeSeats() const;
    // Active seat markers, as last counted.
    int SeatCount() const;
    // Counts the active seat markers again; call after any change of the layout.
    void RefreshSeatCount();
    bool CheckCleaned() const { return cleaned && purchased; }
    bool CheckClientsIsNotEmpty() const { return !clients.empty() && purchased; }

    // The marker of the next seat, or null when the hall is full (bought or not, show or not).
    // Records its position as the visitor's CurSitPosition when `client` carries a visitor brain.
    // Does not add the visitor. `client` may be null.
    engine::Transform* GetFreeSeatPosition(engine::GameObject* client);
    engine::Transform* GetFreeSeatPosition(ClientAIController* client);
    // Appends the visitor; when that filled the hall, starts watching it walk to its seat. Returns
    // false (with a warning, nothing changed) for a null object or one without a visitor brain.
    bool AddClients(engine::GameObject* client);
    bool AddClients(ClientAIController* client);
    // Marker `index` among all markers (active or not); null out of range.
    engine::Transform* GetSeatPosition(int index) const;
    // Visitor object at list position `index`; null out of range.
    engine::GameObject* GetClient(int index) const;
    // Removes and returns the last visitor (its state unchanged); null when none or not bought.
    engine::GameObject* RemoveClients();
    // Removes that visitor from the list; unlisted: nothing.
    void RemoveClient(engine::GameObject* client);

    // Starts the show; only while ready (otherwise nothing). Called by the projector.
    void StartSession();
    // Gives every listed visitor that kind of glasses.
    void ShowGlasses(GlassesType type);
    // Starts the leaving sequence by itself (for level data).
    void ExitClientsAfterSession();

    void PlayerPurchase();
    void AddManagerAI();

    bool Purchased() const { return purchased; }
    void SetPurchased(bool value);
    bool Cleaned() const { return cleaned; }
    void SetCleaned(bool value);
    const std::vector<engine::Ref<ClientAIController>>& Clients() const { return clients; }
    float SetDurationSession() const { return durationSession; }
    void SetDurationSession(float seconds) { durationSession = seconds; }
    bool SessionInProcess() const { return sessionInProcess; }
    const std::vector<engine::Ref<GC_TargetScenePoint>>& GCTargetScenePoints() const {
        return _gcTargetScenePoints;
    }
    void SetPoint(GC_TargetScenePoint* point);

    // Capacity panel: fill = visitors / seats, label "visitors/seats".
    void UpdateCapacityView();

    void Start() override;
    void OnDisable() override;

private:
    void SetSessionStatus(bool status);
    void FlipSessionDependentObjects();
    void EndSession();
    void HandleClientExit(ClientAIController& client);
    float PlanarDistanceToSeat(int index) const;
    bool AllSeated() const;
    engine::Sequence SeatingWatch(engine::Ref<ClientAIController> client);
    engine::Sequence ReadyCheck();
    engine::Sequence SessionTimer();
    engine::Sequence LeavingSequence();

    // Fixed at start: later changes of the delay fields have no effect.
    float cachedDelayPeople_ = 0.15f;
    float cachedDelayCar_ = 1.0f;
    static constexpr float kPollSeconds = 1.0f;
    static constexpr float kSeatedDistance = 0.1f; // a visitor this close to its seat counts as seated
    mutable int seatCount_ = -1;                   // -1: not counted yet
    bool leaving_ = false;
};
