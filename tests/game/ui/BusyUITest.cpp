// The busy sign above a counter: which entry shows for which reason.

#include "game/ui/BusyUI.h"
#include "game/ui/AnimatorUIStateController.h"
#include "game/venue/TransferTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/present/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::GameObject;

class BusyUITest : public ::testing::Test {
public:
    // The last test loads a sign from level text, where the component and its reasons are given by
    // name, so the types have to be registered first.
    BusyUITest() {
        engine::RegisterPlatformTypes();
        RegisterTransferTypes();
    }

    // Entries for BarBusy, CinemaHallBusy and CinemaHallNotCleaned; the hall-busy one is animated.
    BusyUI& Sign(bool animatedEntry = true) {
        GameObject& root = GameObject::Create("Busy");
        root.SetActive(false); // fields first, then it wakes
        auto& sign = root.AddComponent<BusyUI>();
        // Reasons and entries are paired by position: busyTypes[i] says when busyObjects[i] shows.
        // The tests rely on this order when they index the entries.
        const BusyTypes reasons[] = {BusyTypes::BarBusy, BusyTypes::CinemaHallBusy,
                                     BusyTypes::CinemaHallNotCleaned};
        for (BusyTypes r : reasons) {
            GameObject& entry =
                GameObject::Create("Entry" + std::to_string(static_cast<int>(r)), &root.transform());
            if (animatedEntry && r == BusyTypes::CinemaHallBusy) {
                // Kept so that a test can read the animator's parameter. It stays null when the
                // sign is built without an animated entry.
                animator = &entry.AddComponent<engine::Animator>();
                entry.AddComponent<AnimatorUIStateController>().parameterBoolName = "show";
            }
            sign.busyObjects.emplace_back(&entry);
            sign.busyTypes.push_back(r);
        }
        // Waking the sign applies its initial reason, so the entries are already switched when it
        // is returned.
        root.SetActive(true);
        return sign;
    }
    // Reads each entry's own flag in list order. Each entry is dereferenced, so this is for signs
    // without empty entries.
    static std::vector<bool> Active(const BusyUI& sign) {
        std::vector<bool> out;
        for (const auto& e : sign.busyObjects)
            out.push_back(e->activeSelf());
        return out;
    }

    engine::Engine engine_;
    engine::Animator* animator = nullptr;
};

TEST_F(BusyUITest, StartsShowingTheEntryOfItsInitialReason) {
    // All three entries are created active, so the two false values show that waking the sign
    // switched them off.
    BusyUI& sign = Sign(false);
    EXPECT_EQ(sign.curBusyType, BusyTypes::BarBusy);
    EXPECT_EQ(Active(sign), (std::vector<bool>{true, false, false}));
}

TEST_F(BusyUITest, SameReasonChangesNothing) {
    BusyUI& sign = Sign(false);
    sign.busyObjects[2]->SetActive(true); // someone else switched an entry on
    // The reason equals the current one, so the call leaves early and the third entry stays on.
    // Applying it again would have switched that entry off.
    sign.SetupBusyViewUI(BusyTypes::BarBusy);
    EXPECT_EQ(Active(sign), (std::vector<bool>{true, false, true}))
        << "a repeated reason is not applied again";
}

TEST_F(BusyUITest, NewReasonShowsItsEntryWithAndWithoutAnimator) {
    BusyUI& sign = Sign(true);
    ASSERT_NE(animator, nullptr);
    // Hiding an animated entry means setting its bool to false; the object itself stays active.
    EXPECT_FALSE(animator->GetBool("show")) << "the animated entry started hidden through its animator";

    sign.SetupBusyViewUI(BusyTypes::CinemaHallBusy);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallBusy);
    EXPECT_TRUE(animator->GetBool("show"));
    EXPECT_TRUE(sign.busyObjects[1]->activeSelf()) << "an animated entry is never switched off";
    EXPECT_FALSE(sign.busyObjects[0]->activeSelf());
    EXPECT_FALSE(sign.busyObjects[2]->activeSelf());

    sign.SetupBusyViewUI(BusyTypes::CinemaHallNotCleaned);
    EXPECT_FALSE(animator->GetBool("show"));
    // The middle value is true although that entry is hidden: it was hidden through its animator,
    // as checked above. The last one is true because its reason now applies.
    EXPECT_EQ(Active(sign), (std::vector<bool>{false, true, true}));
}

TEST_F(BusyUITest, UnknownReasonHidesEveryEntry) {
    BusyUI& sign = Sign(false);
    // No entry lists this reason. It is still stored as the current one, and the BarBusy entry
    // shown before must go off.
    sign.SetupBusyViewUI(BusyTypes::CelebrityWait);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CelebrityWait);
    EXPECT_EQ(Active(sign), (std::vector<bool>{false, false, false}));
}

TEST_F(BusyUITest, ShorterReasonListHidesTheEntriesWithoutReason) {
    // Must exist before the sign wakes, because the mismatch between the lists is reported then.
    engine::LogCapture log;
    GameObject& root = GameObject::Create("Busy");
    root.SetActive(false);
    auto& sign = root.AddComponent<BusyUI>();
    for (int i = 0; i < 3; ++i)
        sign.busyObjects.emplace_back(&GameObject::Create("E" + std::to_string(i), &root.transform()));
    // One reason for four entries: the others have no partner at their position and must be hidden
    // without reading past the end of this list.
    sign.busyTypes = {BusyTypes::CinemaHallBusy};
    sign.busyObjects.emplace_back(); // an empty entry
    root.SetActive(true);
    EXPECT_TRUE(log.ContainsFragment("busyTypes"));
    // Differs from the initial BarBusy, so it is really applied. The run also passes over the
    // empty entry, which must be skipped and not dereferenced.
    sign.SetupBusyViewUI(BusyTypes::CinemaHallBusy);
    EXPECT_TRUE(sign.busyObjects[0]->activeSelf());
    EXPECT_FALSE(sign.busyObjects[1]->activeSelf());
    EXPECT_FALSE(sign.busyObjects[2]->activeSelf());
}

TEST_F(BusyUITest, EachSignOfALevelStartsOnItsInitialReason) {
    // A0 starts active and A1 inactive, the reverse of what BarBusy asks for, so both have to be
    // switched. BarBusy stands second in the first sign and is absent from the other, which shows
    // that the initial reason is not taken from the first list element.
    const char* level = R"({"objects": [
      {"id": "a", "name": "SignA", "components": [{"type": "BusyUI", "fields": {
         "busyObjects": [{"$ref": "a0"}, {"$ref": "a1"}], "busyTypes": ["CinemaHallBusy", "BarBusy"]}}]},
      {"id": "a0", "name": "A0", "parent": "a"}, {"id": "a1", "name": "A1", "parent": "a", "active": false},
      {"id": "b", "name": "SignB", "components": [{"type": "BusyUI", "fields": {
         "busyObjects": [{"$ref": "b0"}], "busyTypes": ["CelebrityWait"]}}]},
      {"id": "b0", "name": "B0", "parent": "b"}]})";
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(level, "fixture", error, &ids)) << error;
    EXPECT_FALSE(ids.at("a0")->activeSelf());
    EXPECT_TRUE(ids.at("a1")->activeSelf());
    // This sign lists just CelebrityWait, which is not the initial reason, so its one entry is
    // hidden.
    EXPECT_FALSE(ids.at("b0")->activeSelf());
}

} // namespace
