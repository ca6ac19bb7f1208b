// The rate-us flow: the question by the player's gender, the slider's rating (halves to even)
// with its label, the character's "Star_n" state, the outcome window and the analytics action;
// closing without a rating; the star-button variant; the feedback mail's link.

#include "game/player/PlayerController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/LocalizeBase.h"
#include "game/ui/RateScript.h"
#include "game/ui/RateSliderManager.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/level/LevelLoader.h"
#include "platform/present/Animator.h"
#include "platform/services/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The hub with its three rate windows, the slider manager and a player with its close-up camera.
const char* kRateLevel = R"({"objects": [
  {"id": "hub", "name": "GUI", "components": [{"type": "GUIManager", "fields": {
     "rateGameText": {"$ref": "question"}, "rateUIHolder": {"$ref": "rate"}, "rateUIAnim": {"$ref": "rate"},
     "confirmRateUIHolder": {"$ref": "confirm"}, "confirmRateUIAnim": {"$ref": "confirm"},
     "badRateUIHolder": {"$ref": "feedback"}, "badRateUIAnim": {"$ref": "feedback"},
     "rateSliderManager": {"$ref": "slider"}, "links": {"$asset": "GameLinks"}}}]},
  {"id": "rate", "name": "Rate", "active": false, "components": [{"type": "Animator"}]},
  {"id": "question", "name": "Question", "parent": "rate", "components": [{"type": "Text", "fields": {"text": "Enjoying it?"}}]},
  {"id": "bar", "name": "Bar", "parent": "rate", "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 5, "value": 5}}]},
  {"id": "value", "name": "Value", "parent": "rate", "components": [{"type": "Text"}]},
  {"id": "submit", "name": "Submit", "parent": "rate"},
  {"id": "hand", "name": "Hand", "parent": "rate", "active": false},
  {"id": "confirm", "name": "Confirm", "active": false, "components": [{"type": "Animator"}]},
  {"id": "feedback", "name": "Feedback", "active": false, "components": [{"type": "Animator"}]},
  {"id": "slider", "name": "RateSlider", "components": [{"type": "RateSliderManager", "fields": {
     "slider": {"$ref": "bar"}, "rateValueText": {"$ref": "value"}, "submitBtn": {"$ref": "submit"},
     "hand": {"$ref": "hand"}, "gUIManager": {"$ref": "hub"}}}]},
  {"id": "player", "name": "Player", "components": [{"type": "Animator"}, {"type": "PlayerController", "fields": {
     "myAnim": {"$ref": "player"}, "goProCamera": {"$ref": "closeUp"}}}]},
  {"id": "closeUp", "name": "CloseUp"}]})";

// The tests reach objects by their id in the level text ("rate", "closeUp"), not by their name.
// The pointers belong to the loaded level and are valid only while world lives.
class RateUs : public ::testing::Test {
protected:
    void SetUp() override {
        // The language and the list of opened links are static and outlive a test, so they are
        // reset both here and in TearDown.
        Locale::Reset();
        engine::Application::Reset();
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(kRateLevel, "rate fixture", error, &ids)) << error;
        // The components need a frame to start before the hub is read and used.
        world.Frames(1);
        hub = GUIManager::instance.get();
        manager = ids.at("slider")->GetComponent<RateSliderManager>();
        bar = ids.at("bar")->GetComponent<engine::Slider>();
    }
    // Runs even after a failed assertion, so a language or data path set by one test does not
    // reach the next.
    void TearDown() override {
        Locale::Reset();
        engine::Application::Reset();
        engine::Files::SetDataPath("");
    }
    // at() throws for an unknown id, so a mistyped one fails the test and does not pass as hidden.
    bool Shown(const char* id) const { return ids.at(id)->activeSelf(); }
    // Keeps the order of the calls and ignores other popups. It sees everything since the last
    // ClearCalls, so a test clears the kit first to get an exact list.
    std::vector<std::string> RateResults() const {
        std::vector<std::string> out;
        for (const auto& call : kitevents::Events(*world.kit, "popupAction"))
            if (kitevents::Param(call, "popupName") == "rateGame")
                out.push_back(kitevents::Param(call, "popupResult"));
        return out;
    }
    const engine::Animator& PlayerAnim() const { return *ids.at("player")->GetComponent<engine::Animator>(); }

    screenstest::ScreensWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
    GUIManager* hub = nullptr;
    RateSliderManager* manager = nullptr;
    engine::Slider* bar = nullptr;
};

struct RatingCase {
    float value;
    int rating;
    const char* label;
    bool feedbackWindow; // else the store-page window
    const char* action;
};

// Halves go to the even neighbour: 3.5 becomes 4, but 2.5 becomes 2. That decides the window as
// well, since ratings 1 to 3 ask for feedback while 4 and 5 lead to the store page.
TEST_F(RateUs, TheSliderRatingDecidesLabelStateWindowAndAnalytics) {
    const RatingCase cases[] = {
        {3.5f, 4, "4.0", false, "accepted_FourStar"}, {2.5f, 2, "2.0", true, "accepted_TwoStar"},
        {1.0f, 1, "1.0", true, "accepted_OneStar"},   {3.0f, 3, "3.0", true, "accepted_ThreeStar"},
        {4.6f, 5, "5.0", false, "accepted_FiveStar"}, {0.5f, 0, "0.0", false, "accepted_OneStar"},
        {0.0f, 0, "0.0", false, "accepted_OneStar"},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.value);
        // The outcome window of the previous case is still open, and left alone it would satisfy
        // or break the checks of this one.
        ids.at("confirm")->SetActive(false);
        ids.at("feedback")->SetActive(false);
        world.kit->ClearCalls();
        hub->ShowRateQuestion();
        EXPECT_TRUE(Shown("rate"));
        EXPECT_TRUE(Shown("closeUp")) << "the close-up camera films the player";
        EXPECT_TRUE(Shown("hand"));
        EXPECT_FALSE(Shown("submit"));
        // Each opening puts the slider back to 5, whatever the previous case left there.
        EXPECT_EQ(bar->value(), 5.0f);
        EXPECT_EQ(RateResults(), std::vector<std::string>{"open"});

        manager->StopAutoCycling(); // the player takes the slider
        EXPECT_FALSE(Shown("hand"));
        bar->SetValue(c.value);
        // No frame runs after SetValue: the rating, label, character state and submit button all
        // follow directly from the slider's change event.
        EXPECT_EQ(manager->rateValue, c.rating);
        EXPECT_EQ(ids.at("value")->GetComponent<engine::Text>()->text, c.label);
        EXPECT_EQ(PlayerAnim().GetCurrentStateName(1), "Star_" + std::to_string(c.rating));
        EXPECT_TRUE(Shown("submit"));

        manager->SumbitRate();
        EXPECT_FALSE(Shown("submit"));
        EXPECT_EQ(RateResults(), (std::vector<std::string>{"open", c.action}));
        world.Frames(12); // 0.2 s: the outcome waits 0.25 s
        EXPECT_FALSE(Shown("confirm") || Shown("feedback"));
        // Now 18 frames, or 0.3 s, have passed, which is beyond the 0.25 s wait.
        world.Frames(6);
        EXPECT_EQ(Shown("feedback"), c.feedbackWindow);
        EXPECT_EQ(Shown("confirm"), !c.feedbackWindow);
        EXPECT_TRUE(Shown("rate")) << "the rate window closes half a second later";
        // The rate window is due at 0.25 + 0.5 = 0.75 s, which is 45 frames; 49 have passed by
        // now.
        world.Frames(31);
        EXPECT_FALSE(Shown("rate"));
        EXPECT_FALSE(Shown("closeUp"));
        // Closing also returns the character to its neutral state, from which the next case
        // starts.
        EXPECT_EQ(PlayerAnim().GetCurrentStateName(1), "Star_0");
    }
}

TEST_F(RateUs, ClosingWithoutARatingHidesTheWindowOnTheNextFrameAndOpensNothing) {
    hub->ShowRateQuestion();
    // Drops the "open" action, so that "close" is the only entry expected below.
    world.kit->ClearCalls();
    manager->SimplyCloseRate();
    // The call only asks for the closing; the window goes away in the next frame.
    EXPECT_TRUE(Shown("rate"));
    world.Frames(1);
    EXPECT_FALSE(Shown("rate"));
    EXPECT_FALSE(Shown("confirm"));
    EXPECT_FALSE(Shown("feedback"));
    EXPECT_EQ(RateResults(), std::vector<std::string>{"close"});
}

TEST_F(RateUs, TheSliderIsWatchedOnceHoweverOftenTheWindowOpens) {
    int checks = 0;
    // This counter is the one listener added by the test, next to the manager's own.
    bar->onValueChanged.AddListener([&checks](float) { ++checks; });
    for (int i = 0; i < 3; ++i) {
        hub->ShowRateQuestion();
        manager->SimplyCloseRate();
        world.Frames(1);
    }
    bar->SetValue(2.0f);
    // The count covers the whole test, so the three openings and closings raised no change event
    // themselves.
    EXPECT_EQ(checks, 1);
    // A listener added at every opening would make this 4: the test's one and three from the
    // manager.
    EXPECT_EQ(bar->onValueChanged.listenerCount(), 2) << "ours and the manager's one";
}

TEST_F(RateUs, TheQuestionTakesTheWordForTheGenderAndAnUnknownOneKeepsTheLabel) {
    LocalizeBase::SetCurrentLanguage(Language::Polish);
    // 1 selects the feminine form and 0 the masculine one; any other number gives no question at
    // all.
    EXPECT_EQ(GUIManager::RateQuestionFor(1), "Czy jesteś zadowolona z naszej gry?");
    EXPECT_EQ(GUIManager::RateQuestionFor(0), "Czy jesteś zadowolony z naszej gry?");
    EXPECT_EQ(GUIManager::RateQuestionFor(2), std::nullopt);
    // The inserted word is not searched again, so a mark inside it stays as plain text and cannot
    // lead to endless replacing.
    EXPECT_EQ(GUIManager::GetRateText("{n}"), "Czy jesteś {n} z naszej gry?") << "a name holding the mark";
    // The avatar hub does not tell a gender here, so the question keeps its text.
    hub->ShowRateQuestion();
    EXPECT_EQ(ids.at("question")->GetComponent<engine::Text>()->text, "Enjoying it?");
}

TEST_F(RateUs, TheFeedbackMailEncodesSubjectAndBodyAndTheStoreWindowOpensTheStorePage) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cinema-rate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data / "localization");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // language is loaded from it.
    std::ofstream(data / "localization" / "Mail.txt")
        << "477=Fish & chips review\n478=Grüße aus Köln: 5/5?\n";
    // Must come before the language is chosen, since Mail.txt is looked up below this path.
    engine::Files::SetDataPath(data.string());
    Locale::SetCurrentLanguage("Mail");
    ids.at("feedback")->SetActive(true);
    hub->SendBadRateQuestionUI();
    EXPECT_FALSE(Shown("feedback"));
    hub->OpenConfirmRateUI();
    EXPECT_TRUE(Shown("confirm"));
    hub->OpenRateUI();
    EXPECT_FALSE(Shown("confirm"));
    // The subject's "&" has to become %26, or it would end the subject and start a new parameter.
    // Spaces turn into %20, and letters outside ASCII are encoded per UTF-8 byte: "ü" is two bytes
    // and gives %C3%BC. The order of the list shows the mail opened before the store page.
    EXPECT_EQ(
        engine::Application::OpenedURLs(),
        (std::vector<std::string>{"mailto:feedback@publisher.example.com?subject=Fish%20%26%20chips%20review"
                                  "&body=Gr%C3%BC%C3%9Fe%20aus%20K%C3%B6ln%3A%205%2F5%3F",
                                  "https://store.example.com/app/cinema-idle"}));
    std::filesystem::remove_all(data);
}

// ---- the star buttons ----

TEST_F(RateUs, AStarButtonFillsTheStarsLocksTheButtonsAndOpensItsWindowLater) {
    std::vector<engine::Ref<engine::Image>> stars;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<RateScript*> scripts;
    for (int i = 1; i <= 5; ++i) {
        engine::GameObject& star = engine::GameObject::Create("Star" + std::to_string(i));
        stars.emplace_back(&star.AddComponent<engine::Image>());
        buttons.emplace_back(&star.AddComponent<engine::Button>());
        RateScript& script = star.AddComponent<RateScript>();
        script.starNumber = i;
        script.starSprite = "icon_star";
        script.emtpySprite = "icon_star_empty";
        scripts.push_back(&script);
    }
    // A second pass, because each script needs the complete lists, and those exist only once all
    // five stars have been made.
    for (RateScript* script : scripts) {
        script->starsImgs = stars;
        script->rateButtons = buttons;
    }
    // Lets the new scripts start before one is pressed.
    world.Frames(1);
    hub->ShowRateQuestion();
    // The index counts from 0, so this is the star with number 3, and the first three images must
    // be filled.
    scripts[2]->PressStar();
    EXPECT_EQ(hub->rateStarNumber, 3);
    std::string look;
    for (const auto& star : stars)
        look += star->sprite == "icon_star" ? "*" : "-";
    EXPECT_EQ(look, "***--");
    // All five are locked, the pressed one included, so a second press cannot change the rating
    // while the window waits.
    for (const auto& button : buttons)
        EXPECT_FALSE(button->interactable);
    // 27 frames are 0.45 s, just short of the half second; the next 5 bring it to about 0.53 s.
    world.Frames(27);
    EXPECT_FALSE(Shown("feedback")) << "half a second later";
    world.Frames(5);
    EXPECT_TRUE(Shown("feedback"));
    EXPECT_FALSE(Shown("confirm"));
    // At 64 frames, a little over a second after the press, the rate window has closed too.
    world.Frames(32);
    EXPECT_FALSE(Shown("rate"));
}

} // namespace
