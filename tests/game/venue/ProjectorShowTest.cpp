// When a projector starts its hall's show, which supplies it asks for afterwards, the glasses it
// puts on the visitors, and what its save keeps.

#include "tests/game/venue/HallFixture.h"

#include "game/venue/Rewinder.h"

#include <optional>

namespace venue_test {
namespace {

// Drives one projector and its hall through shows and saves, then checks the supplies, counters,
// glasses and stored keys. A table test pins the mapping from screen level and type to glasses.
// The show tests share a fixture: Build makes the hall and projector and must come first, because
// ReadyAndReels and EndShow use the pointers it sets. The save tests write keys, spoil the live
// objects and load them back. The last test follows a rewinder frame by frame.
struct GlassesCase {
    int level;
    ScreenType type;
    // Empty means there is no entry for the level and type, which is a different answer from
    // GlassesType::None, the entry of a plain screen.
    std::optional<GlassesType> expected;
};

class ProjectorGlasses : public ::testing::TestWithParam<GlassesCase> {};

TEST_P(ProjectorGlasses, ByScreenLevelAndType) {
    const GlassesCase& c = GetParam();
    EXPECT_EQ(Projector::GlassesFor(c.level, c.type), c.expected);
}

// Level 0 gives None for the three ordinary types. Levels 1 and 2 differ only for action, which
// goes from Action3D to ActionVR. The last four rows are the misses: a level above 2, a negative
// level, and vip at 0 and at 2 must come back empty, not as None.
INSTANTIATE_TEST_SUITE_P(Screens, ProjectorGlasses,
                         ::testing::Values(GlassesCase{0, ScreenType::romantic, GlassesType::None},
                                           GlassesCase{0, ScreenType::horror, GlassesType::None},
                                           GlassesCase{0, ScreenType::action, GlassesType::None},
                                           GlassesCase{1, ScreenType::romantic, GlassesType::Romantic},
                                           GlassesCase{1, ScreenType::horror, GlassesType::Horror},
                                           GlassesCase{1, ScreenType::action, GlassesType::Action3D},
                                           GlassesCase{2, ScreenType::romantic, GlassesType::Romantic},
                                           GlassesCase{2, ScreenType::horror, GlassesType::Horror},
                                           GlassesCase{2, ScreenType::action, GlassesType::ActionVR},
                                           GlassesCase{3, ScreenType::action, std::nullopt},
                                           GlassesCase{-1, ScreenType::romantic, std::nullopt},
                                           GlassesCase{0, ScreenType::vip, std::nullopt},
                                           GlassesCase{2, ScreenType::vip, std::nullopt}));

// The hall is told it is ready before each show, as its ready check would; the projector's own
// rules then decide whether the show starts.
class ProjectorShows : public HallFixture {
protected:
    void Build(ScreenType type, int level, bool withGlasses, bool withChampagne) {
        hall_ = &Hall("Hall", Row(2));
        projector_ = &ProjectorFor(*hall_, type, level, withGlasses, withChampagne);
        // Counting through the hall's own event means starts_ rises only when the hall really
        // begins a session, not when the projector merely asks for one.
        hall_->OnStartSession.AddListener([this] { ++starts_; });
        Frames(1);
    }
    // Hall ready and reels in; returns whether the show started without further supplies.
    bool ReadyAndReels() {
        // Comparing with the earlier count makes the answer right in any round: with starts_ at 3,
        // a start gives 4 > 3, while a show still waiting for glasses or champagne gives 3 > 3.
        const int before = starts_;
        hall_->readyToStartSession = true;
        projector_->_ClientsReady();
        Fill(reels_);
        return starts_ > before;
    }
    // Ends the show by hand instead of waiting for its duration. The flag is cleared first, so the
    // projector handles the end with the hall already idle.
    void EndShow() {
        hall_->sessionInProcess = false;
        projector_->_SessionEnd();
    }

    // Null until Build has run; the helpers dereference both pointers without a check.
    CinemaHallController* hall_ = nullptr;
    Projector* projector_ = nullptr;
    int starts_ = 0;
};

// One filling of glasses lasts three shows: they are asked for when 0, 3 and 6 shows have gone
// before.
TEST_F(ProjectorShows, UpgradedScreenNeedsGlassesBeforeShowsOneFourAndSeven) {
    Build(ScreenType::action, 1, true, false);
    ASSERT_TRUE(glasses_->gameObject().activeSelf());
    std::vector<int> neededGlasses;
    for (int show = 1; show <= 7; ++show) {
        // False means reels alone were not enough. Filling the glasses then starts the show in the
        // same pass, so the count below matches the show number on either path.
        if (!ReadyAndReels()) {
            neededGlasses.push_back(show);
            EXPECT_TRUE(projector_->IsNeedGlasses());
            EXPECT_TRUE(glasses_->gameObject().activeSelf()) << "show " << show;
            Fill(glasses_);
        }
        ASSERT_EQ(starts_, show) << "show " << show << " did not start";
        EXPECT_FALSE(reels_->gameObject().activeSelf()) << "reels are consumed at the start";
        EXPECT_EQ(reels_->curAmount, 0);
        EndShow();
        EXPECT_TRUE(reels_->gameObject().activeSelf()) << "reels asked for again";
        EXPECT_TRUE(projector_->IsNeedToFill());
    }
    EXPECT_EQ(neededGlasses, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(projector_->activationCount, 7);
}

TEST_F(ProjectorShows, PlainScreenStartsWithoutGlassesEvenWithAnActiveGlassesReceiver) {
    Build(ScreenType::horror, 0, true, false);
    // The receiver is forced on to prove that the screen level, not the receiver's state, decides
    // whether glasses are needed.
    glasses_->gameObject().SetActive(true);
    EXPECT_TRUE(ReadyAndReels());
    EndShow();
    EXPECT_EQ(projector_->activationCount, 0) << "plain shows do not count";
}

TEST_F(ProjectorShows, ReelsBeforeTheHallIsReadyWaitForIt) {
    Build(ScreenType::romantic, 0, false, false);
    // Filling first reverses the usual order. No later fill comes to trigger the start, so
    // _ClientsReady itself has to notice the reels already there.
    Fill(reels_);
    EXPECT_EQ(starts_, 0);
    hall_->readyToStartSession = true;
    projector_->_ClientsReady();
    EXPECT_EQ(starts_, 1);
}

TEST_F(ProjectorShows, ScreenUpgradeShowsTheGlassesReceiver) {
    Build(ScreenType::romantic, 0, true, false);
    // Hidden beforehand, so that the upgrade must be what switches it on.
    glasses_->gameObject().SetActive(false);
    projector_->_OnScreenUpgrade(1);
    EXPECT_EQ(projector_->level, 1);
    EXPECT_TRUE(glasses_->gameObject().activeSelf());
    EXPECT_FALSE(ReadyAndReels()) << "the first upgraded show needs glasses";
}

TEST_F(ProjectorShows, VipChampagneBoughtSeparatelyIsNeededOnlyOnceBuilt) {
    Build(ScreenType::vip, 0, false, true);
    projector_->isCanBuildWithGems = true;
    champagne_->gameObject().SetActive(false); // the stand is not built
    EXPECT_TRUE(ReadyAndReels());
    EndShow();
    EXPECT_FALSE(champagne_->gameObject().activeSelf());
    EXPECT_TRUE(ReadyAndReels());
    // The second show is still running here, so it is not affected; the receiver appears when that
    // show ends, and the third show is the first to wait for champagne.
    projector_->_SetChampagneBuilt(true);
    EndShow();
    EXPECT_TRUE(champagne_->gameObject().activeSelf()) << "asked for after the next show";
    EXPECT_FALSE(ReadyAndReels()) << "now the show needs champagne";
    Fill(champagne_);
    EXPECT_EQ(starts_, 3);
}

TEST_F(ProjectorShows, SeatedVisitorsWearTheScreensGlassesOnlyDuringTheShow) {
    Build(ScreenType::action, 1, true, false);
    std::vector<ClientAIController*> seated;
    for (int i = 0; i < 2; ++i) {
        ClientAIController& v = Visitor("V" + std::to_string(i), Vector3(0, 0, -4));
        // The named parent and its four children must exist before AssignGlassesObjects, which
        // fills glassesObjects from them. Index 2 is the one Action3D switches on.
        GameObject& glasses = GameObject::Create("GLASSES", &v.transform());
        for (int g = 0; g < 4; ++g)
            GameObject::Create("G" + std::to_string(g), &glasses.transform());
        v.AssignGlassesObjects();
        // Put straight into the hall's client list, so the test needs no walk to a seat.
        hall_->clients.emplace_back(&v);
        seated.push_back(&v);
    }
    // The first upgraded show waits for glasses, so the fill on the next line is what starts it
    // and dresses the visitors.
    ASSERT_FALSE(ReadyAndReels());
    Fill(glasses_);
    for (ClientAIController* v : seated) {
        EXPECT_EQ(v->glassesType, GlassesType::Action3D);
        EXPECT_TRUE(v->glassesObjects[2]->activeSelf());
        EXPECT_FALSE(v->glassesObjects[0]->activeSelf());
        EXPECT_EQ(v->curClientState, ClientState::InCinemaWatching);
    }
    // The hall ends the show after its duration and takes the glasses off.
    Until([&] { return !hall_->SessionInProcess(); }, 600);
    // The wait above stops after 600 frames even if the show still runs; the glasses would then
    // still be on and these checks would fail.
    for (ClientAIController* v : seated) {
        EXPECT_EQ(v->glassesType, GlassesType::None);
        for (const auto& g : v->glassesObjects)
            EXPECT_FALSE(g->activeSelf());
    }
}

class ProjectorSave : public HallFixture {};

TEST_F(ProjectorSave, RoundTripKeepsLevelAndReceivers) {
    CinemaHallController& hall = Hall("Hall", Row(2));
    Projector& p = ProjectorFor(hall, ScreenType::horror, 2, true, false);
    Frames(1);
    p.Save();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(p.GetKeyActive(), -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(p.GetKeyLevel(), -1), 2);

    // Level and both receivers are changed after the save, so the checks below cannot pass on
    // leftover state.
    p.level = 0;
    reels_->gameObject().SetActive(false);
    glasses_->gameObject().SetActive(false);
    p.Load();
    EXPECT_EQ(p.level, 2);
    EXPECT_TRUE(reels_->gameObject().activeSelf());
    EXPECT_TRUE(glasses_->gameObject().activeSelf()) << "an upgraded screen shows its glasses receiver";

    p.ResetSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(p.GetKeyActive()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(p.GetKeyLevel()));
    // Without keys, Load goes by whether the hall is bought, so the hall is made unbought to reach
    // the switched-off result.
    hall.SetPurchased(false);
    p.Load();
    EXPECT_EQ(p.level, 0);
    EXPECT_FALSE(reels_->gameObject().activeSelf()) << "absent keys in an unbought hall: switched off";
}

TEST_F(ProjectorSave, NeverSavedStationOfABoughtHallStaysOnAndOfAnUnboughtOneGoesOff) {
    CinemaHallController& bought = Hall("Bought", Row(2));
    Projector& a = ProjectorFor(bought, ScreenType::romantic, 0, false, false);
    // The second ProjectorFor call points reels_ at its own receiver, so the first hall's is kept
    // here.
    ItemReceiver* boughtReels = reels_;
    CinemaHallController& unbought = Hall("Unbought", Row(2), false);
    Projector& b = ProjectorFor(unbought, ScreenType::romantic, 0, false, false);
    Frames(1);
    a.Load();
    b.Load();
    EXPECT_TRUE(boughtReels->gameObject().activeSelf());
    EXPECT_FALSE(reels_->gameObject().activeSelf());
}

TEST_F(ProjectorSave, HiddenReelsInAnUnboughtHallWriteOnlyOff) {
    CinemaHallController& hall = Hall("Hall", Row(2), false);
    Projector& p = ProjectorFor(hall, ScreenType::vip, 1, true, true);
    Frames(1);
    reels_->gameObject().SetActive(false);
    p.Save();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(p.GetKeyActive(), -1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(p.GetKeyLevel()));
    // Switched on again so that only Load, reading the stored 0, can turn it off; the glasses and
    // champagne receivers must follow it.
    reels_->gameObject().SetActive(true);
    p.Load();
    EXPECT_FALSE(reels_->gameObject().activeSelf());
    EXPECT_FALSE(glasses_->gameObject().activeSelf());
    EXPECT_FALSE(champagne_->gameObject().activeSelf());
}

TEST_F(HallFixture, RewinderTakesOneReelAtOnceThenOneEvery2_2Seconds) {
    GameObject& go = GameObject::Create("Rewinder");
    // Kept inactive while it is put together, so the item type, limit and animator are in place
    // before the object first goes active.
    go.SetActive(false);
    auto& receiver = go.AddComponent<ItemReceiver>();
    receiver.itemType = ItemType::UsedFilmReel;
    receiver.maxAmount = 5;
    auto& rewinder = go.AddComponent<Rewinder>();
    rewinder.rewindAnimator = &go.AddComponent<engine::Animator>();
    go.SetActive(true);
    Frames(1);
    receiver.TryReceiveAmount(3);
    Frames(1);
    EXPECT_EQ(receiver.curAmount, 2) << "one at once";
    EXPECT_TRUE(rewinder.rewindAnimator->GetBool("use"));
    // The condition never holds, so this runs its full count of about 126 frames. That is 2.1 s,
    // just short of the 2.2 s interval, and the amount must still be 2.
    Until([] { return false; }, static_cast<int>(2.1f / kFrame));
    EXPECT_EQ(receiver.curAmount, 2);
    // Twenty frames are a third of a second, enough for the remaining 0.1 s.
    Until([&] { return receiver.curAmount == 1; }, 20);
    Until([&] { return receiver.curAmount == 0; }, static_cast<int>(2.4f / kFrame));
    EXPECT_EQ(receiver.curAmount, 0);
    Until([&] { return !rewinder.rewindActive; }, static_cast<int>(2.4f / kFrame));
    EXPECT_FALSE(rewinder.rewindAnimator->GetBool("use"));
}

} // namespace
} // namespace venue_test
