/*
 * Gives code fixed names for texts, so that wording lives only in the table and can change without
 * touching the callers. A constant here is just a key; its text exists once RegisterAddonTexts has
 * run.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the fixed texts of the vehicle's add-ons, trailer, damage and damage storage in the
// table of texts. RegisterAddonTexts fills them (RegisterVehicleTexts calls it).
namespace AddonTexts {

// The part after "vehicle." groups the keys by use, such as log, object, informer, layer and
// damage. Each string must stay unique, because two constants with the same string would mean one
// entry.
inline constexpr std::string_view kLimiterWithoutGearbox = "vehicle.log.limiterWithoutGearbox";
inline constexpr std::string_view kTrailerWheelWithoutModel = "vehicle.log.trailerWheelNoModel";
inline constexpr std::string_view kTrailerAttacherName = "vehicle.object.trailerAttacher";
inline constexpr std::string_view kTrailerLegsName = "vehicle.object.trailerLegs";
inline constexpr std::string_view kTrailerWheelsName = "vehicle.object.trailerWheels";
inline constexpr std::string_view kInformerTrailerDetach = "vehicle.informer.trailerDetach";
inline constexpr std::string_view kTrailerAttacherLayer = "vehicle.layer.trailerAttacher";

inline constexpr std::string_view kPartWithoutJoint = "vehicle.log.partWithoutJoint";
inline constexpr std::string_view kPartCenterOfMassName = "vehicle.object.partCenterOfMass";

inline constexpr std::string_view kUnreadableMesh = "vehicle.log.unreadableMesh";
inline constexpr std::string_view kDetachedWheelColliderName = "vehicle.object.detachedWheel";
// This key and the next stand for pieces of names, not for messages to show.
inline constexpr std::string_view kDamageSaveNamePlaceholder = "vehicle.damage.saveNamePlaceholder";
inline constexpr std::string_view kDamageKeySuffix = "vehicle.damage.keySuffix";
inline constexpr std::string_view kSharedDamageKey = "vehicle.log.sharedDamageKey";
inline constexpr std::string_view kDamageStepFailed = "vehicle.log.damageStepFailed";
inline constexpr std::string_view kDamageNoComponent = "vehicle.log.damageNoComponent";
inline constexpr std::string_view kDamageNoRecord = "vehicle.log.damageNoRecord";
inline constexpr std::string_view kDamageRecordRefused = "vehicle.log.damageRecordRefused";
inline constexpr std::string_view kDamageSaved = "vehicle.log.damageSaved";
inline constexpr std::string_view kDamageLoaded = "vehicle.log.damageLoaded";

}  // namespace AddonTexts

// Must run before any of these keys is looked up; a new key needs its own Set line there.
void RegisterAddonTexts();

}  // namespace vex
