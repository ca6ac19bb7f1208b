// Flying currency icons and labels on the HUD canvas: how many fly and when, where they start and
// land, the label's two-phase flight, the pools (no objects made once warm, nothing left behind),
// the level-data emitters and the freeze during a pause.

#include "game/state/CurrencyDataManager.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using hudtest::HudWorld;
using hudtest::kFrame;

// A start rectangle for flights, in the middle-left of the screen.
const char* kStart =
    R"(, {"id": "start", "name": "Start", "parent": "root", "transform": {"type": "RectTransform",
    "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [400, 300], "sizeDelta": [50, 50]}}})";

// Each test gets its own HudWorld, loaded with the extra start rectangle, so pools begin empty and
// counts of icons and labels are exact. Tests launch through Icons(), step frames by hand and then
// read the flying objects back.
class FlyingIcons : public ::testing::Test {
protected:
    void SetUp() override { world.Load(kStart); }
    // The cast result is dereferenced unchecked, so the level fragment must keep giving the id
    // "start" a RectTransform.
    engine::RectTransform& Start() {
        return *dynamic_cast<engine::RectTransform*>(&world.ids.at("start")->transform());
    }

    HudWorld world;
};

// The cases run one after another in the same world, so later ones reuse icons that earlier ones
// left in the pool. The asked count is clamped at both ends: -2 flies nothing, 10 flies three.
TEST_F(FlyingIcons, AtMostThreeIconsFlyOneTwelfthApartAndLandOnTheCounter) {
    struct Case {
        int asked;
        int flying;
    };
    const Case cases[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("asked " + std::to_string(c.asked));
        const engine::Vector2 start = HudWorld::PointOf(Start());
        const engine::Vector2 counter = HudWorld::PointOf(world.Rect("GUIHolder/Counter_gems"));
        world.Icons().Show(CurrencyType::gems, &Start(), c.asked);

        // The game time at which each icon first showed, and where.
        std::vector<float> startedAt;
        std::vector<engine::Vector2> startedFrom;
        const float t0 = engine::Time::time;
        // The first icon is launched inside Show itself, before any frame runs, so it is recorded
        // here with a start time of 0. The frame loop then catches the delayed ones.
        for (MoveUIObject* icon : world.FlyingIcons()) {
            startedAt.push_back(0.0f);
            startedFrom.push_back(icon->startPosition);
        }
        for (int frame = 0; frame < 40; ++frame) {
            world.Frames(1);
            const auto flying = world.FlyingIcons();
            EXPECT_LE(static_cast<int>(flying.size()), 3);
            // The number of icons recorded so far serves as the index of the first new one. This
            // works because the third icon starts after 2/12 s, while the first is still in the
            // air; if an icon landed before the last launch, the list would shrink and a start
            // would be missed.
            for (size_t i = startedAt.size(); i < flying.size(); ++i) {
                startedAt.push_back(engine::Time::time - t0);
                startedFrom.push_back(flying[i]->startPosition);
            }
        }
        ASSERT_EQ(static_cast<int>(startedAt.size()), c.flying);
        // Expected starts are 0, about 0.083 and about 0.167 s, each with one frame of tolerance.
        // An icon may start up to 60 px from the centre of the start rectangle on each axis.
        for (int k = 0; k < c.flying; ++k) {
            // Sequences resume after the frame's update once their wait is over.
            EXPECT_NEAR(startedAt[size_t(k)], k / 12.0f, kFrame + 1e-4f) << "icon " << k;
            EXPECT_LE(std::fabs(startedFrom[size_t(k)].x - start.x), 60.0f);
            EXPECT_LE(std::fabs(startedFrom[size_t(k)].y - start.y), 60.0f);
        }
        // Every icon landed on the counter and went back to the pool.
        EXPECT_TRUE(world.FlyingIcons().empty());
        // Passing false also lists the inactive icons, including those pooled by earlier cases.
        // They all flew to the same counter, so the check holds for the whole list, which is empty
        // in the cases that fly nothing.
        for (MoveUIObject* icon : world.FlyingIcons(false)) {
            EXPECT_FLOAT_EQ(icon->targetPosition.x, counter.x);
            EXPECT_FLOAT_EQ(icon->targetPosition.y, counter.y);
        }
    }
}

// With the text flag set, the count of 10 has no effect: one label carries the amount 3, and the
// negative flag picks its sign.
TEST_F(FlyingIcons, WithTextOneLabelFliesAndNoIcons) {
    for (bool negative : {false, true}) {
        world.Icons().Show(CurrencyType::gems, &Start(), 10, nullptr, true, 3, negative);
        // Ten frames is longer than the 1/12 s delay between icons, so a wrongly launched second
        // icon would show up as well.
        world.Frames(10);
        EXPECT_TRUE(world.FlyingIcons().empty());
        const auto labels = world.FlyingLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->_countText->text, negative ? "-3" : "+3");
        // The label has to land before the second pass, which again expects exactly one active
        // label.
        world.Seconds(1.0f);
        EXPECT_TRUE(world.FlyingLabels().empty()) << "the label went back to its pool";
    }
}

TEST_F(FlyingIcons, TwoCountersOfOneCurrencyTheFirstRegisteredIsTheLandingPoint) {
    engine::RectTransform& second = engine::RectTransform::Create("SecondGems", &world.Hud().transform());
    second.anchoredPosition = {-300, 200};
    // The HUD counter's own registration is kept in a variable because the same entry is handed to
    // RemoveCurrencyUI later.
    const CurrencyUITransform first = world.Counter("gems").CurrencyUITransform();
    const CurrencyUITransform extra{CurrencyType::gems, engine::Ref<engine::RectTransform>(second)};
    // This entry is registered behind the HUD's own gems counter, so it stays unused as a target
    // until the first one is removed.
    world.Icons().AddCurrencyUI(extra);
    world.Frames(1);

    world.Icons().Show(CurrencyType::gems, &Start(), 1);
    ASSERT_EQ(world.FlyingIcons().size(), 1u);
    EXPECT_EQ(world.FlyingIcons()[0]->targetPosition, HudWorld::PointOf(*first.rectTransform));

    // Half a second lets the first icon land, so the next check again sees a single flying icon,
    // the one aimed at the second rectangle.
    world.Seconds(0.5f);
    world.Icons().RemoveCurrencyUI(first);
    world.Icons().Show(CurrencyType::gems, &Start(), 1);
    ASSERT_EQ(world.FlyingIcons().size(), 1u);
    EXPECT_EQ(world.FlyingIcons()[0]->targetPosition, HudWorld::PointOf(second));
}

// Without a registered landing point neither icons nor a label may even be created, which the
// unchanged live object count shows. An explicit target replaces the lookup, so the same currency
// then flies.
TEST_F(FlyingIcons, ACurrencyWithoutLandingPointFliesNothing) {
    const int before = engine::Object::LiveCount();
    world.Icons().Show(CurrencyType::filmTickets, &Start(), 3);
    world.Icons().Show(CurrencyType::filmTickets, &Start(), 3, nullptr, true, 5);
    world.Frames(30);
    EXPECT_TRUE(world.FlyingIcons(false).empty());
    EXPECT_TRUE(world.FlyingLabels(false).empty());
    EXPECT_EQ(engine::Object::LiveCount(), before);

    // A given target still works for it.
    world.Icons().Show(CurrencyType::filmTickets, &Start(), 2, &world.Rect("GUIHolder/Counter_coupons"));
    // The second icon starts after 1/12 s, so ten frames cover both launches. Inactive icons are
    // counted too, so the result does not depend on whether one has landed.
    world.Frames(10);
    EXPECT_EQ(world.FlyingIcons(false).size(), 2u);
}

// The level's own cash type and universalCash must both resolve to the one cash counter.
TEST_F(FlyingIcons, TheLevelCashCounterTakesIconsOfEitherCashName) {
    const engine::Vector2 cash = HudWorld::PointOf(world.Rect("GUIHolder/Counter_cash"));
    for (CurrencyType type : {CurrencyType::universalCash, EconomicManager::GetCashType()}) {
        world.Icons().Show(type, &Start(), 1);
        ASSERT_EQ(world.FlyingIcons().size(), 1u);
        EXPECT_EQ(world.FlyingIcons()[0]->targetPosition, cash);
        // The icon must land before the next type is tried, or two would be flying when one is
        // expected.
        world.Seconds(0.5f);
    }
}

// Samples the label's flight from its start: waiting 0.3 s, rising 250 px in 0.4 s with an ease
// out, then on to the final target in 0.4 s.
TEST_F(FlyingIcons, AComplexLabelFlightRisesThenTravelsToItsTarget) {
    // The label is taken straight from the pool, so Init can be given exact positions without the
    // random-looking offsets or counter lookup of a normal launch.
    UI::MoveUIText* label =
        world.Icons().textPool.Take(world.Icons().textProjectile.get(), &world.Part("Flights").transform());
    ASSERT_NE(label, nullptr);
    const engine::Vector2 from{400, 300};
    const engine::Vector2 final{100, 650};
    // The offset of -60 moves the start to the right: x goes from 400 to 460 while y stays at 300.
    label->Init(from, 7, "", false, -60.0f, true, final);
    const engine::Vector2 start{460, 300}; // 60 px to the right
    const engine::Vector2 apex{460, 550};
    EXPECT_EQ(label->ScreenPosition(), start);
    EXPECT_EQ(label->_countText->text, "+7");
    EXPECT_FALSE(label->_image->gameObject().activeSelf()) << "no picture given";

    // Quadratic ease out: halfway through a leg's time the label has covered 0.75 of its distance.
    const auto ease = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); };
    struct Sample {
        float at; // seconds after Init
        engine::Vector2 expected;
    };
    // The legs begin at 0.3 s and 0.7 s. At 0.50 s the rise is half over, so y is 300 + 250 * 0.75
    // = 487.5. At 0.75 s the second leg has eased to about 0.23, near (376, 573), and at 0.90 s to
    // 0.75, at (190, 625).
    const Sample samples[] = {
        {0.20f, start},
        {0.50f, start + (apex - start) * ease(0.5f)},
        {0.75f, apex + (final - apex) * ease(0.05f / 0.4f)},
        {0.90f, apex + (final - apex) * ease(0.5f)},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        // The small margin absorbs rounding in the summed frame times; without it a sample could
        // be taken one frame late.
        while (now + 1e-4f < s.at) {
            world.Frames(1);
            now += kFrame;
        }
        SCOPED_TRACE("t = " + std::to_string(s.at));
        ASSERT_TRUE(label->gameObject().activeSelf());
        // One frame of slack for where the legs begin.
        EXPECT_NEAR(label->ScreenPosition().x, s.expected.x, 25.0f);
        EXPECT_NEAR(label->ScreenPosition().y, s.expected.y, 25.0f);
    }
    // This brings the time to about 1.2 s, past the 1.1 s that the wait and both legs take
    // together.
    world.Seconds(0.3f);
    EXPECT_FALSE(label->gameObject().activeSelf()) << "landed and back in the pool";
    EXPECT_EQ(label->ScreenPosition(), final);
}

TEST_F(FlyingIcons, OnceThePoolsAreWarmABurstCreatesNoObjects) {
    // One burst needs 18 icons and 4 labels at the same time. 18 stays below the pool's idle limit
    // of 20, so nothing is destroyed between the two bursts.
    const auto burst = [&] {
        for (int i = 0; i < 6; ++i)
            world.Icons().Show(CurrencyType::gems, &Start(), 3);
        for (int i = 0; i < 4; ++i)
            world.Icons().Show(CurrencyType::coupons, &Start(), 1, nullptr, true, 5 + i);
    };
    burst();
    // Everything has to be back in the pools before the baseline is taken, or the second burst
    // would need new objects.
    world.Seconds(1.5f);
    const int warm = engine::Object::LiveCount();
    burst();
    int most = warm;
    // The peak is tracked frame by frame, because an object created and destroyed during the
    // flights would not show in a count taken at the end.
    for (int frame = 0; frame < 90; ++frame) {
        world.Frames(1);
        most = std::max(most, engine::Object::LiveCount());
    }
    EXPECT_EQ(most, warm);
    EXPECT_EQ(world.FlyingIcons(false).size(), 18u);
    EXPECT_EQ(world.FlyingLabels(false).size(), 4u);
}

TEST_F(FlyingIcons, IconsBeyondTheIdleLimitAreDestroyedNotLeftInactive) {
    // 9 calls of 3: 27 icons in the air at once, more than the 20 idle ones the pool keeps.
    for (int i = 0; i < 9; ++i)
        world.Icons().Show(CurrencyType::gems, &Start(), 3);
    // A peak of 27 proves that no icon was reused within the burst: the last of each call starts
    // before the first has landed.
    size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frames(1);
        most = std::max(most, world.FlyingIcons().size());
    }
    EXPECT_EQ(most, 27u);
    EXPECT_TRUE(world.FlyingIcons().empty());
    EXPECT_EQ(world.FlyingIcons(false).size(), 20u) << "7 destroyed at the end of their frame";
    EXPECT_EQ(world.Icons().projectilePool.idleCount(), 20u);

    // An icon given back twice is refused.
    MoveUIObject* idle = world.FlyingIcons(false).front();
    // The capture must exist before the second return, so that the refusal message is caught. The
    // unchanged idle count shows that the icon was not stored twice.
    engine::LogCapture logs;
    world.Icons().ReturnObject(*idle);
    EXPECT_TRUE(logs.ContainsFragment("is in the pool already"));
    EXPECT_EQ(world.Icons().projectilePool.idleCount(), 20u);
}

TEST_F(FlyingIcons, FlightsFreezeWhileTheGameIsPaused) {
    world.Icons().Show(CurrencyType::gems, &Start(), 3);
    world.Icons().Show(CurrencyType::gems, &Start(), 2, nullptr, true, 9);
    // Two frames are less than the 1/12 s delay, so the pause begins with one icon flying and two
    // still waiting.
    world.Frames(2);
    ASSERT_EQ(world.FlyingIcons().size(), 1u);
    GamePauseManager::instance->PauseGame();
    const engine::Vector2 icon = ToVector2(world.FlyingIcons()[0]->transform().position());
    const engine::Vector2 label = world.FlyingLabels()[0]->ScreenPosition();
    // Frames keep running during the pause, but game time stands still, so neither the flights nor
    // the waiting launches advance.
    world.Frames(60);
    EXPECT_EQ(world.FlyingIcons().size(), 1u) << "the delayed icons wait on game time";
    EXPECT_EQ(ToVector2(world.FlyingIcons()[0]->transform().position()), icon);
    EXPECT_EQ(world.FlyingLabels()[0]->ScreenPosition(), label);

    GamePauseManager::instance->ResumeGame();
    // The last launch is due 2/12 s after Show, so all three icons have started by now. Adding
    // flying and idle icons gives 3 whether or not the first has landed.
    world.Seconds(0.2f);
    EXPECT_EQ(world.FlyingIcons().size() + world.Icons().projectilePool.idleCount(), 3u);
    world.Seconds(1.0f);
    EXPECT_TRUE(world.FlyingIcons().empty());
    EXPECT_TRUE(world.FlyingLabels().empty());
}

// This emitter makes copies of its own template under the given parent. All four fly, so the limit
// of three in Show does not apply, and they are destroyed on landing instead of being pooled.
TEST_F(FlyingIcons, LevelDataCopiesFlyOneTwelfthApartAndAreDestroyedOnArrival) {
    std::string error;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
        {"id": "emitter", "name": "Emitter", "components": [{"type": "FlyingUIProjectiles", "fields": {
           "projectile": {"$ref": "icon"}, "startRectTransform": {"$ref": "from"}, "targetRectTransform": {"$ref": "to"},
           "parentRectTransform": {"$ref": "parent"}, "count": 4}}]},
        {"id": "parent", "name": "Parent", "transform": {"type": "RectTransform"}},
        {"id": "from", "name": "From", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [200, 200]}}},
        {"id": "to", "name": "To", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [900, 600]}}},
        {"id": "icon", "name": "CashIcon", "active": false, "transform": {"type": "RectTransform"},
         "components": [{"type": "Image", "fields": {"sprite": "cash_bill"}}, {"type": "MoveUIObject"}]}]})",
                                                  "emitter fixture", error, &world.ids))
        << error;
    world.Frames(1);
    // The baseline is taken after the loaded objects have had a frame, so later differences come
    // from the copies alone.
    const int before = engine::Object::LiveCount();
    const engine::Transform& parent = world.ids.at("parent")->transform();
    world.ids.at("emitter")->GetComponent<FlyingUIProjectiles>()->_ShowFlyingProjetiles();

    std::vector<int> seenAtFrame;
    // Copies are told apart by handle index and generation together, since the index alone may be
    // reused once a copy is destroyed.
    std::set<std::pair<uint32_t, uint32_t>> seen;
    // Children are sampled before each step, so a copy made directly by the call counts as frame
    // 0.
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < parent.childCount(); ++i) {
            const engine::Handle h = parent.GetChild(i).gameObject().handle();
            if (seen.insert({h.index, h.generation}).second) seenAtFrame.push_back(frame);
        }
        world.Frames(1);
    }
    ASSERT_EQ(seenAtFrame.size(), 4u);
    // One twelfth of a second is 5 frames at 60 per second, so the copies should appear near
    // frames 0, 5, 10 and 15.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(seenAtFrame[size_t(k)], k * 5, 1) << "copy " << k;
    EXPECT_EQ(parent.childCount(), 0) << "every copy destroyed when it landed";
    EXPECT_EQ(engine::Object::LiveCount(), before);
    EXPECT_EQ(world.Icons().projectilePool.idleCount(), 0u) << "the HUD's pool took none of them";
}

// The component is given just a currency asset. Its start falls back to its own rectangle and its
// target to that currency's HUD counter.
TEST_F(FlyingIcons, TheEmitterStartsFromItsOwnRectangleTowardsTheCurrencyCounter) {
    std::string error;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
        {"id": "button", "name": "RewardButton", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [640, 100]}},
         "components": [{"type": "UniversalProjectile", "fields": {"data": {"$asset": "Currency_coupons"}}}]}]})",
                                                  "emitter fixture", error, &world.ids))
        << error;
    world.Frames(1);
    auto* emitter = world.ids.at("button")->GetComponent<UniversalProjectile>();
    emitter->_ShowProjectiles();
    // The wait must lie between the third launch at about 0.167 s and the first landing, so that
    // all three icons are in the air together.
    world.Seconds(0.2f);
    const auto icons = world.FlyingIcons();
    ASSERT_EQ(icons.size(), 3u);
    const engine::Vector2 own =
        HudWorld::PointOf(*dynamic_cast<engine::RectTransform*>(&emitter->transform()));
    for (const MoveUIObject* icon : icons) {
        EXPECT_LE(std::fabs(icon->startPosition.x - own.x), 60.0f);
        EXPECT_EQ(icon->targetPosition, HudWorld::PointOf(world.Rect("GUIHolder/Counter_coupons")));
    }
}

} // namespace
