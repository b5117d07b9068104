/*
 * Checks the brightness LightFlare gives a LensFlare four metres from the main camera, first unlit
 * after one frame and then lit.
 */
#include "game/race/run/small_visuals.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

TEST(LightFlareTest, ALitFlareFourMetresFromTheCameraShinesAtEightyFivePercent) {
  Runtime runtime;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>();
  camera->SetTag(Camera::kMainCameraTag);
  GameObject* lamp = GameObject::Create("Brake", Vector3{0, 0, 4}, Quaternion::Identity());
  auto* lens = lamp->AddComponent<LensFlare>();
  auto* flare = lamp->AddComponent<LightFlare>();
  runtime.Step();
  EXPECT_FLOAT_EQ(lens->Brightness(), 0.5f);
  flare->SetLit(true);
  // No frame runs after SetLit, so the call itself has to update the brightness.
  EXPECT_FLOAT_EQ(lens->Brightness(), 0.85f);
}

}  // namespace
}  // namespace vex
