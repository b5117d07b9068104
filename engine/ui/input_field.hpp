#pragma once

#include <string>

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

// A text the player types (the developer's level field).
class InputField final : public Selectable {
 public:
  const std::string& GetText() const { return text_; }
  // Raises the change event when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
  UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }

 private:
  std::string text_;
  UiEvent<const std::string&> onValueChanged_;
};

}  // namespace vex
