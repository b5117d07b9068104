#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/input/input_actions.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class GameObject;
class InputAction;
class InputActionAsset;
class RebindingOperation;
class Text;
class TORV_UI_RebindInput;

// Raised after a row is refreshed: (row, display text, device layout, control path).
using UpdateBindingUIEvent =
    UiEvent<TORV_UI_RebindInput*, const std::string&, const std::string&, const std::string&>;
// Raised when a row's rebind starts and when it ends: (row, operation).
using InteractiveRebindEvent = UiEvent<TORV_UI_RebindInput*, RebindingOperation*>;

// An input action as a scene holds it: the action of the set that keeps it alive.
struct TORV_InputActionReference {
  std::shared_ptr<InputActionAsset> asset;
  InputAction* action = nullptr;
};

// One row of the rebinding menu: the action's name, its binding's text, a button that waits for
// the player's new control (a composite is rebound part after part) and one that restores the
// default. Disabling the row mid-rebind cancels the rebind, so the action works again.
class TORV_UI_RebindInput : public TORV_UIComponent {
 public:
  TORV_UI_RebindInput() = default;
  // A row's running rebind belongs to that row.
  TORV_UI_RebindInput(const TORV_UI_RebindInput&) = delete;

  InputAction* Action() const { return m_Action.action; }
  void SetAction(TORV_InputActionReference action);
  const std::string& BindingId() const { return m_BindingId; }
  void SetBindingId(std::string id);
  void SetActionLabel(Text* label);
  void SetBindingText(Text* text);
  Text* BindingText() const { return m_BindingText.Get(); }
  UpdateBindingUIEvent& UpdateBindingUI() { return m_UpdateBindingUIEvent; }
  InteractiveRebindEvent& RebindStart() { return m_RebindStartEvent; }
  InteractiveRebindEvent& RebindStop() { return m_RebindStopEvent; }
  RebindingOperation* Operation() const { return rebindOperation.get(); }

  void BeginRebind();
  void RestoreDefaultBinding();
  void RefreshBindingText();
  void RefreshActionLabel();
  // The row's action and the index of its binding; false (one error line) when the id names no
  // binding of the action, or is no id at all.
  bool FindBinding(InputAction*& action, int& bindingIndex);

  // The rows enabled now.
  static const std::vector<TORV_UI_RebindInput*>& EnabledRebinds() { return enabledRebinds; }

  TORV_InputActionReference m_Action;
  std::string m_BindingId;
  Ref<GameObject> m_RebindOverlay;
  Ref<Text> m_RebindText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunRebind(InputAction& action, int bindingIndex, bool allCompositeParts);
  void FinishRebind();
  static void HandleActionChange(const InputActionChange& change);

  Ref<Text> m_ActionLabel;
  Ref<Text> m_BindingText;
  UpdateBindingUIEvent m_UpdateBindingUIEvent;
  InteractiveRebindEvent m_RebindStartEvent;
  InteractiveRebindEvent m_RebindStopEvent;
  std::shared_ptr<RebindingOperation> rebindOperation;

  // Raw pointers to enabled components: each one leaves in its OnDisable.
  static inline std::vector<TORV_UI_RebindInput*> enabledRebinds;
  static inline ListenerId actionChanges;
};

}  // namespace vex
