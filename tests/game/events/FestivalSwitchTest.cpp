// The festival switch's small parts: the confirmation label and the plain switch button.

#include "game/events/ConfirmationLabel.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/PrestigeEventButtonTemp.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Wires a label by hand to its two texts, animator and OK button, then runs one frame, so each
// test acts on a label that has already been through a step.
struct LabelWorld {
    LabelWorld() {
        GameObject& root = GameObject::Create("Confirmation");
        label = &root.AddComponent<ConfirmationLabel>();
        animator = &root.AddComponent<engine::Animator>();
        in = &GameObject::Create("InText");
        out = &GameObject::Create("OutText");
        in->transform().SetParent(&root.transform());
        out->transform().SetParent(&root.transform());
        ok = &GameObject::Create("Ok").AddComponent<engine::Button>();
        label->_inText = *in;
        label->_outText = *out;
        label->_animatorController = *animator;
        label->_oKButton = *ok;
        engine.Step(1 / 60.f);
    }
    // Declared first, so the engine is built before the constructor body creates objects and
    // outlives the other members.
    engine::Engine engine;
    ConfirmationLabel* label = nullptr;
    engine::Animator* animator = nullptr;
    GameObject* in = nullptr;
    GameObject* out = nullptr;
    engine::Button* ok = nullptr;
};

TEST(ConfirmationLabel, ShowsTheQuestionOfTheSideThePlayerIsOn) {
    struct Case {
        const char* name;
        bool active;
        bool isIn;
    };
    for (const Case& c : {Case{"shown in the event level", true, true},
                          Case{"shown in a cinema", true, false}, Case{"hidden", false, true}}) {
        SCOPED_TRACE(c.name);
        LabelWorld w;
        // The label starts in the opposite state, so the check below proves that SetActive changed
        // it.
        w.label->gameObject().SetActive(!c.active);
        w.label->SetActive(c.active, c.isIn);
        EXPECT_EQ(w.label->gameObject().activeSelf(), c.active);
        // The texts are checked in the hidden case too: the side picks the text even when the
        // label is switched off.
        EXPECT_EQ(w.in->activeSelf(), c.isIn);
        EXPECT_EQ(w.out->activeSelf(), !c.isIn);
        EXPECT_EQ(w.animator->GetCurrentStateName() == "Pop", c.active);
    }
}

TEST(ConfirmationLabel, InitButtonReplacesTheOkAction) {
    LabelWorld w;
    int first = 0, second = 0;
    w.label->InitButton([&] { ++first; });
    // If this call added to the first action instead of replacing it, one press would raise both
    // counters.
    w.label->InitButton([&] { ++second; });
    w.ok->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PrestigeEventButtonTemp, ItsButtonRunsTheLevelSwitch) {
    engine::Engine engine;
    GameObject::Create("FilmFestivalManager").AddComponent<FilmFestivalManager>();
    GameObject::Create("ScenesPrestigeEvent").AddComponent<ScenesPrestigeEvent>();
    GameObject& buttonObject = GameObject::Create("EnterFestival");
    engine::Button& button = buttonObject.AddComponent<engine::Button>();
    buttonObject.AddComponent<PrestigeEventButtonTemp>();
    engine.Step(1 / 60.f);

    // Capturing starts after the first frame, so nothing logged during setup can satisfy the check
    // below.
    engine::LogCapture log;
    button.Press();
    // The switch gets two frames to run after the press before the log is read.
    engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
    // The switch ran: bound to no event level, it says so and stays.
    EXPECT_TRUE(log.ContainsFragment("no festival event level is bound"));
}

} // namespace
