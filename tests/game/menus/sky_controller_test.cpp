/*
 * Checks how the sky controller turns the chosen time of day into ambient light, fog, sun, flare,
 * skybox and filter image, and how tunnels then dim the sun and bring it back. The fixture builds
 * a sky with three presets; a test picks the time, runs one step to apply the preset, and then
 * requests fades and lets the clock run them. Results are read from the sun, the controller and
 * the static RenderSettings. The last test covers the grass, which chooses its material by the
 * same time of day.
 */
#include "game/menus/sky_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/vex_main_grass_material.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// A driving scene's sky with three presets told apart by their sun intensity (1, 2, 3).
class SkyControllerTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameObject* sunObject = GameObject::Create("Sun");
    sun = sunObject->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    flare = GameObject::Create("Flare");
    sky = GameObject::Create("Sky")->AddComponent<SkyController>();
    sky->directionalLight = sun;
    sky->sunLensFlare = &flare->GetTransform();
    // Half of the preset's sun stays in a tunnel, so the dimmed targets are 0.5, 1 and 1.5 for the
    // three presets.
    sky->tunnelSunShare = 0.5f;
    // The index is the time of day: 0 is Morning, 1 Evening and 2 Midnight. Evening therefore has
    // ambient red 0.2 and sun 2.
    for (int i = 0; i < 3; ++i) {
      LightingData preset;
      preset.ambientColor = {0.1f * static_cast<float>(i + 1), 0, 0, 1};
      preset.fogColor = {0, 0.2f, 0, 1};
      // The third preset is the one with exponential fog, so both ways of setting up fog are
      // reached by changing the time. The distances are filled in for it too, which lets the
      // midnight test prove that they are ignored.
      preset.fogMode = i == 2 ? FogMode::Exponential : FogMode::Linear;
      preset.fogDensity = 0.02f;
      preset.fogStartDistance = 40;
      preset.fogEndDistance = 400;
      preset.directionalLightColor = {1, 0.5f, 0.25f, 1};
      preset.directionalLightIntensity = static_cast<float>(i + 1);
      preset.directionalLightRotation = {30, 90, 0};
      preset.sunLensFlareRotation = {0, 45, 0};
      preset.skyBox = Material::Create("Skybox/Procedural", "Sky" + std::to_string(i));
      preset.filterImage = GameObject::Create("Filter" + std::to_string(i));
      // The images start hidden, so one that is active after the first step was switched on by the
      // controller.
      preset.filterImage->SetActive(false);
      sky->lightingDataList.push_back(preset);
    }
    // The renderer keeps the fog start and end of earlier scenes: they must not count here.
    RenderSettings::SetFogStartDistance(1);
    RenderSettings::SetFogEndDistance(2);
  }

  // Call this before the first step, since the controller chooses its preset when it starts.
  static void PickTime(TimeOfDay time) {
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    LevelCatalog::Instance().SetCurrentTimeOfDay(time);
  }
  void Seconds(float seconds) { runtime.RunSeconds(seconds); }

  // Frames of 0.05 s make 20 to the second, so the fades below move in small fixed steps.
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.05f}};
  Light* sun = nullptr;
  GameObject* flare = nullptr;
  SkyController* sky = nullptr;
};

TEST_F(SkyControllerTest, TheStartAppliesThePresetOfThePickedTime) {
  PickTime(TimeOfDay::Evening);
  runtime.Step();
  // The controller hands out the address of the entry in its own list, not a copy, so identity can
  // be compared.
  ASSERT_EQ(sky->CurrentPreset(), &sky->lightingDataList[1]);
  EXPECT_FALSE(sky->IsNight());
  EXPECT_FLOAT_EQ(RenderSettings::AmbientSkyColor().r, 0.2f);
  EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Linear);
  EXPECT_FLOAT_EQ(RenderSettings::FogColor().g, 0.2f);
  EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 40) << "linear fog takes the distances";
  EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 400);
  EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.02f) << "and the density is set all the same";
  EXPECT_FLOAT_EQ(sun->Intensity(), 2);
  EXPECT_FLOAT_EQ(sun->GetColor().g, 0.5f);
  EXPECT_NEAR(sun->GetTransform().GetEulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(flare->GetTransform().GetEulerAngles().y, 45, 1e-3);
  EXPECT_EQ(RenderSettings::Skybox(), sky->lightingDataList[1].skyBox);
  EXPECT_TRUE(sky->lightingDataList[1].filterImage->IsActiveSelf());
  EXPECT_FALSE(sky->lightingDataList[0].filterImage->IsActiveSelf());
  EXPECT_EQ(RunSky::Hub(), sky) << "the tunnels reach it";
}

TEST_F(SkyControllerTest, MidnightUsesItsExponentialFogAndNoFlareIsNeeded) {
  PickTime(TimeOfDay::Midnight);
  sky->sunLensFlare = nullptr;
  runtime.Step();
  EXPECT_TRUE(sky->IsNight());
  EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Exponential);
  EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.02f);
  EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 1) << "exponential fog has no distances";
  EXPECT_FLOAT_EQ(sun->Intensity(), 3);
}

TEST_F(SkyControllerTest, AStoredTimeThatIsNoTimeOfDayKeepsTheScenesLighting) {
  // The raw numbers go straight into the stored progress, because PickTime accepts nothing but
  // real TimeOfDay values.
  PlayerProgress::Instance().SetGameMode(2);
  PlayerProgress::Instance().SetTimeOfDay(7);
  // 0.7 matches no preset's intensity, so finding it after the step shows that the sun was left
  // alone. One warning is expected for the missing preset.
  sun->SetIntensity(0.7f);
  runtime.Step();
  EXPECT_EQ(sky->CurrentPreset(), nullptr);
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.7f);
  EXPECT_EQ(WarningsContaining("no lighting preset"), 1);
}

TEST_F(SkyControllerTest, TheTunnelFadeChangesTheStateOnlyWhenItCompletes) {
  PickTime(TimeOfDay::Morning);
  runtime.Step();
  sky->FadeSunlight(true, false);
  Seconds(0.5f);
  // The sun is on its way from 1 to 0.5. The wide bounds show that the fade is under way without
  // fixing its curve.
  EXPECT_LT(sun->Intensity(), 0.95f);
  EXPECT_GT(sun->Intensity(), 0.6f);
  EXPECT_FALSE(sky->IsDimmed()) << "not before the fade has completed";

  // A second request inside the fade starts it again from the beginning.
  sky->FadeSunlight(true, false);
  // Three seconds have now passed since the first request but 2.5 since the second, and the fade
  // is still unfinished. One second later, at 3.5, it is complete, so its length lies between
  // those two.
  Seconds(2.5f);
  EXPECT_FALSE(sky->IsDimmed());
  Seconds(1);
  EXPECT_TRUE(sky->IsDimmed());
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.5f) << "the tunnel share of the morning sun";

  // Once dimmed, more dimming requests are ignored; the way out brings the sun back.
  sky->FadeSunlight(true, false);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.5f);
  // A false first argument asks for full sun again. The fade returns to the preset's 1, and the
  // dimmed state is cleared once it has ended.
  sky->RequestDark(false, false);
  Seconds(3.5f);
  EXPECT_FALSE(sky->IsDimmed());
  EXPECT_FLOAT_EQ(sun->Intensity(), 1);
}

TEST_F(SkyControllerTest, AFrozenRunStillFadesTheSun) {
  PickTime(TimeOfDay::Evening);
  runtime.Step();
  // With no scaled time passing, the fade can only finish if it runs on real frame time. It ends
  // at the evening sun's half: 2 * 0.5 = 1.
  Time::SetTimeScale(0);
  sky->FadeSunlight(true, true);
  Seconds(3.5f);
  EXPECT_TRUE(sky->IsDimmed());
  EXPECT_FLOAT_EQ(sun->Intensity(), 1);
}

TEST_F(SkyControllerTest, AtMidnightTunnelsOnlyRecordTheTarget) {
  PickTime(TimeOfDay::Midnight);
  runtime.Step();
  sky->FadeSunlight(true, false);
  // The target is set during the call, 3 * 0.5 = 1.5, but no fade follows. The sun is still at 3
  // after 4 s, longer than the fades above need.
  EXPECT_FLOAT_EQ(sky->TargetIntensity(), 1.5f);
  Seconds(4);
  EXPECT_FLOAT_EQ(sun->Intensity(), 3);
  EXPECT_FALSE(sky->IsDimmed());
}

TEST_F(SkyControllerTest, TheGrassTakesTheMaterialOfTheTime) {
  const auto own = Material::Create("Standard", "Night");
  const auto day = Material::Create("Standard", "Day");
  const auto evening = Material::Create("Standard", "Evening");
  struct Case {
    TimeOfDay time;
    std::shared_ptr<Material> expected;
  };
  for (const Case& c : {Case{TimeOfDay::Morning, day}, Case{TimeOfDay::Evening, evening},
                        Case{TimeOfDay::Midnight, own}}) {
    PickTime(c.time);
    // A new grass object is made for every case, as the material is chosen when the component
    // first runs. Midnight has no material of its own here, so the renderer keeps the one it was
    // given.
    GameObject* grass = GameObject::Create("Grass");
    grass->AddComponent<MeshFilter>();
    auto* renderer = grass->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(own);
    auto* dressing = grass->AddComponent<VexMainGrassMaterial>();
    dressing->dayMat = day;
    dressing->eveningMat = evening;
    runtime.Step();
    EXPECT_EQ(renderer->SharedMaterial(), c.expected) << static_cast<int>(c.time);
  }
}

}  // namespace
}  // namespace vex
