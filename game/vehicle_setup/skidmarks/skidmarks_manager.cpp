/*
 * Builds one skidmarks object per entry of the ground table and passes each mark on to the one its
 * ground index names. `skidmarks` and `lastIndexes` are sized together in `Awake` and keep the
 * table's order, so one index serves both. Until `Awake` has run both are empty, and the range
 * checks turn requests away.
 */
#include "game/vehicle_setup/skidmarks/skidmarks_manager.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/visuals/effect_template.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_SkidmarksManager::Awake() {
  RegisterVehicleTexts();
  const std::vector<GroundMaterialFrictions>& grounds = GroundMaterials().frictions;
  skidmarks.assign(grounds.size(), Ref<TORV_Skidmarks>());
  lastIndexes.assign(grounds.size(), -1);
  for (std::size_t i = 0; i < grounds.size(); ++i) {
    const GroundMaterialFrictions& ground = grounds[i];
    // A ground without a material is named by its place in the table, so the third one becomes
    // "2".
    const std::string groundName =
        ground.groundMaterial ? ground.groundMaterial->name : std::to_string(i);
    GameObject* copy =
        TORV_EffectTemplate::Instantiate(ground.skidmark, GetGameObject(), "skidmark", groundName);
    auto* marks = copy ? copy->GetComponent<TORV_Skidmarks>() : nullptr;
    // The slot stays empty rather than being dropped, so later grounds keep their index.
    if (!marks) continue;
    copy->SetName(copy->GetName() + Texts::Get(EffectTexts::kSkidmarksSeparator) + groundName);
    copy->GetTransform().SetParent(&GetTransform(), true);
    skidmarks[i] = marks;
  }
}

int TORV_SkidmarksManager::AddSkidMark(const Vector3& position, const Vector3& normal,
                                       float intensity, float width, int lastIndex,
                                       int groundIndex) {
  // The new ground is stored before the range check, so an index outside the table counts as a
  // change too. With 0 remembered, a request for ground 2 stores 2 and returns -1; the next
  // request for 2 reaches its mesh.
  if (groundIndex != lastGroundIndex) {
    lastGroundIndex = groundIndex;
    return -1;
  }
  if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return -1;
  const auto slot = static_cast<std::size_t>(groundIndex);
  TORV_Skidmarks* marks = skidmarks[slot].Get();
  lastIndexes[slot] =
      marks ? marks->AddSkidMark(position, normal, intensity, width, lastIndex) : -1;
  return lastIndexes[slot];
}

void TORV_SkidmarksManager::CleanAll() {
  for (const Ref<TORV_Skidmarks>& marks : skidmarks) {
    if (marks) marks->Clear();
  }
}

void TORV_SkidmarksManager::Clean(int groundIndex) {
  if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return;
  if (TORV_Skidmarks* marks = skidmarks[static_cast<std::size_t>(groundIndex)].Get())
    marks->Clear();
}

}  // namespace vex
