#include "engine/ui/dropdown.hpp"

#include "engine/math/mathf.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/text.hpp"

namespace vex {

int Dropdown::Constrain(int value) const {
  if (options_.empty()) return 0;
  return Mathf::Clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<Option> options) {
  options_ = std::move(options);
  value_ = Constrain(value_);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options_.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  const int constrained = Constrain(value);
  if (constrained == value_) return;
  SetValueWithoutNotify(constrained);
  onValueChanged_.Invoke(value_);
  onChanged_.Invoke(*this);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Constrain(value);
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
  caption_ = caption;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = caption_.Get();
  if (!caption) return;
  caption->SetText(options_.empty() ? std::string() : options_[value_].text);
}

void Dropdown::Choose(int index) {
  expanded_ = false;
  SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  expanded_ = !expanded_;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  expanded_ = false;
}

}  // namespace vex
