/*
 * Runs one row of a rebinding screen: it shows an action's binding, lets the player replace it
 * interactively and can restore the default. The row identifies its binding by id and resolves
 * that to an index when needed. A rebind disables the action, shows the prompt and starts an
 * operation, whose handlers enable the action again and refresh the row. Enabled rows share a
 * static list and one change handler, so bindings altered elsewhere also reach the display.
 */
#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/input/input_action_map.hpp"
#include "engine/input/rebinding_operation.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hex digits, optionally in braces.
bool IsGuid(std::string_view text) {
  // 38 is the 36 characters of the plain form plus the two braces.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Accepts an index outside the bindings and answers false, so callers can probe index + 1 without
// checking for the end.
bool IsCompositePart(const InputAction& action, int index) {
  return index >= 0 && index < static_cast<int>(action.Bindings().size()) &&
         action.Bindings()[static_cast<std::size_t>(index)].isPartOfComposite;
}

// Registers the package texts before the lookup, so callers need no set-up of their own.
const std::string& Fixed(std::string_view key) {
  RegisterPackageTexts();
  return Texts::Get(key);
}

}  // namespace

void TORV_UI_RebindInput::SetAction(TORV_InputActionReference action) {
  m_Action = std::move(action);
  RefreshActionLabel();
  RefreshBindingText();
}

void TORV_UI_RebindInput::SetBindingId(std::string id) {
  m_BindingId = std::move(id);
  RefreshBindingText();
}

void TORV_UI_RebindInput::SetActionLabel(class Text* label) {
  m_ActionLabel = label;
  RefreshActionLabel();
}

void TORV_UI_RebindInput::SetBindingText(class Text* text) {
  m_BindingText = text;
  RefreshBindingText();
}

// Gives true only with a usable action and index. A missing action or an empty id fails quietly;
// an id that is malformed or not in the action leaves the index at -1 and is logged.
bool TORV_UI_RebindInput::FindBinding(InputAction*& action, int& bindingIndex) {
  bindingIndex = -1;
  action = m_Action.action;
  if (!action || m_BindingId.empty()) return false;
  if (IsGuid(m_BindingId)) bindingIndex = action->FindBinding(m_BindingId);
  if (bindingIndex < 0) {
    LogVehicleText(LogLevel::Error, PackageTexts::kBindingNotFound, this, m_BindingId,
                   action->Name());
    return false;
  }
  return true;
}

void TORV_UI_RebindInput::BeginRebind() {
  InputAction* action = nullptr;
  int index = -1;
  if (!FindBinding(action, index)) return;
  if (action->Bindings()[static_cast<std::size_t>(index)].isComposite) {
    // A composite is bound through the parts that directly follow it. With the composite at 2 and
    // parts at 3 to 6, the run starts at 3 and ends after 6, because 7 is not a part.
    if (IsCompositePart(*action, index + 1)) RunRebind(*action, index + 1, true);
    return;
  }
  RunRebind(*action, index, false);
}

void TORV_UI_RebindInput::RunRebind(InputAction& action, int bindingIndex, bool allCompositeParts) {
  // Has to come before Disable: the cancel handler enables its action again, and that may be this
  // same action.
  if (rebindOperation) rebindOperation->Cancel();
  action.Disable();
  rebindOperation = action.PerformInteractiveRebinding(bindingIndex);
  // Cancelling ends a composite run as well, since no next part is started here; parts already
  // rebound keep their new bindings.
  rebindOperation->OnCancel([this, &action](RebindingOperation& operation) {
    action.Enable();
    m_RebindStopEvent.Invoke(this, &operation);
    if (GameObject* overlay = m_RebindOverlay.Get()) overlay->SetActive(false);
    RefreshBindingText();
    FinishRebind();
  });
  rebindOperation->OnComplete(
      [this, &action, bindingIndex, allCompositeParts](RebindingOperation& operation) {
        action.Enable();
        if (GameObject* overlay = m_RebindOverlay.Get()) overlay->SetActive(false);
        m_RebindStopEvent.Invoke(this, &operation);
        RefreshBindingText();
        FinishRebind();
        // A composite is rebound part after part in one go.
        if (allCompositeParts && IsCompositePart(action, bindingIndex + 1)) {
          RunRebind(action, bindingIndex + 1, true);
        }
      });

  std::string partName;
  const InputBinding& binding = action.Bindings()[static_cast<std::size_t>(bindingIndex)];
  if (binding.isPartOfComposite) {
    partName = Fixed(PackageTexts::kRebindPartPrefix) + binding.name +
               Fixed(PackageTexts::kRebindPartSuffix);
  }
  if (GameObject* overlay = m_RebindOverlay.Get()) overlay->SetActive(true);
  if (class Text* prompt = m_RebindText.Get()) {
    // The part name stays empty for a lone binding, so the prompt then begins with the fixed text.
    // The typed form is used only when the operation expects a certain control type.
    const std::string& expected = rebindOperation->ExpectedControlType();
    prompt->SetText(expected.empty() ? partName + Fixed(PackageTexts::kRebindPrompt)
                                     : partName + Fixed(PackageTexts::kRebindTypedPrefix) +
                                           expected + Fixed(PackageTexts::kRebindTypedSuffix));
  }
  // The row's own text serves as the prompt only if nothing else can show one: no overlay, no
  // prompt text and no start listener. The refresh at the end of the rebind replaces it.
  if (!m_RebindOverlay && !m_RebindText && m_RebindStartEvent.ListenerCount() == 0) {
    if (class Text* text = m_BindingText.Get()) text->SetText(Fixed(PackageTexts::kRebindWaiting));
  }
  m_RebindStartEvent.Invoke(this, rebindOperation.get());
  // Started last, so the handlers, the prompt and the start listeners have all had their turn
  // before any input can end the operation.
  rebindOperation->Start();
}

// Does nothing without an operation, so OnDisable can call it even after the cancel handler has
// already done so.
void TORV_UI_RebindInput::FinishRebind() {
  if (rebindOperation) rebindOperation->Dispose();
  rebindOperation.reset();
}

void TORV_UI_RebindInput::RestoreDefaultBinding() {
  InputAction* action = nullptr;
  int index = -1;
  if (!FindBinding(action, index)) return;
  if (action->Bindings()[static_cast<std::size_t>(index)].isComposite) {
    // Overrides sit on the parts, not on the composite itself, so each following part is reset
    // until the first binding that is not one.
    for (int part = index + 1; IsCompositePart(*action, part); ++part) {
      action->RemoveBindingOverride(part);
    }
  } else {
    action->RemoveBindingOverride(index);
  }
  RefreshBindingText();
}

void TORV_UI_RebindInput::RefreshBindingText() {
  std::string display;
  std::string deviceLayout;
  std::string controlPath;
  // Without an action or a matching id the three strings stay empty; the text is then cleared and
  // the event still raised.
  if (const InputAction* action = m_Action.action) {
    const auto& bindings = action->Bindings();
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [this](const InputBinding& b) { return b.id == m_BindingId; });
    if (found != bindings.end()) {
      display = action->GetBindingDisplayString(static_cast<int>(found - bindings.begin()),
                                                &deviceLayout, &controlPath);
    }
  }
  if (class Text* text = m_BindingText.Get()) text->SetText(display);
  m_UpdateBindingUIEvent.Invoke(this, display, deviceLayout, controlPath);
}

void TORV_UI_RebindInput::RefreshActionLabel() {
  if (class Text* label = m_ActionLabel.Get()) {
    label->SetText(m_Action.action ? m_Action.action->Name() : std::string());
  }
}

void TORV_UI_RebindInput::OnEnable() {
  TORV_UIComponent::OnEnable();
  enabledRebinds.push_back(this);
  // Only the first enabled row subscribes and only the last one to leave unsubscribes, so three
  // enabled rows still cause one call per change.
  if (enabledRebinds.size() == 1) {
    actionChanges = InputActions::OnActionChange().Add(&TORV_UI_RebindInput::HandleActionChange);
  }
}

void TORV_UI_RebindInput::OnDisable() {
  // Through the cancel path, so that the action is enabled again and the overlay hidden.
  if (rebindOperation) rebindOperation->Cancel();
  FinishRebind();
  std::erase(enabledRebinds, this);
  if (enabledRebinds.empty()) InputActions::OnActionChange().Remove(actionChanges);
  TORV_UIComponent::OnDisable();
}

void TORV_UI_RebindInput::HandleActionChange(const InputActionChange& change) {
  if (change.kind != InputActionChangeKind::BoundControlsChanged) return;
  const InputAction* changedAction = change.action;
  // A change may name just an action or a map; the wider levels are filled in from the narrower. A
  // change to one action therefore also refreshes the rows of other actions in the same asset.
  const InputActionMap* changedMap =
      change.map ? change.map : (changedAction ? changedAction->Map() : nullptr);
  const InputActionAsset* changedAsset =
      change.asset ? change.asset : (changedMap ? changedMap->Asset() : nullptr);
  // Copied: a refresh may enable or disable rows.
  const std::vector<TORV_UI_RebindInput*> rows = enabledRebinds;
  for (TORV_UI_RebindInput* row : rows) {
    const InputAction* action = row->m_Action.action;
    if (!action) continue;
    const InputActionMap* map = action->Map();
    // The null checks keep a row without a map from matching a change that has no map or asset
    // either.
    if (action == changedAction || (map && map == changedMap) ||
        (map && changedAsset && map->Asset() == changedAsset)) {
      row->RefreshBindingText();
    }
  }
}

}  // namespace vex
