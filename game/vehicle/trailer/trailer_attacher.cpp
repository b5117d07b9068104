/*
 * Couples a trailer to a vehicle when their hitches touch. SetUpTrigger gives a hitch its layer
 * and trigger box, and OnTriggerEnter answers when another hitch enters that box. Both ends run
 * the same code, but the end whose partner has no trailer above it stops early, so a vehicle's
 * hitch does the coupling.
 */
#include "game/vehicle/trailer/trailer_attacher.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"

namespace vex {

bool TORV_TrailerAttacher::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetTrailerAttacher(this);
  return true;
}

void TORV_TrailerAttacher::Awake() {
  CarController();
}

TORV_Trailer* TORV_TrailerAttacher::GetTrailer() {
  if (!trailer) trailer = GetGameObject().GetComponentInParent<TORV_Trailer>(true);
  return trailer.Get();
}

int TORV_TrailerAttacher::HitchLayer() {
  const std::string& name = Texts::Get(AddonTexts::kTrailerAttacherLayer);
  // A layer that already has this name is used as it stands; the collision matrix is written only
  // when the name is first given.
  int layer = LayerMask::NameToLayer(name);
  if (layer >= 0) return layer;
  // The highest layer without a name becomes the hitches' own.
  for (layer = LayerMask::kLayerCount - 1; layer > 0; --layer) {
    if (LayerMask::LayerToName(layer).empty()) break;
  }
  // With every layer above 0 named, hitches share layer 0 and no collision rule is changed.
  if (layer <= 0) return 0;
  LayerMask::SetLayerName(layer, name);
  for (int other = 0; other < LayerMask::kLayerCount; ++other) {
    if (other != layer) LayerCollisionMatrix::IgnoreLayerCollision(layer, other);
  }
  return layer;
}

void TORV_TrailerAttacher::SetUpTrigger() {
  GameObject& self = GetGameObject();
  self.SetLayer(HitchLayer());
  GetTransform().SetLocalPosition({0.f, 0.f, -kHitchOffset});
  BoxCollider* box = self.GetComponent<BoxCollider>();
  // An existing box is reused, so a repeated set-up adds no second collider.
  if (!box) box = self.AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize({0.1f, 1.f, 0.1f});
  trigger = box;
}

void TORV_TrailerAttacher::OnTriggerEnter(Collider& other) {
  auto* hitch = other.GetGameObject().GetComponent<TORV_TrailerAttacher>();
  TORV_Trailer* found = hitch ? hitch->GetTrailer() : nullptr;
  if (!found) return;
  // Remembered even when no vehicle is found above this hitch.
  attachedTrailer = found;
  if (auto* vehicle = GetGameObject().GetComponentInParent<TORV_CarController>(true)) {
    found->AttachTrailer(vehicle);
  }
}

}  // namespace vex
