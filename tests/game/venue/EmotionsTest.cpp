// Visitor moods in a rebuilt cinema: draining at the head of a line, the queue test, the pay by
// mood, the averaged slider and its pop-up, and making everyone happy.

#include "game/player/CashGenerator.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "game/venue/CinemaHallsEmotionsPopUp.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "platform/kit/PublisherKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/venue/ServicePointFixture.h"

namespace venue_test {
namespace {

// Sets up the camera, the mood manager and the prestige level that the mood tests run on. A test
// calls Desk, steps one frame so that the visitors receive their mood links, and then reads or
// writes levels through Mood.
class Moods : public ServicePointFixture {
public:
    // The level is a static shared by the whole process, so the old value is kept for the
    // destructor. It is set ahead of the manager, which therefore wakes with the prestige the test
    // asked for.
    explicit Moods(int prestige = 1) {
        savedPrestige_ = PrestigeLevelManager::prestigeLevel;
        PrestigeLevelManager::prestigeLevel = prestige;
        GameObject& cam = GameObject::Create("MainCamera");
        cam.transform().SetPosition(Vector3(0, 20, -10));
        cam.transform().SetEulerAngles(Vector3(60, 0, 0));
        camera_ = &cam.AddComponent<engine::Camera>();
        GameObject& go = GameObject::Create("Emotions");
        manager_ = &go.AddComponent<ClientEmotionsManager>();
        manager_->mainCamera = camera_;
    }
    // Puts the static back so that the next test in the same process starts from the value this
    // one found.
    ~Moods() override { PrestigeLevelManager::prestigeLevel = savedPrestige_; }

    // A desk paying through a generator whose bubble shows the amount, with `n` visitors in line.
    QueueController& Desk(int n) {
        QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 4);
        GameObject& gen = GameObject::Create("Generator");
        generator_ = &gen.AddComponent<CashGenerator>();
        generator_->bonusText = &GameObject::Create("Bubble").AddComponent<engine::Text>();
        desk.cashTargetPos = &gen.transform();
        // Guest i stands at z = 5 - i, one unit behind the guest before it: a line of two is at z
        // 5 and 4, with index 0 at the head.
        for (int i = 0; i < n; ++i)
            desk.AddClientsToQueue(
                &Walker("Guest" + std::to_string(i), Vector3(0, 0, 5.0f - i)).gameObject());
        return desk;
    }
    // Dereferences the link without a check, so call it after the first frame and at a prestige
    // that creates links. At prestige 0 GetComponent returns null here.
    static ClientEmotionsUI& Mood(QueueController& desk, int i) {
        return *desk.GetClientByIndex(i)->GetComponent<ClientEmotions>()->emotionsUI;
    }
    void Seconds(float s) {
        // Rounds to the nearest whole frame. A plain cast could drop a frame when the float
        // quotient lands just under an integer, and the tight level tolerances count on the right
        // number.
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i)
            engine_.Step(kFrame);
    }

    int savedPrestige_ = 0;
    engine::Camera* camera_ = nullptr;
    ClientEmotionsManager* manager_ = nullptr;
    CashGenerator* generator_ = nullptr;
};

// One wait at the head of the line, with the level, mood and payment expected at its end.
struct DrainCase {
    const char* name;
    float seconds;
    // A head visitor loses one point a second from 100, so 31 seconds leave 69 and 71 seconds
    // leave 29.
    float level;
    Emotions state;
    // On a reward of 10, happy pays double (20), upset one and a half times (15) and angry the
    // plain 10.
    const char* paid; // bubble after the counter serves it (reward 10)
};

const DrainCase kDrain[] = {
    {"HappyAfter31", 31.0f, 69.0f, Emotions::happy, "+$20"},
    {"UpsetAtExactly60", 40.0f, 60.0f, Emotions::upset, "+$15"},
    {"AngryAfter71", 71.0f, 29.0f, Emotions::angry, "+$10"},
};

class HeadOfLine : public Moods, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(HeadOfLine, DrainsAndPaysByMood) {
    const DrainCase& c = GetParam();
    QueueController& desk = Desk(1);
    engine_.Step(kFrame); // the visitor starts and gets its mood link
    ClientEmotionsUI& mood = Mood(desk, 0);
    ASSERT_NEAR(mood.emotionLevel, 100.0f, 0.05f); // one frame drained already
    Seconds(c.seconds);
    EXPECT_NEAR(mood.emotionLevel, c.level, 0.05f);
    EXPECT_EQ(mood.GetEmotion(), c.state);
    // Called directly, so the payment depends on the mood at this moment and not on how long the
    // desk takes to serve.
    desk.AddCashToStack(desk.GetClientByIndex(0));
    Seconds(1.0f);
    EXPECT_EQ(generator_->bonusText->text, c.paid);
    EXPECT_EQ(engine::ToColor32(generator_->bonusText->color), manager_->GetColorByEmotion(c.state))
        << "the bubble's colour";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadOfLine, ::testing::ValuesIn(kDrain),
                         [](const ::testing::TestParamInfo<DrainCase>& info) {
                             // The case name becomes the test's suffix, so it must be unique and
                             // hold just letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The second guest stays at 100 for ten seconds behind a calm head. Once the head is angry it
// drains like a head itself, and five seconds bring it to 95.
TEST_F(Moods, BehindACalmVisitorHoldsUntilTheOneAheadIsAngry) {
    QueueController& desk = Desk(2);
    engine_.Step(kFrame);
    ClientEmotionsUI& head = Mood(desk, 0);
    ClientEmotionsUI& second = Mood(desk, 1);
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(second.emotionLevel, 100.0f);
    head.emotionLevel = 20.0f; // angry at the next frame
    Seconds(5.0f);
    EXPECT_TRUE(head.IsAngry());
    EXPECT_NEAR(second.emotionLevel, 95.0f, 0.1f);
}

TEST_F(Moods, LeftTheLineDrainsAndNoQueueHolds) {
    QueueController& desk = Desk(2);
    engine_.Step(kFrame);
    ClientEmotionsUI& second = Mood(desk, 1);
    // Both the mood and the object are fetched before the pop, because index 1 no longer exists in
    // the line afterwards.
    GameObject* out = desk.GetClientByIndex(1);
    desk.clientsQueue.pop_back(); // no longer in the line it last joined
    ClientAIController& loner = Walker("Loner", Vector3(-5, 0, -5));
    engine_.Step(kFrame);
    ClientEmotionsUI& lonerMood = *loner.GetComponent<ClientEmotions>()->emotionsUI;
    Seconds(10.0f);
    // Ten seconds at one point each: 100 - 10 = 90, although nobody ahead is angry.
    EXPECT_NEAR(second.emotionLevel, 90.0f, 0.1f) << out->name();
    EXPECT_FLOAT_EQ(lonerMood.emotionLevel, 100.0f) << "no queue: holds";
}

TEST_F(Moods, APhotoboothVisitorHoldsAndAStateChangeRefillsAfterASecond) {
    QueueController& desk = Desk(1);
    engine_.Step(kFrame);
    ClientAIController& guest = *desk.GetClientByIndex(0)->GetComponent<ClientAIController>();
    ClientEmotionsUI& mood = Mood(desk, 0);
    Seconds(20.0f);
    guest.curClientState = ClientState::InPhotobooths;
    Seconds(5.0f);
    EXPECT_NEAR(mood.emotionLevel, 80.0f, 0.1f);
    guest.curClientState = ClientState::WalkToTickets;
    // The photobooth state above was set through the field alone and the level held near 80. Here
    // the change is announced as well, and the refill follows a second later.
    guest.TriggerChangeState(ClientState::WalkToTickets);
    Seconds(0.9f);
    EXPECT_LT(mood.emotionLevel, 80.0f);
    Seconds(0.2f);
    // 1.1 seconds have passed since the change, so about 0.1 point has drained after the refill,
    // inside the 0.2 tolerance.
    EXPECT_NEAR(mood.emotionLevel, 100.0f, 0.2f) << "full again at 1 s, draining on since";
}

TEST_F(Moods, SliderAveragesAndPopUpShowsBelowTwoThirds) {
    GameObject& sliderGo = GameObject::Create("Slider");
    auto& slider = sliderGo.AddComponent<engine::Slider>();
    slider.SetMaxValue(1.0f);
    slider.SetValue(1.0f);
    GameObject& popUpGo = GameObject::Create("PopUpHolder");
    auto& popUp = popUpGo.AddComponent<CinemaHallsEmotionsPopUp>();
    popUp.popUp = &GameObject::Create("PopUp");
    // Starts hidden, so a shown pop-up later on must have been opened during the run.
    popUp.popUp->SetActive(false);
    manager_->cinemaHallsEmotionsSlider = &slider;
    manager_->cinemaHallsEmotionsPopUp = &popUp;
    QueueController& desk = Desk(2);
    engine_.Step(kFrame);
    // Links switched off freeze their widgets (full again when switched off); still averaged.
    for (int i = 0; i < 2; ++i)
        desk.GetClientByIndex(i)->GetComponent<ClientEmotions>()->SetEnabled(false);
    // (33 + 100) / 2 = 66.5, just under two thirds of the full 100, which is enough to open the
    // pop-up. The whole-number level reads 66, not 67.
    Mood(desk, 0).emotionLevel = 33.0f; // average 66.5
    Seconds(6.5f);
    EXPECT_NEAR(manager_->emotionsAverage, 66.5f, 0.01f);
    EXPECT_EQ(manager_->GetEmotionLevel(), 66);
    EXPECT_TRUE(popUp.IsShown()) << slider.value();

    // (40 + 100) / 2 = 70 lies above two thirds, so the pop-up closes again.
    Mood(desk, 0).emotionLevel = 40.0f; // average 70
    Seconds(5.0f);
    EXPECT_FALSE(popUp.IsShown());
}

TEST_F(Moods, MakeEveryoneHappyThroughAPaidButton) {
    auto& popUp = GameObject::Create("PopUpHolder").AddComponent<CinemaHallsEmotionsPopUp>();
    // Left active, unlike in the slider test, so the final check proves that the button closed it.
    popUp.popUp = &GameObject::Create("PopUp");
    QueueController& desk = Desk(1);
    engine_.Step(kFrame);
    Seconds(30.0f);
    // Thirty seconds leave about 70. Without this drop the full level at the end would prove
    // nothing.
    ASSERT_LT(Mood(desk, 0).emotionLevel, 71.0f);
    popUp._TryWithGems();
    Seconds(1.5f);
    EXPECT_NEAR(Mood(desk, 0).emotionLevel, 100.0f, 0.5f);
    EXPECT_FALSE(popUp.IsShown());
}

TEST_F(Moods, MakeEveryoneHappyThroughTheAdvert) {
    auto owned = std::make_unique<engine::ScriptedKit>();
    // Taken before the move below, which hands ownership to PublisherKit. The reference stays
    // usable until the instance is replaced at the end of the test.
    engine::ScriptedKit& kit = *owned;
    engine::PublisherKit::SetInstance(std::move(owned));
    kit.SetRewardedReady(true);
    kit.SetRewardedAnswer(engine::AdResult::Success, 0.5f);
    auto& popUp = GameObject::Create("PopUpHolder").AddComponent<CinemaHallsEmotionsPopUp>();
    popUp.popUp = &GameObject::Create("PopUp");
    GameObject& adverts = GameObject::Create("Adverts");
    adverts.SetActive(false); // triggers first, then the manager collects them
    GameObject& rewardGo = GameObject::Create("Reward_EveryoneHappy", &adverts.transform());
    auto& reward = rewardGo.AddComponent<RewardedAdvTrigger>();
    reward.RewardedAdsType = RewardedAdvType::MakeEveryoneHappyInCinemaHalls;
    // Closes the loop: _TryWithAds asks for the advert, its success fires this trigger, and the
    // listener makes the visitors happy.
    reward.OnShowSuccess.AddListener([&popUp] { popUp._MakeEveryoneHappyAds(); });
    adverts.AddComponent<RewardedAdvManager>();
    adverts.SetActive(true);
    QueueController& desk = Desk(1);
    engine_.Step(kFrame);
    Seconds(30.0f);
    ASSERT_LT(Mood(desk, 0).emotionLevel, 71.0f);
    // Drops the calls logged during setup, so the counts below cover the button press alone.
    kit.ClearCalls();

    popUp._TryWithAds();
    const auto shows = kit.CallsOf(engine::KitCallKind::ShowRewarded);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].name, "RV_everyoneHappyCinemaHalls");
    Seconds(2.5f);
    EXPECT_NEAR(Mood(desk, 0).emotionLevel, 100.0f, 1.0f);
    EXPECT_FALSE(popUp.IsShown());
    // Counts the popupResult parameter across every logged event whatever its name, so a second
    // report under another event name would fail too.
    int popupEvents = 0;
    for (const auto& call : kit.CallsOf(engine::KitCallKind::LogEvent))
        for (const auto& [key, value] : call.params)
            if (key == "popupResult") ++popupEvents;
    EXPECT_EQ(popupEvents, 1) << "the pop-up action is reported once";
    engine::PublisherKit::SetInstance(nullptr);
}

// The same scene at prestige 0, where visitors get no mood link and the manager keeps none.
class NotRebuilt : public Moods {
public:
    NotRebuilt() : Moods(0) {}
};

TEST_F(NotRebuilt, NoWidgetsAndFullLevel) {
    QueueController& desk = Desk(1);
    engine_.Step(kFrame);
    EXPECT_EQ(desk.GetClientByIndex(0)->GetComponent<ClientEmotions>(), nullptr);
    EXPECT_TRUE(manager_->links.empty());
    // A low average is planted to show that the reported level ignores it at this prestige and
    // stays at 100.
    manager_->emotionsAverage = 10.0f;
    EXPECT_EQ(manager_->GetEmotionLevel(), 100);
}

// A level may list its camera after the mood manager: the widgets still follow it.
class LateCamera : public ServicePointFixture {};

// Built without Moods, whose constructor creates the camera first and assigns it to the manager by
// hand.
TEST_F(LateCamera, AManagerWokenBeforeTheCameraTakesItForItsWidgets) {
    const int saved = PrestigeLevelManager::prestigeLevel;
    PrestigeLevelManager::prestigeLevel = 1;
    ClientEmotionsManager& manager = GameObject::Create("Emotions").AddComponent<ClientEmotionsManager>();
    ASSERT_FALSE(manager.mainCamera);
    GameObject& cam = GameObject::Create("MainCamera");
    cam.transform().SetPosition(Vector3(0, 20, -10));
    cam.transform().SetEulerAngles(Vector3(60, 0, 0));
    // Nothing assigns this camera to the manager, so the tag is what marks it as the main one.
    cam.SetTag("MainCamera");
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    ClientAIController& visitor = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    const ClientEmotions* link = visitor.GetComponent<ClientEmotions>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->emotionsUI->mainCamera.get(), &camera);
    // This fixture has no destructor that restores the static, so the test does it itself.
    PrestigeLevelManager::prestigeLevel = saved;
}

TEST_F(Moods, ColoursByEmotion) {
    EXPECT_EQ(manager_->GetColorByEmotion(Emotions::happy), engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(manager_->GetColorByEmotion(Emotions::upset), engine::Color32(255, 255, 0, 255));
    EXPECT_EQ(manager_->GetColorByEmotion(Emotions::angry), engine::Color32(255, 0, 0, 255));
    // Leaving visitors have a colour of their own, white, apart from the three moods.
    EXPECT_EQ(manager_->GetColorByEmotion(Emotions::goToExit), engine::Color32(255, 255, 255, 255));
}

} // namespace
} // namespace venue_test
