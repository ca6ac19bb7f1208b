// The shipped game in the window: minimising it posts the notification schedule to the
// notification stand-in, restoring it cancels every notification.

#include "tests/game/shipped/ShippedGame.h"

#include "game/ui/NotificationController.h"
#include "platform/core/Debug.h"
#include "platform/device/Notifications.h"
#include "platform/services/Clock.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Queues the event as the window system would, without needing a real minimise. SDL copies it into
// its queue, so the local may go out of scope, and nothing reacts until the window's next
// PumpEvents.
void PushWindowEvent(uint32_t window, uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = event;
    SDL_PushEvent(&e);
}

TEST(NotificationWindow, MinimisingPostsTheScheduleAndRestoringCancelsIt) {
    std::string reason;
    if (!engine::Window::DisplayAvailable(&reason)) GTEST_SKIP() << "no display: " << reason;
    engine::Notifications::Reset();
    // The clock is fixed before the game is built, so startup and the schedule see the same time
    // on every run.
    engine::Clock::SetFixed(
        *engine::DateTime::FromParts(2026, 12, 20, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    // Held by pointer so the test can destroy the game at a chosen point, before the notifications
    // and the clock are reset.
    auto game = std::make_unique<shippedtest::ShippedGame>("notifications");
    game->EnterFirstCinema();
    ASSERT_TRUE(PushNotifications::NotificationController::Instance);
    engine::Window window;
    engine::WindowDef def;
    def.vsync = false;
    ASSERT_TRUE(window.Open(def));
    // Ten full frames let the game and the window settle before the first window event is sent.
    for (int i = 0; i < 10; ++i) {
        window.PumpEvents();
        game->engine.Step();
        window.Draw();
    }

    // Capturing starts after the warm-up, so messages from loading cannot satisfy the checks
    // below.
    engine::LogCapture log;
    PushWindowEvent(window.sdlWindowId(), SDL_WINDOWEVENT_MINIMIZED);
    // No engine step runs between this call and the checks, so the schedule has to be posted while
    // the event is being handled.
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_FALSE(engine::Notifications::Scheduled().empty());
    EXPECT_TRUE(log.ContainsFragment("Notifications: scheduled "));
    EXPECT_TRUE(log.ContainsFragment("Android: Notification '"));

    // The schedule was just shown to be non-empty, so finding it empty after this event proves a
    // real cancellation.
    PushWindowEvent(window.sdlWindowId(), SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());
    EXPECT_TRUE(log.Contains("Android: All notifications cancelled."));

    // Teardown runs in reverse: the window closes while the game still exists, then the game goes
    // while the clock is still fixed. The shared state is reset last, for the tests that follow.
    window.Close();
    game.reset();
    engine::Notifications::Reset();
    engine::Clock::UseSystem();
}

} // namespace
