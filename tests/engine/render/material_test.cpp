/*
 * Pins down when renderers share a material and when they get their own. SharedMaterial() leaves
 * the sharing alone, while GetMaterial() makes a copy on first use, puts it in the renderer's slot
 * and returns that same copy afterwards. The tests follow values from a shared paint into such a
 * copy, through edits on either side, and through a renderer cloned with Instantiate. Global
 * shader floats are checked separately, with no Runtime or material involved.
 */
#include "engine/render/material.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

// Two cars sharing one paint material, as the traffic pool does.
struct SharedPaint {
  // Declared first, so it is constructed before the initializers below create their objects and
  // destroyed after the other members.
  Runtime runtime;
  std::shared_ptr<Material> paint = Material::Create("Car/Paint", "Paint");
  MeshRenderer* first = GameObject::Create("car 1")->AddComponent<MeshRenderer>();
  MeshRenderer* second = GameObject::Create("car 2")->AddComponent<MeshRenderer>();
  std::shared_ptr<Texture2D> decal = std::make_shared<Texture2D>(4, 4);
  std::shared_ptr<Cubemap> sky = std::make_shared<Cubemap>("evening", 32);

  SharedPaint() {
    paint->SetFloat("_EmissionStrength", 0.5f);
    paint->SetColor("_Color", Color::Red());
    paint->SetTexture("_DecalTex", decal);
    paint->SetCubemap("_Reflection", sky);
    paint->SetVector("_Tiling", {2, 2, 0, 0});
    paint->SetMatrix("_Warp", Matrix4x4::Scale({2, 1, 1}));
    paint->EnableKeyword("METALLIC");
    first->SetSharedMaterial(paint);
    second->SetSharedMaterial(paint);
  }
};

TEST(RenderMaterial, AnInstanceCopiesEveryValueAndThenGoesItsOwnWay) {
  SharedPaint cars;
  std::shared_ptr<Material> own = cars.first->GetMaterial();
  ASSERT_NE(own, cars.paint);
  EXPECT_EQ(own->Name(), "Paint (Instance)");
  EXPECT_EQ(own->ShaderName(), "Car/Paint");
  EXPECT_FLOAT_EQ(own->GetFloat("_EmissionStrength"), 0.5f);
  EXPECT_EQ(own->MainColor(), Color::Red());
  // Textures and cubemaps are compared by pointer: the copy refers to the same decal and sky and
  // does not duplicate them.
  EXPECT_EQ(own->GetTexture("_DecalTex"), cars.decal);
  EXPECT_EQ(own->GetCubemap("_Reflection"), cars.sky);
  EXPECT_EQ(own->GetVector("_Tiling"), (Vector4{2, 2, 0, 0}));
  EXPECT_EQ(own->GetMatrix("_Warp"), Matrix4x4::Scale({2, 1, 1}));
  EXPECT_TRUE(own->IsKeywordEnabled("METALLIC"));
  EXPECT_NE(own->InstanceId(), cars.paint->InstanceId());
  // The property values checked above match, yet the hashes differ, so equal values do not make
  // two materials hash alike.
  EXPECT_NE(own->Hash(), cars.paint->Hash());

  struct Edit {
    const char* what;
    void (*apply)(Material&);
  };
  // The edits pile up on the one instance, and after each of them the shared paint must still hold
  // these four original settings. A lambda without captures converts to the plain function pointer
  // in Edit.
  for (const Edit& edit : {Edit{"float", [](Material& m) { m.SetFloat("_EmissionStrength", 2.f); }},
                           Edit{"colour", [](Material& m) { m.SetMainColor(Color::Blue()); }},
                           Edit{"texture", [](Material& m) { m.SetTexture("_DecalTex", nullptr); }},
                           Edit{"keyword", [](Material& m) { m.DisableKeyword("METALLIC"); }}}) {
    edit.apply(*own);
    EXPECT_FLOAT_EQ(cars.paint->GetFloat("_EmissionStrength"), 0.5f) << edit.what;
    EXPECT_EQ(cars.paint->MainColor(), Color::Red()) << edit.what;
    EXPECT_EQ(cars.paint->GetTexture("_DecalTex"), cars.decal) << edit.what;
    EXPECT_TRUE(cars.paint->IsKeywordEnabled("METALLIC")) << edit.what;
  }
  EXPECT_EQ(cars.first->SharedMaterial(), own) << "the instance took the slot";
  EXPECT_EQ(cars.first->GetMaterial(), own) << "asked again: the same instance";
  EXPECT_EQ(cars.second->SharedMaterial(), cars.paint) << "the other car still shares";

  // A change to the shared material reaches every renderer that still shares it.
  cars.paint->SetFloat("_EmissionStrength", 1.f);
  EXPECT_FLOAT_EQ(cars.second->SharedMaterial()->GetFloat("_EmissionStrength"), 1.f);
  // The 2.0 comes from the first edit in the loop; writing 1.0 to the shared paint does not reach
  // the detached copy.
  EXPECT_FLOAT_EQ(own->GetFloat("_EmissionStrength"), 2.f);
}

TEST(RenderMaterial, SlotsOutOfRangeAndPropertiesNeverSet) {
  SharedPaint cars;
  // The renderer has one slot, index 0, so both 3 and -1 give null. A property never set reads as
  // 0, black or null, so HasProperty is what tells an unset float from a stored zero.
  EXPECT_EQ(cars.first->GetMaterial(3), nullptr);
  EXPECT_EQ(cars.first->GetMaterial(-1), nullptr);
  EXPECT_FLOAT_EQ(cars.paint->GetFloat("_Missing"), 0.f);
  EXPECT_EQ(cars.paint->GetColor("_Missing"), Color::Black());
  EXPECT_EQ(cars.paint->GetTexture("_Missing"), nullptr);
  EXPECT_FALSE(cars.paint->HasProperty("_Missing"));
  EXPECT_TRUE(cars.paint->HasProperty(Shader::PropertyToId("_EmissionStrength")));

  auto glass = Material::Create("Car/Glass", "Glass");
  // This replaces the single slot filled by the fixture with two. GetMaterials then returns one
  // entry per slot in the same order, so index 1 is the glass.
  cars.second->SetSharedMaterials({cars.paint, glass});
  const auto own = cars.second->GetMaterials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[1]->Name(), "Glass (Instance)");
}

TEST(RenderMaterial, ACopiedRendererSharesUntilItAsksForItsOwn) {
  SharedPaint cars;
  // The instance has to be taken before cloning, so that the clone starts out sharing own and not
  // paint. The lightmap values come along, and the clone's first GetMaterial() call makes a
  // further instance.
  std::shared_ptr<Material> own = cars.first->GetMaterial();
  cars.first->SetLightmapIndex(2);
  cars.first->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
  GameObject* copy = Instantiate(cars.first->GetGameObject());
  auto* copied = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(copied->SharedMaterial(), own);
  EXPECT_EQ(copied->LightmapIndex(), 2);
  EXPECT_EQ(copied->LightmapScaleOffset(), (Vector4{0.5f, 0.5f, 0.25f, 0}));
  EXPECT_NE(copied->GetMaterial(), own) << "its own instance, made from the one it shared";
}

TEST(RenderShader, GlobalFloatsByNameOrId) {
  // Each value is written one way and read the other, by name and by id, so both routes must reach
  // the same global entry. A global that was never set reads as 0.
  Shader::SetGlobalFloat("_CurveX", 0.002f);
  Shader::SetGlobalFloat(Shader::PropertyToId("_CurveY"), -0.001f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToId("_CurveX")), 0.002f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CurveY"), -0.001f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_NeverSet"), 0.f);
  EXPECT_EQ(Shader::PropertyToId("_CurveX"), Shader::PropertyToId("_CurveX"));
}

}  // namespace
}  // namespace vex
