/*
 * Answers alpha, interaction and raycast queries by walking from an object up through its
 * ancestors on each call, so no combined value is cached that could go stale.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Visits the enabled groups from `object` upward, stopping after one that ignores its parents
// or when `visit` answers false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* node = &object; node; node = node->GetParent()) {
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    // A disabled group is skipped whole, so its ignore-parents flag does not end the walk either.
    if (!group || !group->IsEnabled()) continue;
    if (!visit(*group)) return;
    // Tested after the visit: the group that ignores its parents still counts itself.
    if (group->IgnoreParentGroups()) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
  float alpha = 1.f;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    // Two nested groups at 0.5 give 0.25.
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    // One refusal settles it, so the walk stops at the first false; no groups means allowed.
    allowed = group.Interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    allowed = group.BlocksRaycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace vex
