/*
 * Sets up one run in a race scene and takes it from countdown to racing, freezing and leaving. The
 * scene-loaded handler records the environment and spawns the selected car; Start then finds the
 * other parts, wires them together and begins the countdown, whose completion releases the car,
 * the traffic and the clocks. After that Update adds points and drives the objective or the
 * endless density, while the car's overtake event adds time. The steps share parts_, so it has to
 * be filled before anything is wired, and without a car neither Start nor Update goes on.
 */
#include "game/race/run/core_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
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
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_random.hpp"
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

// Both flags outlive a scene, so a static state reset has to put them back to false.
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
      runClock_(9999999.f, Key(RaceTexts::kRunClockName), false) {}

CoreManager::~CoreManager() = default;

void CoreManager::Awake() {
  SceneSingleton<CoreManager>::Awake();
  sceneLoaded_ = SceneManager::sceneLoaded.Subscribe(
      [this](Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void CoreManager::OnDestroy() {
  sceneLoaded_.Reset();
  // The car or the countdown may be gone by now, so each is fetched through its Ref before its
  // listener is removed.
  if (IPlayerCar* car = parts_.car.Get()) car->Collided().Remove(collisionListener_);
  if (BeginCountdown* countdown = parts_.countdown.Get()) {
    countdown->RemoveCompletionListener(countdownListener_);
  }
  throttleSubscribed_ = false;
}

void CoreManager::OnSceneLoaded(Scene& scene, LoadSceneMode /*mode*/) {
  // The event also reports other scenes; only the one that holds this object may set the
  // environment and spawn the car.
  if (&scene != GetGameObject().GetScene()) return;
  LevelCatalog& catalog = LevelCatalog::Instance();
  const std::string& name = scene.GetName();
  // A night scene's name is mapped back to its base environment in the loop below; a name that
  // matches no night scene is stored as it is.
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
    // With these two set, FindSceneParts neither searches for a car nor spawns another.
    parts_.carObject = spawned;
    parts_.car = spawned->GetComponent<IPlayerCar>();
  }
}

// The order matters. SetUpRun finds the parts that the later calls use and sets the nitro to full
// or empty, which ApplyStoredNitro may then replace. BeginCountdownPhase comes before
// ApplyStoredNitro because its gold offer is made only while the stored nitro has not been
// applied.
void CoreManager::Start() {
  Application::SetTargetFrameRate(RunTuning::targetFrameRate);
  Time::SetTimeScale(RunTuning::raceTimeScale);
  SetUpRun();
  if (!parts_.car) return;
  ApplyViewAndClocks();
  BeginCountdownPhase();
  if (!storedNitroApplied_) ApplyStoredNitro();
  CheckNitroTutorial();
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->ShowBanner(BannerPlacement::BannerGamePlay);
  }
}

// Fills only the empty entries, so parts already set are kept. Road and traffic are taken from
// this object alone; the car, camera, countdown and tracker are created when they are not found.
// The HUD and the controls may stay empty, which is why callers test the controls and reach the
// HUD through Hud().
void CoreManager::FindSceneParts() {
  if (!parts_.road) parts_.road = GetGameObject().GetComponent<RoadManager>();
  if (!parts_.traffic) parts_.traffic = GetGameObject().GetComponent<TrafficManager>();
  const SceneUtility& scene = SceneUtility::Instance();
  if (!parts_.car) {
    if (!parts_.carObject) {
      parts_.carObject = GameObject::Find(Key(RaceTexts::kPlayerCarObject));
      if (!parts_.carObject) {
        parts_.carObject =
            scene.SpawnResource(Key(RaceTexts::kPlayerCarObject), Vector3::Zero(), Vector3::Zero());
      }
    }
    if (parts_.carObject) parts_.car = parts_.carObject->GetComponent<IPlayerCar>();
  }
  if (!parts_.camera) {
    parts_.camera = FindInScene<RunCamera>();
    if (!parts_.camera) {
      if (GameObject* rig = scene.SpawnResource(Key(RaceTexts::kCameraRigObject), Vector3::Zero(),
                                                Vector3::Zero())) {
        parts_.camera = rig->GetComponent<RunCamera>();
      }
    }
  }
  if (!parts_.hud) parts_.hud = FindObjectOfType<RunHud>();
  if (!parts_.countdown) {
    parts_.countdown = FindObjectOfType<BeginCountdown>();
    if (!parts_.countdown) parts_.countdown = GetGameObject().AddComponent<BeginCountdown>();
  }
  if (!parts_.controls) parts_.controls = FindObjectOfType<RunControls>();
  if (!parts_.tracker) parts_.tracker = GetGameObject().GetComponent<ObjectiveTracker>();
  if (!parts_.tracker) parts_.tracker = GetGameObject().AddComponent<ObjectiveTracker>();
}

// Without a HUD in the scene the callers share one default RunHud, so they need no null test. The
// search is repeated at each call until a HUD turns up.
RunHud& RunParts::Hud() {
  static RunHud none;
  if (!hud) hud = FindObjectOfType<RunHud>();
  return hud ? *hud : none;
}

void CoreManager::ResolveLevel() {
  PlayerProgress& progress = PlayerProgress::Instance();
  const std::string selected = progress.GetSelectedCareerLevel();
  parts_.level = LevelDefinition::FindById(selected);
  if (!parts_.level) {
    // A stored selection that names no level (an old or imported value) falls back to the
    // newest open level, then to the first, and the stored value is left as it is.
    parts_.level = LevelDefinition::FindById(progress.GetCareerLevel());
    if (!parts_.level) parts_.level = LevelDefinition::ByNumber(1);
    Log::Warning("{}", fmt::format(fmt::runtime(Key(RaceTexts::kLevelFallback)), selected,
                                   parts_.level ? parts_.level->Identifier() : std::string()));
  }
  parts_.levelDistance = parts_.level ? parts_.level->distance : 0;
  // With units at 1, a time-limit distance is rounded to a tenth of 1600. For example 5000 gives
  // 31.25 tenths, rounded to 31, and 3.1 x 1600 = 4960.
  if (parts_.level && progress.GetUnits() == 1 &&
      parts_.level->objective == ObjectiveType::TimeLimit) {
    const float tenths =
        Mathf::Round(static_cast<float>(parts_.levelDistance) / 1000.f / 1.6f * 10.f);
    parts_.levelDistance = Mathf::SaturatingToInt(tenths / 10.f * 1600.f);
  }
}

void CoreManager::SetUpRun() {
  ending_.BeginRun();
  LevelCatalog& catalog = LevelCatalog::Instance();
  FindSceneParts();
  IPlayerCar* car = parts_.car.Get();
  if (!car || !parts_.carObject) {
    Log::Error("{}", fmt::format(fmt::runtime(Key(RaceTexts::kNoCar)), catalog.selectedCar));
    return;
  }
  TrafficManager::PlayerCar() = parts_.car;
  // Only a PlayerCar has these hooks; another IPlayerCar runs without them.
  if (auto* player = dynamic_cast<PlayerCar*>(car)) {
    player->run.stopClocks = [this] { StopClocks(); };
    player->run.suspendFollowCameras = [this] { SuspendFollowCameras(); };
    player->run.reviveBlinkPending = [] { return RunEndScreens::ReviveBlinkPending(); };
    player->run.findCar = [](const Collider& collider) -> ITrafficContact* {
      return TrafficManager::FindCar(&collider);
    };
  }
  // The result is kept in RunTuning, so later runs reuse it. The test comes before the collision
  // and overtake listeners are added below, so nothing it does can reach them.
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
  // The settings are applied once here and again whenever their events fire, so a change made
  // during the run takes effect without a reload.
  ApplyGearboxSetting();
  SettingsEvents::gearboxModeChanged.Add(this, &CoreManager::ApplyGearboxSetting);
  ResolveLevel();
  parts_.Hud().ShowModeCounters();
  SetController();
  SettingsEvents::controllerModeChanged.Add(this, &CoreManager::SetController);
  SettingsEvents::controllerModeChanged.Add(this, &CoreManager::BindControls);
  parts_.Hud().SetRevRange(car->GetMaxRpm(), car->GetRevGaugeA(), car->GetRevGaugeB());
  if (parts_.traffic) parts_.traffic->Initialize(parts_.carObject->GetTransform(), car);
  if (parts_.camera) {
    parts_.camera->Bind(car->GetRacingAnchor(), car->GetCockpitAnchor(), car->GetHoodAnchor(),
                        car->GetChaseTarget(), car);
    parts_.camera->SetOffsets(&car->GetCameraOffsets());
  }
  if (parts_.road) {
    // The listeners go in before BuildRoad, so the segments it lays are announced to the traffic,
    // which was given the player's car above.
    if (parts_.traffic) {
      parts_.road->AddSegmentAddedListener(
          parts_.traffic, [this](RoadSegment& s) { parts_.traffic->OnSegmentAdded(s); });
      parts_.road->AddSegmentRemovedListener(
          parts_.traffic, [this](RoadSegment& s) { parts_.traffic->OnSegmentRemoved(s); });
    }
    parts_.road->BuildRoad(catalog.CurrentEnvironment(), parts_.carObject->GetTransform());
  }
  BindControls();
  SettingsEvents::sensitivityChanged.Add(this, &CoreManager::BindControls);
  collisionListener_ = car->Collided().Add(this, &CoreManager::OnCarCollision);
  // A starting value only: Start may replace the 0 with the stored amount through
  // ApplyStoredNitro.
  car->SetNitroAmount(catalog.fullNitroNextRun ? 100.f : 0.f);
  const GameMode mode = catalog.CurrentMode();
  if (mode == GameMode::CarrierMode && parts_.level) {
    parts_.tracker->finished.Add(this, &CoreManager::OnObjectiveFinished);
    parts_.tracker->BeginObjective(FindInScene<ObjectiveDisplay>(), *parts_.level, objectiveTimer_,
                                   *car, *this, parts_.levelDistance);
  }
  if (mode != GameMode::FREEWorld) car->Overtook().Add(this, &CoreManager::OnOvertake);
  SendAnalyticsLevelStart();
}

// Career runs are reported by level number and others by mode number, with the car counted from 1:
// level 12 with the first car gives "L12" and "C1".
void CoreManager::SendAnalyticsLevelStart() const {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const GameMode mode = catalog.CurrentMode();
  const std::string modeName = fmt::format("{}", static_cast<int>(mode));
  const std::string level = mode == GameMode::CarrierMode && parts_.level
                                ? fmt::format("L{}", parts_.level->number)
                                : fmt::format("M{}", static_cast<int>(mode));
  AdAndAnalyticsManager::LevelStart(modeName, level,
                                    fmt::format("C{}", catalog.CarIndex(catalog.selectedCar) + 1));
}

void CoreManager::ApplyViewAndClocks() {
  SetCameraView(PlayerProgress::Instance().GetCameraView());
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  // In CarrierMode the timer has already been handed to the tracker in SetUpRun, so its duration
  // is left alone here.
  if (mode != GameMode::CarrierMode) objectiveTimer_.SetDuration(100.f);
  runClock_.SetDuration(43200.f);
}

void CoreManager::ApplyGearboxSetting() {
  IPlayerCar* car = parts_.car.Get();
  if (!car) return;
  car->SetAutomaticGearbox(PlayerProgress::Instance().GetAutomaticGear());
  // The HUD is told what the car reports, not what the setting asked for, so the two agree even if
  // the car keeps its own mode.
  parts_.Hud().SetAutomaticGear(car->IsAutomaticGearbox());
}

void CoreManager::SetController() {
  parts_.Hud().ShowControlLayout(PlayerProgress::Instance().GetControllerMode());
}

// Runs at set-up and again after a change of controller mode or sensitivity, passing the values as
// they are now. It does nothing until both the controls and the car are there.
void CoreManager::BindControls() {
  if (parts_.controls && parts_.car) {
    const PlayerProgress& progress = PlayerProgress::Instance();
    parts_.controls->Initialize(*this, *parts_.car, progress.GetSensitivity(),
                                progress.GetControllerMode());
  }
}

void CoreManager::ApplyAutoThrottle() {
  if (!parts_.controls) return;
  if (PlayerProgress::Instance().GetAutomaticThrottle()) {
    parts_.controls->PressThrottle();
  } else {
    parts_.controls->ReleaseThrottle();
  }
}

void CoreManager::BeginCountdownPhase() {
  // Set before BeginCounting, which may complete at once and run StartRacing inside the call; set
  // afterwards, it would overwrite Racing.
  state_ = RunState::Countdown;
  BeginCountdown* countdown = parts_.countdown.Get();
  if (!countdown) return;
  // Removing the old listener first keeps a repeated call from starting the race twice.
  countdown->RemoveCompletionListener(countdownListener_);
  countdownListener_ = countdown->AddCompletionListener([this] { StartRacing(); });
  countdown->BeginCounting();
  // A missing key counts as 4 canisters. The gold is read again inside the callback, so the one
  // spent comes off the balance of that moment.
  const int canisters = Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4);
  if (canisters <= 9 && !storedNitroApplied_ && !LevelCatalog::Instance().fullNitroNextRun &&
      PlayerProgress::Instance().GetGold() > 0) {
    parts_.Hud().OnCountdownStarted(
        3.5f, [] { PlayerProgress::Instance().SetGold(PlayerProgress::Instance().GetGold() - 1); },
        nullptr);
  }
}

// StopClocks stops the count and drops its listener, so both are put back here. If the steps have
// already begun once, BeginCounting completes at once and StartRacing runs before this returns.
// state_ is left to StartRacing, and the gold offer is not repeated.
void CoreManager::ResumeCountdown() {
  BeginCountdown* countdown = parts_.countdown.Get();
  if (!countdown) return;
  countdown->RemoveCompletionListener(countdownListener_);
  countdownListener_ = countdown->AddCompletionListener([this] { StartRacing(); });
  countdown->BeginCounting();
}

// Runs at the first start and again after each resumed countdown, hence the tests that keep a
// running timer from being begun twice and the throttle event from being subscribed twice. It
// changes nothing else once the run has ended or the car is gone.
void CoreManager::StartRacing() {
  if (BeginCountdown* countdown = parts_.countdown.Get()) {
    countdown->RemoveCompletionListener(countdownListener_);
  }
  countdownListener_ = {};
  if (ending_.HasRunEnded() || !parts_.car) return;
  state_ = RunState::Racing;
  // FreezeRun leaves the scale near zero, so a resumed run needs it put back.
  Time::SetTimeScale(RunTuning::raceTimeScale);
  parts_.car->BeginRun(true);
  if (parts_.traffic) parts_.traffic->frozen = false;
  if (parts_.controls) parts_.controls->SetControlsEnabled(true);
  ApplyAutoThrottle();
  if (!throttleSubscribed_) {
    SettingsEvents::automaticThrottleChanged.Add(this, &CoreManager::ApplyAutoThrottle);
    throttleSubscribed_ = true;
  }
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::CarrierMode) parts_.Hud().ShowMainObjective(1, nullptr);
  if (mode == GameMode::TimedMode || mode == GameMode::CarrierMode) {
    objectiveTimer_.completion = [this] { OnObjectiveTimeUp(); };
    if (!objectiveTimer_.IsRunning()) objectiveTimer_.Begin(*this);
  }
  if (!runClock_.IsRunning()) runClock_.Begin(*this);
  if (parts_.tracker) parts_.tracker->paused = false;
  parts_.Hud().Reset();
  if (mode == GameMode::CarrierMode && parts_.level && parts_.road) {
    // The markers are measured from just behind the car. ConfigureMarkers keeps the first request
    // of the scene, so coming through here again with the car further along doesn't move them.
    const float from = parts_.carObject->GetTransform().GetPosition().z - 1.5f;
    if (parts_.level->objective == ObjectiveType::Checkpoint) {
      parts_.road->ConfigureMarkers(parts_.level->target, parts_.levelDistance, from);
    } else if (parts_.level->objective == ObjectiveType::TimeLimit) {
      parts_.road->ConfigureMarkers(1, parts_.levelDistance, from);
    }
  }
}

// Records the state only; halting and restarting the car, traffic and clocks is the work of
// FreezeRun and StartRacing.
void CoreManager::SetPaused(bool paused) {
  state_ = paused ? RunState::Paused : RunState::Racing;
}

void CoreManager::FreezeRun() {
  // Close to zero but not zero, so scaled time still creeps on: 100 real seconds count as 0.001.
  Time::SetTimeScale(0.00001f);
  if (parts_.traffic) parts_.traffic->frozen = true;
  if (IPlayerCar* car = parts_.car.Get()) car->HaltRun(false);
  if (parts_.tracker) parts_.tracker->paused = true;
  StopClocks();
  if (parts_.controls) {
    parts_.controls->SetControlsEnabled(false);
    // Automatic throttle holds the pedal down by itself, so it has to be let go here; StartRacing
    // presses it again through ApplyAutoThrottle.
    if (PlayerProgress::Instance().GetAutomaticThrottle()) parts_.controls->ReleaseThrottle();
  }
}

void CoreManager::StopClocks() {
  if (objectiveTimer_.IsRunning()) objectiveTimer_.Pause();
  if (runClock_.IsRunning()) runClock_.Pause();
  // The countdown is stopped and unhooked too, so a count still under way can't start the race
  // after the clocks have stopped.
  if (BeginCountdown* countdown = parts_.countdown.Get()) {
    countdown->StopCounting();
    countdown->RemoveCompletionListener(countdownListener_);
  }
  countdownListener_ = {};
}

float CoreManager::ElapsedTime() const {
  // The run clock counts down, so the elapsed time is what has gone from its duration: 43200 with
  // 43110 left gives 90. The subtraction comes before the narrowing to float.
  return static_cast<float>(runClock_.Duration() - runClock_.RemainingExact());
}

ListenerId CoreManager::AddMultiplierListener(MultiplierListener listener, const Object* owner) {
  return points_.AddMultiplierListener(std::move(listener), owner);
}

void CoreManager::RemoveMultiplierListener(ListenerId listener) {
  points_.RemoveMultiplierListener(listener);
}

void CoreManager::Update() {
  if (WorldBendAnimator::RunHalted() || !parts_.car) return;
  parts_.Hud().UpdateLowTimeWarning(10.f, objectiveTimer_.Remaining());
  // Points are added before the objective is updated, so an objective that reads them sees this
  // frame's total.
  AccumulatePoints();
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::CarrierMode && parts_.tracker) parts_.tracker->UpdateObjective();
  if (mode == GameMode::EndlessMode) UpdateEndlessDensity();
  if (PlayerProgress::Instance().GetFloatingDashboard()) {
    const Vector3 sway = parts_.car->GetDashboardSway();
    parts_.Hud().PlaceFloatingDashboard(sway.x, sway.y, sway.z);
  }
}

void CoreManager::AccumulatePoints() {
  points_.Accumulate(*parts_.car, parts_.level);
}

void CoreManager::OnOvertake(bool rightSide) {
  const int added = points_.CountOvertake(*this);
  // Read after CountOvertake, so the callout and the added time use the count as this overtake
  // left it.
  const int comboCount = points_.ComboCount();
  RunTimer* comboTimer = &points_.ComboTimer();
  const int side = rightSide ? 1 : -1;
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  const std::string& prefix = Key(RaceTexts::kOvertakePrefix);
  const std::string seconds =
      fmt::format("{}{}{}", prefix, comboCount, Key(RaceTexts::kBonusSecondsSuffix));
  if (mode == GameMode::EndlessMode) {
    parts_.Hud().ShowCallout(side, fmt::format("{}{}", prefix, added), comboCount, comboTimer);
    return;
  }
  if (mode == GameMode::CarrierMode) {
    // A PointZone level shows the points in the callout instead of the seconds, but the seconds
    // are still added below.
    const bool pointZone = parts_.level && parts_.level->objective == ObjectiveType::PointZone;
    parts_.Hud().ShowCallout(side, pointZone ? fmt::format("{}{}", prefix, added) : seconds,
                             comboCount, comboTimer);
  } else if (mode == GameMode::TimedMode) {
    parts_.Hud().ShowCallout(side, seconds, comboCount, comboTimer);
  } else {
    return;
  }
  // Only CarrierMode and TimedMode get here. The combo count is added as seconds: a count of 3
  // with 20.5 left sets 23.5.
  objectiveTimer_.SetRemaining(objectiveTimer_.RemainingExact() + comboCount);
}

// The density rises in steps with the time driven. At exactly 300, 600 or 1200 no branch applies
// and the last value stays. From the third step on it is drawn anew at each call, with the upper
// bound left out: 7 to 9, then 10 to 13.
void CoreManager::UpdateEndlessDensity() {
  endlessClock_ += Time::DeltaTime();
  const float t = endlessClock_;
  LevelCatalog& catalog = LevelCatalog::Instance();
  if (t < 300.f) {
    catalog.SetTrafficDensity(4.f);
  } else if (t > 300.f && t < 600.f) {
    catalog.SetTrafficDensity(6.f);
  } else if (t > 600.f && t < 1200.f) {
    catalog.SetTrafficDensity(static_cast<float>(RunRandom::Rules().Range(7, 10)));
  } else if (t > 1200.f) {
    catalog.SetTrafficDensity(static_cast<float>(RunRandom::Rules().Range(10, 14)));
  }
}

// Applies a view to the camera, car, HUD and traffic together, so they don't disagree; without a
// camera none of them changes. The stored top-camera choice counts in view 2 alone, and the other
// views switch it off. The view is not saved here.
void CoreManager::SetCameraView(int view) {
  if (!parts_.camera) return;
  parts_.camera->SetView(view);
  IPlayerCar* car = parts_.car.Get();
  if (car) car->ApplyViewParts(view == 4 ? 2 : view == 3 ? 0 : 1);
  parts_.Hud().SetViewIndicator(view == 3 ? 0 : 1);
  parts_.Hud().SetOutsideView(view == 1 || view == 2);
  if (car) car->SetCameraView(view);
  if (parts_.traffic) parts_.traffic->cameraView = view;
  if (view != 2) {
    parts_.camera->SetTopView(false);
  } else {
    const bool top = Store().GetInt(Key(RaceTexts::kTopCameraKey)) != 0;
    parts_.camera->SetTopView(top);
  }
}

void CoreManager::CycleCameraView() {
  if (!parts_.camera || !parts_.car) return;
  const int view = parts_.car->GetCameraView();
  // The cycle runs 2, 3, 4 and back to 2; view 1 leads into it but is not reached again. The
  // result is saved, so the next run opens with it.
  const int next = view == 1 ? 2 : view == 2 ? 3 : view == 3 ? 4 : 2;
  SetCameraView(next);
  PlayerProgress::Instance().SetCameraView(next);
}

void CoreManager::SuspendFollowCameras() {
  if (parts_.camera) parts_.camera->SetTopView(false);
}

void CoreManager::ApplyStoredNitro() {
  IPlayerCar* car = parts_.car.Get();
  // A run with full nitro keeps the 100 that SetUpRun gave it.
  if (!car || LevelCatalog::Instance().fullNitroNextRun) return;
  if (Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4) <= 0) return;
  // The stored fill is a fraction, so 0.35 gives 35; with no stored value the tank is full.
  car->SetNitroAmount(100.f * Store().GetFloat(Key(RaceTexts::kNitroFillKey), 1.f));
  storedNitroApplied_ = true;
}

void CoreManager::CheckNitroTutorial() {
  // The flag is static, so it is cleared before the early returns; otherwise they could leave it
  // true from the run before.
  NitroTutorialRun() = false;
  if (LevelCatalog::Instance().CurrentMode() != GameMode::CarrierMode || !parts_.level) return;
  if (Store().GetInt(Key(RaceTexts::kNitroTutorialKey)) != 9 ||
      parts_.level->objective == ObjectiveType::OvertakeChallenge) {
    return;
  }
  NitroTutorialRun() = true;
  if (Store().GetInt(Key(RaceTexts::kNitroCanistersKey), 4) == 0) {
    Store().SetInt(Key(RaceTexts::kNitroCanistersKey), 1);
  }
  // The countdown reads this after its last step, so setting it once the count has begun is early
  // enough.
  if (BeginCountdown* countdown = parts_.countdown.Get()) countdown->nitroTutorial = true;
}

void CoreManager::RestartRun() {
  // Cleared before the load, because the next run's SetUpRun reads it from the shared catalog and
  // would fill the tank again.
  LevelCatalog::Instance().fullNitroNextRun = false;
  SceneLoader::GetOrCreate().LoadSelection(nullptr);
}

void CoreManager::GoHome() {
  ExitToMenu(false);
}

void CoreManager::ExitToMenu(bool returnFlag) {
  // There may be no ad manager, and the menu has to load all the same.
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->HideBanner(BannerSize::MediumRectangle);
  }
  SceneLoader::GetOrCreate().LoadMenu(nullptr, returnFlag);
}

}  // namespace vex
