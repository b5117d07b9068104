/*
 * Puts the wording behind the effect keys into the shared table of texts, where code that holds a
 * key looks up its shader name, number format or log line. RegisterEffectTexts has to run before
 * the first lookup of one of these keys.
 */
#include "game/vehicle_setup/settings/effect_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterEffectTexts() {
  using namespace EffectTexts;
  // The keyword and colour a lit shader glows with.
  Texts::Set(kEmissionKeyword, "_EMISSION");
  Texts::Set(kEmissionColorProperty, "_EmissionColor");
  Texts::Set(kNoKeyword, "");
  // The blurred disc's shader shows its blur amount as its opacity.
  Texts::Set(kBlurProperty, "_Opacity");
  // Rounds to a whole number: 87.6 is shown as 88.
  Texts::Set(kDialFormat, "{:.0f}");
  Texts::Set(kSkidmarksSeparator, " - ");

  Texts::Set(kInformerLowBeam, "Low beam");
  Texts::Set(kInformerHighBeam, "High beam");
  Texts::Set(kInformerIndicatorLeft, "Left indicator");
  Texts::Set(kInformerIndicatorRight, "Right indicator");
  Texts::Set(kInformerHazard, "Hazard lights");

  Texts::Set(kNoLightSource, "Lamp {} has no light; it is disabled.");
  // The values go in this order: lamp, material index, number of materials.
  Texts::Set(kEmissiveSlotMissing,
             "Lamp {} names material {} of a renderer with {} materials; that glow is skipped.");
  Texts::Set(kTemplateMissing, "{} has no {} template for {}; that effect is left out.");
  Texts::Set(kExhaustWithoutSmoke, "Exhaust {} has no particle system; it is disabled.");
  // Has no placeholder and ends in a space, so a name can be appended directly.
  Texts::Set(kNoFollowedWheel, "No wheel to follow is set on ");
  Texts::Set(kSkidmarkBuildFailed,
             "Building the skidmarks of {} failed ({}); they are built on the main thread.");
}

}  // namespace vex
