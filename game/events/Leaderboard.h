#pragma once
// The collectibles event's leaderboard: twelve generated rivals (bots) made on the device once
// per season and stored as JSON, growing by a random step when the board starts six hours or
// more after their last growth, and the player, whose score is the season's earned tokens.
//
// Keys (K = the pass manager's main event key, E = the event name): K "_leaderboardCreated",
// the named timer K "_leaderboardUpdate", E "_leaderboard" + bot id (the bot's JSON record with
// the keys id, pos, name, score, isPlayer in this order). The player's entry is never stored.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScoreEntry {
    int32_t id = 0;  // bot 0 .. 11; -1 for the player
    int32_t pos = 0; // 1-based place shown
    std::string name;
    int32_t score = 0;
    bool isPlayer = false;

    // The stored form: {"id":..,"pos":..,"name":..,"score":..,"isPlayer":..}.
    std::string ToJson() const;
    // None when the text is no such record.
    static std::optional<ScoreEntry> FromJson(const std::string& text);
};

class Leaderboard : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t ScoresAdjustRate = 21600; // least seconds between two bot raises
    int32_t StepSize = 30;            // a raise adds a uniform integer in [0, StepSize)
    int32_t playerScore = 3;          // the last player score read
    int32_t playersToShow = 6;
    int32_t playersTotal = 12; // bots
    int32_t playerPosBot = 98; // the player's shown position at a score of 0
    int32_t localizedPlayerName = 0;

    // ---- state ----
    std::vector<ScoreEntry> scoreEntries; // in the order of the last update
    bool isLeaderboardCreated = false;
    engine::Event<> OnLeadearboardCreated;
    engine::Event<const std::vector<ScoreEntry>&> OnLeaderboardUpdated;

    // Starts the board: build (create or load) one frame later, then created, then the places.
    void Init();
    // Deletes the bots and the created key and stops the raise timer.
    void ClearLeaderboardData();
    // Bound in the level data: the places are updated once the board exists.
    void OnOpenLeaderboard();
    const std::vector<ScoreEntry>& GetScoreEntries() const { return scoreEntries; }
    void DebugAdjustScores();

    // The bots' start score: the sum of the pass's neededTokens x 1.2, truncated. 0 without an event.
    int StartTopScore() const;
    // playerPosBot + (1 - playerPosBot) x clamp(player / top score); playerPosBot when every score
    // is 0 (no share to compute).
    int PlayerShownPosition() const;
    void UpdatePositions();

    std::string CreatedKey() const;
    std::string UpdateTimerKey() const;
    std::string BotKey(int id) const;

private:
    engine::Sequence InitSequence();
    void Create();
    void Load();
    void AdjustScores();
    void AddPlayerEntry();
    int PlayerTokens() const;
    std::string EventName() const;
};
