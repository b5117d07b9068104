/*
 * Makes the small pieces the menu screens are put together from. The builders create an object
 * under the given parent, place it, add its graphic and return the part a caller goes on to
 * change. The larger pieces are made of the smaller ones: a counter is a mark with two texts, a
 * slider is dressed with marks, and the message panel joins a panel, a mark, a text and a button.
 * Texts and marks let touches through, while panels and buttons leave their image's touch setting
 * as it is.
 */
#include "app/scenes/menu_widgets.hpp"

#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/message_panel.hpp"

namespace vex::menu_widgets {

// Leaves the anchors and the pivot alone, so the position counts from wherever the object is
// anchored. On a stretched object the size is added to the stretch and is not the full size.
RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// With both anchors on one point the object doesn't stretch and keeps the size it was given. The
// pivot picks which point of the object lands at the position: anchor and pivot {0.5, 1} with
// position {-420, -12} put its top edge 12 below the parent's top and its centre 420 left of the
// middle.
RectTransform& PlaceOnEdge(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  return rect;
}

GameObject* AddPanel(const std::string& name, GameObject& parent, bool shown) {
  GameObject* panel = GameObject::Create(name, &parent.GetTransform());
  RectTransform& rect = RectTransform::Require(*panel);
  // Anchors at opposite corners with no extra size make the panel cover its parent and follow it
  // when its size changes.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  panel->AddComponent<Image>()->SetColor(kPanelColor);
  panel->SetActive(shown);
  return panel;
}

Text* AddText(const std::string& name, GameObject& parent, Vector2 position, std::string text,
              int fontSize) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  // The box is 900 by 90 whatever the text is. Callers with less room place it again, as
  // AddCounter does.
  Place(*object, position, {900, 90});
  Text* label = object->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetAlignment(Text::Alignment::Center);
  // Text must not take a touch meant for the control beneath it.
  label->SetRaycastTarget(false);
  return label;
}

GameObject* AddMark(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                    Color color) {
  GameObject* mark = GameObject::Create(name, &parent.GetTransform());
  Place(*mark, position, size);
  Image* image = mark->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return mark;
}

Button* AddButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  std::string label, std::initializer_list<Binding> bindings) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  Place(*object, position, size);
  Image* image = object->AddComponent<Image>();
  image->SetColor(kButtonColor);
  Button* button = object->AddComponent<Button>();
  // The graphic the button changes to show that it is pressed or disabled.
  button->SetTargetGraphic(image);
  for (const Binding& binding : bindings) {
    // Bound in the order of the list, so several calls on one button keep that order. The targets
    // are dereferenced here and must not be null; an empty list gives a button that calls nothing.
    button->OnClick().Bind(*binding.target, binding.member, binding.argument);
  }
  AddText("Label", *object, {0, 0}, std::move(label), 40);
  return button;
}

// Both words lie on the same spot and both start shown, so the caller has to hide the one that
// doesn't apply.
OnOffWords AddOnOffWords(GameObject& button, Vector2 at) {
  return {&AddText("OnIcon", button, at, "ON", 28)->GetGameObject(),
          &AddText("OffIcon", button, at, "OFF", 28)->GetGameObject()};
}

// Returns the figure alone, empty until the caller fills it; the caption stays as given. On the
// 380-wide plate the caption spans -180 to -10 and the figure -5 to 185, so the two don't overlap.
Text* AddCounter(const std::string& name, GameObject& parent, Vector2 position,
                 const std::string& caption) {
  constexpr Vector2 kPlate{380, 80};
  GameObject* plate = AddMark(name, parent, position, kPlate, kPanelColor);
  Text* label = AddText("Caption", *plate, {-95, 0}, caption, 28);
  Place(label->GetGameObject(), {-95, 0}, {170, 70});
  label->SetColor(kCaptionColor);
  Text* figure = AddText("Figure", *plate, {90, 0}, "", 44);
  Place(figure->GetGameObject(), {90, 0}, {190, 70});
  return figure;
}

Image* AddFillBar(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  Color color) {
  GameObject* track = AddMark(name, parent, position, size, kLockColor);
  Image* fill = AddMark("Fill", *track, {0, 0}, size, color)->GetComponent<Image>();
  // The fill amount takes effect only on a filled image. The fill is as large as the track, so an
  // amount of 0.25 on a bar 400 wide lights 100 units.
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  return fill;
}

// Gives a slider its moving parts. Both are anchored to the track's left edge over its full
// height, and the slider then moves their anchors along the track with its value, so at 0.5 the
// fill covers half of it.
void DressSlider(Slider& slider, Color fill) {
  GameObject& track = slider.GetGameObject();
  GameObject* lit = AddMark("Fill", track, {0, 0}, {0, 0}, fill);
  RectTransform& litRect = RectTransform::Require(*lit);
  litRect.SetAnchors({0, 0}, {0, 1});
  // Set again after the anchors, because the size is measured against them: zero now means full
  // height and no width.
  litRect.SetSizeDelta({0, 0});
  GameObject* knob = AddMark("Handle", track, {0, 0}, {36, 24}, Color{1, 1, 1, 1});
  RectTransform& knobRect = RectTransform::Require(*knob);
  knobRect.SetAnchors({0, 0}, {0, 1});
  // The height adds to the stretch: on a track 60 high the knob is 84 high and stands out 12 units
  // above and below.
  knobRect.SetSizeDelta({36, 24});
  slider.SetFillRect(&litRect);
  slider.SetHandleRect(&knobRect);
}

Slider* AddSlider(const std::string& name, GameObject& parent, Vector2 position, Component& target,
                  const char* member) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  Place(*object, position, {700, 60});
  object->AddComponent<Image>()->SetColor(kLockColor);
  Slider* slider = object->AddComponent<Slider>();
  slider->SetRange(0, 1);
  DressSlider(*slider, kButtonColor);
  // Bound last, so that setting the range and the parts can't call the target while the slider is
  // being built. The member is named as text and gets values from 0 to 1.
  slider->OnValueChanged().Bind(target, member);
  return slider;
}

// The panel starts hidden and dims the whole canvas behind an opaque-coloured box of its own. The
// message component goes on before the button, whose press closes it.
GameObject* AddMessagePanel(GameObject& canvas) {
  GameObject* panel = AddPanel("MessagePanel", canvas, false);
  panel->GetComponent<Image>()->SetColor({0, 0, 0, 0.5f});
  auto* messages = panel->AddComponent<MessagePanel>();
  GameObject* box = AddMark("MessageBox", *panel, {0, 0}, {1100, 380}, kPanelColor);
  AddText("MessageText", *box, {0, 60}, "", 48);
  AddButton("MessageClose", *box, {0, -100}, kSmallButton, "OK", {{messages, "Close"}});
  return panel;
}

}  // namespace vex::menu_widgets
