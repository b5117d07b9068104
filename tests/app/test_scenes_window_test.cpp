// The two test roads as a player sees them in a window: the physical car's road and car are
// drawn, and the vehicle test road says which keys drive until the autopilot takes the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/scenes/physics_car_scene.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_test_scene.hpp"
#include "app/session/autopilot.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

using testing::Picture;

class WindowTestScenes : public testing::WindowSceneTest {
 protected:
  // A square of `half` pixels each way round where a world point is seen.
  static Rect Around(const Vector3& world, float half = 12.f) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(world);
    EXPECT_GT(at.z, 0.f) << "in front of the camera";
    return {at.x - half, at.y - half, 2.f * half, 2.f * half};
  }
  // What the picture shows where `area` lies once `renderers` draw nothing: the share of its
  // pixels that they drew.
  double DrawnBy(const std::vector<MeshRenderer*>& renderers, const Picture& with,
                 const Rect& area) {
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
    const Picture without = Draw();
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(true);
    return with.ShareDiffering(without, area);
  }
  static bool Any(const std::vector<testing::ScreenElement>& elements, std::string_view name) {
    return std::any_of(
        elements.begin(), elements.end(),
        [name](const testing::ScreenElement& element) { return element.name.ends_with(name); });
  }
};

TEST_F(WindowTestScenes, ThePhysicalCarAndItsRoadAreDrawn) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kPhysicsCarTest));
  runtime.RunFrames(90);
  auto* course = FindObjectOfType<PhysicsCarCourse>();
  ASSERT_NE(course, nullptr);
  GameObject& car = course->car->GetGameObject();
  ShowUi(false);
  const Picture picture = Draw();
  // The car rides ahead of its camera; the road runs on ahead of the car, beside its lane.
  const Vector3 carAt = car.GetTransform().GetPosition();
  const Vector3 roadAhead{carAt.x - 3.f, 0.f, carAt.z + 25.f};
  EXPECT_GT(DrawnBy(car.GetComponentsInChildren<MeshRenderer>(true), picture, Around(carAt)), 0.5)
      << "the car's body and wheels are seen";
  GameObject* road = GameObject::Find("Road");
  ASSERT_NE(road, nullptr);
  EXPECT_GT(DrawnBy(road->GetComponentsInChildren<MeshRenderer>(true), picture, Around(roadAhead)),
            0.5)
      << "the road is seen ahead of the car";
}

TEST_F(WindowTestScenes, TheVehicleTestRoadNamesItsKeysUntilTheAutopilotDrives) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
  auto* car = FindObjectOfType<TORV_CarController>();
  ASSERT_NE(car, nullptr);
  runtime.RunFrames(180);
  Draw();
  EXPECT_TRUE(Any(testing::VisibleElements(font), "Keys Hint"))
      << "a player at the keys is told them";
  EXPECT_LT(car->AbsoluteSpeed(), 1.f) << "nobody drives but the player";

  Autopilots::Enable();
  runtime.RunFrames(180);
  Draw();
  EXPECT_FALSE(Any(testing::VisibleElements(font), "Keys Hint"));
  EXPECT_GT(car->AbsoluteSpeed(), 20.f) << "the autopilot drives the course";
}

}  // namespace
}  // namespace vex
