// The generated leaderboard on the fixture pass (start top score (5 + 8 + 12) x 1.2 = 30): bot
// creation, the places, the player's shown position, the six-hour raise and corrupt stored bots.

#include "GC_Fixture.h"

#include "game/events/LeaderboardUI.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace gctest;

namespace {

// Every test starts inside the event window with the board already created. If the assertion in
// SetUp fails, gtest skips the test body, so no test goes on to read a missing board.
class Board : public PassTest {
protected:
    void SetUp() override {
        PassTest::SetUp();
        LoadEvent("Alien", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]");
        Enter({"Alien"});
        ASSERT_TRUE(board().isLeaderboardCreated);
    }
    Leaderboard& board() const { return *Pass()._leaderboard; }
    const ScoreEntry& PlayerEntry() const {
        for (const ScoreEntry& e : board().GetScoreEntries())
            if (e.isPlayer) return e;
        throw std::runtime_error("no player entry");
    }
    // Keyed by id, so two readings compare equal whatever the order of the list, and a repeated id
    // shows up as a smaller size.
    std::map<int, int> BotScores() const {
        std::map<int, int> out;
        for (const ScoreEntry& e : board().GetScoreEntries())
            if (!e.isPlayer) out[e.id] = e.score;
        return out;
    }
    // Enters the level again over the stored prefs. The position reference is set anew because it
    // has to point at an object of the level just entered, and the 2 s give the pass time to load
    // its board.
    void Reenter() {
        world.EnterLevel("Level_1");
        Pass()._playerPosition = engine::Ref<engine::Transform>(&Object("PlayerPos").transform());
        Run(2.0f);
    }
};

TEST_F(Board, TwelveBotsAreCreatedOnceAndStoredAsFiveKeyRecords) {
    EXPECT_EQ(board().StartTopScore(), 30);
    const auto scores = BotScores();
    ASSERT_EQ(scores.size(), 12u);
    // Both ranges span 30 values: bot 0 gets 30 + 0..29 and bot 11 gets 19 + 0..29, so the bounds
    // hold for a random draw.
    EXPECT_GE(scores.at(0), 30);
    EXPECT_LE(scores.at(0), 59);
    EXPECT_GE(scores.at(11), 19);
    EXPECT_LE(scores.at(11), 48);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GC_EVENT_AlienAttack_leaderboardCreated", 0), 1);
    const std::string stored = engine::PlayerPrefs::GetString("AlienAttack_leaderboard3");
    // rfind with position 0 tests the prefix, which also fixes the key order and pos = id + 1. The
    // score is left out because it varies.
    EXPECT_EQ(stored.rfind(R"({"id":3,"pos":4,"name":")", 0), 0u) << stored;
    EXPECT_NE(stored.find(R"(,"isPlayer":false})"), std::string::npos) << stored;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AlienAttack_leaderboard-1"));
    // The player, with no tokens, sits below the bots at the shown position.
    EXPECT_EQ(board().GetScoreEntries().back().isPlayer, true);
    EXPECT_EQ(PlayerEntry().pos, 98);
}

TEST_F(Board, APlayerAboveAllBotsOrTiedWithTheTopIsListedFirst) {
    const int top = board().GetScoreEntries().front().score;
    // The top score is read before the loop, while a bot still leads. With top + 1 the player is
    // ahead; with top the tie goes to the player.
    for (int tokens : {top + 1, top}) {
        Pass().cumulativeTokens = tokens;
        board().UpdatePositions();
        const ScoreEntry& first = board().GetScoreEntries().front();
        EXPECT_TRUE(first.isPlayer) << tokens;
        EXPECT_EQ(first.pos, 1);
        EXPECT_EQ(board().GetScoreEntries()[1].pos, 2);
    }
}

TEST_F(Board, ShownPositionFromZeroToTheTopScore) {
    Pass().cumulativeTokens = 0;
    board().UpdatePositions();
    EXPECT_EQ(PlayerEntry().pos, 98);
    // Sets the score directly, so PlayerShownPosition is checked without UpdatePositions: a score
    // equal to the top gives place 1.
    board().playerScore = board().GetScoreEntries().front().score;
    EXPECT_EQ(board().PlayerShownPosition(), 1);
    // Every score 0: no share to compute, the bottom position.
    for (ScoreEntry& e : board().scoreEntries)
        e.score = 0;
    board().playerScore = 0;
    EXPECT_EQ(board().PlayerShownPosition(), 98);
}

TEST_F(Board, TheSixHourRaiseHappensOnceHoweverLongAway) {
    const auto created = BotScores();
    // Five hours are short of the six, so the stored scores must come back unchanged.
    engine::Clock::Advance(5 * 3600);
    Reenter();
    EXPECT_EQ(BotScores(), created);

    engine::Clock::Advance(10 * 24 * 3600); // ten days away, before the closing period
    Reenter();
    const auto raised = BotScores();
    // The absence adds up to 245 hours, room for 40 raises of six hours, yet a bot may gain at
    // most 29, the limit for one raise. A gain of 0 is allowed.
    for (const auto& [id, score] : created) {
        EXPECT_GE(raised.at(id), score) << id;
        EXPECT_LE(raised.at(id), score + 29) << id;
    }
    Reenter(); // the timer restarted: no second raise
    EXPECT_EQ(BotScores(), raised);
}

TEST_F(Board, ACorruptOrNamelessStoredBotIsMadeAgain) {
    engine::PlayerPrefs::SetString("AlienAttack_leaderboard4", "{not json");
    engine::PlayerPrefs::SetString("AlienAttack_leaderboard5",
                                   R"({"id":5,"pos":6,"name":"","score":3,"isPlayer":false})");
    engine::PlayerPrefs::DeleteKey("AlienAttack_leaderboard6");
    engine::LogCapture log;
    Reenter();
    const auto scores = BotScores();
    EXPECT_EQ(scores.size(), 11u); // a missing bot is left out
    // A remade bot gets a fixed score of 30 - 2 x id: 22 for bot 4 and 20 for bot 5. The stored 3
    // is dropped with its nameless record.
    EXPECT_EQ(scores.at(4), 30 - 8);
    EXPECT_EQ(scores.at(5), 30 - 10);
    EXPECT_TRUE(log.ContainsFragment("stored AlienAttack_leaderboard4 is no entry"));
    EXPECT_TRUE(ScoreEntry::FromJson(engine::PlayerPrefs::GetString("AlienAttack_leaderboard4")).has_value());
}

TEST_F(Board, ResetClearsTheBoardWithTheSeason) {
    engine::LogCapture log;
    Pass().ResetEventProgress();
    EXPECT_TRUE(log.Contains("Leaderboard data cleared."));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AlienAttack_leaderboard0"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_leaderboardCreated"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_leaderboardUpdate"));
}

struct RowCase {
    const char* name;
    int tokens;
    const char* place;
};

class BoardRow : public Board, public ::testing::WithParamInterface<RowCase> {};

// The entry's own score is 4 in all the cases, so the switch from infinity to 57 comes from the
// pass's tokens alone.
TEST_P(BoardRow, PlayerPlaceShowsInfinityUpToThreeTokens) {
    engine::GameObject& go = engine::GameObject::Create("Row");
    ScoreEntryUI& row = go.AddComponent<ScoreEntryUI>();
    row.positionText = &engine::GameObject::Create("Pos").AddComponent<engine::Text>();
    row.nameText = &engine::GameObject::Create("Name").AddComponent<engine::Text>();
    Pass().cumulativeTokens = GetParam().tokens;
    ScoreEntry player{-1, 57, "\xC3\x84nnaMarieLouise\xE2\x82\xAC", 4, true};
    row.Init(player);
    EXPECT_EQ(row.positionText->text, GetParam().place);
    EXPECT_EQ(row.nameText->text, "\xC3\x84nnaMarieLou"); // 12 characters, the first of two bytes
}

INSTANTIATE_TEST_SUITE_P(Board, BoardRow,
                         ::testing::Values(RowCase{"NoTokens", 0, "\xE2\x88\x9E"},
                                           RowCase{"Three", 3, "\xE2\x88\x9E"}, RowCase{"Four", 4, "57"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The euro sign takes three bytes, so a limit of 1 must keep all three. A name shorter than the
// limit, or an empty one, comes back whole.
TEST(ScoreEntryName, CutNeverSplitsACharacter) {
    EXPECT_EQ(ScoreEntryUI::FirstCharacters("\xE2\x82\xAC\xE2\x82\xAC", 1), "\xE2\x82\xAC");
    EXPECT_EQ(ScoreEntryUI::FirstCharacters("short", 12), "short");
    EXPECT_EQ(ScoreEntryUI::FirstCharacters("", 12), "");
}

} // namespace
