#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/race/run/objective_tracker.hpp"

namespace vex {

// The HUD's display of a career level's objective: one panel per objective type with the time
// left and the distance, cars or points still to go, and for checkpoint levels a bar with a mark
// per checkpoint and the car's progress along it.
class UIGameObjectiveInfo : public Behaviour, public ObjectiveDisplay {
 public:
  // Scene fields (any may be left empty).
  Ref<GameObject> timeRace;
  Ref<Text> timeRaceRemainingDistance;
  Ref<Text> timeRaceRemainingTime;
  Ref<GameObject> pointBasedRace;
  Ref<Text> pointBasedRaceRemainingTime;
  Ref<Text> pointBasedRaceRemainingPoint;
  Ref<GameObject> overtakeRace;
  Ref<Text> overtakeRaceRemainingTime;
  Ref<Text> overtakeRaceRemainingOvertake;
  Ref<RectTransform> checkPointRace;
  std::vector<Ref<RectTransform>> markImages;
  Ref<Image> playerProgressFillImage;
  Ref<Image> checkPointPassedFillImage;
  Ref<Text> mainObjectiveText;
  Ref<Text> timeAddedText;

  void SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                      const std::string& ignored, int distance, int timeLimit, int count) override;
  void UpdateCheckpointRace(int travelled, int toNext, float timeLeft) override;
  void CheckpointPassed(float ignoredA, float ignoredB, int bonusSeconds) override;
  void UpdateTimeLimit(int remainingDistance, float timeLeft) override;
  void UpdateOvertakes(int remaining, float timeLeft) override;
  void UpdatePoints(int remaining, float timeLeft) override;
  void SetCompactLayout(bool compact) { compactLayout_ = compact; }

  float Progress() const { return progress_; }
  int PassedMarks() const { return passedMarks_; }
  bool TimeWarning() const { return warning_; }

 protected:
  void Start() override;

 private:
  void ShowTime(const Ref<Text>& text, float timeLeft);
  std::string Distance(int metres) const;

  bool compactLayout_ = false;
  bool useMiles_ = false;
  float lastTimeLeft_ = 200.f;
  bool warning_ = false;
  int checkpointDistance_ = 0;
  int timeLimit_ = 0;
  int checkpointCount_ = 0;
  float totalDistance_ = 0.f;
  float progress_ = 0.f;
  int passedMarks_ = 0;
};

}  // namespace vex
