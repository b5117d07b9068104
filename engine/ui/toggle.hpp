#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

// An on/off switch; a tap flips it. Its check graphic is enabled while it is on.
class Toggle final : public Selectable, public PointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  // Raises the change event when the value changes.
  void SetIsOn(bool on);
  // Changes the value without raising anything (settings screens filling in stored values).
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

  Graphic* CheckGraphic() const { return check_.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowState();

  bool isOn_ = true;
  Ref<Graphic> check_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace vex
