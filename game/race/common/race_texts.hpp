#pragma once

#include <string>
#include <string_view>

namespace vex {

// Keys of the run's entries in the text table: layer names, object and resource names, storage
// keys and messages. The texts themselves are set in one place, RegisterRaceTexts, at start-up.
namespace RaceTexts {

inline constexpr std::string_view kLayerReflectionProbe = "layer.reflectionProbe";
inline constexpr std::string_view kLayerRoad = "layer.road";
inline constexpr std::string_view kLayerSideProbe = "layer.sideProbe";
inline constexpr std::string_view kLayerTraffic = "layer.traffic";
inline constexpr std::string_view kLayerPlayer = "layer.player";
inline constexpr std::string_view kLayerObstacle = "layer.obstacle";
inline constexpr std::string_view kLayerOvertakeZone = "layer.overtakeZone";
inline constexpr std::string_view kLayerGroundRoad = "layer.ground.road";
inline constexpr std::string_view kLayerGroundMarking = "layer.ground.marking";
inline constexpr std::string_view kLayerGroundLoose = "layer.ground.loose";

inline constexpr std::string_view kWinterScene = "scene.winter";
inline constexpr std::string_view kWinterNightScene = "scene.winter.night";
inline constexpr std::string_view kIntermediateMarker = "resource.checkpointMarker";
inline constexpr std::string_view kFinalMarker = "resource.finishMarker";
inline constexpr std::string_view kMissingSegment = "road.missingSegment";
inline constexpr std::string_view kNoRoadSet = "road.noRoadSet";

inline constexpr std::string_view kCarReturnedTwice = "traffic.returnedTwice";
inline constexpr std::string_view kMissingTrafficTemplate = "traffic.missingTemplate";

inline constexpr std::string_view kPlayerCarObject = "object.playerCar";
inline constexpr std::string_view kCameraRigObject = "object.cameraRig";
inline constexpr std::string_view kFinishProps = "object.finishProps";
inline constexpr std::string_view kBendHorizontal = "shader.bendHorizontal";
inline constexpr std::string_view kBendVertical = "shader.bendVertical";
inline constexpr std::string_view kObjectiveTimerName = "timer.objective";
inline constexpr std::string_view kRunClockName = "timer.runClock";
inline constexpr std::string_view kComboTimerName = "timer.combo";
inline constexpr std::string_view kCountdownTimerName = "timer.countdown";
inline constexpr std::string_view kTopCameraKey = "key.topCamera";
inline constexpr std::string_view kNitroCanistersKey = "key.nitroCanisters";
inline constexpr std::string_view kNitroFillKey = "key.nitroFill";
inline constexpr std::string_view kNitroTutorialKey = "key.nitroTutorial";
inline constexpr std::string_view kControlChoiceKey = "key.controlChoice";
inline constexpr std::string_view kControlChoiceMade = "key.controlChoice.made";
inline constexpr std::string_view kDeclinedReviveKey = "key.declinedRevive";
inline constexpr std::string_view kNoCar = "run.noCar";
inline constexpr std::string_view kLevelFallback = "run.levelFallback";
inline constexpr std::string_view kOvertakePrefix = "run.overtakePrefix";
inline constexpr std::string_view kBonusSecondsSuffix = "run.bonusSecondsSuffix";
inline constexpr std::string_view kGoldItemType = "run.goldItemType";
inline constexpr std::string_view kLevelItem = "run.levelItem";
inline constexpr std::string_view kRunItem = "run.runItem";
inline constexpr std::string_view kLevelCompletedItem = "run.levelCompletedItem";
inline constexpr std::string_view kDoubleRewardItem = "run.doubleRewardItem";
inline constexpr std::string_view kReviveItem = "run.reviveItem";
inline constexpr std::string_view kReviveItemType = "run.reviveItemType";
inline constexpr std::string_view kNotEnoughCoinsMessage = "run.notEnoughCoins";
inline constexpr std::string_view kCoinItemType = "run.coinItemType";
inline constexpr std::string_view kRatedKey = "key.rated";
inline constexpr std::string_view kCompletedCountKey = "key.completedCount";
inline constexpr std::string_view kCompletionMarkPrefix = "key.completionMark";

// Performance table file: one label per mark ({0} is the distance in metres), the number of
// decimals of each time, and the unit after it.
inline constexpr std::string_view kTableMarkLabel = "car.table.markLabel";
inline constexpr std::string_view kTableDecimals = "car.table.decimals";
inline constexpr std::string_view kTableUnit = "car.table.unit";

// The menus' sound button keeps its mute flag (1 muted) under this plain key of the store.
inline constexpr std::string_view kSoundMutedKey = "car.key.soundMuted";
inline constexpr std::string_view kWonOncePrefix = "key.wonOncePrefix";
inline constexpr std::string_view kWonOnceMarker = "text.wonOnceMarker";
inline constexpr std::string_view kLevelTimerFormat = "run.levelTimerFormat";
inline constexpr std::string_view kRunLine = "run.summaryLine";
// The results panel's labels and number formats.
inline constexpr std::string_view kResultLevelPrefix = "result.levelPrefix";
inline constexpr std::string_view kResultEndlessLabel = "result.endlessLabel";
inline constexpr std::string_view kResultTimedLabel = "result.timedLabel";
inline constexpr std::string_view kResultFreeLabel = "result.freeLabel";
inline constexpr std::string_view kResultWonPrefix = "result.wonPrefix";
inline constexpr std::string_view kResultScoreRunTitle = "result.scoreRunTitle";
inline constexpr std::string_view kResultMoneySuffix = "result.moneySuffix";
inline constexpr std::string_view kResultBonusSuffix = "result.bonusSuffix";
inline constexpr std::string_view kResultDistanceFormat = "result.distanceFormat";
inline constexpr std::string_view kResultShortFormat = "result.shortFormat";
inline constexpr std::string_view kResultPlaceholder = "result.placeholder";
inline constexpr std::string_view kResultOppositeLabel = "result.oppositeLabel";

// The key of the resource name of traffic car template `index` (0..22).
std::string TrafficTemplateKey(int index);

// The key of the name of segment kind `kind` of road set `set` (A, B, C or D).
std::string RoadKindKey(char set, int kind);

}  // namespace RaceTexts

// Fills the text table with the run's texts.
void RegisterRaceTexts();

}  // namespace vex
