/*
 * Builds a whole celebrity visit in memory and gives tests short calls to drive it. The
 * constructor clears saved and static state, loads the currencies, then makes the catalogue,
 * arrivals, room and windows in that order, since the last step links to objects made by the one
 * before. A test calls Begin, brings the celebrity to its seat, then uses Deliver, Fans and Sign.
 * Posters pass through one shared receiver, whose notices drive the work controller, so nearly
 * every effect on the results starts with a change in that receiver.
 */
#pragma once
// A celebrity visit built in code on the small venue: one common celebrity in the catalogue, the
// arrival controller and pool, the signing room with its queue and poster receiver, the cash
// generator and pile, the player's stats, the slider, the results and summon windows and their
// price buttons, and the shipped currency records.

#include "VenueFixture.h"
#include "tests/game/state/EconomyFixture.h"

#include "game/GameTypes.h"
#include "game/player/CameraFocus.h"
#include "game/player/CashGenerator.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerStats.h"
#include "game/player/SoftBag.h"
#include "game/state/CashStack.h"
#include "game/state/PriceMonitor.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityRoomController.h"
#include "game/venue/CelebrityWorkController.h"
#include "game/venue/PlayerRewardSliderPrediction.h"
#include "game/venue/QueueTransferType.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace venue_test {

// Steps per simulated second, used to turn seconds into frame counts: a limit of 20 * kPerSecond
// is 1200 steps. It must agree with kFrame, or the times written in the tests no longer match the
// time the engine sees.
constexpr int kPerSecond = 60;

class CelebrityVisitFixture : public VenueFixture {
protected:
    CelebrityVisitFixture() {
        // Saved keys decide whether a visit counts as the first one, so each test starts from an
        // emptied store held in memory.
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        // The wallet's statics outlive a single fixture. They are reset here and again in the
        // destructor, so cash from one test does not show up in the next.
        economytest::ResetWalletStatics();
        engine::AssetDatabase::Clear();
        RegisterGameTypes(); // the celebrity's template carries player and state components
        // The currency records are put in the scene before EconomicManager::Load runs, so the load
        // finds them there.
        auto& currencies = GameObject::Create("Currencies").AddComponent<CurrencyDataManager>();
        for (CurrencyData* data : economytest::LoadShippedCurrencies())
            currencies.currencyDatas.emplace_back(data);
        EconomicManager::Load();
        CelebrityAIController::notificationCelebrityData = {};

        // BuildRoom has to run before BuildWindows, which copies the queue, receiver, generator,
        // stats and bag pointers into the work controller. In the other order those links would
        // still be null.
        BuildCatalogue();
        BuildArrivals();
        BuildRoom();
        BuildWindows();
    }
    // Clears the static state the visit may have left, even when a test stopped early on a failed
    // assertion.
    ~CelebrityVisitFixture() override {
        CelebrityAIController::notificationCelebrityData = {};
        economytest::ResetWalletStatics();
    }

    void BuildCatalogue() {
        starTemplate = &GameObject::Create("StarTemplate");
        // The template stays inactive: it serves as the record's prefab and must not act as a
        // celebrity of its own in the scene.
        starTemplate->SetActive(false);
        auto& agent = starTemplate->AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        auto& body = starTemplate->AddComponent<engine::Rigidbody>();
        // The navigation agent moves the celebrity. A kinematic body without gravity keeps physics
        // from pulling it off its path or its seat.
        body.isKinematic = true;
        body.useGravity = false;
        starTemplate->AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        starTemplate->AddComponent<engine::Animator>();
        auto& focus = starTemplate->AddComponent<CameraFocus>();
        focus.notOnStart = true;
        // The base speed behind the speed checks: the first celebrity walks at 2.0 * 1.5 = 3.0,
        // later ones at 2.0.
        starTemplate->AddComponent<CelebrityAI>().speedMove = 2.0f;

        catalog = &GameObject::Create("Catalog").AddComponent<CelebrityCatalog>();
        catalog->isActive = true;
        catalog->celebritiesPages.resize(1);
        auto data = std::make_unique<CelebrityData>();
        data->name = data->id = "Ann";
        data->celebrityPrefab = engine::Ref<GameObject>(*starTemplate);
        catalog->celebritiesPages[0].celebrities.emplace_back(data.get());
        // The raw pointer is taken before the move below. Moving the unique_ptr hands over
        // ownership but leaves the record where it is, so this pointer and the catalogue's entry
        // stay valid while assets holds it.
        ann = data.get();
        assets.push_back(std::move(data));
    }

    void BuildArrivals() {
        // Start and seat are plain points that a test may move before Begin, for example to make a
        // longer walk or to raise the seat above the floor.
        start = &Point("CelebStart", Vector3(4, 0, 4));
        seat = &Point("CelebSeat", Vector3(6, 0, 6));
        GameObject& exit = GameObject::Create("CelebExit");
        exit.transform().SetPosition(Vector3(-14, 0, 14));
        auto& box = exit.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = Vector3(2, 2, 2);
        exit.AddComponent<ExitPoint>();
        arrivals = &GameObject::Create("Arrivals").AddComponent<CelebrityAIController>();
        arrivals->celebrityStartPosition = start;
        arrivals->celebritySitsPosition = seat;
        arrivals->celebrityExitPosition = &exit.transform();
        // Sets the wait before the first arrival once the area is bought; the payout test allows 6
        // s for it.
        arrivals->spawnIntervalFirstTime = 5.0f;
        celebrities = &GameObject::Create("CelebrityPool").AddComponent<CelebrityPoolManager>();
        // With no chance of a rare star and one common record in the catalogue, the celebrity that
        // comes is the same on each run.
        celebrities->rareStarSpawnChance = 0.0f;
    }

    void BuildRoom() {
        GameObject& table = GameObject::Create("PosterTable");
        table.transform().SetPosition(Vector3(8, 0, 6));
        receiver = &table.AddComponent<ItemReceiver>();
        receiver->itemType = ItemType::Poster;
        // Ten posters fill the receiver, so Deliver(10) reaches the full state that stops the
        // celebrity's wait, while Deliver(3) leaves it partly stocked.
        receiver->maxAmount = 10;
        carrier = &GameObject::Create("Carrier");

        // Fans places fan i on slot i, so a test asking for ten fans needs slots 0 to 9 here.
        queue = &Counter("CelebrityQueue", Vector3(6, 0, 3), 10, false);
        queue->purchasedBase = true;
        queue->managerAI = true;
        queue->needItems = true;
        queue->itemReceiver = receiver;
        // The starting delay between two signings. The speed-up is measured from it: after ten
        // posters the payout test expects 1.0 - 10 * 0.04 = 0.6.
        queue->delayManagerWork = 1.0f;
        transfer = std::make_unique<QueueTransferType>();
        transfer->transferType = TransferType::FromCelebrityToExit;
        // The queue gets only a reference; the fixture's transfer member owns the object and must
        // live as long as the queue uses it.
        queue->queueTransfer = engine::Ref<QueueTransferType>(transfer.get());
        // The level wires the signing: one poster per fan served.
        queue->OnWork.AddListener([this] { receiver->RemoveLastItem(); });

        room = &GameObject::Create("Room").AddComponent<CelebrityRoomController>();
        room->queueController = queue;
        // The same receiver is given to the queue, the room and the work controller, so a poster
        // removed by a signing is seen by all three.
        room->itemPaperPosteReceiver = receiver;

        GameObject& pile = GameObject::Create("CelebrityCash");
        stack = &pile.AddComponent<CashStack>();
        generator = &GameObject::Create("CelebrityCashGen").AddComponent<CashGenerator>();
        generator->reward = 10;
        generator->cashStack = stack;
        stats = &GameObject::Create("PlayerStats").AddComponent<PlayerStats>();
        stats->capacity = 5;
        monitor = &GameObject::Create("PriceMonitor").AddComponent<PriceMonitor>();
        // Both bounds get the same number, which leaves the range a single value.
        monitor->minAllowedValue = monitor->maxAllowedValue = 1000;
        bag = &GameObject::Create("SoftBag").AddComponent<SoftBag>();
    }

    void BuildWindows() {
        GameObject& sliderGo = GameObject::Create("Slider");
        sliderGo.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(500, 40);
        auto& bar = sliderGo.AddComponent<engine::Slider>();
        auto& prediction = sliderGo.AddComponent<PlayerRewardSliderPrediction>();
        prediction.slider = &bar;

        results = &GameObject::Create("Results");
        // The results start hidden, so a test can take activeSelf turning true as the sign that
        // the visit has been summed up. The button and labels below are its children.
        results->SetActive(false);
        advButton = &GameObject::Create("AdvButton", &results->transform());
        GameObject& closeGo = GameObject::Create("Close", &results->transform());
        closeButton = &closeGo.AddComponent<engine::Button>();
        itemsLabel = &GameObject::Create("Items", &results->transform()).AddComponent<engine::Text>();
        maxLabel = &GameObject::Create("Max", &results->transform()).AddComponent<engine::Text>();
        addLabel = &GameObject::Create("Add", &results->transform()).AddComponent<engine::Text>();
        summonWindow = &GameObject::Create("SummonWindow");
        summonWindow->SetActive(false);
        summonSpot = &GameObject::Create("SummonSpot");
        summonSpot->SetActive(false);

        // The work controller is linked by hand to the objects made above; a new link on it needs
        // its target built before this point.
        work = &GameObject::Create("Signing").AddComponent<CelebrityWorkController>();
        work->queueController = queue;
        work->itemReceiver = receiver;
        work->cashGenerator = generator;
        work->playerStats = stats;
        work->playerRewardSliderPrediction = &prediction;
        work->resultsWindowBody = results;
        work->resultsWindowAdvBtn = advButton;
        work->resultsWindowEndSessionBtn = closeButton;
        work->resultsWindowItemsCount = itemsLabel;
        work->resultsWindowMaxItemsCount = maxLabel;
        work->addPostersCountText = addLabel;
        work->interactAdvCelebrity = summonSpot;
        work->uiWindowAdvCelebrity = summonWindow;
        work->softbag = bag;
        // No two of the four prices are equal, so an amount of 15, 30, 10 or 20 tells which button
        // it belongs to.
        work->gemsButton_AddPosters = &PriceButton("GemsAddPosters", CurrencyButtonType::Gems, 15);
        work->filmTickets_AddPosters = &PriceButton("TicketsAddPosters", CurrencyButtonType::FilmTickets, 30);
        work->gemsButton_CallCelebrity = &PriceButton("GemsCall", CurrencyButtonType::Gems, 10);
        work->filmTickets_CallCelebrity = &PriceButton("TicketsCall", CurrencyButtonType::FilmTickets, 20);

        // The receiver's notices, as the level wires them.
        receiver->OnReceive.AddListener([this] { work->_OnItemsReceive(); });
        // Without these links the work controller would hear nothing of the posters: filling,
        // signing and emptying reach it only through the receiver's notices in this fixture.
        receiver->OnFullLoaded.AddListener([this] { work->_OnItemsFullLoaded(); });
        receiver->OnSubtract.AddListener([this] { work->_OnItemsSubtract(); });
        receiver->OnEmpty.AddListener([this] { work->_OnItemsEmpty(); });
    }

    HardCurrencyButton& PriceButton(const std::string& name, CurrencyButtonType type, int price) {
        auto& button = GameObject::Create(name).AddComponent<HardCurrencyButton>();
        button.currencyButtonType = type;
        button.needAmount = price;
        return button;
    }

    // The first frame wakes everything; then the list the save cycle's notice hands over.
    void Begin() {
        // Tests that move a point or save a key do it before Begin, so this first frame already
        // sees the change.
        Step();
        celebrities->OnLoadFinished();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    // Adding a half rounds to the nearest frame instead of cutting down, so a product slightly
    // under a whole number does not lose one. Seconds(1.1f) runs 66 frames.
    void Seconds(float s) { Step(static_cast<int>(s * kPerSecond + 0.5f)); }

    // Looks the celebrity up afresh on each call and gives null before one arrives and after it
    // has left, so a test does not keep a pointer to one that is gone.
    CelebrityAI* Star() const {
        return arrivals->celebrityCurrent ? arrivals->celebrityCurrent->GetComponent<CelebrityAI>() : nullptr;
    }
    // False while there is no celebrity, so it can be polled from the first frame on.
    bool StarIn(CelebrityState state) const { return Star() && Star()->curCelebrityState == state; }

    // Brings the celebrity at once and lets it reach its seat.
    CelebrityAI& SeatCelebrity() {
        arrivals->CheckToCreateNewCelebrity(true);
        // EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(StepUntil([this] { return StarIn(CelebrityState::Sits); }, 20 * kPerSecond));
        return *Star();
    }
    // The scripted carrier hands over `n` posters one by one.
    void Deliver(int n) {
        // The result of each attempt is not checked; a test that cares how many posters were taken
        // reads the receiver's curAmount.
        for (int i = 0; i < n; ++i)
            receiver->TryReceive(*carrier);
    }
    // `n` fans signed without walking: what serving a fan does to the receiver.
    void Sign(int n) {
        // The same call the queue's OnWork listener makes, so the work controller counts these
        // posters through the receiver's notices without any fan in the queue.
        for (int i = 0; i < n; ++i)
            receiver->RemoveLastItem();
    }
    // Fans standing in the celebrity queue's slots.
    std::vector<ClientAIController*> Fans(int n) {
        std::vector<ClientAIController*> fans;
        for (int i = 0; i < n; ++i) {
            // Each fan is made right on its slot, so no walk has to finish first. Names and slots
            // start from 0 on each call, so a second call in one test would repeat them.
            ClientAIController& fan = WalkingVisitor("Fan" + std::to_string(i), queue->GetSlot(i).position);
            EXPECT_TRUE(queue->AddClientsToQueue(&fan.gameObject()));
            // Kept in queue order: fans[0] is at the head, which the send-off test relies on.
            fans.push_back(&fan);
        }
        return fans;
    }

    // These two members own their objects. The raw pointers below only point into the scene and
    // stay null until the Build methods set them.
    std::vector<std::unique_ptr<CelebrityData>> assets;
    std::unique_ptr<QueueTransferType> transfer;
    GameObject* starTemplate = nullptr;
    CelebrityData* ann = nullptr;
    CelebrityCatalog* catalog = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* seat = nullptr;
    CelebrityAIController* arrivals = nullptr;
    CelebrityPoolManager* celebrities = nullptr;
    ItemReceiver* receiver = nullptr;
    GameObject* carrier = nullptr;
    QueueController* queue = nullptr;
    CelebrityRoomController* room = nullptr;
    CashStack* stack = nullptr;
    CashGenerator* generator = nullptr;
    PlayerStats* stats = nullptr;
    PriceMonitor* monitor = nullptr;
    SoftBag* bag = nullptr;
    GameObject* results = nullptr;
    GameObject* advButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* itemsLabel = nullptr;
    engine::Text* maxLabel = nullptr;
    engine::Text* addLabel = nullptr;
    GameObject* summonWindow = nullptr;
    GameObject* summonSpot = nullptr;
    CelebrityWorkController* work = nullptr;
};

} // namespace venue_test
