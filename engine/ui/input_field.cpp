#include "engine/ui/input_field.hpp"

#include "engine/core/static_state.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/text.hpp"

namespace vex {
namespace {

constexpr char kBackspace = '\b';
constexpr std::string_view kCaret = "|";

Ref<InputField>& EditingField() {
  static Ref<InputField>* editing = [] {
    auto* created = new Ref<InputField>();  // outlives static teardown
    StaticState::RegisterReset([] { *editing = nullptr; });
    return created;
  }();
  return *editing;
}

// Takes the last letter off a UTF-8 text: its lead byte and the continuation bytes after it.
void EraseLastLetter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;
  }
}

}  // namespace

InputField* InputField::Editing() {
  return EditingField().Get();
}

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  EditingField() = this;
  Show();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  if (EditingField().Get() == this) EditingField() = nullptr;
  Show();
  onEndEdit_.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  const std::string& typed = Input::InputString();
  if (typed.empty()) return;
  edited_.assign(text_);
  bool submitted = false;
  for (const char c : typed) {
    if (c == kBackspace) {
      EraseLastLetter(edited_);
    } else if (c == '\n' || c == '\r') {
      submitted = true;
      break;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      edited_.push_back(c);
    }
  }
  if (edited_ != text_) SetText(edited_);
  if (!submitted) return;
  if (EventSystem* events = EventSystem::Current();
      events && events->CurrentSelectedGameObject() == &GetGameObject()) {
    events->SetSelectedGameObject(nullptr);
  } else {
    OnDeselect();
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A field that goes away mid-edit stops taking text without ending the edit for its listeners.
  focused_ = false;
  if (EditingField().Get() == this) EditingField() = nullptr;
  if (EventSystem* events = EventSystem::Current();
      events && events->CurrentSelectedGameObject() == &GetGameObject())
    events->SetSelectedGameObject(nullptr);
}

void InputField::Show() {
  if (Text* shown = textComponent_.Get()) {
    std::string line = text_;
    if (focused_) line += kCaret;
    shown->SetText(std::move(line));
  }
  if (Graphic* placeholder = placeholder_.Get())
    placeholder->SetEnabled(text_.empty() && !focused_);
}

}  // namespace vex
