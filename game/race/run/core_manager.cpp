#include "game/race/run/core_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/car_prefabs.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/road/road_manager.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/objective_tracker.hpp"
#include "game/race/run/world_bend_animator.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}
const std::string& Key(std::string_view key) {
  return Texts::Get(key);
}

template <class Interface>
Interface* FindInScene() {
  return FindObjectOfType<Interface>();
}

}  // namespace

bool& CoreManager::ThrottlePedalHeld() {
  static bool held = false;
  return held;
}

bool& CoreManager::NitroTutorialRun() {
  static bool tutorial = false;
  return tutorial;
}

namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    CoreManager::ThrottlePedalHeld() = false;
    CoreManager::NitroTutorialRun() = false;
  });
  return true;
}();

}  // namespace

CoreManager::CoreManager()
    : objectiveTimer_(5.f, Key(RaceTexts::kObjectiveTimerName), false),
      runClock_(9999999.f, Key(RaceTexts::kRunClockName), false),
      comboTimer_(RunTuning::comboWindow, Key(RaceTexts::kComboTimerName), true) {}

CoreManager::~CoreManager() = default;

void CoreManager::Awake() {
  SceneSingleton<CoreManager>::Awake();
  sceneLoaded_ = SceneManager::sceneLoaded.Subscribe(
      [this](Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void CoreManager::OnDestroy() {
  sceneLoaded_.Reset();
  if (IPlayerCar* car = car_.Get()) car->Collided().Remove(collisionListener_);
  if (BeginCountdown* countdown = countdown_.Get()) {
    countdown->RemoveCompletionListener(countdownListener_);
  }
  throttleSubscribed_ = false;
}

void CoreManager::OnSceneLoaded(Scene& scene, LoadSceneMode /*mode*/) {
  if (&scene != GetGameObject().GetScene()) return;
  LevelCatalog& catalog = LevelCatalog::Instance();
  const std::string& name = scene.GetName();
  std::string environment = name;
  for (int i = 0; i < EnvironmentNames::kCount; ++i) {
    if (name == EnvironmentNames::SceneFor(EnvironmentNames::Name(i), true)) {
      environment = EnvironmentNames::Name(i);
      // A night scene is driven at midnight, however it was reached (the menu's night-road
      // buttons load it directly), so its sky, lamps and street lights are those of the night.
      if (catalog.CurrentTimeOfDay() != TimeOfDay::Midnight) {
        catalog.SetCurrentTimeOfDay(TimeOfDay::Midnight);
      }
    }
  }
  catalog.SetCurrentEnvironment(environment);
  GameObject* spawned =
      SceneUtility::Instance().SpawnResource(catalog.selectedCar, kSpawnPosition, Vector3::Zero());
  if (!spawned) {
    // The garage's cars are built in code rather than kept as named resources.
    spawned = CarPrefabs::Build(catalog.CarIndex(catalog.selectedCar));
    if (spawned) spawned->GetTransform().SetPosition(kSpawnPosition);
  }
  if (spawned) {
    // The whole car is on the player layer, where the traffic's rays and the zones look for it.
    SceneUtility::Instance().SetLayerRecursive(spawned, PhysicsLayers::kPlayerIndex);
    carObject_ = spawned;
    car_ = spawned->GetComponent<IPlayerCar>();
  }
}

void CoreManager::Start() {
  Application::SetTargetFrameRate(RunTuning::targetFrameRate);
  Time::SetTimeScale(RunTuning::raceTimeScale);
  SetUpRun();
  if (!car_) return;
  ApplyViewAndClocks();
  BeginCountdownPhase();
  if (!storedNitroApplied_) ApplyStoredNitro();
  CheckNitroTutorial();
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->ShowBanner(BannerPlacement::BannerGamePlay);
  }
}

void CoreManager::FindSceneParts() {
  if (!road_) road_ = GetGameObject().GetComponent<RoadManager>();
  if (!traffic_) traffic_ = GetGameObject().GetComponent<TrafficManager>();
  const SceneUtility& scene = SceneUtility::Instance();
  if (!car_) {
    if (!carObject_) {
      carObject_ = GameObject::Find(Key(RaceTexts::kPlayerCarObject));
      if (!carObject_) {
        carObject_ =
            scene.SpawnResource(Key(RaceTexts::kPlayerCarObject), Vector3::Zero(), Vector3::Zero());
      }
    }
    if (carObject_) car_ = carObject_->GetComponent<IPlayerCar>();
  }
  if (!camera_) {
    camera_ = FindInScene<RunCamera>();
    if (!camera_) {
      if (GameObject* rig = scene.SpawnResource(Key(RaceTexts::kCameraRigObject), Vector3::Zero(),
                                                Vector3::Zero())) {
        camera_ = rig->GetComponent<RunCamera>();
      }
    }
  }
  if (!hud_) hud_ = FindObjectOfType<RunHud>();
  if (!countdown_) {
    countdown_ = FindObjectOfType<BeginCountdown>();
    if (!countdown_) countdown_ = GetGameObject().AddComponent<BeginCountdown>();
  }
  if (!controls_) controls_ = FindObjectOfType<RunControls>();
  if (!tracker_) tracker_ = GetGameObject().GetComponent<ObjectiveTracker>();
  if (!tracker_) tracker_ = GetGameObject().AddComponent<ObjectiveTracker>();
}

// A scene without a driving screen shows nothing of the run.
RunHud& CoreManager::Hud() {
  static RunHud none;
  if (!hud_) hud_ = FindObjectOfType<RunHud>();
  return hud_ ? *hud_ : none;
}

void CoreManager::ResolveLevel() {
  PlayerProgress& progress = PlayerProgress::Instance();
  const std::string selected = progress.GetSelectedCareerLevel();
  level_ = LevelDefinition::FindById(selected);
  if (!level_) {
    // A stored selection that names no level (an old or imported value) falls back to the
    // newest open level, then to the first, and the stored value is left as it is.
    level_ = LevelDefinition::FindById(progress.GetCareerLevel());
    if (!level_) level_ = LevelDefinition::ByNumber(1);
    Log::Warning("{}", fmt::format(fmt::runtime(Key(RaceTexts::kLevelFallback)), selected,
                                   level_ ? level_->Identifier() : std::string()));
  }
  levelDistance_ = level_ ? level_->distance : 0;
  if (level_ && progress.GetUnits() == 1 && level_->objective == ObjectiveType::TimeLimit) {
    const float tenths = Mathf::Round(static_cast<float>(levelDistance_) / 1000.f / 1.6f * 10.f);
    levelDistance_ = Mathf::SaturatingToInt(tenths / 10.f * 1600.f);
  }
}

void CoreManager::SetUpRun() {
  runEnded_ = false;
  LevelCatalog& catalog = LevelCatalog::Instance();
  FindSceneParts();
  IPlayerCar* car = car_.Get();
  if (!car || !carObject_) {
    Log::Error("{}", fmt::format(fmt::runtime(Key(RaceTexts::kNoCar)), catalog.selectedCar));
    return;
  }
  TrafficManager::PlayerCar() = car_;
  if (auto* player = dynamic_cast<PlayerCar*>(car)) {
    player->run.stopClocks = [this] { StopClocks(); };
    player->run.suspendFollowCameras = [this] { SuspendFollowCameras(); };
    player->run.reviveBlinkPending = [] { return RunEndScreens::ReviveBlinkPending(); };
    player->run.findCar = [](const Collider& collider) -> ITrafficContact* {
      return TrafficManager::FindCar(&collider);
    };
  }
  if (!RunTuning::performanceProbe) {
    // The drag test drives the car itself; none of it may carry into the run, or the first run
    // of a launch would drive unlike the later ones.
    if (auto* player = dynamic_cast<PlayerCar*>(car)) {
      RunTuning::performanceProbe = player->MeasurePerformanceLeavingNoTrace(0.01f, 150.f);
    } else {
      RunTuning::performanceProbe = car->MeasurePerformance(0.01f, 150.f);
      car->ResetStatistics();
      car->SetBrake(0.f);
      car->SetThrottle(0.f);
    }
  }
  ApplyGearboxSetting();
  SettingsEvents::gearboxModeChanged.Add(this, &CoreManager::ApplyGearboxSetting);
  ResolveLevel();
  Hud().ShowModeCounters();
  SetController();
  SettingsEvents::controllerModeChanged.Add(this, &CoreManager::SetController);
  SettingsEvents::controllerModeChanged.Add(this, &CoreManager::BindControls);
  Hud().SetRevRange(car->GetMaxRpm(), car->GetRevGaugeA(), car->GetRevGaugeB());
  if (traffic_) traffic_->Initialize(carObject_->GetTransform(), car);
  if (camera_) {
    camera_->Bind(car->GetRacingAnchor(), car->GetCockpitAnchor(), car->GetHoodAnchor(),
                  car->GetChaseTarget(), car);
    camera_->SetOffsets(&car->GetCameraOffsets());
  }
  if (road_) {
    if (traffic_) {
      road_->AddSegmentAddedListener(traffic_,
                                     [this](RoadSegment& s) { traffic_->OnSegmentAdded(s); });
      road_->AddSegmentRemovedListener(traffic_,
                                       [this](RoadSegment& s) { traffic_->OnSegmentRemoved(s); });
    }
    road_->BuildRoad(catalog.CurrentEnvironment(), carObject_->GetTransform());
  }
  BindControls();
  SettingsEvents::sensitivityChanged.Add(this, &CoreManager::BindControls);
  collisionListener_ = car->Collided().Add(this, &CoreManager::OnCarCollision);
  car->SetNitroAmount(catalog.fullNitroNextRun ? 100.f : 0.f);
  const GameMode mode = catalog.CurrentMode();
  if (mode == GameMode::CarrierMode && level_) {
    tracker_->finished.Add(this, &CoreManager::OnObjectiveFinished);
    tracker_->BeginObjective(FindInScene<ObjectiveDisplay>(), *level_, objectiveTimer_, *car, *this,
                             levelDistance_);
  }
  if (mode != GameMode::FREEWorld) car->Overtook().Add(this, &CoreManager::OnOvertake);
  crashCount_ = 0;
  SendAnalyticsLevelStart();
}

void CoreManager::SendAnalyticsLevelStart() const {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const GameMode mode = catalog.CurrentMode();
  const std::string modeName = fmt::format("{}", static_cast<int>(mode));
  const std::string level = mode == GameMode::CarrierMode && level_
                                ? fmt::format("L{}", level_->number)
                                : fmt::format("M{}", static_cast<int>(mode));
  AdAndAnalyticsManager::LevelStart(modeName, level,
                                    fmt::format("C{}", catalog.CarIndex(catalog.selectedCar) + 1));
}

void CoreManager::ApplyViewAndClocks() {
  SetCameraView(PlayerProgress::Instance().GetCameraView());
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode != GameMode::CarrierMode) objectiveTimer_.SetDuration(100.f);
  runClock_.SetDuration(43200.f);
}

void CoreManager::ApplyGearboxSetting() {
  IPlayerCar* car = car_.Get();
  if (!car) return;
  car->SetAutomaticGearbox(PlayerProgress::Instance().GetAutomaticGear());
  Hud().SetAutomaticGear(car->IsAutomaticGearbox());
}

void CoreManager::SetController() {
  Hud().ShowControlLayout(PlayerProgress::Instance().GetControllerMode());
}

void CoreManager::BindControls() {
  if (controls_ && car_) {
    const PlayerProgress& progress = PlayerProgress::Instance();
    controls_->Initialize(*this, *car_, progress.GetSensitivity(), progress.GetControllerMode());
  }
}

void CoreManager::ApplyAutoThrottle() {
  if (!controls_) return;
  if (PlayerProgress::Instance().GetAutomaticThrottle()) {
    controls_->PressThrottle();
  } else {
    controls_->ReleaseThrottle();
  }
}

void CoreManager::BeginCountdownPhase() {
  state_ = RunState::Countdown;
  BeginCountdown* countdown = countdown_.Get();
  if (!countdown) return;
  countdown->RemoveCompletionListener(countdownListener_);
  countdownListener_ = countdown->AddCompletionListener([this] { StartRacing(); });
  countdown->BeginCounting();
  const int canisters = Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4);
  if (canisters <= 9 && !storedNitroApplied_ && !LevelCatalog::Instance().fullNitroNextRun &&
      PlayerProgress::Instance().GetGold() > 0) {
    Hud().OnCountdownStarted(
        3.5f, [] { PlayerProgress::Instance().SetGold(PlayerProgress::Instance().GetGold() - 1); },
        nullptr);
  }
}

void CoreManager::ResumeCountdown() {
  BeginCountdown* countdown = countdown_.Get();
  if (!countdown) return;
  countdown->RemoveCompletionListener(countdownListener_);
  countdownListener_ = countdown->AddCompletionListener([this] { StartRacing(); });
  countdown->BeginCounting();
}

void CoreManager::StartRacing() {
  if (BeginCountdown* countdown = countdown_.Get()) {
    countdown->RemoveCompletionListener(countdownListener_);
  }
  countdownListener_ = {};
  if (runEnded_ || !car_) return;
  state_ = RunState::Racing;
  Time::SetTimeScale(RunTuning::raceTimeScale);
  car_->BeginRun(true);
  if (traffic_) traffic_->frozen = false;
  if (controls_) controls_->SetControlsEnabled(true);
  ApplyAutoThrottle();
  if (!throttleSubscribed_) {
    SettingsEvents::automaticThrottleChanged.Add(this, &CoreManager::ApplyAutoThrottle);
    throttleSubscribed_ = true;
  }
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::CarrierMode) Hud().ShowMainObjective(1, nullptr);
  if (mode == GameMode::TimedMode || mode == GameMode::CarrierMode) {
    objectiveTimer_.completion = [this] { OnObjectiveTimeUp(); };
    if (!objectiveTimer_.IsRunning()) objectiveTimer_.Begin(*this);
  }
  if (!runClock_.IsRunning()) runClock_.Begin(*this);
  if (tracker_) tracker_->paused = false;
  Hud().Reset();
  if (mode == GameMode::CarrierMode && level_ && road_) {
    const float from = carObject_->GetTransform().GetPosition().z - 1.5f;
    if (level_->objective == ObjectiveType::Checkpoint) {
      road_->ConfigureMarkers(level_->target, levelDistance_, from);
    } else if (level_->objective == ObjectiveType::TimeLimit) {
      road_->ConfigureMarkers(1, levelDistance_, from);
    }
  }
}

void CoreManager::SetPaused(bool paused) {
  state_ = paused ? RunState::Paused : RunState::Racing;
}

void CoreManager::FreezeRun() {
  Time::SetTimeScale(0.00001f);
  if (traffic_) traffic_->frozen = true;
  if (IPlayerCar* car = car_.Get()) car->HaltRun(false);
  if (tracker_) tracker_->paused = true;
  StopClocks();
  if (controls_) {
    controls_->SetControlsEnabled(false);
    if (PlayerProgress::Instance().GetAutomaticThrottle()) controls_->ReleaseThrottle();
  }
}

void CoreManager::StopClocks() {
  if (objectiveTimer_.IsRunning()) objectiveTimer_.Pause();
  if (runClock_.IsRunning()) runClock_.Pause();
  if (BeginCountdown* countdown = countdown_.Get()) {
    countdown->StopCounting();
    countdown->RemoveCompletionListener(countdownListener_);
  }
  countdownListener_ = {};
}

float CoreManager::ElapsedTime() const {
  return static_cast<float>(runClock_.Duration() - runClock_.RemainingExact());
}

int CoreManager::Points() const {
  return Mathf::SaturatingToInt(points_);
}

ListenerId CoreManager::AddMultiplierListener(MultiplierListener listener, const Object* owner) {
  return multiplierListeners_.Add(owner, std::move(listener));
}

void CoreManager::RemoveMultiplierListener(ListenerId listener) {
  multiplierListeners_.Remove(listener);
}

void CoreManager::Update() {
  if (WorldBendAnimator::RunHalted() || !car_) return;
  Hud().UpdateLowTimeWarning(10.f, objectiveTimer_.Remaining());
  AccumulatePoints();
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::CarrierMode && tracker_) tracker_->UpdateObjective();
  if (mode == GameMode::EndlessMode) UpdateEndlessDensity();
  if (PlayerProgress::Instance().GetFloatingDashboard()) {
    const Vector3 sway = car_->GetDashboardSway();
    Hud().PlaceFloatingDashboard(sway.x, sway.y, sway.z);
  }
}

void CoreManager::AccumulatePoints() {
  IPlayerCar* car = car_.Get();
  const float speed = car->GetSpeedKmh();
  const bool opposite = car->GetOppositeLaneStreak() > 0.01f;
  const bool fast = speed > RunTuning::highSpeed;
  const float shown = (opposite ? 2.f : 1.f) * (fast ? 2.f : 1.f);
  if (shown != multiplier_) {
    multiplier_ = shown;
    multiplierListeners_.Raise(static_cast<int>(shown));
  }
  const float factor = (opposite ? 2.5f : 1.f) * (fast ? 2.f : 1.f);
  const LevelCatalog& catalog = LevelCatalog::Instance();
  if (speed > 70.f) {
    const float rate = catalog.CurrentMode() == GameMode::EndlessMode ? 2.6e-6f : 4e-6f;
    const float base = speed + 40.f;
    points_ += rate * base * base * base * factor * Time::DeltaTime();
  }
  if (catalog.CurrentMode() == GameMode::CarrierMode && level_ &&
      level_->objective == ObjectiveType::PointZone) {
    points_ = std::clamp(points_, 0.f, static_cast<float>(level_->target));
  }
}

void CoreManager::OnOvertake(bool rightSide) {
  if (comboTimer_.IsRunning()) {
    comboTimer_.Restore();
    ++comboCount_;
  } else {
    comboTimer_.completion = [this] { comboCount_ = 0; };
    comboCount_ = 1;
    comboTimer_.Begin(*this);
  }
  bestCombo_ = std::max(bestCombo_, comboCount_);
  const int added = comboCount_ * 100;
  points_ += static_cast<float>(added);
  const int side = rightSide ? 1 : -1;
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  const std::string& prefix = Key(RaceTexts::kOvertakePrefix);
  const std::string seconds =
      fmt::format("{}{}{}", prefix, comboCount_, Key(RaceTexts::kBonusSecondsSuffix));
  if (mode == GameMode::EndlessMode) {
    Hud().ShowCallout(side, fmt::format("{}{}", prefix, added), comboCount_, &comboTimer_);
    return;
  }
  if (mode == GameMode::CarrierMode) {
    const bool pointZone = level_ && level_->objective == ObjectiveType::PointZone;
    Hud().ShowCallout(side, pointZone ? fmt::format("{}{}", prefix, added) : seconds, comboCount_,
                      &comboTimer_);
  } else if (mode == GameMode::TimedMode) {
    Hud().ShowCallout(side, seconds, comboCount_, &comboTimer_);
  } else {
    return;
  }
  objectiveTimer_.SetRemaining(objectiveTimer_.RemainingExact() + comboCount_);
}

void CoreManager::UpdateEndlessDensity() {
  endlessClock_ += Time::DeltaTime();
  const float t = endlessClock_;
  LevelCatalog& catalog = LevelCatalog::Instance();
  if (t < 300.f) {
    catalog.SetTrafficDensity(4.f);
  } else if (t > 300.f && t < 600.f) {
    catalog.SetTrafficDensity(6.f);
  } else if (t > 600.f && t < 1200.f) {
    catalog.SetTrafficDensity(static_cast<float>(Random::Range(7, 10)));
  } else if (t > 1200.f) {
    catalog.SetTrafficDensity(static_cast<float>(Random::Range(10, 14)));
  }
}

void CoreManager::SetCameraView(int view) {
  if (!camera_) return;
  camera_->SetView(view);
  IPlayerCar* car = car_.Get();
  if (car) car->ApplyViewParts(view == 4 ? 2 : view == 3 ? 0 : 1);
  Hud().SetViewIndicator(view == 3 ? 0 : 1);
  Hud().SetOutsideView(view == 1 || view == 2);
  if (car) car->SetCameraView(view);
  if (traffic_) traffic_->cameraView = view;
  if (view != 2) {
    camera_->SetTopView(false);
  } else {
    const bool top = Store().GetInt(Key(RaceTexts::kTopCameraKey)) != 0;
    camera_->SetTopView(top);
  }
}

void CoreManager::CycleCameraView() {
  if (!camera_ || !car_) return;
  const int view = car_->GetCameraView();
  const int next = view == 1 ? 2 : view == 2 ? 3 : view == 3 ? 4 : 2;
  SetCameraView(next);
  PlayerProgress::Instance().SetCameraView(next);
}

void CoreManager::SuspendFollowCameras() {
  if (camera_) camera_->SetTopView(false);
}

void CoreManager::ApplyStoredNitro() {
  IPlayerCar* car = car_.Get();
  if (!car || LevelCatalog::Instance().fullNitroNextRun) return;
  if (Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4) <= 0) return;
  car->SetNitroAmount(100.f * Store().GetFloat(Key(RaceTexts::kNitroFillKey), 1.f));
  storedNitroApplied_ = true;
}

void CoreManager::CheckNitroTutorial() {
  NitroTutorialRun() = false;
  if (LevelCatalog::Instance().CurrentMode() != GameMode::CarrierMode || !level_) return;
  if (Store().GetInt(Key(RaceTexts::kNitroTutorialKey)) != 9 ||
      level_->objective == ObjectiveType::OvertakeChallenge) {
    return;
  }
  NitroTutorialRun() = true;
  if (Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4) == 0) {
    Store().SetInt(Key(RaceTexts::kNitroCanistersKey), 1);
  }
  if (BeginCountdown* countdown = countdown_.Get()) countdown->nitroTutorial = true;
}

void CoreManager::RestartRun() {
  LevelCatalog::Instance().fullNitroNextRun = false;
  SceneLoader::GetOrCreate().LoadSelection(nullptr);
}

void CoreManager::GoHome() {
  ExitToMenu(false);
}

void CoreManager::ExitToMenu(bool returnFlag) {
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->HideBanner(BannerSize::MediumRectangle);
  }
  SceneLoader::GetOrCreate().LoadMenu(nullptr, returnFlag);
}

}  // namespace vex
