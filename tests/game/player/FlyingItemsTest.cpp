// Flying copies and their pools, and the run-wide pools of carried items.
#include "game/GameTypes.h"
#include "game/player/CarryTypes.h"
#include "game/player/InteractablesPoolManager.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectilePool.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/time/Time.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

// A copy that rises 0.5 s and lives 1 s after homing, of a kind given by the override.
constexpr const char* kFlyer = R"({"objects": [
  {"id": "copy", "name": "Flyer", "components": [
     {"type": "Rigidbody", "fields": {"useGravity": false, "drag": 1}},
     {"type": "Projectile", "fields": {"projectileType": "Reels", "myTransform": {"$ref": "copy"}, "myRb": {"$ref": "copy"},
        "projectileBody": {"$ref": "model"}, "targetTime": 0.5, "deathTime": 1.0}}]},
  {"id": "model", "name": "Model", "parent": "copy"}]})";

// A fragment of the object list, not a whole document: the constructor adds the brackets around
// it. Cash has a template but starts with no copies, and kinds such as Coffee have no entry, which
// gives the tests an empty queue and a missing one. The target stands 40 units away so that a
// copy's life runs out before it arrives.
constexpr const char* kPool = R"(
  {"id": "pool", "name": "ProjectilePool", "components": [{"type": "ProjectilePool", "fields": {"projectilePrefabs": [
     {"type": "Reels", "prefab": {"$template": "Test_Flyer"}, "poolSize": 2},
     {"type": "Cash", "prefab": {"$template": "Test_Flyer"}, "poolSize": 0}]}}]},
  {"id": "far", "name": "FarTarget", "transform": {"position": [0, 0, 40]}},
  {"id": "items", "name": "InteractablesPoolManager", "components": [{"type": "InteractablesPoolManager", "fields": {
     "reelPrefabs": [{"$template": "Item_Reel"}, {"$template": "Item_Reel"}],
     "popcornPrefabs": [{"$template": "Item_Popcorn"}]}}]})";

// A level with both pools, built afresh for each test that creates one. The engine is a member, so
// it exists before the constructor body loads anything and lives until the destructor body has
// run.
class FlightWorld {
public:
    // Text in extra is pasted straight after the last object, so it must begin with a comma. The
    // types and the flyer template are registered before the level that names them is loaded.
    explicit FlightWorld(const std::string& extra = "") {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        RegisterCarryTypes();
        engine::Debug::SetEcho(false);
        std::string error;
        EXPECT_TRUE(engine::TemplateLibrary::AddFromText("Test_Flyer", kFlyer, error)) << error;
        // Fatal assertions cannot be used in a constructor, so a failed load is reported here and
        // the test still runs on.
        EXPECT_TRUE(engine::LevelLoader::LoadAdditive(std::string("{\"objects\": [") + kPool + extra + "]}",
                                                      "flight fixture", error, &ids))
            << error;
        engine.Step();
    }
    ~FlightWorld() { engine::Debug::SetEcho(true); }

    // An unknown id throws. The map holds raw pointers, so an id whose object has been destroyed
    // must not be looked up.
    GameObject& Object(const std::string& id) { return *ids.at(id); }
    ProjectilePool& pool() { return *ProjectilePool::Instance; }
    size_t Queued(ProjectileType type) { return pool().projectilePools[type].size(); }
    // Assumes frames of 0.02 s and rounds to the nearest count, so 0.4 s is 20 frames.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    engine::Engine engine{playertest::OneStepPerFrame()};
    std::unordered_map<std::string, GameObject*> ids;
};

} // namespace

TEST(ProjectilePool, GoodsMapToTheirFlyingVisual) {
    // Goods are written as raw numbers, which ties the mapping to the enum's values as well as its
    // names. Gaps between mapped goods and the out-of-range -1 all give None.
    const std::pair<int, ProjectileType> cases[] = {
        {0, ProjectileType::None},       {1, ProjectileType::Reels},       {2, ProjectileType::None},
        {3, ProjectileType::Poster},     {4, ProjectileType::Glasses},     {8, ProjectileType::Popcorn},
        {10, ProjectileType::Coconut},   {11, ProjectileType::None},       {13, ProjectileType::Trash},
        {15, ProjectileType::None},      {18, ProjectileType::BeerBarrel}, {21, ProjectileType::ChocoBox},
        {22, ProjectileType::Cartridge}, {23, ProjectileType::None},       {-1, ProjectileType::None},
    };
    for (const auto& [goods, visual] : cases) {
        EXPECT_EQ(ProjectilePool::GetProjectileType(static_cast<ItemType>(goods)), visual) << goods;
    }
}

TEST(ProjectilePool, FillsItsQueuesAndGrowsOnDemandWithoutShrinking) {
    FlightWorld world;
    EXPECT_EQ(world.Queued(ProjectileType::Reels), 2u);
    EXPECT_EQ(world.pool().GetProjectile(ItemType::Smoothie), nullptr) << "goods without a visual";
    EXPECT_EQ(world.pool().GetProjectile(ProjectileType::Coffee), nullptr) << "a kind without a queue";
    EXPECT_EQ(world.pool().GetProjectile(ProjectileType::None), nullptr);

    Projectile* cash = world.pool().GetProjectile(ProjectileType::Cash);
    ASSERT_NE(cash, nullptr) << "an empty queue with a template makes a copy";
    EXPECT_FALSE(cash->gameObject().activeSelf());
    EXPECT_EQ(world.Queued(ProjectileType::Cash), 0u) << "it joins the queue only when returned";
    world.pool().ReturnProjectile(ProjectileType::Cash, *cash);
    world.pool().ReturnProjectile(ProjectileType::Cash, *cash); // a second return does not queue it twice
    EXPECT_EQ(world.Queued(ProjectileType::Cash), 1u);
    // Counted while the copy sits in the queue, so an unchanged count after taking it shows that
    // no second copy was made.
    const int live = engine::Object::LiveCount();
    EXPECT_EQ(world.pool().GetProjectile(ProjectileType::Cash), cash);
    EXPECT_EQ(engine::Object::LiveCount(), live) << "reuse creates nothing";

    // A copy of a kind without a queue is not taken back.
    cash->gameObject().SetActive(true);
    // The copy was switched on first because a return that is accepted switches it off; still
    // being active shows that the call left it alone.
    world.pool().ReturnProjectile(ProjectileType::Coffee, *cash);
    EXPECT_TRUE(cash->gameObject().activeSelf());
}

// A flight has two phases, a rise of targetTime and then homing for deathTime, and ends by the
// clock rather than by arrival. With 0.5 and 1.0 the copy goes back 1.5 s after launch, wherever
// it is.
TEST(Projectile, RisesThenHomesAndReturnsDeathTimeAfterHomingBegan) {
    FlightWorld world;
    const Vector3 start(0, 1, 0);
    Projectile* copy = ProjectilePool::Fly(ProjectileType::Reels, start, &world.Object("far").transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(world.Queued(ProjectileType::Reels), 1u);
    const float launched = Time::time;

    world.RunSeconds(0.4f);
    const Vector3 risen = copy->transform().position();
    EXPECT_GT(risen.y, start.y + 0.3f);
    EXPECT_NEAR(risen.x, 0.0f, 1e-4f);
    EXPECT_NEAR(risen.z, 0.0f, 1e-4f) << "only up while rising";

    // The copy switches itself off on return, which ends the loop; the 3 s limit keeps a copy that
    // stays active from hanging the test.
    while (copy->gameObject().activeSelf() && Time::time - launched < 3.0f)
        world.engine.Step();
    EXPECT_NEAR(Time::time - launched, 1.5f, 0.05f) << "0.5 s rise + 1 s life";
    // A returned copy keeps its last position, so how far it travelled can still be read after the
    // flight.
    EXPECT_GT(copy->transform().position().z, 0.5f) << "it was homing";
    EXPECT_LT(copy->transform().position().z, 39.0f) << "and returned short of its target";
    EXPECT_EQ(world.Queued(ProjectileType::Reels), 2u);
}

// A copy's rise time must be restored between uses. If the 0.2 s already spent carried over, the
// second flight would last 1.3 s and miss the 0.05 s tolerance.
TEST(Projectile, RisesForItsFullTimeOnEveryUseEvenAfterACutShortFlight) {
    FlightWorld world;
    engine::Transform& far = world.Object("far").transform();
    Projectile* copy = ProjectilePool::Fly(ProjectileType::Reels, Vector3::zero, &far);
    ASSERT_NE(copy, nullptr);
    world.RunSeconds(0.2f);
    copy->ReturnToPool(); // cut short while rising
    EXPECT_FALSE(copy->gameObject().activeSelf());

    // Take the same copy again: the queue hands out the oldest first.
    Projectile* again = nullptr;
    // Two tries are enough: the cut-short copy joined the queue behind the one still waiting, so
    // the first call takes that one and the second takes this copy.
    for (int i = 0; i < 2 && again != copy; ++i)
        again = ProjectilePool::Fly(ProjectileType::Reels, Vector3::zero, &far);
    ASSERT_EQ(again, copy);
    EXPECT_FLOAT_EQ(copy->targetTime, 0.5f);
    const float launched = Time::time;
    while (copy->gameObject().activeSelf() && Time::time - launched < 3.0f)
        world.engine.Step();
    EXPECT_NEAR(Time::time - launched, 1.5f, 0.05f);
}

TEST(Projectile, SpinsAboutTheAxisOfItsKind) {
    struct Case {
        ProjectileType type;
        const char* axis; // "up", "right" or "none"
    };
    const Case cases[] = {{ProjectileType::Reels, "up"},     {ProjectileType::Cash, "up"},
                          {ProjectileType::Coffee, "right"}, {ProjectileType::Ticket, "right"},
                          {ProjectileType::Towel, "none"},   {ProjectileType::Coffee2, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A fresh world for each kind, so no spin or rotation carries over from the case before.
        FlightWorld world;
        Projectile* copy =
            ProjectilePool::Fly(ProjectileType::Reels, Vector3::zero, &world.Object("far").transform());
        ASSERT_NE(copy, nullptr);
        // The pool has no queue for most of these kinds, so a Reels copy is launched and
        // relabelled; the spin follows the field's value at the step, not the queue the copy came
        // from.
        copy->projectileType = c.type;
        // With this tilt the copy's up axis has a dot product of about 0.61 with the world's, and
        // its right axis about 0.71, so a spin about a world axis would fail the 0.95 bound below.
        copy->transform().SetRotation(engine::Quaternion::Euler(30, 0, 45)); // own axes away from the world's
        world.engine.Step();
        const Vector3 spin = copy->myRb->angularVelocity;
        const std::string axis = c.axis;
        if (axis == "none") {
            EXPECT_LT(spin.magnitude(), 1e-5f);
            continue;
        }
        // Must hold before normalizing, since a zero spin has no direction to compare.
        ASSERT_GT(spin.magnitude(), 1e-3f);
        const Vector3 own = axis == "up" ? copy->transform().up() : copy->transform().right();
        // The absolute value accepts either sense of rotation; only the axis is checked.
        EXPECT_GT(std::abs(Vector3::Dot(spin.normalized(), own)), 0.95f);
    }
}

// The extra object comes after the fixture's manager in the level. Its single reel template must
// not add to the first manager's queue, which is why exactly two reels are expected.
TEST(InteractablesPoolManager, FirstManagerStaysForTheRunWithOneCopyPerTemplate) {
    FlightWorld world(R"(,
      {"id": "second", "name": "SecondPools", "components": [{"type": "InteractablesPoolManager", "fields": {
         "reelPrefabs": [{"$template": "Item_Reel"}]}}]})");
    InteractablesPoolManager& pools = *InteractablesPoolManager::Instance;
    EXPECT_EQ(&pools.gameObject(), &world.Object("items"));
    EXPECT_TRUE(pools.gameObject().persistent());
    EXPECT_EQ(GameObject::Find("SecondPools"), nullptr) << "a later manager destroys its own object";

    auto& reels = pools.poolDictionary[ItemType::FilmReel];
    ASSERT_EQ(reels.size(), 2u);
    for (const auto& reel : reels) {
        // Copies carry the template's plain name, with no suffix added.
        EXPECT_EQ(reel->name(), "Reel");
        EXPECT_FALSE(reel->activeSelf());
    }
    EXPECT_EQ(pools.poolDictionary.size(), 21u) << "every kind with a list has a queue, empty or not";
    // The fixture lists no towels, so this kind has a queue with nothing in it, unlike a kind that
    // has no queue at all.
    EXPECT_TRUE(pools.poolDictionary[ItemType::Towel].empty());
}

TEST(InteractablesPoolManager, HandsOutLiveObjectsAndRefusesKindsWithoutAList) {
    FlightWorld world;
    InteractablesPoolManager& pools = *InteractablesPoolManager::Instance;
    engine::LogCapture log;

    // A queued object destroyed meanwhile (with the level it was left in) is skipped.
    GameObject* first = pools.poolDictionary[ItemType::FilmReel].front().get();
    // The queue still holds its entry for this object; the step that follows completes the
    // destruction, leaving a dead entry at the front.
    engine::Object::Destroy(first);
    world.engine.Step();
    // Drops the dead entry and returns the second reel, so the queue is now empty although only
    // one object was handed out.
    GameObject* reel = pools.GetObjectFromPool(ItemType::FilmReel);
    ASSERT_NE(reel, nullptr);
    EXPECT_TRUE(reel->activeSelf());
    EXPECT_TRUE(pools.poolDictionary[ItemType::FilmReel].empty());
    GameObject* made = pools.GetObjectFromPool(ItemType::FilmReel);
    ASSERT_NE(made, nullptr) << "an empty queue makes a copy of the first template";
    EXPECT_EQ(made->name(), "Reel");
    EXPECT_NE(made, reel);

    // Returning switches the object off and queues it, the reverse of what taking it did.
    pools.ReturnObjectToPool(ItemType::FilmReel, reel);
    EXPECT_FALSE(reel->activeSelf());
    EXPECT_EQ(pools.poolDictionary[ItemType::FilmReel].size(), 1u);
    // A null return is ignored and adds no entry that a later take would have to skip.
    pools.ReturnObjectToPool(ItemType::FilmReel, nullptr);
    EXPECT_EQ(pools.poolDictionary[ItemType::FilmReel].size(), 1u);

    EXPECT_EQ(pools.GetObjectFromPool(ItemType::Towel), nullptr) << "an empty list gives nothing";
    // Checked before the loop below, so it shows that an empty list is a quiet null, while the two
    // kinds without a list each log an error.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
    for (ItemType kind : {ItemType::UsedFilmReel, ItemType::none}) {
        EXPECT_EQ(pools.GetObjectFromPool(kind), nullptr);
    }
    EXPECT_EQ(log.Count("Invalid GameObjectType provided"), 2);

    // The reference turns false once its object is gone, whereas the raw pointer would dangle
    // after the step. This object was not returned before, so no queue holds it.
    engine::Ref<GameObject> stray(made);
    pools.ReturnObjectToPool(ItemType::UsedFilmReel, made);
    world.engine.Step();
    EXPECT_FALSE(stray) << "an object of a kind without a queue is destroyed";
}
