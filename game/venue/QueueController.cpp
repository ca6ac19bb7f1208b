/*
 * Runs one counter and its line of visitors. Start replays the saved purchase and staff state and
 * launches WorkLoop, which checks readiness, brings back a displaced head and times each service
 * while the counter is worked. A finished service fires OnWork and passes to the transfer
 * strategy, while RemoveClientsFromQueue takes the head out, pays for it and closes the gap. The
 * shared state is clientsQueue: index 0 is the head and a visitor's index selects its slot, so the
 * two removal methods here call RebuildQueue after erasing.
 */
#include "game/venue/QueueController.h"

#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsUI.h"

#include "game/player/CashGenerator.h"
#include "game/player/ItemReceiver.h"
#include "game/player/ProjectilePool.h"
#include "game/state/TaskScript.h"
#include "game/ui/BusyUI.h"
#include "game/ui/GUIManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/QueueNavigator.h"
#include "game/venue/QueueTransferType.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

// A counter that needs items refuses visitors when its receiver is unset or empty. Entries whose
// visitor was destroyed still count toward clientsQueueMaxCount until they are erased, so with a
// limit of 5 and five entries the answer is false.
bool QueueController::CheckFreeSlotInQueue() const {
    if (needItems && (!itemReceiver || itemReceiver->curAmount <= 0)) return false;
    if (GetCountFreeSeats() <= 0) return false;
    return purchased;
}

QueueSlot QueueController::GetSlot(int index) const {
    QueueSlot slot;
    if (manualPositioning) {
        if (index >= 0 && index < static_cast<int>(manualPositionsInQueue.size()) &&
            manualPositionsInQueue[index]) {
            const engine::Transform& t = *manualPositionsInQueue[index];
            return {t.position(), t.eulerAngles()};
        }
        // Reached for an index outside the hand-placed list and also for an unset entry inside it.
        engine::Debug::LogWarning("[QueueController] " + gameObject().name() + " has no hand-placed slot " +
                                  std::to_string(index) + "; using a computed one.");
    }
    const engine::Transform* first = firstPositionInQueue.get();
    if (!first) first = &transform();
    // The step is taken in the parent's space, so the parent's rotation and scale shape the line,
    // while the first position's own rotation only sets the facing. With a step of 0.1, index 3
    // lies 0.3 behind the first slot on the parent's Z axis.
    const engine::Vector3 local =
        first->localPosition() - engine::Vector3(0, 0, stepPositionsInQueue * index);
    // Without a parent the local position already is the world position.
    const engine::Transform* parent = first->parent();
    slot.position = parent ? parent->TransformPoint(local) : local;
    slot.eulerAngles = first->eulerAngles();
    return slot;
}

bool QueueController::AddClientsToQueue(engine::GameObject* client) {
    if (!client || !CheckFreeSlotInQueue()) return false;
    clientsQueue.emplace_back(client);
    // The visitor gets a link back to its counter. One without a ClientAIController still takes a
    // place, but it can never count as ready at the head.
    if (auto* ai = client->GetComponent<ClientAIController>()) ai->SetQueueController(this);
    return true;
}

bool QueueController::IsFirstClientReady() const {
    if (clientsQueue.empty() || !clientsQueue.front()) return false;
    const auto* ai = clientsQueue.front()->GetComponent<ClientAIController>();
    return ai && ai->ReadyToNextStateInQueue(GetFirstPositionInQueue());
}

engine::GameObject* QueueController::RemoveClientsFromQueue() {
    if (clientsQueue.empty() || !purchased) return nullptr;
    engine::GameObject* head = clientsQueue.front().get();
    // The result is null although the list did change, so the caller sees nobody served and a
    // later call looks at the new head.
    if (!head) { // destroyed behind our back: drop it and let the line move up
        clientsQueue.erase(clientsQueue.begin());
        RebuildQueue();
        return nullptr;
    }
    auto* ai = head->GetComponent<ClientAIController>();
    // Tested before anything is changed, so a head that is still walking costs neither its place
    // nor a payment.
    if (!ai || !ai->ReadyToNextStateInQueue(GetFirstPositionInQueue())) return nullptr;
    // Erased before the event fires, so listeners already see the shorter line. From here on the
    // served visitor is reachable only through head, because front() is the next one.
    clientsQueue.erase(clientsQueue.begin());
    OnWorkSuccessful.Invoke();
    AddCashToStack(head);
    // Cleared when a visitor is served, not when the timer stops. A service that was broken off
    // and taken up again therefore does not fire OnWorkStart a second time.
    isWorkStart = false;
    if (cashTargetPos) {
        const engine::Vector3 from = GetFirstPositionInQueue();
        for (int n = 0; n < 3; ++n)
            StartCoroutine(FlyCash(n, from));
    }
    // clientAmount grows only while an active task is attached; visitors served without one are
    // not counted.
    if (myTask && myTask->gameObject().activeInHierarchy()) {
        ++clientAmount;
        myTask->CheckIfDone(clientAmount);
    }
    RebuildQueue();
    return head;
}

void QueueController::_ShowFirstClientAnimation(const std::string& name) {
    if (clientsQueue.empty() || !clientsQueue.front()) return;
    if (!clientsQueue.front()->GetComponent<ClientAIController>()) return;
    StartCoroutine(ShowFirstClientAnimation(clientsQueue.front(), name));
}

// The parameters are taken by value because the coroutine waits over frames and can outlive the
// caller's string.
engine::Sequence QueueController::ShowFirstClientAnimation(engine::Ref<engine::GameObject> head,
                                                           std::string name) {
    while (!IsFirstClientReady())
        co_await engine::NextFrame();
    // Looked up again after the wait, since the visitor may have been destroyed in the meantime.
    engine::GameObject* visitor = head.get();
    ClientAIController* ai = visitor ? visitor->GetComponent<ClientAIController>() : nullptr;
    if (!ai) co_return;
    if (engine::Animator* animator = ai->GetAnimator()) animator->SetBool(name, true);
    ai->RotateTo();
}

void DebugQueue::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

engine::Sequence QueueController::FlyCash(int index, engine::Vector3 from) {
    // The three flights of one payment leave at 0, about 0.06 and about 0.12 seconds, so they
    // trail each other. The target is tested again after the wait.
    if (index > 0) co_await engine::Seconds(static_cast<float>(index) / 17.0f);
    if (cashTargetPos) ProjectilePool::Fly(ProjectileType::Cash, from, cashTargetPos.get());
}

void QueueController::RemoveClientFromQueue(engine::GameObject* client) {
    for (auto it = clientsQueue.begin(); it != clientsQueue.end(); ++it) {
        if (it->get() != client) continue;
        // Erasing invalidates the iterator, so the method must return instead of looping on. A
        // null client matches the first entry whose visitor is gone, which is why the pointer is
        // tested before it is switched off.
        clientsQueue.erase(it);
        if (client) client->SetActive(false);
        RebuildQueue();
        return;
    }
}

int QueueController::GetPositionInQueue(const engine::GameObject* client) const {
    for (size_t i = 0; i < clientsQueue.size(); ++i)
        if (clientsQueue[i].get() == client) return static_cast<int>(i);
    return -1;
}

engine::GameObject* QueueController::GetClientByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(clientsQueue.size())) return nullptr;
    return clientsQueue[index].get();
}

// The delay grows with the index so that the line moves up as a ripple: at 0.5 seconds per place
// the head starts at once, the second visitor after 0.5 and the third after 1.0. Skipped entries
// keep their index, so their slot stays empty.
void QueueController::RebuildQueue() {
    for (size_t i = 0; i < clientsQueue.size(); ++i) {
        engine::GameObject* client = clientsQueue[i].get();
        if (!client) continue;
        auto* ai = client->GetComponent<ClientAIController>();
        if (!ai) continue;
        const QueueSlot slot = GetSlot(static_cast<int>(i));
        ai->RebuildInQueue(slot.position, delayRebuildPositionsInQueue * static_cast<float>(i),
                           slot.eulerAngles.y);
    }
}

void QueueController::AddCashToStack(engine::GameObject* client) {
    if (!client || !cashTargetPos) return;
    auto* generator = cashTargetPos->GetComponent<CashGenerator>();
    if (!generator) return;
    // A visitor with a mood pays by it; without one the plain reward.
    const ClientEmotions* link = client->GetComponent<ClientEmotions>();
    if (link && link->emotionsUI)
        generator->_AddCash(link->emotionsUI->GetEmotion());
    else
        generator->_AddCash();
}

// Start also calls this for a counter that is already purchased, so OnPurchased listeners must
// cope with being called at level start as well as on a real purchase.
void QueueController::PlayerPurchase() {
    purchased = true;
    purchasedBase = true;
    OnPurchased.Invoke();
    SetProgress(0.0f);
    if (isBarQueue && !nextAreaIsReady && busyUI) {
        busyUI->SetupBusyViewUI(BusyTypes::CinemaHallBusy);
        if (engine::GameObject* sign = BusySignObject()) sign->SetActive(true);
    }
}

void QueueController::SetUI(bool state) {
    if (interactionUI) interactionUI->SetActive(state);
}

void QueueController::SetProgress(float fill) {
    progress = fill;
    if (progressUI) progressUI->SetFillAmount(fill);
}

engine::GameObject* QueueController::BusySignObject() const {
    if (!busyUI) return nullptr;
    engine::GameObject& sign = busyUI->gameObject();
    // Hiding a sign that shares the counter's object would switch off the counter itself, so
    // callers get null and leave it alone.
    if (&sign != &gameObject()) return &sign;
    static bool warned = false; // once per run: the check runs every frame
    if (!warned) {
        warned = true;
        engine::Debug::LogWarning(
            "[QueueController] " + gameObject().name() +
            ": the busy sign sits on the counter's own object; it is never switched off.");
    }
    return nullptr;
}

void QueueController::SetNextAreaReady(bool status, BusyTypes type) {
    if (status == nextAreaIsReady) return;
    nextAreaIsReady = status;
    if (!busyUI) return;
    busyUI->SetupBusyViewUI(type);
    // Before the purchase only the status and the reason are stored, and nothing is shown or
    // hidden.
    if (!purchased) return;
    if (engine::GameObject* sign = BusySignObject()) sign->SetActive(!status);
    SetUI(status);
}

void QueueController::SetNextAreaReady(BusyTypes type) {
    if (busyUI) busyUI->SetupBusyViewUI(type);
}

void QueueController::IsTransferClientPossible() {
    if (queueTransfer)
        QueueNavigator::IsTransferClientPossible(queueTransfer->transferType, *this, debugMode);
}

void QueueController::TransferClient() {
    if (queueTransfer) QueueNavigator::TransferClient(queueTransfer->transferType, *this, debugMode);
}

void QueueController::GettingAnimationPlay() {
    if (!animationStartProjectilePoint || animationType == ProjectileType::None || !firstPositionInQueue)
        return;
    // The target is firstPositionInQueue itself, even when the slots are placed by hand.
    ProjectilePool::Fly(animationType, animationStartProjectilePoint->position(), firstPositionInQueue.get());
}

void QueueController::_ChangeProjectiles(int level) {
    if (level != 2 && level != 3) {
        engine::Debug::LogError(" Change projectile should be level 2 or 3");
        return;
    }
    // Each base product is followed by its variants 2 and 3 in the enumeration.
    static constexpr ProjectileType kBase[] = {
        ProjectileType::Hotdog,   ProjectileType::Drink,    ProjectileType::Popcorn,  ProjectileType::Coffee,
        ProjectileType::Coconut,  ProjectileType::Smoothie, ProjectileType::Icecream, ProjectileType::Burger,
        ProjectileType::Corn,     ProjectileType::BBQ,      ProjectileType::Lemonade, ProjectileType::Beer,
        ProjectileType::Chocolate};
    // Read once before the loop, so a type that was just raised is not raised again by a later
    // base. For a base with value b, level 2 turns b into b + 1 and level 3 turns b + 1 into b +
    // 2; this relies on the order of the enumeration.
    const auto current = static_cast<int32_t>(animationType);
    for (ProjectileType base : kBase) {
        const auto b = static_cast<int32_t>(base);
        if (level == 2 && current == b) animationType = static_cast<ProjectileType>(b + 1);
        if (level == 3 && current == b + 1) animationType = static_cast<ProjectileType>(b + 2);
        if (current == b || current == b + 1) return;
    }
}

void QueueController::AddManagerAI() {
    managerAI = true;
    inWork = true;
    OnAddManagerAI.Invoke();
    OnManagerAIStartWork.Invoke();
}

void QueueController::PlayerStartWork() {
    inWork = true;
    OnPlayerStartWork.Invoke();
}

void QueueController::PlayerStopWork() {
    inWork = false;
    OnPlayerEndWork.Invoke();
}

void QueueController::Start() {
    clientAmount = 0;
    // Purchase and staff state from level data go through the same methods as live changes, so
    // their events fire here too, before the work loop is started.
    if (purchased) PlayerPurchase();
    if (managerAI) AddManagerAI();
    StartCoroutine(WorkLoop());
    if (myTask && interactiveZone) myTask->transform().SetPosition(interactiveZone->position());
}

void QueueController::ReturnDisplacedHead() {
    const ClientAIController* head = nullptr;
    if (!clientsQueue.empty() && clientsQueue.front())
        head = clientsQueue.front()->GetComponent<ClientAIController>();
    const engine::Vector3 first = GetFirstPositionInQueue();
    // Only a head that has come to rest off its slot (pushed aside after arriving) counts.
    if (!head || head->ReadyToNextStateInQueue(first) ||
        head->velocity.sqrMagnitude() > kRestSpeed * kRestSpeed) {
        // Being ready, moving or missing on a single check restarts the count, so the second at
        // rest has to be unbroken.
        headDisplacedFor_ = 0.0f;
        return;
    }
    headDisplacedFor_ += engine::Time::deltaTime;
    if (headDisplacedFor_ < kDisplacedHeadSeconds) return;
    // Restarting the count gives the visitor another full second before it is ordered back again.
    headDisplacedFor_ = 0.0f;
    clientsQueue.front()->GetComponent<ClientAIController>()->RebuildInQueue(first, 0.0f,
                                                                             GetSlot(0).eulerAngles.y);
}

engine::Sequence QueueController::WorkLoop() {
    for (;;) {
        // Fired ahead of the readiness test and the service, so a listener that changes the
        // counter's state affects this same pass.
        OnCheckWork.Invoke();
        IsTransferClientPossible();
        ReturnDisplacedHead();
        if (inWork && purchased) {
            if (!clientsQueue.empty() && IsFirstClientReady() && nextAreaIsReady) {
                SetUI(true);
                // Read once per service, so a new delay takes effect with the next visitor. At
                // zero or below the timer loop is skipped, along with OnWorkStart and the product
                // animation, and the work completes at once.
                const float duration = delayManagerWork;
                float timer = duration;
                SetProgress(1.0f);
                bool animated = false;
                while (timer > 0.0f && inWork) {
                    if (!isWorkStart) {
                        OnWorkStart.Invoke();
                        isWorkStart = true;
                    }
                    // With a duration of 2 seconds and 1.5 left, the fill is 0.25. With an
                    // animation lead of 0.5, the product flies once 1.5 seconds have passed.
                    SetProgress(duration > 0.0f ? 1.0f - timer / duration : 1.0f);
                    timer -= engine::Time::deltaTime;
                    if (!animated && timer <= delayAnimationBeforeOnWorkSuccessful) {
                        animated = true;
                        OnAnimationStart.Invoke();
                        GettingAnimationPlay();
                    }
                    co_await engine::NextFrame();
                }
                // If work stopped during the timer, there is no OnWork and no hand-on, and the
                // next service starts with a full timer.
                if (inWork) {
                    if (!managerAI && GUIManager::instance) GUIManager::instance->CheckHaptic();
                    OnWork.Invoke();
                    TransferClient();
                }
                SetProgress(0.0f);
            } else if (clientsQueue.empty() || !nextAreaIsReady) {
                // A waiting head that has not reached its slot while the next area is ready
                // matches neither branch, so the interaction UI stays as it was.
                SetUI(false);
            }
        }
        // Reached on every pass, whatever the branches did; without it an idle counter would spin
        // here and never give the frame back.
        co_await engine::NextFrame();
    }
}
