#pragma once

#include <string>
#include <string_view>

#include "engine/core/singleton.hpp"

namespace vex {

// The English wording of run results, bonus labels and level objectives, composed at run time.
// Every operation answers the empty text when the player's language is not English: the texts of
// the other languages reach the screen another way. One per scene (`GetOrCreate()`).
class EnglishTexts : public SceneSingleton<EnglishTexts> {
 public:
  std::string Level() const;
  std::string Completed() const;
  std::string Upgrade() const;
  std::string ResultSuccessLabel() const;
  std::string ResultFailLabel() const;
  std::string GameOverTitle() const;
  std::string TimeUpTitle() const;
  std::string EveningBonusLabel() const;
  std::string MidnightBonusLabel() const;
  std::string ManualGearBonusLabel() const;
  std::string RewardCaption() const;
  std::string LevelTitle(int number) const;
  std::string CheckpointObjective() const;
  // A distance below 1 (a short drive) opens with its own words; a distance that is no number is
  // taken as a full one.
  std::string TimeLimitObjective(std::string_view distance, std::string_view unit,
                                 std::string_view seconds) const;
  std::string OvertakeObjective(std::string_view count, std::string_view seconds) const;
  std::string PointZoneObjective(std::string_view count, std::string_view seconds) const;
  std::string LevelCountText(int number) const;
  std::string MenuCaptionA() const;
  std::string MenuCaptionB() const;
  // The upgrade hint shown when the player's car is too weak for a level.
  std::string UpgradeHintTitle() const;
  std::string UpgradeHintLine(int requiredRating) const;
  std::string UpgradeHintButton() const;

 private:
  static bool IsEnglish();
};

}  // namespace vex
