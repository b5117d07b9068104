#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

class Sprite;

// A choice among a list of options; the caption shows the chosen one. A tap opens and closes
// the list; choosing an option sets the value.
class Dropdown final : public Selectable, public PointerClickHandler {
 public:
  struct Option {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  const std::vector<Option>& Options() const { return options_; }
  // Replacing the options keeps the value where it still fits, else moves it to the last one.
  void SetOptions(std::vector<Option> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int Value() const { return value_; }
  // Clamped to the options; raises the change event (with the value and with the dropdown)
  // when the value changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  UiEvent<int>& OnValueChanged() { return onValueChanged_; }
  UiEvent<Dropdown&>& OnChanged() { return onChanged_; }

  Text* CaptionText() const { return caption_.Get(); }
  void SetCaptionText(Text* caption);
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show() { expanded_ = true; }
  void Hide() { expanded_ = false; }
  // Chooses an option as a tap on it in the open list would, and closes the list.
  void Choose(int index);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  int Constrain(int value) const;

  std::vector<Option> options_;
  int value_ = 0;
  Ref<Text> caption_;
  bool expanded_ = false;
  UiEvent<int> onValueChanged_;
  UiEvent<Dropdown&> onChanged_;
};

}  // namespace vex
