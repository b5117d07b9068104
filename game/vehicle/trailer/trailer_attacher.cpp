#include "game/vehicle/trailer/trailer_attacher.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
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

void TORV_TrailerAttacher::SetUpTrigger() {
  GameObject& self = GetGameObject();
  const int layer = LayerMask::NameToLayer(Texts::Get(AddonTexts::kTrailerAttacherLayer));
  if (layer >= 0) self.SetLayer(layer);
  GetTransform().SetLocalPosition({0.f, 0.f, -kHitchOffset});
  BoxCollider* box = self.GetComponent<BoxCollider>();
  if (!box) box = self.AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize({0.1f, 1.f, 0.1f});
  trigger = box;
}

void TORV_TrailerAttacher::OnTriggerEnter(Collider& other) {
  auto* hitch = other.GetGameObject().GetComponent<TORV_TrailerAttacher>();
  TORV_Trailer* found = hitch ? hitch->GetTrailer() : nullptr;
  if (!found) return;
  attachedTrailer = found;
  if (auto* vehicle = GetGameObject().GetComponentInParent<TORV_CarController>(true)) {
    found->AttachTrailer(vehicle);
  }
}

}  // namespace vex
