/*
 * Checks that an effect template exists before copying it, so a bad name ends in a warning and a
 * null that callers must handle.
 */
#include "game/vehicle/visuals/effect_template.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

GameObject* TORV_EffectTemplate::Instantiate(const std::string& prefab, const Object& owner,
                                             std::string_view what, std::string_view forWhat,
                                             const Vector3& position, const Quaternion& rotation) {
  if (prefab.empty() || !Prefabs::Has(prefab)) {
    LogVehicleText(LogLevel::Warning, EffectTexts::kTemplateMissing, &owner, owner.GetName(), what,
                   forWhat);
    return nullptr;
  }
  // The namespace is spelled out because the plain name would find this class's own Instantiate.
  return vex::Instantiate(prefab, position, rotation);
}

}  // namespace vex
