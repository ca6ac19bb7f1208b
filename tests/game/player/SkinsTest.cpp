// The player's look from a fresh install: choosing a body, skin rewards, the cards of the skins
// window, previews kept or put back, the stored keys and the widgets that follow the body.

#include "tests/game/player/SkinFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/player/PlayerIconSkin.h"
#include "game/ui/CinemaSketch.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/window/WorldSketch.h"

#include <functional>

using skintest::SkinWorld;
using skintest::Stored;

namespace {

// The integers are read with Stored from Skin_selected, Skin_selected_ID and Skin_opened_0 to 2.
// `events` holds what is still in the record when the step ends, since Check empties it after the
// step before.
struct Expect {
    std::string shown;
    int genderKey, skinKey, opened0, opened1, opened2; // -1: key absent
    std::string events;
    std::string icon;
    bool femaleLook;
};

// One step of a running story: `act` changes the shared world and `want` is compared right after
// it, so the steps cannot be reordered.
struct Step {
    const char* name;
    std::function<void(SkinWorld&)> act;
    Expect want;
};

SkinUI& Card(SkinWorld& w, int i) {
    return w.Get<SkinUI>("card" + std::to_string(i));
}

void Check(SkinWorld& w, const Expect& e) {
    EXPECT_EQ(w.Shown(), e.shown);
    EXPECT_EQ(Stored("Skin_selected"), e.genderKey);
    EXPECT_EQ(Stored("Skin_selected_ID"), e.skinKey);
    EXPECT_EQ(Stored("Skin_opened_0"), e.opened0);
    EXPECT_EQ(Stored("Skin_opened_1"), e.opened1);
    EXPECT_EQ(Stored("Skin_opened_2"), e.opened2);
    EXPECT_EQ(w.TakeEvents(), e.events);
    EXPECT_EQ(w.Get<engine::Image>("icon").sprite, e.icon);
    EXPECT_EQ(w.Object("lookFemale").activeSelf(), e.femaleLook);
    // Together with the line above: exactly one of the two looks is on.
    EXPECT_NE(w.Object("lookMale").activeSelf(), e.femaleLook);
}

} // namespace

// Skin_selected stays absent until a body is chosen: Load starts with the male one without storing
// it, while the worn id and skin 0's open flag are stored at once. Closing the window shows the
// remembered skin again, and so raises events even when nothing was previewed.
TEST(Skins, AFreshInstallThroughChoiceRewardCardsPreviewsAndSelection) {
    SkinWorld w;
    const Step steps[] = {
        {"the level loads",
         [](SkinWorld& w) { w.avatar().Load(); },
         {"MA", -1, 0, 1, -1, -1, "changed selected:skinA", "iconMale", false}},
        {"the window opens once and closes",
         [](SkinWorld& w) {
             w.window()._OpenSkinSelector();
             w.engine.Step(); // the cards run for the first time
             w.window()._CloseSkinSelector();
         },
         {"MA", -1, 0, 1, -1, -1, "changed selected:skinA", "iconMale", false}},
        {"the female body is chosen",
         [](SkinWorld& w) { w.avatar()._SelectGender(1); },
         {"FA", 1, 0, 1, -1, -1, "changed selected:skinA gender:1", "iconFemale", true}},
        {"a skin reward opens and shows B",
         [](SkinWorld& w) { w.avatar().OpenSkin(SkinWorld::Skin("B")); },
         {"FB", 1, 1, 1, 1, -1, "opened:skinB", "iconFemale", true}},
        {"the locked card C is clicked",
         [](SkinWorld& w) {
             // C is not open, so the click must not show, store or raise anything; the four frames
             // leave time for a delayed preview to turn up if there were one. The window stays
             // open for the next step.
             w.window()._OpenSkinSelector();
             w.engine.Step();
             Card(w, 2).OnButtonClick();
             w.RunSeconds(0.25f);
         },
         {"FB", 1, 1, 1, 1, -1, "", "iconFemale", true}},
        {"A is previewed, then the window closed",
         [](SkinWorld& w) {
             Card(w, 0).OnButtonClick();
             w.RunSeconds(0.125f);
             EXPECT_EQ(w.Shown(), "FA") << "shown and stored 0.05 s after the click";
             EXPECT_EQ(Stored("Skin_selected_ID"), 0);
             // Takes the preview's events here, leaving in the record what the closing raises when
             // it puts B back. The preview had stored id 0, so the closing also has to return the
             // key to 1.
             EXPECT_EQ(w.TakeEvents(), "changed selected:skinA");
             w.window()._CloseSkinSelector();
         },
         {"FB", 1, 1, 1, 1, -1, "changed selected:skinB", "iconFemale", true}},
        {"A is previewed, then selected",
         [](SkinWorld& w) {
             w.window()._OpenSkinSelector();
             Card(w, 0).OnButtonClick();
             w.RunSeconds(0.125f);
             // Selecting raises no further events: the single pair expected comes from the
             // preview. The four frames below make 0.25 s and pass the 0.2 s delay, where three
             // would stop at 0.1875 s.
             w.window()._SelectAndClose();
             EXPECT_TRUE(w.Object("panel").activeSelf()) << "hidden only 0.2 s later";
             w.RunSeconds(0.25f);
             EXPECT_FALSE(w.Object("panel").activeSelf());
         },
         {"FA", 1, 0, 1, 1, -1, "changed selected:skinA", "iconFemale", true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(w);
        Check(w, step.want);
    }
    EXPECT_FALSE(SkinWorld::Skin("C")->isOpen);
    EXPECT_TRUE(SkinWorld::Skin("B")->isOpen);
}

TEST(Skins, CardsShowTheirStateTheNewTagAndTheirAnimations) {
    SkinWorld w;
    w.avatar().Load();
    w.window()._OpenSkinSelector();
    w.engine.Step(); // the cards run for the first time
    EXPECT_EQ(Card(w, 0).icon->sprite, "mA");
    EXPECT_EQ(Card(w, 1).nameText->text, "no key") << "no texts loaded in this fixture";
    EXPECT_TRUE(Card(w, 0).animator->enabled());
    EXPECT_FALSE(Card(w, 1).animator->enabled());
    EXPECT_EQ(Card(w, 1).icon->color, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

    Card(w, 2).OnButtonClick();
    EXPECT_EQ(Card(w, 2).animator->GetCurrentStateName(), "Locked");
    EXPECT_TRUE(Card(w, 2).animator->enabled());

    w.window()._CloseSkinSelector();
    // The reward arrives while the panel is hidden. Tag and colour change at once, but the Unlock
    // animation has to wait until the card is enabled again; isJustOpened is cleared by then, so
    // the opening is announced once.
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    EXPECT_TRUE(w.Object("new1").activeSelf());
    EXPECT_FALSE(w.Object("new0").activeSelf()) << "only the opened skin's card";
    EXPECT_EQ(Card(w, 1).icon->color, engine::Color::white);
    w.window()._OpenSkinSelector();
    EXPECT_EQ(Card(w, 1).animator->GetCurrentStateName(), "Unlock") << "at its next enabling";
    EXPECT_FALSE(Card(w, 1).isJustOpened);

    Card(w, 1).OnButtonClick();
    EXPECT_EQ(Card(w, 1).animator->GetCurrentStateName(), "SelectCard");
    EXPECT_TRUE(w.Object("sel1").activeSelf());
    Card(w, 0).OnButtonClick();
    EXPECT_FALSE(w.Object("sel1").activeSelf()) << "one selection frame at a time";
    EXPECT_TRUE(w.Object("sel0").activeSelf());

    w.avatar()._SelectGender(1);
    Card(w, 0).UpdateIcon();
    EXPECT_EQ(Card(w, 0).icon->sprite, "fA");
}

TEST(Skins, TheWindowUsesTheCloseUpCameraAndReportsItsTable) {
    SkinWorld w;
    w.avatar().Load();
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    w.kit->ClearCalls();
    w.window()._OpenSkinSelector();
    w.engine.Step();
    EXPECT_TRUE(w.player().goProCamera->activeSelf());
    EXPECT_EQ(w.window().currentSkinData.get(), SkinWorld::Skin("B"));
    Card(w, 0).OnButtonClick();
    // Effect and pose start within the click, before a frame has run, unlike the change of skin,
    // which comes 0.05 s later.
    EXPECT_TRUE(w.player().appearFX->gameObject().activeSelf());
    EXPECT_EQ(w.player().myAnim->GetCurrentStateName(0), "Pose");
    w.window()._CloseSkinSelector();
    EXPECT_FALSE(w.player().goProCamera->activeSelf());
    EXPECT_FALSE(w.player().appearFX->gameObject().activeSelf());
    EXPECT_EQ(w.player().myAnim->GetCurrentStateName(0), "idle");
    w.window()._OpenSkinSelector();
    w.window()._SelectAndClose(); // nothing previewed this time: curSkin still holds the last one
    w.RunSeconds(0.25f);

    std::vector<std::string> got;
    for (const auto& call : kitevents::Events(*w.kit, "popupAction")) {
        got.push_back(kitevents::Param(call, "popupName") + "/" + kitevents::Param(call, "popupOpenType") +
                      "/" + kitevents::Param(call, "entryPoint") + "/" +
                      kitevents::Param(call, "popupResult"));
    }
    // A row reads name/open type/entry point/result. The first close is by hand (requiredClick),
    // the second follows the selection (auto). The selection reports skinA from the first opening,
    // although closing had put B back on.
    const std::vector<std::string> want = {
        "skinsWindow/entryZone/actionZone/open",        "skinsPreview/requiredClick/actionZone/skinA",
        "skinsWindow/requiredClick/actionZone/close",   "skinsWindow/entryZone/actionZone/open",
        "skinsSelector/requiredClick/actionZone/skinA", "skinsWindow/auto/actionZone/close",
    };
    EXPECT_EQ(got, want);
}

// With nothing previewed, the report falls back to the skin being worn. Two calls are there before
// a frame has run, so the reports do not wait for the panel to be hidden.
TEST(Skins, TheSelectReportNamesTheWornSkinWhenNothingWasPreviewed) {
    SkinWorld w;
    w.avatar().Load();
    w.window()._OpenSkinSelector();
    w.kit->ClearCalls();
    w.window()._SelectAndClose();
    const auto calls = kitevents::Events(*w.kit, "popupAction");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(kitevents::Param(calls[0], "popupResult"), "skinA");
}

namespace {

// A cut-scene copy of the player, inactive until its scene plays.
std::string CutsceneCopy() {
    // The lists match the player's default ones, so equal ids name equal skins. The level ids
    // begin with "cut" to stay clear of the player's, and the models carry SkinModel, so Shown
    // reports them too.
    std::string out =
        R"(, {"id": "cut", "name": "CutsceneCopy", "active": false, "components": [{"type": "ChooseCutsceneSkin", "fields": {
        "maleGender": {"name": "Male", "genderType": "male", "skinDatas": )" +
        skintest::SkinList("ABC") + R"(, "body": {"$ref": "cutM"}, "head": {"$ref": "cutHeadM"}},
        "femaleGender": {"name": "Female", "genderType": "female", "skinDatas": )" +
        skintest::SkinList("ABC") + R"(, "body": {"$ref": "cutF"}, "head": {"$ref": "cutHeadF"}}}}]})";
    for (const char* g : {"M", "F"}) {
        const std::string p = g;
        const std::string type = p == "M" ? "male" : "female";
        out += R"(, {"id": "cut)" + p + R"(", "name": "Body", "parent": "cut"}, {"id": "cutHead)" + p +
               R"(", "name": "Head", "parent": "cut"})";
        for (const char* l : {"A", "B", "C"}) {
            out += R"(, {"id": "cut)" + p + l + R"(", "name": "Cut", "parent": "cut)" + p +
                   R"(", "components": [{"type": "SkinModel", "fields": {"genderType": ")" + type +
                   R"(", "SkinData": {"$asset": "Skin_)" + l + R"("}}}]})";
        }
    }
    return out;
}

} // namespace

TEST(Skins, TheCutsceneCopyIsDressedLikeThePlayerEachTimeItIsEnabled) {
    SkinWorld::Options options;
    options.extra = CutsceneCopy();
    SkinWorld w(options);
    w.avatar().Load();
    struct Case {
        const char* name;
        std::function<void(SkinWorld&)> act;
        const char* shown; // both the player's and the copy's models
    };
    // The cases build on each other in one world. The last keeps the female body of the one before
    // but has no worn skin, so the copy falls back to that body's first skin, "cutFA", rather than
    // staying bare.
    const Case cases[] = {
        {"male body, first skin", [](SkinWorld&) {}, "MA+cutMA"},
        {"female body, reward C",
         [](SkinWorld& w) {
             w.avatar()._SelectGender(1);
             w.avatar().OpenSkin(SkinWorld::Skin("C"));
         },
         "FC+cutFC"},
        {"nothing shown on the player", [](SkinWorld& w) { w.avatar().DeactivateSkins(); }, "cutFA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(w);
        w.Object("cut").SetActive(true);
        // Read with no frame run since the copy was switched on, so the dressing has to happen
        // during the enabling itself.
        std::string shown = w.Shown();
        EXPECT_EQ(shown, c.shown);
        // Switched off so that the next case enables it anew.
        w.Object("cut").SetActive(false);
    }
}

TEST(Skins, TheLevelViewShowsTheOutfitOnTheBody) {
    SkinWorld w;
    w.avatar().Load();
    // Collects a new sketch per call and finds the avatar's mark by its object. The "<no mark>"
    // text turns a missing mark into a failed comparison with a readable message.
    auto look = [] {
        engine::WorldSketch sketch;
        CinemaSketch::Collect(sketch);
        for (const auto& mark : sketch.marks)
            if (mark.character == &CharacterReferences::instance->gameObject()) return mark.look;
        return std::string("<no mark>");
    };
    EXPECT_EQ(look(), "mA");
    w.avatar()._SelectGender(1);
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    EXPECT_EQ(look(), "fB");
    EXPECT_EQ(SkinWorld::Skin("B")->GetIcon(), "fB") << "a reward's icon follows the body too";
    // With no skin worn there is no icon name to show, so the mark falls back to a name for the
    // body.
    w.avatar().DeactivateSkins();
    EXPECT_EQ(look(), "player_female");
}
