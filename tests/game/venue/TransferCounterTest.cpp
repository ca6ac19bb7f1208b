// The counter's side of the strategies: its readiness setters, progress fill, haptic pulse and
// product upgrades.

#include "game/ui/GUIManager.h"
#include "platform/device/Haptics.h"
#include "platform/ui/Image.h"
#include "tests/game/venue/TransferFixture.h"

namespace venue_test {
namespace {

// Exercises a counter directly, mostly without a strategy: its readiness setters, a timed service
// with its progress image and haptic pulse, the product change on upgrade, and the debug log. The
// timed test lets frames run the service, while the others call the counter's methods and read its
// fields at once.
class TransferCounter : public TransferFixture {};

TEST_F(TransferCounter, SingleSettersTouchOnlyTheirPart) {
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    BusyUI& sign = Sign(desk);
    desk.SetNextAreaReady(false);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::BarBusy) << "status only";
    EXPECT_TRUE(sign.gameObject().activeSelf()) << "the sign is not touched";
    // The overload taking a reason is the mirror image: it changes the reason on the sign and
    // leaves the readiness as it was.
    desk.SetNextAreaReady(BusyTypes::CelebrityWait);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CelebrityWait);
    EXPECT_FALSE(desk.nextAreaIsReady);
    desk.busyUI = {};
    desk.SetNextAreaReady(true, BusyTypes::CinemaHallBusy); // no sign: only the status
    EXPECT_TRUE(desk.nextAreaIsReady);
}

TEST_F(TransferCounter, ServiceFillsTheProgressImageAndPulsesOnlyForThePlayer) {
    engine::Haptics::Reset();
    auto& hub = GameObject::Create("GUI").AddComponent<GUIManager>();
    hub.hapticOn = true;
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    auto& fill = GameObject::Create("Progress").AddComponent<engine::Image>();
    desk.progressUI = &fill;
    desk.AddClientsToQueue(&Visitor("Guest", Vector3(0, 0, 5)));
    engine_.Step(kFrame);
    desk.PlayerStartWork();
    engine_.RunFrames(60);
    // A service takes 2 seconds, or 120 frames, so 60 frames fill half. The tolerance of 0.02
    // allows for about two frames.
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.02f);
    // That makes 122 frames in all, just past the end of the service, where the fill is back at
    // zero.
    engine_.RunFrames(62);
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_EQ(engine::Haptics::MediumCount(), 1) << "the player worked it";

    desk.AddManagerAI();
    // The pulse count is cumulative, so it must still be 1 after 125 frames, which is longer than
    // one service.
    engine_.RunFrames(125);
    EXPECT_EQ(engine::Haptics::MediumCount(), 1) << "staff work gives no pulse";
}

struct ProductCase {
    ProjectileType before;
    int level;
    ProjectileType after;
};

TEST_F(TransferCounter, ProductUpgradesByLevel) {
    // An upgrade moves one step and only from the tier right below: level 3 turns Popcorn2 into
    // Popcorn3 but leaves plain Popcorn alone, and level 2 does not take Popcorn3 down. Cash and
    // Ticket have no tiers and pass through unchanged.
    const ProductCase cases[] = {
        {ProjectileType::Popcorn, 2, ProjectileType::Popcorn2},
        {ProjectileType::Popcorn, 3, ProjectileType::Popcorn},
        {ProjectileType::Popcorn2, 3, ProjectileType::Popcorn3},
        {ProjectileType::Popcorn3, 2, ProjectileType::Popcorn3},
        {ProjectileType::Chocolate, 2, ProjectileType::Chocolate2},
        {ProjectileType::Beer2, 3, ProjectileType::Beer3},
        {ProjectileType::Cash, 2, ProjectileType::Cash},
        {ProjectileType::Ticket, 3, ProjectileType::Ticket},
    };
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    for (const ProductCase& c : cases) {
        desk.animationType = c.before;
        desk._ChangeProjectiles(c.level);
        EXPECT_EQ(desk.animationType, c.after) << static_cast<int>(c.before) << " at level " << c.level;
    }
    // Created after the table has run, so it counts only the call with level 1, which is refused
    // with a message and keeps the product.
    engine::LogCapture log;
    desk.animationType = ProjectileType::Popcorn;
    desk._ChangeProjectiles(1);
    EXPECT_EQ(log.Count(" Change projectile should be level 2 or 3"), 1);
    EXPECT_EQ(desk.animationType, ProjectileType::Popcorn);
}

TEST_F(TransferCounter, DebugModeWritesColouredLines) {
    // The only hall has its single seat taken, which makes both the readiness check and the
    // hand-on fail.
    Halls<CinemaHallsManager>({&Hall("Hall", 1, 1)});
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    desk.queueTransfer = &Transfer(TransferType::ToCinemaHall);
    engine::LogCapture log;
    desk.IsTransferClientPossible();
    EXPECT_EQ(log.Entries().size(), 0u) << "quiet without debugMode";
    desk.debugMode = true;
    desk.IsTransferClientPossible();
    // The desk has no visitors, yet the full halls are reported, so the halls are looked at before
    // the head of the line.
    desk.TransferClient();
    EXPECT_EQ(log.Count("<color=red>IsTransferClientPossible: CinemaHallReadyCheck: "
                        "queueController.NextAreaIsReady = false</color>"),
              1);
    EXPECT_EQ(log.Count("<color=red>TransferClient: Cinema Halls is Full</color>"), 1);
}

} // namespace
} // namespace venue_test
