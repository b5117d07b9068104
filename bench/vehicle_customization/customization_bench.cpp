// The vehicle package's customization on its demo car: the cost of applying a full loadout
// (read from the store, put on through the eight managers, the suspension record at the end of
// the frame), the size of a loadout's JSON text, and the heap allocations of a frame while
// nothing changes (the car with its shown siren, and a colour picker, an upgrade button and a
// suspension slider on the player car).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_customization.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/ui/ui_color_picker.hpp"
#include "game/vehicle_setup/ui/ui_suspension_slider.hpp"
#include "game/vehicle_setup/ui/ui_upgrade_button.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleFrames = 150;

double Microseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

// Every field away from its default, numbers with as many digits as a float prints: the
// longest text a loadout makes.
TORV_CustomizationLoadout LongestLoadout() {
  TORV_CustomizationLoadout loadout;
  const float digits = -0.123456791f;
  loadout.paint = {digits, digits, digits, digits};
  loadout.spoiler = 1;
  loadout.siren = 0;
  loadout.wheel = 2;
  loadout.engineLevel = loadout.handlingLevel = loadout.brakeLevel = loadout.speedLevel = 5;
  loadout.nosLevel = 1;
  loadout.decalIndexFront = loadout.decalIndexBack = loadout.decalIndexLeft = 0;
  loadout.decalIndexRight = 2;
  loadout.neonIndex = 1;
  TORV_CustomizationData& data = *loadout.customizationData;
  data.initialized = true;
  for (float* value : {&data.suspensionDistanceFront, &data.suspensionDistanceRear,
                       &data.suspensionTargetFront, &data.suspensionTargetRear, &data.cambersFront,
                       &data.cambersRear, &data.gearShiftingThreshold, &data.clutchThreshold}) {
    *value = digits;
  }
  for (float* value : {&data.suspensionSpringForceFront, &data.suspensionSpringForceRear,
                       &data.suspensionDamperFront, &data.suspensionDamperRear}) {
    *value = -123456.789f;
  }
  data.headlightColor = data.wheelSmokeColor = loadout.paint;
  return loadout;
}

// The full loadout a player might pick: every part, every level, a tuned suspension.
TORV_CustomizationLoadout FullLoadout() {
  TORV_CustomizationLoadout loadout = LongestLoadout();
  loadout.paint = {0.78f, 0.07f, 0.09f, 1.f};
  *loadout.customizationData = TORV_CustomizationData{};
  loadout.customizationData->initialized = true;
  loadout.customizationData->cambersFront = -1.5f;
  loadout.customizationData->suspensionSpringForceFront = 50000.f;
  loadout.customizationData->suspensionTargetRear = 0.4f;
  return loadout;
}

// The demo car on a road, keeping its loadout in a store in a temporary folder.
struct CustomizedCar {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("vex-customization-bench-" + std::to_string(::getpid()));
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  GameObject* ground = nullptr;
  TORV_CarController* car = nullptr;
  TORV_Customizer* customizer = nullptr;

  CustomizedCar() {
    std::filesystem::create_directories(folder);
    KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
    Time::SetFixedDeltaTime(kStep);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarPrefab::Register();
    ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    // Wide enough that the idling car, which creeps, stays on it for the whole run.
    box->SetSize({4000, 1, 4000});
    box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    car = Instantiate(TORV_DemoCarPrefab::kName, Vector3{0, 0.6f, 0})
              ->GetComponent<TORV_CarController>();
    customizer = TORV_Customizer::Of(car);
    KeyValueStore::Instance().SetString(customizer->LoadoutKey(), JsonRecord::Write(FullLoadout()));
    TORV_DemoCustomization::KeepLoadout(*customizer);
    // Past the scene manager's one-second check of background tasks, which logs once.
    for (int i = 0; i < kSettleFrames; ++i) runtime.Step();
  }
  ~CustomizedCar() {
    Object::DestroyImmediate(&car->GetGameObject());
    Object::DestroyImmediate(ground);
    KeyValueStore::Instance().Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void BM_ApplyFullLoadout(benchmark::State& state) {
  CustomizedCar world;
  double applied = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.customizer->LoadLoadout();
    world.customizer->Initialize();
    world.runtime.Step();  // the suspension record goes on at the end of this frame
    const auto loaded = std::chrono::steady_clock::now();
    world.runtime.Step();  // the same frame without a loadout to apply
    const auto plain = std::chrono::steady_clock::now();
    applied += Microseconds(loaded - start) - Microseconds(plain - loaded);
    state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
  }
  state.counters["apply_us"] = applied / static_cast<double>(state.iterations());
  state.counters["torque"] = world.car->Engine()->maximumTorqueAsNM;
}
BENCHMARK(BM_ApplyFullLoadout)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LoadoutJsonSize(benchmark::State& state) {
  const TORV_CustomizationLoadout longest = LongestLoadout();
  const TORV_CustomizationLoadout full = FullLoadout();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = JsonRecord::Write(longest);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["longest_bytes"] = static_cast<double>(bytes);
  state.counters["full_bytes"] = static_cast<double>(JsonRecord::Write(full).size());
  state.counters["default_bytes"] =
      static_cast<double>(JsonRecord::Write(TORV_CustomizationLoadout{}).size());
}
BENCHMARK(BM_LoadoutJsonSize)->Unit(benchmark::kMicrosecond);

Slider* AddSlider(const char* name, float minValue, float maxValue) {
  auto* slider = GameObject::Create(name)->AddComponent<Slider>();
  slider->SetRange(minValue, maxValue);
  return slider;
}

void BM_SteadyFrameAllocations(benchmark::State& state) {
  CustomizedCar world;
  TORV_UI_UpgradeButton::RegisterHandlers();
  TORV_UI_SuspensionSlider::RegisterHandlers();
  GameObject::Create("Scene Manager")->AddComponent<TORV_SceneManager>()->RegisterPlayer(world.car);
  GameObject* controls = GameObject::Create("Controls");
  controls->SetActive(false);
  auto* picker = controls->AddComponent<TORV_UI_ColorPicker>();
  picker->redSlider = AddSlider("R", 0.f, 1.f);
  picker->greenSlider = AddSlider("G", 0.f, 1.f);
  picker->blueSlider = AddSlider("B", 0.f, 1.f);
  auto* button = controls->AddComponent<TORV_UI_UpgradeButton>();
  button->levelText = GameObject::Create("Level")->AddComponent<Text>();
  Slider* travel = AddSlider("Travel", 0.f, 0.4f);
  travel->GetGameObject().AddComponent<TORV_UI_SuspensionSlider>()->suspensionSetting =
      TORV_UI_SuspensionSlider::SuspensionSetting::SuspensionDistances_Front;
  controls->SetActive(true);
  for (int i = 0; i < kSettleFrames; ++i) world.runtime.Step();
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    world.runtime.Step();
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
