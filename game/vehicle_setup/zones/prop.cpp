/*
 * Sets up a loose object in two stages: Awake adds the wheel layer to the colliders' excluded
 * layers, and OnEnable assigns the prop layer and puts the body to sleep. Both layers are looked
 * up by their names in the settings, and an unknown name skips just its own step.
 */
#include "game/vehicle_setup/zones/prop.hpp"

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The layer of the name, or -1 when no layer has it (logged once: every prop asks).
int LayerNamed(std::string_view name, const Object* context) {
  // The range check also keeps a negative or too large result out of the bit shift in
  // ExcludeWheels.
  const int layer = LayerMask::NameToLayer(name);
  if (layer >= 0 && layer < LayerMask::kLayerCount) return layer;
  // One flag serves both layer names, so only the first unknown one is logged.
  static bool logged = false;
  if (!logged) {
    logged = true;
    RegisterPackageTexts();
    LogVehicleText(LogLevel::Warning, PackageTexts::kUnknownLayer, context, name);
  }
  return -1;
}

}  // namespace

void TORV_Prop::Awake() {
  ExcludeWheels();
}

void TORV_Prop::OnEnable() {
  PutOnPropLayer();
  if (Rigidbody* body = GetGameObject().GetComponent<Rigidbody>()) body->Sleep();
}

void TORV_Prop::ExcludeWheels() {
  const int wheels = LayerNamed(Settings().TORVWheelColliderLayer, this);
  if (wheels < 0) return;
  for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) {
    // The bit is added to the existing mask, so earlier exclusions stay: layer 8 adds 256.
    collider->SetExcludeLayers(collider->GetExcludeLayers() | (1u << wheels));
  }
}

void TORV_Prop::PutOnPropLayer() {
  const TORV_Settings& settings = Settings();
  // A blank prop layer leaves the object's layer alone, with no warning.
  if (!settings.setLayers || settings.TORVPropLayer == BlankText()) return;
  const int layer = LayerNamed(settings.TORVPropLayer, this);
  if (layer >= 0) GetGameObject().SetLayer(layer);
}

}  // namespace vex
