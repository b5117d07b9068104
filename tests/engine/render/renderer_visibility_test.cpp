#include "engine/render/renderer_visibility.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

// A unit box drawn at its object's place.
class BoxRenderer final : public Renderer {
 public:
  RendererKind Kind() const override { return RendererKind::Mesh; }

 protected:
  Bounds LocalBounds() const override { return Bounds(Vector3::Zero(), Vector3::One()); }
};

class VisibilityLog : public Behaviour {
 public:
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

TEST(RendererVisibility, ObjectsHearWhenACameraStartsAndStopsSeeingThem) {
  Runtime runtime;
  GameObject* eye = GameObject::Create("Main Camera");
  Camera* camera = eye->AddComponent<Camera>();  // at the origin, looking along +z
  GameObject* car = GameObject::Create("car", Vector3{0, 0, 20}, Quaternion::Identity());
  auto* log = car->AddComponent<VisibilityLog>();
  auto* renderer = car->AddComponent<BoxRenderer>();

  runtime.Step();
  EXPECT_TRUE(renderer->IsVisible());
  car->GetTransform().SetPosition({0, 0, -20});  // behind the camera
  runtime.Step();
  car->GetTransform().SetPosition({500, 0, 20});  // far off to the side
  runtime.Step();
  car->GetTransform().SetPosition({0, 0, 0.2f});  // around the camera itself
  runtime.Step();
  camera->SetEnabled(false);  // no camera at all
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(log->heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));

  camera->SetEnabled(true);
  runtime.Step();
  EXPECT_TRUE(renderer->IsVisible());
  EXPECT_EQ(log->heard.back(), "visible");
  car->SetActive(false);  // an inactive object is seen by nobody, at once
  EXPECT_FALSE(renderer->IsVisible());
  EXPECT_EQ(log->heard.back(), "invisible");
}

}  // namespace
}  // namespace vex
