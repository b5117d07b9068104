/*
 * Names the entries through which the player data code reaches its storage keys, names and
 * messages. A constant holds only a lookup name: code passes it to Texts::Get and works with the
 * text that comes back. RegisterDataTexts therefore has to run before the first lookup, and above
 * all before the first level is created, because LevelDefinition builds its storage keys once and
 * keeps them. The constants are inline, so all sources that include the header share one object
 * for each, and constexpr, so tables such as those of EnvironmentNames can be built from them at
 * compile time.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the player data's entries in the text table. The texts themselves are set in one place,
// RegisterDataTexts, at start-up.
namespace DataTexts {

// The part before the first dot groups the entries and keeps like names apart. The string is not
// itself the key a value is stored under; that is the text registered for it.
inline constexpr std::string_view kProgressMusicLevel = "progress.musicLevel";
inline constexpr std::string_view kProgressSoundEffectLevel = "progress.soundEffectLevel";
inline constexpr std::string_view kProgressMusicOn = "progress.musicOn";
inline constexpr std::string_view kProgressSoundEffectsOn = "progress.soundEffectsOn";
inline constexpr std::string_view kProgressSensitivity = "progress.sensitivity";
inline constexpr std::string_view kProgressLanguage = "progress.language";
inline constexpr std::string_view kProgressAutomaticGear = "progress.automaticGear";
inline constexpr std::string_view kProgressAutomaticThrottle = "progress.automaticThrottle";
inline constexpr std::string_view kProgressControllerMode = "progress.controllerMode";
inline constexpr std::string_view kProgressUnits = "progress.units";
inline constexpr std::string_view kProgressShowBlood = "progress.showBlood";
inline constexpr std::string_view kProgressShowFPS = "progress.showFPS";
inline constexpr std::string_view kProgressLeftSideTraffic = "progress.leftSideTraffic";
inline constexpr std::string_view kProgressMirrorsEnabled = "progress.mirrorsEnabled";
inline constexpr std::string_view kProgressFloatingDashboard = "progress.floatingDashboard";
inline constexpr std::string_view kProgressTiltOffset = "progress.tiltOffset";
inline constexpr std::string_view kProgressCameraView = "progress.cameraView";
inline constexpr std::string_view kProgressSelectedCar = "progress.selectedCar";
// The run's selections begin here. catalog_types.hpp numbers game modes, lane layouts and times of
// day from 1 and keeps 0 for none, so a 0 in one of these names no selection.
inline constexpr std::string_view kProgressGameMode = "progress.gameMode";
inline constexpr std::string_view kProgressMapName = "progress.mapName";
inline constexpr std::string_view kProgressLaneLayout = "progress.laneLayout";
inline constexpr std::string_view kProgressTimeOfDay = "progress.timeOfDay";
inline constexpr std::string_view kProgressTrafficDensity = "progress.trafficDensity";
// This entry and the next are separate, so their texts must differ for the two values to be kept
// apart.
inline constexpr std::string_view kProgressCareerLevel = "progress.careerLevel";
inline constexpr std::string_view kProgressSelectedCareerLevel = "progress.selectedCareerLevel";
inline constexpr std::string_view kProgressCoins = "progress.coins";
inline constexpr std::string_view kProgressGold = "progress.gold";
inline constexpr std::string_view kProgressExtraBalance = "progress.extraBalance";
// Best results are split by mode and by lane layout: timed and endless, times single and dual
// line, makes four entries. A third lane layout would need one more for each of the two modes.
inline constexpr std::string_view kProgressBestTimedSingleLine = "progress.bestTimedSingleLine";
inline constexpr std::string_view kProgressBestTimedDualLine = "progress.bestTimedDualLine";
inline constexpr std::string_view kProgressBestEndlessSingleLine = "progress.bestEndlessSingleLine";
inline constexpr std::string_view kProgressBestEndlessDualLine = "progress.bestEndlessDualLine";
inline constexpr std::string_view kProgressFirstBuildId = "progress.firstBuildId";
// The first version has an entry apart from the last because CareerTable ties the coin rewards to
// it. A player who began at 103 is below its limit of 104 and keeps the legacy coins even after
// updating; one who began at 104 gets the current ones.
inline constexpr std::string_view kProgressFirstVersionCode = "progress.firstVersionCode";
inline constexpr std::string_view kProgressLastVersionCode = "progress.lastVersionCode";
inline constexpr std::string_view kProgressExtrasFlag1 = "progress.extrasFlag1";
inline constexpr std::string_view kProgressExtrasFlag2 = "progress.extrasFlag2";
inline constexpr std::string_view kProgressExtrasFlag3 = "progress.extrasFlag3";
inline constexpr std::string_view kProgressExtrasFlag4 = "progress.extrasFlag4";
inline constexpr std::string_view kProgressExtrasFlag5 = "progress.extrasFlag5";
inline constexpr std::string_view kProgressExtrasFlag6 = "progress.extrasFlag6";
inline constexpr std::string_view kProgressExtrasFlag7 = "progress.extrasFlag7";
inline constexpr std::string_view kProgressExtrasFlag8 = "progress.extrasFlag8";
inline constexpr std::string_view kProgressSpareInt1 = "progress.spareInt1";
inline constexpr std::string_view kProgressSpareInt2 = "progress.spareInt2";
inline constexpr std::string_view kProgressSpareInt3 = "progress.spareInt3";
inline constexpr std::string_view kProgressSpareInt4 = "progress.spareInt4";
inline constexpr std::string_view kProgressSpareLong1 = "progress.spareLong1";
inline constexpr std::string_view kStatsTotalDistanceKm = "stats.totalDistanceKm";
inline constexpr std::string_view kStatsTotalOvertakes = "stats.totalOvertakes";
inline constexpr std::string_view kStatsBestCombo = "stats.bestCombo";
inline constexpr std::string_view kStatsTotalReverseDirTime = "stats.totalReverseDirTime";
inline constexpr std::string_view kStatsTotalCoinsEarned = "stats.totalCoinsEarned";
inline constexpr std::string_view kStatsTotalSpent = "stats.totalSpent";
inline constexpr std::string_view kStatsTotalHighSpeedTime = "stats.totalHighSpeedTime";
inline constexpr std::string_view kStatsTotalGoldEarned = "stats.totalGoldEarned";
inline constexpr std::string_view kStatsRunsPlayed = "stats.runsPlayed";
inline constexpr std::string_view kStatsTotalDriveTime = "stats.totalDriveTime";
inline constexpr std::string_view kStatsTopSpeed = "stats.topSpeed";
inline constexpr std::string_view kStatsAverageSpeed = "stats.averageSpeed";
inline constexpr std::string_view kStatsTotalCrashes = "stats.totalCrashes";
inline constexpr std::string_view kStatsNitroRuns = "stats.nitroRuns";
inline constexpr std::string_view kStatsLastDriverPoints = "stats.lastDriverPoints";
inline constexpr std::string_view kCarNameKey = "car.key.name";
inline constexpr std::string_view kCarPriceKey = "car.key.price";
inline constexpr std::string_view kCarOwnedKey = "car.key.owned";
inline constexpr std::string_view kCarCatalogValueKey = "car.key.catalogValue";
inline constexpr std::string_view kCarEngineLevelKey = "car.key.engineLevel";
inline constexpr std::string_view kCarBrakeLevelKey = "car.key.brakeLevel";
inline constexpr std::string_view kCarHandlingLevelKey = "car.key.handlingLevel";
inline constexpr std::string_view kCarGearRatioKey = "car.key.gearRatio";
inline constexpr std::string_view kCarRideHeightKey = "car.key.rideHeight";
inline constexpr std::string_view kCarFrontCamberKey = "car.key.frontCamber";
inline constexpr std::string_view kCarRearCamberKey = "car.key.rearCamber";
inline constexpr std::string_view kCarExtraTextKey = "car.key.extraText";
inline constexpr std::string_view kCarBodyColorIndexKey = "car.key.bodyColorIndex";
inline constexpr std::string_view kCarPaintColorKey = "car.key.paintColor";
inline constexpr std::string_view kCipherAlphabet = "cipher.alphabet";
inline constexpr std::string_view kCipherSubstitute = "cipher.substitute";
inline constexpr std::string_view kCipherKey = "cipher.key";
inline constexpr std::string_view kValueUnencodable = "store.unencodable";
// One tag for each of five kinds of value. A level's export uses three of these kinds: a text for
// its identifier, three flags for its marks and an int for its best result.
inline constexpr std::string_view kTagInt = "snapshot.tag.int";
inline constexpr std::string_view kTagFloat = "snapshot.tag.float";
inline constexpr std::string_view kTagFlag = "snapshot.tag.flag";
inline constexpr std::string_view kTagLong = "snapshot.tag.long";
inline constexpr std::string_view kTagText = "snapshot.tag.text";
inline constexpr std::string_view kSnapshotUnwritable = "snapshot.unwritable";
inline constexpr std::string_view kSnapshotBadShape = "snapshot.badShape";
inline constexpr std::string_view kSnapshotBadValue = "snapshot.badValue";
inline constexpr std::string_view kSnapshotJoin = "snapshot.join";
inline constexpr std::string_view kImportUnreadable = "snapshot.importUnreadable";
inline constexpr std::string_view kUnknownSelection = "selection.unknown";
inline constexpr std::string_view kUnknownCarSelected = "selection.unknownCar";
inline constexpr std::string_view kImportIncomplete = "snapshot.importIncomplete";
// Opens the career identifiers: level 12 is this text followed by 12. Levels are registered under
// the whole identifier, so the prefix is part of every lookup by identifier.
inline constexpr std::string_view kLevelIdPrefix = "level.idPrefix";
// This and the next four are prefixes that LevelDefinition completes with a level's key number.
// Their texts must differ even once digits are added: prefixes "a" and "a1" would clash, since "a"
// with 11 and "a1" with 1 both give "a11". A changed text makes levels read under new keys, and
// progress stored under the old ones is no longer found.
inline constexpr std::string_view kLevelIdentifierKey = "level.key.identifier";
inline constexpr std::string_view kLevelCompletedKey = "level.key.completed";
inline constexpr std::string_view kLevelBonusKey = "level.key.bonus";
inline constexpr std::string_view kLevelSpareKey = "level.key.spare";
inline constexpr std::string_view kLevelBestKey = "level.key.best";
// The log line is this text, then the identifier asked for, then kNotFoundSuffix, joined with
// nothing between them, so any spaces must be in the texts themselves.
inline constexpr std::string_view kLevelIdNotFound = "level.idNotFound";
inline constexpr std::string_view kLevelNumberNotFound = "level.numberNotFound";
// Shared by the lookups by identifier and by number, so a change to it shows in both log lines.
inline constexpr std::string_view kNotFoundSuffix = "lookup.notFoundSuffix";
inline constexpr std::string_view kCarNotFound = "car.notFound";
// The paint channels have two sets of four suffixes, one under car.key and one under car.export.
// They are separate entries, so changing a text in one set leaves the other as it was.
inline constexpr std::string_view kCarPaintRedSuffix = "car.key.paint.r";
inline constexpr std::string_view kCarPaintGreenSuffix = "car.key.paint.g";
inline constexpr std::string_view kCarPaintBlueSuffix = "car.key.paint.b";
inline constexpr std::string_view kCarPaintAlphaSuffix = "car.key.paint.a";
inline constexpr std::string_view kCarExportRedSuffix = "car.export.paint.r";
inline constexpr std::string_view kCarExportGreenSuffix = "car.export.paint.g";
inline constexpr std::string_view kCarExportBlueSuffix = "car.export.paint.b";
inline constexpr std::string_view kCarExportAlphaSuffix = "car.export.paint.a";
inline constexpr std::string_view kCarExtraTextDefault = "car.extraTextDefault";
// There are three currency entries, but CurrencyType has only Coin and Gold as prices for a car;
// the extra one has no member there.
inline constexpr std::string_view kCurrencyCoin = "currency.coin";
inline constexpr std::string_view kCurrencyGold = "currency.gold";
inline constexpr std::string_view kCurrencyExtra = "currency.extra";
// These texts are both the names that IndexOf compares and the day scenes to load, so each must
// match its scene and differ from the other two. If 0 and 2 had the same text, IndexOf would
// answer 0 for both and the night scene of 2 would not be reached.
inline constexpr std::string_view kEnvironment0 = "environment.0";
inline constexpr std::string_view kEnvironment1 = "environment.1";
inline constexpr std::string_view kEnvironment2 = "environment.2";
// Numbered like the environments, because SceneFor uses the environment's index to pick the night
// scene: the name of environment 2 gives index 2 and so scene.night.2. Reordering one group
// without the other would pair a day scene with the wrong night.
inline constexpr std::string_view kNightScene0 = "scene.night.0";
inline constexpr std::string_view kNightScene1 = "scene.night.1";
inline constexpr std::string_view kNightScene2 = "scene.night.2";
// Not in the tables of EnvironmentNames. Unless its text equals an environment's name, SceneFor
// returns it unchanged by day but gives E1 at midnight.
inline constexpr std::string_view kMenuScene = "scene.menu";
// Car names count from 0, so the last number, 22, means 23 cars; career levels, by contrast, count
// from 1.
inline constexpr std::string_view kCar0Name = "car.name.0";
inline constexpr std::string_view kCar1Name = "car.name.1";
inline constexpr std::string_view kCar2Name = "car.name.2";
inline constexpr std::string_view kCar3Name = "car.name.3";
inline constexpr std::string_view kCar4Name = "car.name.4";
inline constexpr std::string_view kCar5Name = "car.name.5";
inline constexpr std::string_view kCar6Name = "car.name.6";
inline constexpr std::string_view kCar7Name = "car.name.7";
inline constexpr std::string_view kCar8Name = "car.name.8";
inline constexpr std::string_view kCar9Name = "car.name.9";
inline constexpr std::string_view kCar10Name = "car.name.10";
inline constexpr std::string_view kCar11Name = "car.name.11";
inline constexpr std::string_view kCar12Name = "car.name.12";
inline constexpr std::string_view kCar13Name = "car.name.13";
inline constexpr std::string_view kCar14Name = "car.name.14";
inline constexpr std::string_view kCar15Name = "car.name.15";
inline constexpr std::string_view kCar16Name = "car.name.16";
inline constexpr std::string_view kCar17Name = "car.name.17";
inline constexpr std::string_view kCar18Name = "car.name.18";
inline constexpr std::string_view kCar19Name = "car.name.19";
inline constexpr std::string_view kCar20Name = "car.name.20";
inline constexpr std::string_view kCar21Name = "car.name.21";
inline constexpr std::string_view kCar22Name = "car.name.22";

}  // namespace DataTexts

// Fills the text table with the player data's texts: storage keys, names, messages.
void RegisterDataTexts();

}  // namespace vex
