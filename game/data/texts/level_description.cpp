/*
 * Turns a level definition into panel lines: numbers are formatted here, while the wording comes
 * from EnglishTexts and is empty in other languages. The reward numbers are filled in whatever the
 * language.
 */
#include "game/data/texts/level_description.hpp"

#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/texts/english_texts.hpp"

namespace vex {

namespace {

constexpr int kMiles = 1;
constexpr float kMetersPerKm = 1000.f;
constexpr float kKmPerMile = 1.6f;
constexpr int kDistanceDecimals = 2;

}  // namespace

// 3200 meters give 3.2 km, or 3.2 / 1.6 = 2 miles; units other than 1 count as kilometres.
float LevelDescription::ShownDistance(int meters, int units) {
  const float km = static_cast<float>(meters) / kMetersPerKm;
  return units == kMiles ? km / kKmPerMile : km;
}

LevelDescription::Lines LevelDescription::Describe(const LevelDefinition& level) {
  const EnglishTexts& english = EnglishTexts::GetOrCreate();
  const std::string seconds = FormatInt(level.timeSeconds);
  const std::string target = FormatInt(level.target);
  std::string objective;
  switch (level.objective) {
    case ObjectiveType::Checkpoint:
      objective = english.CheckpointObjective();
      break;
    case ObjectiveType::TimeLimit: {
      const int units = PlayerProgress::Instance().GetUnits();
      // The distance is rounded before TimeLimitObjective judges it: 999 meters become "1.00" and
      // take the full opening, 800 meters in miles "0.50" and the short one.
      objective = english.TimeLimitObjective(
          FormatFloatFixed(ShownDistance(level.distance, units), kDistanceDecimals),
          Texts::Get(units == kMiles ? DataTexts::kMileUnit : DataTexts::kKilometreUnit), seconds);
      break;
    }
    case ObjectiveType::OvertakeChallenge:
      objective = english.OvertakeObjective(target, seconds);
      break;
    case ObjectiveType::PointZone:
      objective = english.PointZoneObjective(target, seconds);
      break;
  }
  // The order is the contract with the caller, as the array has no names.
  return {objective, english.RewardCaption(), FormatInt(level.coinReward),
          english.LevelTitle(level.bonusSeconds), FormatInt(level.goldReward)};
}

}  // namespace vex
