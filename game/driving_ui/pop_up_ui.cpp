/*
 * Updates a pop-up's number and slides it in or out by tween. The parent object is what gets
 * switched on and off: before sliding in, and only once sliding out has finished.
 */
#include "game/driving_ui/pop_up_ui.hpp"

#include <fmt/format.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"

namespace vex {
namespace {

GameObject* ParentOf(Component& component) {
  Transform* parent = component.GetGameObject().GetTransform().GetParent();
  return parent ? &parent->GetGameObject() : nullptr;
}

}  // namespace

void PopUpUI::ShowValue(float value) {
  Text* text = valueText.Get();
  // Skips formatting and the text update while the value is unchanged. shownValue_ starts at -1,
  // so a first value of 0 is still drawn.
  if (!text || value == shownValue_) return;
  shownValue_ = value;
  char digits[24];
  const auto end = fmt::format_to_n(digits, sizeof digits,
                                    fmt::runtime(Texts::Get(DrivingUiTexts::kPopUpFormat)), value)
                       .out;
  // format_to_n adds no terminating null, so the string is built from the range it wrote, at most
  // 24 characters.
  text->SetText(std::string(digits, end));
}

void PopUpUI::Slide(bool show) {
  RectTransform* rect = animRectTranform.Get();
  if (!rect) return;
  if (show) {
    if (GameObject* parent = ParentOf(*this)) parent->SetActive(true);
    Tweens::AnchorPosX(*rect, 0.f, kSlideTime).ReplaceOthers();
    return;
  }
  // The completion runs 0.4 seconds later, when the pop-up may be gone, so it holds a Ref and
  // checks it instead of capturing this.
  const Ref<PopUpUI> self(this);
  Tweens::LocalMoveX(rect->GetGameObject().GetTransform(), kHiddenX, kSlideTime)
      .ReplaceOthers()
      .OnComplete([self] {
        if (PopUpUI* popUp = self.Get()) {
          if (GameObject* parent = ParentOf(*popUp)) parent->SetActive(false);
        }
      });
}

}  // namespace vex
