/*
 * Plays the game frame by frame with a scripted player and turns what it sees into reports. RunBot
 * lets the player set its input, steps the engine, then hands out a summary for each mark passed.
 * Summarize copies the numbers, so a summary outlives the player.
 */
#include "tools/bot/BotRun.h"

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace bot {

std::string BotSummary::Line() const {
    return "t=" + std::to_string(t) + " cash=" + std::to_string(cash) + " stars=" + std::to_string(stars) +
           " tasks=" + std::to_string(tasks) + " zones=" + std::to_string(zones) +
           " served=" + std::to_string(served);
}

BotSummary Summarize(const BotPlayer& bot, int32_t t) {
    const BotBalances b = bot.world().balances();
    BotSummary s;
    s.t = t;
    s.cash = b.cash;
    s.stars = b.stars;
    s.tasks = b.tasks;
    s.zones = b.zonesBuilt;
    s.served = bot.served();
    return s;
}

BotRunResult RunBot(engine::Engine& engine, const BotRunDef& def) {
    const float every = def.reportSeconds > 0.0f ? def.reportSeconds : 60.0f;
    BotRunResult result;
    BotPlayer player(def.player);
    // The clock need not start at 0: at 130 with marks every 60, the first is (2 + 1) * 60 = 180.
    float nextReport = (engine::Mathf::Floor(engine::Time::time / every) + 1.0f) * every;
    float lastReported = -1.0f;
    while (engine::Time::time < def.seconds && !engine.quitRequested() && !(def.until && def.until())) {
        player.Tick();
        engine.Step();
        ++result.frames;
        // One long frame can pass several marks; each gets a report, with the same state.
        while (engine::Time::time >= nextReport && nextReport <= def.seconds) {
            if (def.onReport) def.onReport(Summarize(player, static_cast<int32_t>(nextReport)));
            lastReported = nextReport;
            nextReport += every;
        }
    }
    // Whole seconds, so a run ending at 60.02 after the mark at 60 is not reported twice.
    result.last = Summarize(player, static_cast<int32_t>(engine::Mathf::Floor(engine::Time::time)));
    // The part of a minute after the last mark.
    if (def.onReport && result.last.t != static_cast<int32_t>(lastReported)) def.onReport(result.last);
    return result;
}

} // namespace bot
