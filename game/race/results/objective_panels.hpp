#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class Routine;

// The panels that show a career level's objective as the run goes: one per objective type with
// the time left and the distance, cars or points still to go, for checkpoint levels a bar with a
// mark per checkpoint and the car's progress along it, and the popup that flies in when a
// checkpoint is passed. The objective display and its compact twin each have a set.
class ObjectivePanels : public Behaviour {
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
  Color checkPointColor{1.f, 0.8f, 0.f, 1.f};
  Ref<GameObject> timeAdded;
  Ref<Text> timeAddedText;
  Ref<RectTransform> checkPointReached;

  // The popup's slide: in from the left, a second on show, out to the right.
  static constexpr float kPopupOffX = 2000.f;
  static constexpr float kPopupSlideSeconds = 0.4f;
  static constexpr float kPopupHoldSeconds = 1.f;

  float Progress() const { return progress_; }
  int PassedMarks() const { return passedMarks_; }
  bool TimeWarning() const { return warning_; }

  // Slides the checkpoint popup out and hides it.
  void HidePopup();

 protected:
  void Start() override;

  void StoreLevel(int distance, int timeLimit, int count);
  // Places a mark per checkpoint along the bar and empties its fill.
  void SetUpBar();
  void ShowCheckpointProgress(int travelled, int toNext, float timeLeft);
  void ShowTimeLimit(int remainingDistance, float timeLeft);
  void ShowOvertakes(int remaining, float timeLeft);
  void ShowPoints(int remaining, float timeLeft);
  // Colours the next mark and flies the popup with the seconds the checkpoint added.
  void AnnounceCheckpoint(int bonusSeconds);

 private:
  void ShowTime(const Ref<Text>& text, float timeLeft);
  std::string Distance(int metres) const;
  Routine CheckpointPopup();
  void SlidePopupOut();

  bool useMiles_ = false;
  float lastTimeLeft_ = 200.f;
  bool warning_ = false;
  int checkpointDistance_ = 0;
  int timeLimit_ = 0;
  int checkpointCount_ = 0;
  float totalDistance_ = 0.f;
  float progress_ = 0.f;
  int passedMarks_ = 0;
  RoutineHandle popup_;
};

}  // namespace vex
