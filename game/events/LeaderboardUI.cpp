/*
 * Shows the leaderboard as rows and refreshes them when it changes. While enabled, the component
 * listens to the board: the created event makes the rows, and each later update refills the same
 * rows from the new order. If the player is not among the first rows at creation, one extra row is
 * made for them. Each row decides from its entry alone which texts and markers to show.
 */
#include "game/events/LeaderboardUI.h"

#include "game/events/GC_Pass_Manager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/ui/Text.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

} // namespace

// Cuts by UTF-8 code points, not bytes, so a character is never split. An accented letter stored
// as two bytes counts once: the inner loop steps over its second byte, whose top bits are 10.
std::string ScoreEntryUI::FirstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at; // continuation bytes belong to the character before
    }
    return text.substr(0, at);
}

void ScoreEntryUI::Init(const ScoreEntry& entry) {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    const int tokens = pass ? pass->cumulativeTokens : 0;
    // With 3 tokens or fewer the player sees a fixed symbol in place of a number; bots show their
    // position whatever the tokens are.
    if (engine::Text* label = positionText.get())
        label->SetText(entry.isPlayer && tokens <= 3 ? std::string("\xE2\x88\x9E")
                                                     : std::to_string(entry.pos));
    if (engine::Text* label = nameText.get()) label->SetText(FirstCharacters(entry.name, 12));
    if (engine::Text* label = scoreText.get()) label->SetText(std::to_string(entry.score));
    // All markers go off first because rows are reused: one that showed the player may now hold a
    // bot.
    Show(player, false);
    Show(playerBack, false);
    Show(rest, false);
    for (const auto& marker : prizePlaces)
        Show(marker, false);
    const int prizes = static_cast<int>(prizePlaces.size());
    // With three prize markers, a player at 2 gets only the player marker and at 49 the back as
    // well. A bot at 2 gets prizePlaces[1], and at 5 the rest marker.
    if (entry.isPlayer) {
        Show(player, true);
        if (entry.pos > prizes) Show(playerBack, true);
    } else if (entry.pos >= 1 && entry.pos <= prizes) {
        Show(prizePlaces[static_cast<size_t>(entry.pos - 1)], true);
    } else {
        Show(rest, true);
    }
}

void LeaderboardUI::OnEnable() {
    Leaderboard* board = leaderboard.get();
    if (!board) return;
    engine::Ref<LeaderboardUI> self(this);
    // The listeners hold a Ref and look it up on each call, so they do nothing once it yields
    // null.
    createdListener_ = board->OnLeadearboardCreated.AddListener([self] {
        if (LeaderboardUI* ui = self.get()) ui->OnCreated();
    });
    updatedListener_ =
        board->OnLeaderboardUpdated.AddListener([self](const std::vector<ScoreEntry>& entries) {
            if (LeaderboardUI* ui = self.get()) ui->OnUpdated(entries);
        });
    // Remembers the board actually subscribed to, so OnDisable removes the listeners from that one
    // even if leaderboard has been pointed elsewhere since.
    listenedTo_ = leaderboard;
}

void LeaderboardUI::OnDisable() {
    if (Leaderboard* board = listenedTo_.get()) {
        board->OnLeadearboardCreated.RemoveListener(createdListener_);
        board->OnLeaderboardUpdated.RemoveListener(updatedListener_);
    }
    listenedTo_ = {};
}

ScoreEntryUI* LeaderboardUI::MakeRow() {
    const engine::GameObject* prefab = leaderBoardUiPrefab.get();
    if (!prefab) {
        engine::Debug::LogError("LeaderboardUI '" + gameObject().name() + "': no row template");
        return nullptr;
    }
    // Rows go under the grid, or under this component's own transform when no grid is set. The
    // copy is then activated, as the template may be inactive.
    engine::GameObject* copy = engine::Instantiate(*prefab, grid ? grid.get() : &transform());
    copy->SetActive(true);
    ScoreEntryUI* row = copy->GetComponent<ScoreEntryUI>();
    if (!row)
        engine::Debug::LogError("LeaderboardUI '" + gameObject().name() +
                                "': the row template has no ScoreEntryUI");
    return row;
}

void LeaderboardUI::OnCreated() {
    const Leaderboard* board = leaderboard.get();
    if (!board) return;
    const std::vector<ScoreEntry>& entries = board->GetScoreEntries();
    bool playerShown = false;
    // The created event comes before the first ranking, so a new board is still in build order
    // with the player last. With 12 bots and six rows, the player falls outside and gets
    // playerRow.
    for (size_t i = 0; i < entries.size() && static_cast<int>(i) < playersToShow; ++i) {
        if (ScoreEntryUI* row = MakeRow()) {
            row->Init(entries[i]);
            rows.emplace_back(row);
        }
        playerShown = playerShown || entries[i].isPlayer;
    }
    if (playerShown) return;
    for (const ScoreEntry& entry : entries) {
        if (!entry.isPlayer) continue;
        if (ScoreEntryUI* row = MakeRow()) {
            row->Init(entry);
            playerRow = engine::Ref<ScoreEntryUI>(row);
        }
    }
}

void LeaderboardUI::OnUpdated(const std::vector<ScoreEntry>& entries) {
    bool playerInTop = false;
    for (size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        if (ScoreEntryUI* row = rows[i].get()) row->Init(entries[i]);
        playerInTop = playerInTop || entries[i].isPlayer;
    }
    ScoreEntryUI* extra = playerRow.get();
    // There is an extra row only if the player was outside the first rows at creation; otherwise
    // the ordinary rows are all there is.
    if (!extra) return;
    if (!playerInTop) {
        for (const ScoreEntry& entry : entries)
            if (entry.isPlayer) extra->Init(entry);
    } else if (entries.size() > static_cast<size_t>(playersToShow)) {
        // Once the player has moved up into the ordinary rows, the extra row shows the next entry
        // instead of the player twice: with playersToShow at 6 that is index 6, the seventh place.
        extra->Init(entries[static_cast<size_t>(playersToShow)]);
    }
}
