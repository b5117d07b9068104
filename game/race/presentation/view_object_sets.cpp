#include "game/race/presentation/view_object_sets.hpp"

namespace vex {

namespace {
// Missing entries are skipped: a template may leave a slot of a set empty.
void SetAll(const std::vector<Ref<GameObject>>& set, bool active) {
  for (const auto& entry : set) {
    if (GameObject* object = entry.Get()) object->SetActive(active);
  }
}
}  // namespace

void ViewObjectSets::ShowInteriorSet() {
  SetAll(commonSet, false);
  SetAll(interiorSet, true);
}

void ViewObjectSets::ShowOutsideSet() {
  SetAll(commonSet, false);
  SetAll(outsideSet, true);
}

void ViewObjectSets::ShowHoodSet() {
  SetAll(commonSet, false);
  SetAll(hoodSet, true);
}

void ViewObjectSets::HideForShowroom() {
  SetAll(showroomHiddenSet, false);
}

}  // namespace vex
