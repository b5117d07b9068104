#include "engine/ui/input_field.hpp"

namespace vex {

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged_.Invoke(text_);
}

}  // namespace vex
