// What every staff member counts as walking, and what the carriers keep in the store.

#include "tests/game/venue/VenueFixture.h"

#include "game/venue/CleanerAI.h"
#include "game/venue/CollectorAI.h"
#include "game/venue/DeliveryManAI.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/PostermanAI.h"
#include "game/venue/StaffAI.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

#include <cmath>
#include <functional>

namespace venue_test {
namespace {

// The two functions hide the member's type, so one test body can create and question five
// different classes.
struct MoveCase {
    const char* name;
    std::function<MeasuredMover&(GameObject&)> add;
    std::function<bool(const MeasuredMover&)> isMoving;
    float speed;
    bool moving;
};

// Both functions are made from the same T, which is what makes the cast valid: isMoving must only
// be given the member that this case's `add` created.
template <class T> MoveCase Case(const char* name, float speed, bool moving) {
    return {name, [](GameObject& go) -> MeasuredMover& { return go.AddComponent<T>(); },
            [](const MeasuredMover& m) { return static_cast<const T&>(m).IsMoving(); }, speed, moving};
}

class StaffMoving : public VenueFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StaffMoving, MeasuredSpeedAgainstTheMembersLimit) {
    const MoveCase& c = GetParam();
    GameObject& go = GameObject::Create("Member");
    auto& anim = go.AddComponent<engine::Animator>();
    MeasuredMover& member = c.add(go);
    member.animator = &anim;
    // One frame at rest gives the member a starting position, so the first measured step is not a
    // jump from elsewhere.
    engine_.Step(kFrame);
    for (int frame = 0; frame < 10; ++frame) {
        // The object is moved by hand, with no agent. At 0.5 per second that is about 0.008 units
        // a frame, and the member has to work the speed back out of it.
        go.transform().SetPosition(go.transform().position() + Vector3(c.speed * kFrame, 0, 0));
        engine_.Step(kFrame);
    }
    EXPECT_EQ(c.isMoving(member), c.moving);
    EXPECT_NEAR(anim.GetFloat("Speed"), c.speed, 1e-3f);

    // A paused frame: no number-less speed, and nobody counts as walking.
    engine::Time::timeScale = 0.0f;
    // The object still moves while the frame has no length, so dividing distance by time gives
    // nothing usable and the member has to handle this case separately.
    go.transform().SetPosition(go.transform().position() + Vector3(c.speed * kFrame, 0, 0));
    engine_.Step(kFrame);
    // The time scale is shared by the whole program, so it is put back before the checks and later
    // tests run at normal speed.
    engine::Time::timeScale = 1.0f;
    EXPECT_FALSE(c.isMoving(member));
    EXPECT_FALSE(std::isnan(anim.GetFloat("Speed")));
}

// At 0.05 the reel carrier counts as walking and the other four do not. Its limit therefore lies
// between 0.005 and 0.05, theirs between 0.05 and 0.5.
INSTANTIATE_TEST_SUITE_P(Members, StaffMoving,
                         ::testing::Values(Case<StaffAI>("ReelCarrierSlow", 0.05f, true),
                                           Case<StaffAI>("ReelCarrierStill", 0.005f, false),
                                           Case<GlassesKeeperAI>("GlassesKeeperSlow", 0.05f, false),
                                           Case<GlassesKeeperAI>("GlassesKeeperWalking", 0.5f, true),
                                           Case<DeliveryManAI>("CourierSlow", 0.05f, false),
                                           Case<DeliveryManAI>("CourierWalking", 0.5f, true),
                                           Case<PostermanAI>("PosterCarrierSlow", 0.05f, false),
                                           Case<PostermanAI>("PosterCarrierWalking", 0.5f, true),
                                           Case<CleanerAI>("CleanerSlow", 0.05f, false),
                                           Case<CleanerAI>("CleanerWalking", 0.5f, true)),
                         [](const auto& info) { return std::string(info.param.name); });

class StaffSaves : public VenueFixture {
protected:
    // The store is shared by the whole program, so it is moved to memory and emptied before each
    // test. Without that, keys left by one test could decide the next.
    StaffSaves() {
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
    }
    // The agent is added before the member and one frame is run, so the member's `agent` can be
    // used as soon as this returns. The object's name matters, because save keys are built from
    // it.
    template <class T> T& Member(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<engine::NavMeshAgent>();
        T& member = go.AddComponent<T>();
        engine_.Step(kFrame);
        return member;
    }
};

TEST_F(StaffSaves, UpgradedWalkSpeedIsReadBySameNamedCarrierOfAnotherCinema) {
    StaffAI& first = Member<StaffAI>("Projectionist");
    first.purchased = true;
    // The upgrade is added, not multiplied: 3.5 + 1.3 gives 4.8, where a factor would give 4.55.
    // It reaches the agent at once.
    first.Upgrade(1.3f);
    EXPECT_FLOAT_EQ(first.walkSpeed, 4.8f);
    EXPECT_FLOAT_EQ(first.agent->speed, 4.8f);
    first.Save();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Staff_Projectionist_WalkSpeed", 0), 4.8f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Staff_Projectionist_Purchased", 0), 1);
    // The first carrier is gone before the second is made, so the values can reach the second only
    // through the store.
    engine::Object::Destroy(&first.gameObject());
    engine_.Step(kFrame);

    StaffAI& other = Member<StaffAI>("Projectionist"); // the same hand in another cinema
    other.Load();
    EXPECT_TRUE(other.purchased);
    EXPECT_FLOAT_EQ(other.walkSpeed, 4.8f);
    // Loading also passes the speed on to the agent; the field alone would not change how fast the
    // carrier walks.
    EXPECT_FLOAT_EQ(other.agent->speed, 4.8f);
    other.ResetSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Staff_Projectionist_WalkSpeed"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Staff_Projectionist_Purchased"));
}

TEST_F(StaffSaves, GlassesKeeperKeepsItsOwnPrefixAndAbsentKeysKeepTheSpeed) {
    GlassesKeeperAI& keeper = Member<GlassesKeeperAI>("Keeper");
    keeper.walkSpeed = 2.5f;
    // The store is empty, so the speed set just before must survive the load, while the purchase
    // flag reads as false.
    keeper.Load();
    EXPECT_FLOAT_EQ(keeper.walkSpeed, 2.5f);
    EXPECT_FALSE(keeper.purchased);
    keeper.Save();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GlassesKeeper_Keeper_WalkSpeed"));
    // With a prefix of its own, a keeper and a reel carrier of the same name do not overwrite each
    // other's values.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Staff_Keeper_WalkSpeed"));
}

TEST_F(StaffSaves, PosterCarrierKeysFollowTheNameAndItsLoadIsNotApplied) {
    PostermanAI& posters = Member<PostermanAI>("PosterMan");
    posters.agent->speed = 2.0f;
    engine::PlayerPrefs::SetFloat("Staff_PosterMan_WalkSpeed", 5.0f);
    posters.Load();
    EXPECT_FLOAT_EQ(posters.walkSpeed, 5.0f);
    EXPECT_FLOAT_EQ(posters.agent->speed, 2.0f) << "it walks at its level-data speed";
    // With the key gone the speed becomes 0 and does not stay at 5, unlike the glasses keeper,
    // which keeps its current value.
    engine::PlayerPrefs::DeleteAll();
    posters.Load();
    EXPECT_FLOAT_EQ(posters.walkSpeed, 0.0f);
    // Both keys are written even though the speed is 0 at this point.
    posters.Save();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Staff_PosterMan_Purchased"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Staff_PosterMan_WalkSpeed"));
}

TEST_F(StaffSaves, CleanerReadsBothPurchasedKeyFormsAndItsResetKeepsTheSpeed) {
    CleanerAI& cleaner = Member<CleanerAI>("Cleaner");
    const std::string numbered = "Staff_" + std::to_string(cleaner.GetInstanceID()) + "_Purchased";
    EXPECT_EQ(cleaner.InstanceKey(), numbered);
    struct Form {
        std::string key;
        bool purchased;
    };
    // Each round leaves at most one key in the store, so either form is shown to be enough alone.
    // The last round has neither and must turn the flag from true back to false, which shows that
    // loading overwrites the old value.
    for (const Form& form : {Form{numbered, true}, Form{"Staff_Cleaner_Purchased", true}, Form{"", false}}) {
        engine::PlayerPrefs::DeleteAll();
        if (!form.key.empty()) engine::PlayerPrefs::SetInt(form.key, 1);
        cleaner.Load();
        EXPECT_EQ(cleaner.purchased, form.purchased) << form.key;
    }
    // Both forms are present at once, so a reset that removed just one would leave the cleaner
    // bought at the next load.
    engine::PlayerPrefs::SetInt(numbered, 1);
    engine::PlayerPrefs::SetInt("Staff_Cleaner_Purchased", 1);
    engine::PlayerPrefs::SetFloat("Staff_Cleaner_WalkSpeed", 4.0f);
    cleaner.ResetSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(numbered));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Staff_Cleaner_Purchased"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Staff_Cleaner_WalkSpeed"));
}

TEST_F(StaffSaves, CollectorUpgradeRaisesItsAgentsCurrentSpeedOnly) {
    CollectorAI& collector = Member<CollectorAI>("Collector");
    collector.agent->speed = 3.0f;
    // Added to the agent's speed as it stands: 3.0 + 1.3 gives 4.3. Nothing is written to the
    // store by the upgrade.
    collector.Upgrade(1.3f);
    EXPECT_FLOAT_EQ(collector.agent->speed, 4.3f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Staff_Collector_WalkSpeed"));
}

} // namespace
} // namespace venue_test
