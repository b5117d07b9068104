/*
 * Gives the effect code compile-time names for its texts, while the wording itself is set in
 * RegisterEffectTexts. A constant here holds only a lookup key, not the text to show, so it has to
 * go through the table before use. A new key needs a matching Set call in that function.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the fixed texts of the vehicle's sounds, lamps, effects, marks and cockpit (shader
// names, object names, number formats, log lines). RegisterVehicleTexts fills them too.
namespace EffectTexts {

// The texts behind the shader keys are identifiers, not wording for the player, so they must match
// the names the shaders declare.
inline constexpr std::string_view kEmissionKeyword = "vehicle.shader.emissionKeyword";
inline constexpr std::string_view kEmissionColorProperty = "vehicle.shader.emissionColor";
inline constexpr std::string_view kNoKeyword = "vehicle.shader.noKeyword";
inline constexpr std::string_view kBlurProperty = "vehicle.shader.blurAmount";
inline constexpr std::string_view kDialFormat = "vehicle.format.dial";
inline constexpr std::string_view kSkidmarksSeparator = "vehicle.object.skidmarksSeparator";

inline constexpr std::string_view kInformerLowBeam = "vehicle.informer.lowBeam";
inline constexpr std::string_view kInformerHighBeam = "vehicle.informer.highBeam";
inline constexpr std::string_view kInformerIndicatorLeft = "vehicle.informer.indicatorLeft";
inline constexpr std::string_view kInformerIndicatorRight = "vehicle.informer.indicatorRight";
inline constexpr std::string_view kInformerHazard = "vehicle.informer.hazard";

// Except for kNoFollowedWheel, the log texts carry placeholders, and callers must pass the values
// in the order of the text.
inline constexpr std::string_view kNoLightSource = "vehicle.log.noLightSource";
inline constexpr std::string_view kEmissiveSlotMissing = "vehicle.log.emissiveSlotMissing";
inline constexpr std::string_view kTemplateMissing = "vehicle.log.templateMissing";
inline constexpr std::string_view kExhaustWithoutSmoke = "vehicle.log.exhaustWithoutSmoke";
inline constexpr std::string_view kNoFollowedWheel = "vehicle.log.noFollowedWheel";
inline constexpr std::string_view kSkidmarkBuildFailed = "vehicle.log.skidmarkBuildFailed";

}  // namespace EffectTexts

void RegisterEffectTexts();

}  // namespace vex
