#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/math/vector3.hpp"
#include "game/race/common/delayed_action.hpp"
#include "game/race/common/probe_hit.hpp"

namespace vex {

class CoreManager;
class RunPoints;
struct RunParts;

// The end of a run: a crash and its fly-away, the revive offer and the respawn, the objective's
// time-up and finish, and the end sequence with its celebration, results, rewards, statistics
// and best scores.
class RunEnding {
 public:
  RunEnding(CoreManager& run, RunParts& parts, RunPoints& points);

  void OnCarCollision(Vector3 impact, const std::vector<ProbeHit>& contacts, bool crashed);
  void OfferRevive(bool crashed);
  void Respawn(bool crashed);
  void OnObjectiveTimeUp();
  void OnObjectiveFinished(bool bonus);
  void EndRun();
  void GameOver();

  int CrashCount() const { return crashCount_; }
  int ReviveCounter() const { return reviveCounter_; }
  bool HasRunEnded() const { return runEnded_; }
  bool CelebrationRan() const { return celebrated_; }
  // A new run starts with no crash and nothing ended.
  void BeginRun();

 private:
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

  CoreManager& run_;
  RunParts& parts_;
  RunPoints& points_;
  int crashCount_ = 0;
  bool crashSequence_ = false;
  int reviveCounter_ = 1;
  bool runEnded_ = false;
  bool celebrated_ = false;
  int savedTopCamera_ = 0;
  bool topCameraSaved_ = false;
  DelayedAction crashDelay_;
};

}  // namespace vex
