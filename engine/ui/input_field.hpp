#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

class Text;

// A text the player types (the developer's level field). A press on the field selects it and
// starts editing: typed text (Input::InputString) adds to the text, Backspace takes the last
// letter away, and Enter or a press elsewhere ends the edit with the end-edit event. The field
// shows its text, with a caret while edited, on its text component, and its placeholder while
// it is empty and not edited.
class InputField final : public Selectable, public SelectHandler, public DeselectHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Raises the change event when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return focused_; }
  // The field being edited, or nullptr: while there is one the window takes text input.
  static InputField* Editing();

  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Show();

  std::string text_;
  std::string edited_;  // the text while this frame's typing is applied
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace vex
