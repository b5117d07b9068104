#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/math/vector3.hpp"
#include "game/data/replay/replay_recording.hpp"
#include "game/race/common/delayed_action.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/probe_hit.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/common/run_state.hpp"
#include "game/race/common/run_status.hpp"
#include "game/race/common/run_timer.hpp"
#include "game/race/run/run_ending.hpp"
#include "game/race/run/run_parts.hpp"
#include "game/race/run/run_points.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class BeginCountdown;
class LevelDefinition;
class ObjectiveTracker;
class RoadManager;
class Scene;
class TrafficManager;
enum class LoadSceneMode;

// The one manager of a driving scene. It spawns the selected car when the scene has loaded,
// wires the car, road, traffic, HUD, camera rig and objective together (RunParts), runs the
// countdown and the states of the run, keeps its clocks and switches camera views. Its points
// and combos are kept by RunPoints; crashes, revives, results, rewards and statistics are the
// work of RunEnding.
class CoreManager : public SceneSingleton<CoreManager>, public RunStatus, public ReplayClock {
 public:
  static constexpr Vector3 kSpawnPosition{4.94f, 0.f, 0.f};

  // Scene fields.
  Ref<GameObject> completePopup;
  static constexpr float kCompletePopupOffX = 2000.f;
  static constexpr float kCompletePopupSlideSeconds = 0.4f;
  Ref<GameObject> celebrationObjectA;
  Ref<GameObject> celebrationObjectB;
  Ref<GameObject> nitroButtonHolder;
  // The icon that flies to the nitro button when a canister is given, and the overlay shown
  // meanwhile.
  Ref<GameObject> nitroIconTemplate;
  Ref<GameObject> nitroButtonOverlay;

  CoreManager();
  ~CoreManager() override;

  // RunStatus.
  float TimeRemaining() const override { return objectiveTimer_.Remaining(); }
  float ElapsedTime() const override;
  int ReservedCount() const override { return 0; }
  int Points() const override { return points_.Points(); }
  int ComboCount() const override { return points_.ComboCount(); }
  ListenerId AddMultiplierListener(MultiplierListener listener,
                                   const Object* owner = nullptr) override;
  void RemoveMultiplierListener(ListenerId listener) override;
  void CycleCameraView() override;

  bool IsRacing() const { return state_ == RunState::Racing; }
  RunState State() const { return state_; }
  void SetPaused(bool paused);
  void FreezeRun();
  void BeginCountdownPhase();
  void StartRacing();
  void ResumeCountdown();
  void ApplyStoredNitro();
  // A nitro canister given by the nitro offer: its icon flies to the nitro button, and the
  // canister is added when it arrives.
  void PlayNitroRewardIcon();
  void SuspendFollowCameras();
  void StopClocks();
  void RestartRun();
  void GoHome();
  void ExitToMenu(bool returnFlag);
  void GameOver();
  void SetController();
  void SetCameraView(int view);

  // Crash, revive and end.
  void OnCarCollision(Vector3 impact, const std::vector<ProbeHit>& contacts, bool crashed) {
    ending_.OnCarCollision(impact, contacts, crashed);
  }
  void OfferRevive(bool crashed) { ending_.OfferRevive(crashed); }
  void Respawn(bool crashed) { ending_.Respawn(crashed); }
  void OnObjectiveTimeUp() { ending_.OnObjectiveTimeUp(); }
  void OnObjectiveFinished(bool bonus) { ending_.OnObjectiveFinished(bonus); }
  void EndRun() { ending_.EndRun(); }

  // Points and combos.
  void AccumulatePoints();
  void OnOvertake(bool rightSide);
  void UpdateEndlessDensity();

  GameObject* CarObject() const { return parts_.carObject.Get(); }
  IPlayerCar* Car() const { return parts_.car.Get(); }
  LevelDefinition* Level() const { return parts_.level; }
  // The run's own copy of the level's distance (in tenths of a mile when the player uses miles).
  int LevelDistance() const { return parts_.levelDistance; }
  RunTimer& ObjectiveTimer() { return objectiveTimer_; }
  RunTimer& RunClock() { return runClock_; }
  RunTimer& ComboTimer() { return points_.ComboTimer(); }
  int CrashCount() const { return ending_.CrashCount(); }
  int BestCombo() const { return points_.BestCombo(); }
  float PointsExact() const { return points_.Exact(); }
  int ReviveCounter() const { return ending_.ReviveCounter(); }
  bool HasRunEnded() const { return ending_.HasRunEnded(); }
  bool CelebrationRan() const { return ending_.CelebrationRan(); }
  ObjectiveTracker* Tracker() const { return parts_.tracker; }

  // Raised once per run when the results open: (won).
  Event<bool> runFinished;

  static bool& ThrottlePedalHeld();
  static bool& NitroTutorialRun();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The end of the run sets the run's state and stops listening to the car's collisions.
  friend class RunEnding;

  void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
  void SetUpRun();
  void FindSceneParts();
  void ResolveLevel();
  void ApplyViewAndClocks();
  void ApplyGearboxSetting();
  void BindControls();
  void ApplyAutoThrottle();
  void CheckNitroTutorial();
  void SendAnalyticsLevelStart() const;

  RunState state_ = RunState::None;
  RunParts parts_;
  RunTimer objectiveTimer_;
  RunTimer runClock_;
  RunPoints points_;
  RunEnding ending_{*this, parts_, points_};
  float endlessClock_ = 0.f;
  bool storedNitroApplied_ = false;
  bool throttleSubscribed_ = false;
  ListenerId countdownListener_;
  ListenerId collisionListener_;
  Subscription sceneLoaded_;
};

}  // namespace vex
