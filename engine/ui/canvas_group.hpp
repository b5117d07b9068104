#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

class GameObject;

// Fades and locks a whole branch of the UI: `alpha` multiplies the alpha of everything below,
// `interactable` false makes the controls below ignore the player, and `blocksRaycasts` false
// lets pointer hits pass through the branch to what lies under it. Groups multiply down the
// hierarchy unless a group ignores the groups above it.
class CanvasGroup final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // The combined effect of the enabled groups on `object` and above it.
  static float CombinedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace vex
