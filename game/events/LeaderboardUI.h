#pragma once
// The leaderboard's rows: the first six entries and, when the player is not among them, the
// player's own row below (filled with the seventh entry while the player is in the top six).
// ScoreEntryUI is one row.

#include "game/events/Leaderboard.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

class ScoreEntryUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> positionText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerBack;
    engine::Ref<engine::GameObject> rest;
    std::vector<engine::Ref<engine::GameObject>> prizePlaces;

    void Init(const ScoreEntry& entry);

    // The first `count` characters (code points) of a UTF-8 text; never cuts inside a sequence.
    static std::string FirstCharacters(const std::string& text, size_t count);
};

class LeaderboardUI : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t playersToShow = 6;
    engine::Ref<Leaderboard> leaderboard;
    engine::Ref<engine::GameObject> leaderBoardUiPrefab; // a row template with a ScoreEntryUI
    engine::Ref<engine::Transform> grid;

    // ---- state ----
    std::vector<engine::Ref<ScoreEntryUI>> rows;
    engine::Ref<ScoreEntryUI> playerRow;

    void OnEnable() override;
    void OnDisable() override;

    void OnCreated();
    void OnUpdated(const std::vector<ScoreEntry>& entries);

private:
    ScoreEntryUI* MakeRow();

    engine::ListenerId createdListener_ = 0;
    engine::ListenerId updatedListener_ = 0;
    engine::Ref<Leaderboard> listenedTo_;
};
