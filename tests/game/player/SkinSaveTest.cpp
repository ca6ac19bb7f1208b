// The look's stored state: a save and a restart bring back the body, the skin and the open
// flags (the female list's flag wins per id where the lists differ), a reset starts over, and
// ids outside a body's list are neither stored nor read.

#include "tests/game/player/SkinFixture.h"

using skintest::SkinWorld;
using skintest::Stored;

// The inner block matters: the first world must be gone before the second is built. The second
// keeps the store but reloads the assets closed, so the open flags seen after Load come from the
// stored keys.
TEST(SkinSave, ARestartBringsBackTheBodySkinAndOpenFlags) {
    {
        SkinWorld w;
        w.avatar().Load();
        w.avatar()._SelectGender(1);
        w.avatar().OpenSkin(SkinWorld::Skin("C"));
        w.avatar().Save();
    }
    SkinWorld::Options again;
    again.freshStore = false;
    SkinWorld w(again);
    EXPECT_FALSE(SkinWorld::Skin("C")->isOpen) << "fresh assets before the load";
    w.avatar().Load();
    EXPECT_EQ(w.avatar().GetCurrentGenderId(), 1);
    EXPECT_EQ(w.Shown(), "FC");
    EXPECT_TRUE(SkinWorld::Skin("A")->isOpen);
    EXPECT_FALSE(SkinWorld::Skin("B")->isOpen);
    EXPECT_TRUE(SkinWorld::Skin("C")->isOpen);
    EXPECT_TRUE(w.avatar().IsSkinOpen(2));
    EXPECT_FALSE(w.avatar().IsSkinOpen(1));
    EXPECT_FALSE(w.avatar().IsSkinOpen(3));
}

// Flags are stored per id, not per skin, so both lists share the key Skin_opened_1. Save writes
// the male list and then the female one: B's 1 is followed by C's 0, and the key ends at 0
// although B is open and worn. Opening C makes that last write a 1.
TEST(SkinSave, WithListsOfDifferentLengthsTheFemaleFlagWinsPerId) {
    SkinWorld::Options unequal;
    unequal.female = "AC"; // id 1 is B for the male body, C for the female one
    SkinWorld w(unequal);
    w.avatar().Load();
    w.avatar().OpenSkin(SkinWorld::Skin("B")); // male body: id 1
    w.avatar().Save();
    EXPECT_EQ(Stored("Skin_opened_1"), 0) << "the female list's C, closed, written last";
    EXPECT_EQ(Stored("Skin_opened_2"), 0) << "male only";
    EXPECT_EQ(Stored("Skin_selected_ID"), 1);
    SkinWorld::Skin("C")->isOpen = true;
    w.avatar().Save();
    EXPECT_EQ(Stored("Skin_opened_1"), 1);
}

// The body, the worn skin and the flags of B and C are changed first, so their checks cannot pass
// on leftovers.
TEST(SkinSave, ResetStartsOverWithTheMaleBodyAndOnlyTheFirstSkin) {
    SkinWorld w;
    w.avatar().Load();
    w.avatar()._SelectGender(1);
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    w.avatar().OpenSkin(SkinWorld::Skin("C"));
    w.avatar().Save();
    w.avatar().ResetSave();
    EXPECT_EQ(w.avatar().GetCurrentGenderId(), 0);
    EXPECT_EQ(w.Shown(), "MA");
    EXPECT_EQ(Stored("Skin_selected"), 0);
    EXPECT_EQ(Stored("Skin_selected_ID"), 0);
    EXPECT_EQ(Stored("Skin_opened_0"), 1);
    EXPECT_EQ(Stored("Skin_opened_1"), 0);
    EXPECT_EQ(Stored("Skin_opened_2"), 0);
    EXPECT_FALSE(SkinWorld::Skin("B")->isOpen);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges()) << "reset and save flush";
}

TEST(SkinSave, OnlySaveAndResetFlush) {
    SkinWorld w;
    w.avatar().Load();
    // Load has itself written keys (the worn id and skin 0's open flag). They are flushed here, as
    // otherwise the first check below would hold even if choosing and opening wrote nothing.
    engine::PlayerPrefs::Save();
    w.avatar()._SelectGender(1);
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    EXPECT_TRUE(engine::PlayerPrefs::HasUnsavedChanges());
    w.avatar().Save();
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
}

TEST(SkinSave, AdditiveSkinsCountOnceASecondSkinIsOpen) {
    {
        SkinWorld w;
        w.avatar().Load();
        EXPECT_FALSE(w.avatar().IsAdditiveSkinsOpened()) << "only skin 0";
        w.avatar().OpenSkin(SkinWorld::Skin("C"));
        EXPECT_TRUE(w.avatar().IsAdditiveSkinsOpened());
    }
    SkinWorld::Options one;
    one.male = "A";
    one.female = "A";
    SkinWorld single(one);
    single.avatar().Load();
    // Set by hand after Load: a stored flag for id 1 does not count when the list ends at id 0.
    engine::PlayerPrefs::SetInt("Skin_opened_1", 1);
    EXPECT_FALSE(single.avatar().IsAdditiveSkinsOpened()) << "a body of one skin has none to add";
}

TEST(SkinSave, IdsOutsideTheBodysListAreNeitherStoredNorRead) {
    struct Case {
        const char* name;
        std::function<void(SkinWorld&)> act;
    };
    const Case cases[] = {
        {"a reward of a skin in no list", [](SkinWorld& w) { w.avatar().OpenSkin(SkinWorld::Skin("Z")); }},
        {"showing a skin in no list", [](SkinWorld& w) { w.avatar().ActivateSkin(SkinWorld::Skin("Z")); }},
        {"showing no skin", [](SkinWorld& w) { w.avatar().ActivateSkin(nullptr); }},
        {"showing id 3", [](SkinWorld& w) { w.avatar().ActivateSkin(3); }},
        {"showing id -1", [](SkinWorld& w) { w.avatar().ActivateSkin(-1); }},
        {"opening body id 7", [](SkinWorld& w) { EXPECT_FALSE(w.avatar().GetCurrentGender().OpenSkin(7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinWorld w;
        w.avatar().Load();
        // Drops the events Load raised. The log capture starts after Load too, so what is checked
        // below comes from the case alone.
        w.TakeEvents();
        engine::LogCapture log;
        c.act(w);
        EXPECT_EQ(w.Shown(), "MA") << "the look stays";
        EXPECT_EQ(Stored("Skin_selected_ID"), 0);
        // The key that would appear if a failed lookup's -1 were used as an id.
        EXPECT_EQ(Stored("Skin_opened_-1"), -1);
        EXPECT_EQ(w.TakeEvents(), "");
        EXPECT_FALSE(log.Entries().empty()) << "refused with a log line";
        EXPECT_FALSE(SkinWorld::Skin("Z")->isOpen);
    }
}

// 3 is the first id past a list of three. The keys are set after the world is built, because
// building it empties the store. Load falls back to id 0 and writes it over the bad one, while the
// body key 1 is still honoured, hence "FA".
TEST(SkinSave, AStoredIdOutsideTheListLoadsAsTheFirstSkin) {
    for (int stored : {-1, 3, 1000}) {
        SCOPED_TRACE(stored);
        SkinWorld w;
        engine::PlayerPrefs::SetInt("Skin_selected", 1);
        engine::PlayerPrefs::SetInt("Skin_selected_ID", stored);
        engine::LogCapture log;
        w.avatar().Load();
        EXPECT_EQ(w.Shown(), "FA");
        EXPECT_EQ(Stored("Skin_selected_ID"), 0);
        EXPECT_FALSE(log.Entries().empty());
    }
}

// Opening B has already stored id 1. Save then meets selectedId -1 and leaves the key alone, so
// hiding the models does not overwrite the last worn skin.
TEST(SkinSave, NothingShownSavesNoSkinId) {
    SkinWorld w;
    w.avatar().Load();
    w.avatar().OpenSkin(SkinWorld::Skin("B"));
    w.avatar().DeactivateSkins(); // selectedId -1
    w.avatar().Save();
    EXPECT_EQ(Stored("Skin_selected_ID"), 1) << "the stored id stays";
    EXPECT_EQ(w.avatar().GetCurrentGender().GetSkinById(-1), nullptr);
    EXPECT_EQ(w.avatar().GetCurrentGender().GetSkinById(3), nullptr);
}

// The 5 is turned into 1 before it is stored or reported. Skin id 0 carries over to the other
// body, so "MA" becomes "FA".
TEST(SkinSave, AnyGenderIdButZeroSelectsTheFemaleBodyAndStoresOne) {
    SkinWorld w;
    w.avatar().Load();
    w.TakeEvents();
    w.avatar()._SelectGender(5);
    EXPECT_EQ(w.Shown(), "FA");
    EXPECT_EQ(Stored("Skin_selected"), 1);
    EXPECT_EQ(w.TakeEvents(), "changed selected:skinA gender:1");
    EXPECT_EQ(w.Get<engine::Image>("icon").sprite, "iconFemale");
}

TEST(SkinSave, ABodyUsedBeforeInitLogsAndRefuses) {
    Gender loose;
    engine::Debug::SetEcho(false);
    engine::LogCapture log;
    EXPECT_FALSE(loose.TryActivateSkin(0));
    // A marker for the refused call: hiding the models of an initialised body would leave -1 here.
    loose.selectedId = 2;
    loose.DeactivateAllSkins();
    EXPECT_EQ(loose.selectedId, 2);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, "Using TryActivateSkin without Init");
    EXPECT_EQ(log.Entries()[1].text, "Using DeactivateAllSKins without Init");
    engine::Debug::SetEcho(true);
}
