// Drawing a driving scene in the window (Mesa's software OpenGL on SDL's offscreen driver): the CPU
// time of building and submitting a frame (the rasterising runs in the driver's threads and is
// not waited for) and the draw calls it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/view.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {
namespace {

GameObject* Shape(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, Vector3 at) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform().SetLocalPosition(at);
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

// Until the driving scene lands: a road with 40 traffic cars and the player's car, each a body,
// a cabin, four wheels and two lamps with their lens flares in its own paint, under a sky, a sun
// (with its flare) and fog, with a speed text on the dashboard and the HUD's pictures and texts
// over it.
void BuildStandInDrivingScene() {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag(Camera::kMainCameraTag);
  eye->GetTransform().SetPositionAndRotation({0, 4, -9}, Quaternion::Euler(12, 0, 0));
  Camera* camera = eye->AddComponent<Camera>();
  camera->SetFarClipPlane(400);
  GameObject* dashboard = GameObject::Create("DashboardSpeed", &eye->GetTransform());
  dashboard->GetTransform().SetLocalPosition({0, -0.6f, 2.5f});
  auto* speed = dashboard->AddComponent<TextMesh>();
  speed->SetText("88");
  speed->SetCharacterSize(0.1f);
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform().SetRotation(Quaternion::Euler(10, 160, 0));  // ahead, low
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  sun->AddComponent<LensFlare>()->SetDirectional(true);
  auto sky = Material::Create("Skybox/Procedural", "sky");
  sky->SetColor("_SkyTint", {0.45f, 0.66f, 0.95f});
  RenderSettings::SetSkybox(sky);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogEndDistance(350);

  auto asphalt = Material::Create("Standard", "asphalt");
  asphalt->SetMainColor({0.2f, 0.2f, 0.22f});
  Shape("road", nullptr, PrimitiveMeshes::Plane({14, 600}, 8), asphalt, {0, 0, 250});

  const auto body = PrimitiveMeshes::Box({1.8f, 0.7f, 4.2f});
  const auto cabin = PrimitiveMeshes::Box({1.6f, 0.55f, 2.0f});
  const auto wheel = PrimitiveMeshes::Wheel(0.33f, 0.24f);
  const auto lampMesh = PrimitiveMeshes::Box({0.3f, 0.12f, 0.05f});
  auto tyre = Material::Create("Standard", "tyre");
  tyre->SetMainColor({0.05f, 0.05f, 0.05f});
  auto lamp = Material::Create("Standard", "lamp");
  lamp->SetColor("_EmissionColor", {1, 0.9f, 0.6f});
  for (int i = 0; i < 41; ++i) {
    GameObject* car = GameObject::Create("car");
    car->GetTransform().SetPosition(
        {-4.5f + 3.f * static_cast<float>(i % 4), 0.35f, static_cast<float>(i) * 7.f});
    auto paint = Material::Create("Standard", "paint");
    paint->SetMainColor({0.2f + 0.015f * static_cast<float>(i), 0.3f, 0.8f - 0.015f * i});
    Shape("body", &car->GetTransform(), body, paint, {0, 0.35f, 0});
    Shape("cabin", &car->GetTransform(), cabin, paint, {0, 0.95f, -0.3f});
    for (const float x : {-0.85f, 0.85f}) {
      for (const float z : {-1.3f, 1.3f})
        Shape("wheel", &car->GetTransform(), wheel, tyre, {x, 0, z});
      Shape("lamp", &car->GetTransform(), lampMesh, lamp, {x * 0.7f, 0.45f, 2.1f})
          ->AddComponent<LensFlare>()
          ->SetBrightness(0.5f);
    }
  }

  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<Canvas>();
  auto* scaler = hud->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  for (int i = 0; i < 12; ++i) {
    GameObject* element = GameObject::Create("hud element", &hud->GetTransform());
    RectTransform& rect = RectTransform::Require(*element);
    rect.SetSizeDelta({220, 80});
    rect.SetAnchoredPosition({-800.f + 140.f * static_cast<float>(i), 440});
    if (i % 2 == 0) {
      element->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    } else {
      element->AddComponent<Text>()->SetText("1234 m  88 km/h");
    }
  }
}

void BM_DrawDrivingScene(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Runtime runtime;
  if (!View::Open({.width = 1300, .height = 600})) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  BuildStandInDrivingScene();
  runtime.RunFrames(10);  // uploads done, steady state
  double cpu = 0;
  double build = 0;
  const long allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    View::WaitForGpu();
    state.ResumeTiming();
    runtime.Step();
    cpu += View::LastFrameCpuMilliseconds();
    build += View::LastFrame().buildMilliseconds;
  }
  const auto frames = static_cast<double>(state.iterations());
  // Building the draw lists alone, and with submitting them (on Mesa's software OpenGL the
  // driver also shades the vertices while it takes the calls).
  state.counters["build_ms"] = build / frames;
  state.counters["build_submit_ms"] = cpu / frames;
  state.counters["draw_calls"] = View::LastFrame().drawCalls;
  state.counters["instances"] = View::LastFrame().instances;
  state.counters["triangles"] = static_cast<double>(View::LastFrame().triangles);
  state.counters["ui_quads"] = View::LastFrame().uiQuads;
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
  View::Close();
}
BENCHMARK(BM_DrawDrivingScene)->Unit(benchmark::kMillisecond)->Iterations(200);

// The real driving scene once its run is under way: the 41 traffic cars on the road, the
// player's car driven by the scripted driver, the road and its scenery, the HUD. Answers false
// when there is no window to draw in.
bool StartRun(Runtime& runtime, const std::filesystem::path& data) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::create_directories(data);
  Application::SetPersistentDataPath(data);
  RegisterGameContent();
  RunRandom::Seed(1);
  Random::Seed(1);
  LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);  // a run that does not end
  if (!View::Open({.width = 1300, .height = 600})) return false;
  SceneManager::LoadSceneNow(scene_index::kFirstDriving);
  GameObject::Create("Driver")->AddComponent<ScriptedDriver>();
  runtime.RunFrames(60 * 20);  // under way, the traffic spread out ahead
  return true;
}

void BM_DrawRunScene(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "vexroad-draw-bench";
  Runtime runtime;
  if (!StartRun(runtime, data)) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  double cpu = 0;
  double build = 0;
  for (auto _ : state) {
    state.PauseTiming();
    View::WaitForGpu();
    state.ResumeTiming();
    runtime.Step();
    cpu += View::LastFrameCpuMilliseconds();
    build += View::LastFrame().buildMilliseconds;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["build_ms"] = build / frames;
  state.counters["build_submit_ms"] = cpu / frames;
  state.counters["draw_calls"] = View::LastFrame().drawCalls;
  state.counters["instances"] = View::LastFrame().instances;
  state.counters["traffic_cars"] = static_cast<double>(FindObjectsOfType<TrafficCar>().size());
  View::Close();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_DrawRunScene)->Unit(benchmark::kMillisecond)->Iterations(100);

// What the HUD costs a frame: the same run drawn whole (the frame's simulation, its drawing and
// the driver's rasterising, waited for) with the HUD on and with every canvas off, in turns of
// ten frames so that both see the same stretch of road. The HUD frame is to stay within 1.5
// times the plain one and under 300 draw calls.
void BM_RunFrameWithAndWithoutHud(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "vexroad-hud-bench";
  Runtime runtime;
  if (!StartRun(runtime, data)) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  const auto showUi = [](bool shown) {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) canvas->SetEnabled(shown);
  };
  using Clock = std::chrono::steady_clock;
  double hudMs = 0, plainMs = 0;
  int hudCalls = 0, plainCalls = 0;
  for (auto _ : state) {
    for (const bool hud : {true, false}) {
      showUi(hud);
      runtime.Step();  // the switch settles
      View::WaitForGpu();
      for (int frame = 0; frame < 10; ++frame) {
        const auto start = Clock::now();
        runtime.Step();
        View::WaitForGpu();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (hud ? hudMs : plainMs) += ms;
        (hud ? hudCalls : plainCalls) = View::LastFrame().drawCalls;
      }
    }
  }
  const double frames = 10.0 * static_cast<double>(state.iterations());
  state.counters["hud_frame_ms"] = hudMs / frames;
  state.counters["plain_frame_ms"] = plainMs / frames;
  state.counters["hud_over_plain"] = plainMs > 0 ? hudMs / plainMs : 0;
  state.counters["hud_draw_calls"] = hudCalls;
  state.counters["plain_draw_calls"] = plainCalls;
  View::Close();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_RunFrameWithAndWithoutHud)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
