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
// wires the car, road, traffic, HUD, camera rig and objective together, runs the countdown and
// the states of the run, keeps its clocks, points and combos, switches camera views, and at the
// end handles crashes, revives, results, rewards and statistics.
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
  int Points() const override;
  int ComboCount() const override { return comboCount_; }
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
  void OnCarCollision(Vector3 impact, const std::vector<ProbeHit>& contacts, bool crashed);
  void OfferRevive(bool crashed);
  void Respawn(bool crashed);
  void OnObjectiveTimeUp();
  void OnObjectiveFinished(bool bonus);
  void EndRun();

  // Points and combos.
  void AccumulatePoints();
  void OnOvertake(bool rightSide);
  void UpdateEndlessDensity();

  GameObject* CarObject() const { return carObject_.Get(); }
  IPlayerCar* Car() const { return car_.Get(); }
  LevelDefinition* Level() const { return level_; }
  // The run's own copy of the level's distance (in tenths of a mile when the player uses miles).
  int LevelDistance() const { return levelDistance_; }
  RunTimer& ObjectiveTimer() { return objectiveTimer_; }
  RunTimer& RunClock() { return runClock_; }
  RunTimer& ComboTimer() { return comboTimer_; }
  int CrashCount() const { return crashCount_; }
  int BestCombo() const { return bestCombo_; }
  float PointsExact() const { return points_; }
  int ReviveCounter() const { return reviveCounter_; }
  bool HasRunEnded() const { return runEnded_; }
  bool CelebrationRan() const { return celebrated_; }
  ObjectiveTracker* Tracker() const { return tracker_; }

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
  void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
  void SetUpRun();
  void FindSceneParts();
  void ResolveLevel();
  void ApplyViewAndClocks();
  void ApplyGearboxSetting();
  void BindControls();
  void ApplyAutoThrottle();
  void CheckNitroTutorial();
  RunHud& Hud();
  void SendAnalyticsLevelStart() const;

  Routine EndSequence();
  Routine CoastToStop();
  void SlideCompletePopup(float x, float seconds);
  void GoldAward();
  void ComputeResults();
  void RecordStats();
  void RecordBestScore();
  void ShowResults(int first, int won);
  std::string ResultTitle() const;
  void FlyAway(float duration, std::function<void()> then);

  RunState state_ = RunState::None;
  Ref<GameObject> carObject_;
  Ref<IPlayerCar> car_;
  RoadManager* road_ = nullptr;
  TrafficManager* traffic_ = nullptr;
  ObjectiveTracker* tracker_ = nullptr;
  Ref<BeginCountdown> countdown_;
  RunHud* hud_ = nullptr;
  RunCamera* camera_ = nullptr;
  RunControls* controls_ = nullptr;
  LevelDefinition* level_ = nullptr;
  int levelDistance_ = 0;

  RunTimer objectiveTimer_;
  RunTimer runClock_;
  RunTimer comboTimer_;
  float points_ = 0.f;
  float multiplier_ = 1.f;
  int comboCount_ = 0;
  int bestCombo_ = 0;
  int crashCount_ = 0;
  bool crashSequence_ = false;
  int reviveCounter_ = 1;
  bool runEnded_ = false;
  bool celebrated_ = false;
  float endlessClock_ = 0.f;
  bool storedNitroApplied_ = false;
  bool throttleSubscribed_ = false;
  int savedTopCamera_ = 0;
  bool topCameraSaved_ = false;
  Event<int> multiplierListeners_;
  ListenerId countdownListener_;
  ListenerId collisionListener_;
  DelayedAction crashDelay_;
  Subscription sceneLoaded_;
};

}  // namespace vex
