/*
 * Asks each listed rebinding row to restore its default binding, skipping empty references.
 */
#include "game/vehicle_setup/ui/ui_reset_bindings_button.hpp"

#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"

namespace vex {

void TORV_UI_ResetBindingsButton::OnClick() {
  for (const Ref<TORV_UI_RebindInput>& row : rows) {
    if (TORV_UI_RebindInput* found = row.Get()) found->RestoreDefaultBinding();
  }
}

}  // namespace vex
