#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_test_scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/view/view.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks_manager.hpp"

// SDL keeps a D-Bus connection for the life of the process on X11; what D-Bus holds there is
// not the game's to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace vex {
namespace {

struct Rgb {
  int r, g, b;
  int Sum() const { return r + g + b; }
};

// The vehicle test road in a real window, its course driving itself, looked at through its own
// camera. The frames are kept as pictures in the temporary folder.
class WindowVehicleTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(View::Open({.width = 640, .height = 360, .fullscreen = false, .title = "vehicle"}));
    Application::SetHeadless(true);  // the course drives
    RegisterGameContent();
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kVehicleTest));
    car = FindObjectOfType<TORV_CarController>();
    ASSERT_NE(car, nullptr);
    std::filesystem::create_directories(pictures);
  }
  void TearDown() override { View::Close(); }

  void RunUntil(float seconds) {
    while (Time::ScaledTime() < seconds) runtime.Step();
  }
  // Holds the world still and draws it once more, keeping the frame as a picture.
  void Freeze(const std::string& name) {
    Time::SetTimeScale(0.f);
    View::RequestScreenshot(pictures / (name + ".png"));
    runtime.Step();
  }
  void Thaw() { Time::SetTimeScale(1.f); }
  // The pixel of the last frame where a world point is seen.
  static Rgb Seen(const Vector3& world) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(world);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    if (at.z <= 0.f || x < 0 || y < 0 || x >= Screen::Width() || y >= Screen::Height()) {
      return {-1, -1, -1};
    }
    const auto pixels = View::ReadFrame();
    const std::size_t i =
        (static_cast<std::size_t>(Screen::Height() - 1 - y) * Screen::Width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // How much drawing `renderer` changes the picture where the points are seen: the largest
  // change of brightness over the points.
  int Shows(Renderer& renderer, const std::vector<Vector3>& points) {
    std::vector<Rgb> with;
    for (const Vector3& point : points) with.push_back(Seen(point));
    renderer.SetEnabled(false);
    runtime.Step();
    int largest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Rgb without = Seen(points[i]);
      if (with[i].r < 0 || without.r < 0) continue;
      largest = std::max(largest, std::abs(with[i].Sum() - without.Sum()));
    }
    renderer.SetEnabled(true);
    runtime.Step();
    return largest;
  }
  static TORV_Light& Lamp(const std::string& name) {
    for (TORV_Light* lamp : FindObjectsOfType<TORV_Light>()) {
      if (lamp->GetGameObject().GetName() == name) return *lamp;
    }
    throw std::runtime_error("no lamp " + name);
  }

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  TORV_CarController* car = nullptr;
  const std::filesystem::path pictures =
      std::filesystem::temp_directory_path() / "vex-vehicle-test-scene";
};

TEST_F(WindowVehicleTestScene, TheCarsLampsSmokeAndSkidmarksAreDrawn) {
  // Pulling away: the low beams are on, so the brake lamps glow faintly as tail lamps, and the
  // exhaust smokes at walking pace.
  RunUntil(1.6f);
  Freeze("pulling-away");
  const TORV_Exhaust& exhaust = *FindObjectOfType<TORV_Exhaust>();
  const ParticleSystem& smoke = *exhaust.smokeParticles;
  ASSERT_GT(smoke.ParticleCount(), 3);
  std::vector<Vector3> puffs;
  for (const ParticleSystem::Particle& puff : smoke.Particles()) puffs.push_back(puff.position);
  EXPECT_GT(Shows(*smoke.GetGameObject().GetComponent<ParticleSystemRenderer>(), puffs), 20)
      << "the smoke is seen";
  const Vector3 tailLamp = Lamp("Brakelight L").GetTransform().GetPosition();
  const Rgb tail = Seen(tailLamp);
  Thaw();

  // Braking hard from speed: the brake lamps glow red.
  RunUntil(17.3f);
  ASSERT_GT(car->appliedBrake, 0.5f);
  Freeze("braking");
  const Rgb brake = Seen(Lamp("Brakelight L").GetTransform().GetPosition());
  EXPECT_GT(brake.r, 150) << "a lit brake lamp";
  EXPECT_GT(brake.r, 2 * brake.g);
  EXPECT_GT(brake.r, tail.r) << "brighter than as a tail lamp";
  // Seen from ahead and to the left: the head lamps glare and the wheels spin in a blur.
  Camera& eye = *Camera::Main();
  TORV_Camera& rig = *FindObjectOfType<TORV_Camera>();
  rig.SetEnabled(false);
  const Transform& body = car->GetTransform();
  eye.GetTransform().SetPosition(body.GetPosition() + body.Forward() * 7.f - body.Right() * 4.f +
                                 Vector3::Up() * 1.2f);
  eye.GetTransform().LookAt(body.GetPosition());
  Freeze("from-ahead");
  const Rgb headlight = Seen(Lamp("Headlight L").GetTransform().GetPosition());
  EXPECT_GT(headlight.Sum(), 3 * 220) << "a lit head lamp with its glare";
  const TORV_WheelBlur& blur = *car->OtherAddons()->GetWheelBlur();
  const MeshRenderer& disc = *blur.wheels.front().blurredWheel;
  EXPECT_GT(blur.blurAmounts.front(), 0.2f);
  // Points across the disc's face, round its hub.
  std::vector<Vector3> face;
  for (int k = 0; k < 12; ++k) {
    const float turn = static_cast<float>(k) * Mathf::kPi / 6.f;
    face.push_back(disc.GetTransform().GetPosition() +
                   (body.Up() * std::cos(turn) + body.Forward() * std::sin(turn)) * 0.22f);
  }
  EXPECT_GT(Shows(*blur.wheels.front().blurredWheel, face), 30)
      << "the front left wheel's blur is seen";
  rig.SetEnabled(true);
  Thaw();

  // Stopped at the end of the braking: its marks lie black on the road behind the car. The tyre
  // smoke is left out of the comparison, so that only the marks count.
  const TORV_SkidmarksManager* marks = TORV_SkidmarksManager::Find();
  ASSERT_NE(marks, nullptr);
  TORV_Skidmarks& asphalt = *marks->skidmarks[TORV_DemoGrounds::kAsphalt];
  for (int frame = 0; frame < 60 * 15 && car->AbsoluteSpeed() > 1.f; ++frame) runtime.Step();
  ASSERT_GT(asphalt.markCount, 20);
  Freeze("skidmarks");
  for (ParticleSystemRenderer* smokes : FindObjectsOfType<ParticleSystemRenderer>()) {
    smokes->SetEnabled(false);
  }
  std::vector<Vector3> quads;
  const auto& corners = asphalt.mesh->Vertices();
  for (std::size_t v = 0; v + 3 < corners.size(); v += 4) {
    quads.push_back((corners[v] + corners[v + 1] + corners[v + 2] + corners[v + 3]) * 0.25f);
  }
  ASSERT_GT(quads.size(), 20u);
  EXPECT_GT(Shows(*asphalt.GetGameObject().GetComponent<MeshRenderer>(), quads), 30)
      << "the marks are seen";
  Thaw();
}

}  // namespace
}  // namespace vex
