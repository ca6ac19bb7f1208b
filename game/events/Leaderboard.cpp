/*
 * Builds a leaderboard of stored bots plus the player and keeps it ranked. Init starts a sequence
 * that creates the bots on the first run for an event or loads them later, announces the board and
 * then ranks it. The creation, loading, raising and ranking steps all work on scoreEntries, and
 * ranking ends by sending that list to the listeners. Bots are saved in PlayerPrefs under keys
 * built from the current event's name, while the player's entry is rebuilt from the pass manager's
 * tokens.
 */
#include "game/events/Leaderboard.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/NickNameGenerator.h"
#include "game/state/Timer.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Json.h"
#include "platform/services/Random.h"

#include <algorithm>
#include <cmath>

std::string ScoreEntry::ToJson() const {
    // An ordered_json keeps the keys in the order they are assigned; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["id"] = id;
    j["pos"] = pos;
    j["name"] = name;
    j["score"] = score;
    j["isPlayer"] = isPlayer;
    // Compact output. The replace handler swaps invalid UTF-8 in a name for a replacement
    // character, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ScoreEntry> ScoreEntry::FromJson(const std::string& text) {
    nlohmann::json j;
    if (!engine::Json::Parse(text, j, nullptr) || !j.is_object()) return std::nullopt;
    const auto field = [&j](const char* key) { return j.find(key); };
    ScoreEntry e;
    const auto id = field("id"), pos = field("pos"), name = field("name"), score = field("score"),
               isPlayer = field("isPlayer");
    // All five keys must be present with the right type, so a score stored as 5.0 is refused.
    // Extra keys are ignored.
    if (id == j.end() || !id->is_number_integer() || pos == j.end() || !pos->is_number_integer() ||
        name == j.end() || !name->is_string() || score == j.end() || !score->is_number_integer() ||
        isPlayer == j.end() || !isPlayer->is_boolean())
        return std::nullopt;
    // The range is checked in 64 bits before narrowing: 3000000000 is above INT32_MAX, so the
    // record is refused and not wrapped to a negative number.
    const auto fits = [](const nlohmann::json& v) {
        const int64_t n = v.get<int64_t>();
        return n >= INT32_MIN && n <= INT32_MAX;
    };
    if (!fits(*id) || !fits(*pos) || !fits(*score)) return std::nullopt;
    e.id = static_cast<int32_t>(id->get<int64_t>());
    e.pos = static_cast<int32_t>(pos->get<int64_t>());
    e.name = name->get<std::string>();
    e.score = static_cast<int32_t>(score->get<int64_t>());
    e.isPlayer = isPlayer->get<bool>();
    return e;
}

// ---- keys ----

std::string Leaderboard::EventName() const {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    const GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    return ToString(data ? data->eventName : GC_EventNames::None);
}

std::string Leaderboard::CreatedKey() const {
    return "GC_EVENT_" + EventName() + "_leaderboardCreated";
}

std::string Leaderboard::UpdateTimerKey() const {
    return "GC_EVENT_" + EventName() + "_leaderboardUpdate";
}

std::string Leaderboard::BotKey(int id) const {
    return EventName() + "_leaderboard" + std::to_string(id);
}

int Leaderboard::PlayerTokens() const {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    return pass ? pass->cumulativeTokens : 0;
}

int Leaderboard::StartTopScore() const {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    const GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    const GC_Data_Pass* passData = data ? data->GCDataPass() : nullptr;
    if (!passData) return 0;
    int sum = 0;
    for (const GC_Data_Pass_Core& core : passData->coreList)
        sum += core.neededTokens;
    // Needed tokens of 50 and 51 add up to 101, times 1.2 is 121.2, and the cast leaves 121.
    return static_cast<int>(static_cast<float>(sum) * 1.2f);
}

// ---- sequence ----

void Leaderboard::Init() {
    StartCoroutine(InitSequence());
}

engine::Sequence Leaderboard::InitSequence() {
    co_await engine::NextFrame();
    if (engine::PlayerPrefs::HasKey(CreatedKey()))
        Load();
    else
        Create();
    co_await engine::NextFrame();
    // The flag is set before the event so that a listener already finds the board usable. The next
    // frame's UpdatePositions then reaches rows that were made in response to the event.
    isLeaderboardCreated = true;
    OnLeadearboardCreated.Invoke();
    co_await engine::NextFrame();
    UpdatePositions();
}

void Leaderboard::AddPlayerEntry() {
    playerScore = PlayerTokens();
    ScoreEntry player;
    player.id = -1;
    player.name = Locale::TranslatedText(localizedPlayerName);
    player.score = playerScore;
    player.isPlayer = true;
    scoreEntries.push_back(player);
    // The position is worked out after the push, because PlayerShownPosition looks for the top
    // score in scoreEntries and the player's own score must count.
    scoreEntries.back().pos = PlayerShownPosition();
}

void Leaderboard::Create() {
    scoreEntries.clear();
    playerScore = PlayerTokens();
    const int top = StartTopScore();
    for (int id = 0; id < playersTotal; ++id) {
        ScoreEntry bot;
        bot.id = id;
        bot.pos = id + 1;
        bot.name = NickNameGenerator::GenerateNickname();
        // Scores fall by one per id but start no lower than the player's. With a top of 720, a
        // player at 0 and StepSize 30, bot 5 gets 715 plus 0 to 29.
        bot.score = std::max(top - id, playerScore) + engine::Random::Range(0, StepSize);
        engine::PlayerPrefs::SetString(BotKey(id), bot.ToJson());
        scoreEntries.push_back(bot);
    }
    AddPlayerEntry();
    // Written after all the bots, so a creation that stops halfway leaves no created key and the
    // next start builds the board again.
    engine::PlayerPrefs::SetInt(CreatedKey(), 1);
    Timer::StartTimer(UpdateTimerKey());
}

void Leaderboard::Load() {
    scoreEntries.clear();
    const int top = StartTopScore();
    for (int id = 0; id < playersTotal; ++id) {
        const std::string key = BotKey(id);
        // A bot with no key is left out, not made again, so raising playersTotal adds no bots to a
        // board already stored. Only a key with empty, unreadable or nameless content gets a fresh
        // bot.
        if (!engine::PlayerPrefs::HasKey(key)) continue;
        const std::string text = engine::PlayerPrefs::GetString(key);
        std::optional<ScoreEntry> bot = text.empty() ? std::nullopt : ScoreEntry::FromJson(text);
        if (!text.empty() && !bot)
            engine::Debug::LogWarning("Leaderboard: stored " + key + " is no entry; the bot is made again");
        if (!bot || bot->name.empty()) {
            ScoreEntry fresh;
            fresh.id = id;
            fresh.pos = id + 1;
            fresh.name = NickNameGenerator::GenerateNickname();
            // A replacement gets no random part and drops two points per id: with a top of 720,
            // bot 11 gets 698. The floor of 0 matters when the top is small.
            fresh.score = std::max(top - 2 * id, 0);
            engine::PlayerPrefs::SetString(key, fresh.ToJson());
            bot = fresh;
        }
        scoreEntries.push_back(*bot);
    }
    AddPlayerEntry();
    // However long the timer has been over, the bots are raised once per load, not once for each
    // period missed.
    if (!Timer::IsTimerActive(UpdateTimerKey(), ScoresAdjustRate)) {
        AdjustScores();
        Timer::StartTimer(UpdateTimerKey());
    }
}

void Leaderboard::AdjustScores() {
    for (ScoreEntry& entry : scoreEntries) {
        // The step falls on the player's entry too, but it is not saved, and UpdatePositions
        // overwrites it with the real tokens.
        entry.score += engine::Random::Range(0, StepSize);
        if (!entry.isPlayer) engine::PlayerPrefs::SetString(BotKey(entry.id), entry.ToJson());
    }
    // During the first Load the flag is still false, so ranking is left to the end of
    // InitSequence, after the created event.
    if (isLeaderboardCreated) UpdatePositions();
}

void Leaderboard::DebugAdjustScores() {
    AdjustScores();
    OnLeaderboardUpdated.Invoke(scoreEntries);
}

// Clears what is stored for the current event name. The entries in memory and isLeaderboardCreated
// stay as they are.
void Leaderboard::ClearLeaderboardData() {
    for (int id = 0; id < playersTotal; ++id)
        engine::PlayerPrefs::DeleteKey(BotKey(id));
    engine::PlayerPrefs::DeleteKey(CreatedKey());
    Timer::StopTimer(UpdateTimerKey());
    engine::Debug::Log("Leaderboard data cleared.");
}

void Leaderboard::OnOpenLeaderboard() {
    if (isLeaderboardCreated) UpdatePositions();
}

int Leaderboard::PlayerShownPosition() const {
    int top = 0;
    for (const ScoreEntry& entry : scoreEntries)
        top = std::max(top, entry.score);
    // Avoids dividing by zero when no entry has a positive score.
    if (top <= 0) return playerPosBot;
    const float share = std::clamp(static_cast<float>(playerScore) / static_cast<float>(top), 0.0f, 1.0f);
    // Runs from playerPosBot at share 0 to 1 at share 1. With 98, a player at 360 and a top of
    // 720, the share is 0.5 and 98 - 97 x 0.5 = 49.5 is cut to 49.
    const float pos = static_cast<float>(playerPosBot) + (1.0f - static_cast<float>(playerPosBot)) * share;
    return static_cast<int>(std::trunc(pos));
}

void Leaderboard::UpdatePositions() {
    playerScore = PlayerTokens();
    for (ScoreEntry& entry : scoreEntries)
        if (entry.isPlayer) entry.score = playerScore;
    std::vector<ScoreEntry> sorted = scoreEntries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
        if (a.score != b.score) return a.score > b.score;
        // On equal scores the player goes ahead of a bot. Equal bots keep their former order,
        // because the sort is stable.
        return a.isPlayer && !b.isPlayer;
    });
    scoreEntries = sorted;
    for (size_t i = 0; i < scoreEntries.size(); ++i) {
        ScoreEntry& entry = scoreEntries[i];
        // Bots get their true rank. The player does only within the first playersToShow places;
        // below them the place is the scaled one, so the last of 13 entries may show 49 and not
        // 13.
        if (!entry.isPlayer)
            entry.pos = static_cast<int>(i) + 1;
        else
            entry.pos = static_cast<int>(i) < playersToShow ? static_cast<int>(i) + 1 : PlayerShownPosition();
    }
    OnLeaderboardUpdated.Invoke(scoreEntries);
}
