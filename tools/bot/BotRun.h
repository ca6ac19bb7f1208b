#pragma once
// A run of the game played by the scripted player: steps the running engine frame by frame with
// the bot's hand on the stick and reports what the HUD shows once per game minute.

#include "tools/bot/BotPlayer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace bot {

// What one summary line shows.
struct BotSummary {
    int32_t t = 0;    // game seconds
    int32_t cash = 0; // the level's cash balance
    int32_t stars = 0;
    int32_t tasks = 0;  // tasks done in this cinema
    int32_t zones = 0;  // building zones built
    int32_t served = 0; // visitors served at counters

    // "t=<t> cash=<cash> stars=<stars> tasks=<tasks> zones=<zones> served=<served>"
    std::string Line() const;
};

// What the bot sees now, stamped with `t`.
BotSummary Summarize(const BotPlayer& bot, int32_t t);

struct BotRunDef {
    // Stop once the game clock (engine::Time::time) reaches this. [Limit: >= 0]
    float seconds = 60.0f;
    // A report at every multiple of this many game seconds, and one at the end when the run stops
    // between two. [Limit: > 0; otherwise 60]
    float reportSeconds = 60.0f;
    BotPlayerDef player;
    std::function<void(const BotSummary&)> onReport; // optional
    std::function<bool()> until;                     // optional: the run ends early once it holds
};

struct BotRunResult {
    int32_t frames = 0;
    BotSummary last; // the state at the end of the run
};

// Plays until the game clock reaches def.seconds or the game asks to quit; the engine is left
// running (the caller quits it). The stick is released at the end.
BotRunResult RunBot(engine::Engine& engine, const BotRunDef& def);

} // namespace bot
