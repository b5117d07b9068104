/*
 * Fills the shared text table with the names, storage keys, messages and formats that the run's
 * code looks up by key. A fixed list covers the single texts, and two loops generate the numbered
 * names of traffic car templates and road segment kinds, with keys built by the two functions at
 * the end. RegisterRaceTexts must run before code that reads these keys, such as
 * PhysicsLayers::Register, which takes the layer names from them.
 */
#include "game/race/common/race_texts.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/core/text_table.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {

void RegisterRaceTexts() {
  using namespace RaceTexts;
  // Placeholders must match the values that the formatting code passes: kRunLine takes ten in the
  // order written, and its {:.1f} needs a floating-point one. The table label becomes "800 m: "
  // for the first mark. Texts used as storage keys name saved values, so changing one leaves what
  // was saved under the old name unread.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kLayerReflectionProbe, "ReflectionProbe"},
      {kLayerRoad, "Road"},
      {kLayerSideProbe, "SideProbe"},
      {kLayerTraffic, "Traffic"},
      {kLayerPlayer, "Player"},
      {kLayerObstacle, "Obstacle"},
      {kLayerOvertakeZone, "OvertakeZone"},
      {kLayerGroundRoad, "GroundRoad"},
      {kLayerGroundMarking, "GroundMarking"},
      {kLayerGroundLoose, "GroundLoose"},
      {kWinterScene, "Winter"},
      {kWinterNightScene, "WinterNight"},
      {kIntermediateMarker, "CheckpointMarker"},
      {kFinalMarker, "FinishMarker"},
      {kMissingSegment, "the driving scene has no road segment named {}"},
      {kNoRoadSet, "no road is laid in environment {}"},
      {kCarReturnedTwice, "traffic car {} is already pooled"},
      {kMissingTrafficTemplate, "no traffic car template named {}"},
      {kPlayerCarObject, "PlayerCar"},
      {kCameraRigObject, "CameraRig"},
      {kFinishProps, "FinishProps"},
      {kBendHorizontal, "_HorizontalBend"},
      {kBendVertical, "_VerticalBend"},
      {kObjectiveTimerName, "Objective"},
      {kRunClockName, "RunClock"},
      {kComboTimerName, "Combo"},
      {kCountdownTimerName, "Countdown"},
      {kTopCameraKey, "vr_topCamera"},
      {VibrationSetting::kOffKey, "vr_vibrationOff"},
      {kNitroCanistersKey, "vr_nitroCanisters"},
      {kNitroFillKey, "vr_nitroFill"},
      {kNitroTutorialKey, "vr_nitroTutorial"},
      {kControlChoiceKey, "vr_controlChoice"},
      {kControlChoiceMade, "chosen"},
      {kDeclinedReviveKey, "vr_declinedRevive"},
      {kNoCar, "the driving scene has no car to drive: {}"},
      {kLevelFallback, "the stored career level {} is unknown; playing {}"},
      {kOvertakePrefix, "+"},
      {kBonusSecondsSuffix, " sec"},
      {kGoldItemType, "level"},
      {kLevelItem, "level_gold"},
      {kRunItem, "run"},
      {kLevelCompletedItem, "level_completed"},
      {kDoubleRewardItem, "double_reward"},
      {kReviveItem, "revive"},
      {kReviveItemType, "continue"},
      {kNotEnoughCoinsMessage, "Not enough coins"},
      {kCoinItemType, "run_reward"},
      {kRatedKey, "vr_rated"},
      {kCompletedCountKey, "vr_completedCount"},
      {kTableMarkLabel, "{0} m: "},
      {kTableDecimals, "2"},
      {kTableUnit, " s\n"},
      {kSoundMutedKey, "soundMuted"},
      {kCompletionMarkPrefix, "vr_done_"},
      {kWonOncePrefix, "vr_levelWon_"},
      {kWonOnceMarker, "won"},
      {kLevelTimerFormat, "{:02}:{:02}"},
      {kRunLine,
       "run: mode {} level {} distance {} m top speed {:.1f} km/h coins {} points {} overtakes {} "
       "best combo {} crashes {} result {}"},
      {kResultLevelPrefix, "LEVEL "},
      {kResultEndlessLabel, "ENDLESS"},
      {kResultTimedLabel, "TIME TRIAL"},
      {kResultFreeLabel, "FREE RIDE"},
      {kResultWonPrefix, "WELL DONE: "},
      {kResultScoreRunTitle, "RUN OVER"},
      {kResultMoneySuffix, " $"},
      {kResultBonusSuffix, " GOLD"},
      {kResultDistanceFormat, "{:.2f}"},
      {kResultShortFormat, "{:.1f}"},
      {kResultPlaceholder, "-"},
      {kResultOppositeLabel, "OPPOSITE LANE"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
  // Keys count from 0 but names from 1: index 0 stores TrafficCar01 under traffic.template.0, and
  // index 22 stores TrafficCar23.
  for (int index = 0; index < 23; ++index) {
    Texts::Set(TrafficTemplateKey(index), fmt::format("TrafficCar{:02}", index + 1));
  }
  // Segment kinds: one scene object per kind of every road set, all names distinct.
  constexpr std::pair<char, int> kRoadSets[] = {{'A', 15}, {'B', 11}, {'C', 11}, {'D', 51}};
  // Unlike the traffic cars, kinds count from 0 in the name too: set A, kind 3 is RoadA03, and set
  // D ends at RoadD50. The four sets add 88 entries.
  for (const auto& [set, kinds] : kRoadSets) {
    for (int kind = 0; kind < kinds; ++kind) {
      Texts::Set(RoadKindKey(set, kind), fmt::format("Road{}{:02}", set, kind));
    }
  }
}

// The index is not padded to two digits as it is in the template's name, so traffic.template.00 is
// not a key.
std::string RaceTexts::TrafficTemplateKey(int index) {
  return fmt::format("traffic.template.{}", index);
}

// The set's letter keeps equal kind numbers apart: kind 7 is road.kind.A.7 in one set and
// road.kind.D.7 in another.
std::string RaceTexts::RoadKindKey(char set, int kind) {
  return fmt::format("road.kind.{}.{}", set, kind);
}

}  // namespace vex
