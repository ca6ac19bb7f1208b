// Renderers and materials: shared slots, per-renderer copies, named values, polylines.

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/Shader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how renderers share or copy materials, how named values are stored on materials, property
// blocks and the global shader table, and how a line guards its points. The shared material stands
// for an asset used by several renderers. Asking a renderer for its own material swaps a copy into
// the slot, so the tests compare pointers to tell copy from original. Shader globals outlive a
// test unless they are reset.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() : shared("Cash_Green") {}
    void TearDown() override { Shader::ResetGlobals(); }

    Engine engine;
    Material shared;
};

TEST_F(RendererTest, MaterialGivesTheRendererItsOwnCopyOnce) {
    shared.color = Color::green;
    shared.SetFloat("_Glow", 0.5f);
    MeshRenderer& a = GameObject::Create("Popcorn").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("Drink").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(&shared);
    b.SetSharedMaterial(&shared);

    // The first call clones the shared material and puts the clone in the slot, which is why
    // sharedMaterial below returns the clone as well.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "Cash_Green (Instance)");
    // Values set by name travel with the copy, not just the built-in fields.
    EXPECT_EQ(own->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(a.material(), own); // made once
    EXPECT_EQ(a.sharedMaterial(), own);

    own->color = Color::red;
    EXPECT_EQ(shared.color, Color::green); // the asset and the other renderer are untouched
    EXPECT_EQ(b.sharedMaterial(), &shared);

    // Putting a shared material back replaces the copy in the slot.
    a.SetMaterial(&shared);
    EXPECT_EQ(a.sharedMaterial(), &shared);
    MeshRenderer& empty = GameObject::Create("Empty").AddComponent<MeshRenderer>();
    // With no slots there is nothing to copy, so the result is null.
    EXPECT_EQ(empty.material(), nullptr);
}

TEST_F(RendererTest, MaterialsCopiesEverySlot) {
    Material second("Seats");
    MeshRenderer& r = GameObject::Create("Hall").AddComponent<MeshRenderer>();
    // The gap in the middle checks that empty slots keep their place: the copies line up with
    // slots 0 and 2.
    r.sharedMaterials = {Ref<Material>(&shared), Ref<Material>(), Ref<Material>(&second)};
    std::vector<Material*> own = r.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(own[2]->name(), "Seats (Instance)");
    // The copies are written back to the slots, not merely returned.
    EXPECT_EQ(r.sharedMaterials[2].get(), own[2]);
}

TEST_F(RendererTest, NamedValuesAndTheMainColourAndTexture) {
    // "_Color" and "_MainTex" are other routes to the color and mainTexture fields, so a write
    // through one is seen through the other.
    shared.SetColor("_Color", Color::blue);
    EXPECT_EQ(shared.color, Color::blue);
    shared.mainTexture = "cash_icon";
    EXPECT_EQ(shared.GetTexture(Shader::PropertyToID("_MainTex")), "cash_icon");
    shared.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(shared.mainTextureOffset, Vector2(0.25f, 0.5f));
    shared.SetTextureOffset("_Detail", {1, 2});
    EXPECT_EQ(shared.GetTextureOffset("_Detail"), Vector2(1, 2));
    // Setting only the offset of a texture leaves its scale at one.
    EXPECT_EQ(shared.GetTextureScale("_Detail"), Vector2::one);
    shared.SetVector("_Wind", {1, 2, 3, 4});
    EXPECT_EQ(shared.GetVector(Shader::PropertyToID("_Wind")), Vector4(1, 2, 3, 4));

    EXPECT_TRUE(shared.HasProperty("_Color"));
    EXPECT_TRUE(shared.HasProperty("_Wind"));
    EXPECT_FALSE(shared.HasProperty("_Missing"));
    // Reading an absent value yields 0, so HasProperty is the way to tell absent from a stored 0.
    EXPECT_EQ(shared.GetFloat("_Missing"), 0.0f);

    std::unique_ptr<Material> copy = shared.Clone();
    EXPECT_EQ(copy->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy->mainTexture, "cash_icon");
}

TEST_F(RendererTest, PropertyBlocksPerRendererAndSlot) {
    MeshRenderer& r = GameObject::Create("Screen").AddComponent<MeshRenderer>();
    r.SetSharedMaterial(&shared);
    MaterialPropertyBlock block;
    block.SetFloat(Shader::PropertyToID("_Fill"), 0.75f);
    r.SetPropertyBlock(block, 0);
    EXPECT_TRUE(r.HasPropertyBlock());

    MaterialPropertyBlock read;
    r.GetPropertyBlock(read, 0);
    EXPECT_EQ(read.GetFloat(Shader::PropertyToID("_Fill")), 0.75f);
    // The block still holds _Fill from the read above; fetching where nothing was set must empty
    // it, not leave the old value.
    r.GetPropertyBlock(read); // nothing for the whole renderer
    EXPECT_TRUE(read.isEmpty());
    // Block values override per renderer and never reach the shared material.
    EXPECT_EQ(shared.GetFloat("_Fill"), 0.0f);

    LogCapture log;
    // The material assigned above gives this renderer a single slot, so 0 is the only valid index.
    r.SetPropertyBlock(block, 3);
    EXPECT_TRUE(log.Contains("Renderer on 'Screen': material index 3 is out of range (1 slots)"));
}

TEST_F(RendererTest, ShaderGlobalsAreSharedByName) {
    // One value is written by name and read by ID, the other the reverse; both forms must lead to
    // the same entry.
    Shader::SetGlobalColor("_FogTint", Color::gray);
    Shader::SetGlobalFloat(Shader::PropertyToID("_SunHeight"), 0.3f);
    EXPECT_EQ(Shader::GetGlobalColor(Shader::PropertyToID("_FogTint")), Color::gray);
    EXPECT_EQ(Shader::GetGlobalFloat("_SunHeight"), 0.3f);
    Shader::ResetGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_SunHeight"), 0.0f);
}

TEST_F(RendererTest, LinePositionsAndBadIndexes) {
    LineRenderer& line = GameObject::Create("Path").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}});
    EXPECT_EQ(line.positionCount(), 3);
    line.SetPosition(1, {2, 0, 0});
    EXPECT_EQ(line.GetPosition(1), Vector3(2, 0, 0));
    line.SetPositionCount(4);
    // Points added by growing the line start at zero.
    EXPECT_EQ(line.GetPosition(3), Vector3::zero);

    LogCapture log;
    // Index 4 is one past the last of four points. This call, the read at -1 and the negative
    // count log one error each, and the line keeps its four points.
    line.SetPosition(4, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero);
    line.SetPositionCount(-1);
    EXPECT_EQ(log.CountOfType(LogType::Error), 3);
    EXPECT_TRUE(log.Contains("LineRenderer on 'Path': position index 4 is out of range (4 positions)"));
    EXPECT_EQ(line.positionCount(), 4);
    // Zero is a valid count that empties the line, unlike the -1 refused above.
    line.SetPositionCount(0);
    EXPECT_EQ(line.positionCount(), 0);
}

} // namespace
