/*
 * Builds UI objects in layers: the placement helpers set a rectangle's anchors, pivot, size and
 * position; the holder, mark and text builders create a child and place it; and the buttons, fill
 * bars, sliders and dropdowns are put together from those. New objects are parented to the one
 * passed in, and builders of interactive widgets return the component so the caller can go on
 * setting it up. A dropdown also carries a small behaviour that keeps its option list in step with
 * its open state.
 */
#include "app/scenes/ui_kit.hpp"

#include <utility>

#include "engine/core/behaviour.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace vex::ui_kit {
namespace {

constexpr Vector2 kCaption{380.f, 70.f};
constexpr float kOptionHeight = 64.f;

// Shows a dropdown's list while it is open, in front of the controls built after it.
class DropdownList final : public Behaviour {
 public:
  Ref<Dropdown> dropdown;
  Ref<GameObject> list;

 protected:
  // Acts only when the list's visibility differs from the dropdown's state, so the sibling order
  // is changed once per opening and not every frame. It also does nothing once either object is
  // gone.
  void LateUpdate() override {
    Dropdown* owner = dropdown.Get();
    GameObject* options = list.Get();
    if (!owner || !options || options->IsActiveSelf() == owner->IsExpanded()) return;
    options->SetActive(owner->IsExpanded());
    // Later siblings draw over earlier ones, so the whole dropdown moves to the end of its
    // parent's children. It stays there after closing.
    if (owner->IsExpanded()) owner->GetTransform().SetAsLastSibling();
  }
};

}  // namespace

// Leaves anchors and pivot as they are, so the position counts from whatever anchors the object
// already has.
RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& PlaceOnEdge(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& HangOn(GameObject& object, Vector2 anchor) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetAnchors(anchor, anchor);
  return rect;
}

RectTransform& Stretch(GameObject& object, float left, float bottom, float right, float top) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, the size delta is added to the parent's size, hence
  // the minus. Margins of 40 left and 10 right make it 50 narrower and shift its centre 15 to the
  // right.
  rect.SetSizeDelta({0 - (left + right), 0 - (bottom + top)});
  rect.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return rect;
}

RectTransform& PlaceSpan(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::Require(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& PlaceAcrossTop(GameObject& object, float top, float height, float sideMargin) {
  // The pivot is the middle of the top edge, so `top` is the gap above the band. A side margin of
  // 60 makes it 120 narrower than the parent.
  return PlaceSpan(object, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * sideMargin, height});
}

// With 3 columns, index 7 falls in column 1 of row 2, both counted from 0. `columns` must not be
// zero.
Vector2 Grid::At(int index) const {
  return {first.x + step.x * static_cast<float>(index % columns),
          first.y - step.y * static_cast<float>(index / columns)};
}

Canvas& MakeCanvas(GameObject& object, const CanvasLook& look) {
  auto* canvas = object.AddComponent<Canvas>();
  canvas->SetSortingOrder(look.sortingOrder);
  // An unscaled canvas gets no scaler, so its reference size is ignored.
  if (look.fit == Fit::Unscaled) return *canvas;
  auto* scaler = object.AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(look.reference);
  if (look.fit == Fit::Expand) {
    scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  } else {
    // Halfway between matching the width and matching the height.
    scaler->SetMatchWidthOrHeight(0.5f);
  }
  return *canvas;
}

GameObject* AddHolder(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
  GameObject* holder = GameObject::Create(name, &parent.GetTransform());
  Place(*holder, position, size);
  return holder;
}

GameObject* AddLayer(const std::string& name, GameObject& parent) {
  GameObject* layer = GameObject::Create(name, &parent.GetTransform());
  Stretch(*layer);
  return layer;
}

GameObject* AddPanel(const std::string& name, GameObject& parent, bool shown, Color color) {
  GameObject* panel = AddLayer(name, parent);
  panel->AddComponent<Image>()->SetColor(color);
  panel->SetActive(shown);
  return panel;
}

GameObject* AddMark(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                    Color color, Touches touches) {
  GameObject* mark = AddHolder(name, parent, position, size);
  Image* image = mark->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(touches == Touches::Catch);
  return mark;
}

Image* AddFill(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
               Color color, float amount, Image::FillMethod method) {
  Image* fill = AddMark(name, parent, position, size, color)->GetComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(method);
  fill->SetFillAmount(amount);
  return fill;
}

Image* AddFillBar(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  Color color, Color track) {
  GameObject* under = AddMark(name, parent, position, size, track);
  // The fill covers the track exactly and is its child. Only the fill is returned; the track is
  // reached as its parent.
  return AddFill("Fill", *under, {0, 0}, size, color);
}

Text* AddText(const std::string& name, GameObject& parent, Vector2 position, std::string text,
              int fontSize) {
  return AddText(name, parent, position, kTextBox, std::move(text), fontSize);
}

Text* AddText(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
              std::string text, int fontSize) {
  GameObject* object = AddHolder(name, parent, position, size);
  Text* label = object->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetAlignment(Text::Alignment::Center);
  // Lets a tap on a label reach the button beneath it.
  label->SetRaycastTarget(false);
  return label;
}

Text* AddCounter(const std::string& name, GameObject& parent, Vector2 position,
                 const std::string& caption) {
  constexpr Vector2 kPlate{380, 80};
  GameObject* plate = AddMark(name, parent, position, kPlate, kPanelColor);
  // On the 380 wide plate the caption covers x from -180 to -10 and the figure -5 to 185, so the
  // two boxes never overlap.
  AddText("Caption", *plate, {-95, 0}, {170, 70}, caption, 28)->SetColor(kCaptionColor);
  return AddText("Figure", *plate, {90, 0}, {190, 70}, "", 44);
}

OnOffWords AddOnOffWords(GameObject& button, Vector2 at) {
  return {&AddText("OnIcon", button, at, "ON", 28)->GetGameObject(),
          &AddText("OffIcon", button, at, "OFF", 28)->GetGameObject()};
}

Button* AddButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  std::string label, std::initializer_list<Binding> bindings,
                  const ButtonLook& look) {
  GameObject* object = AddMark(name, parent, position, size, look.face, Touches::Catch);
  Button* button = MakeButton(*object, bindings);
  AddText(look.labelName, *object, {0, 0}, look.labelBox, std::move(label), look.fontSize);
  return button;
}

Button* MakeButton(GameObject& face, std::initializer_list<Binding> bindings) {
  Button* button = face.AddComponent<Button>();
  // The image must be on the face before this call, or there is no graphic to hand over.
  button->SetTargetGraphic(face.GetComponent<Image>());
  for (const Binding& binding : bindings) {
    // Each target is dereferenced here, so none may be null.
    button->OnClick().Bind(*binding.target, binding.member, binding.argument);
  }
  return button;
}

Text& LabelOf(Button& button) {
  // `true` includes inactive objects, so the label is found on a hidden button too. The button
  // must have a text, as the result is dereferenced unchecked.
  return *button.GetGameObject().GetComponentInChildren<Text>(true);
}

Slider* AddSlider(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  const SliderLook& look) {
  GameObject* track = AddMark(name, parent, position, size, look.track, Touches::Catch);
  Slider* slider = track->AddComponent<Slider>();
  slider->SetRange(look.minValue, look.maxValue);
  if (look.wholeNumbers) slider->SetWholeNumbers(true);
  GameObject* lit = AddMark("Fill", *track, {0, 0}, {0, 0}, look.fill);
  RectTransform& litRect = RectTransform::Require(*lit);
  // Anchored to the track's left edge over its full height with no width: an empty bar until the
  // slider drives it.
  litRect.SetAnchors({0, 0}, {0, 1});
  slider->SetFillRect(&litRect);
  if (look.handle) {
    // Made after the fill so that it draws on top. With the anchors below, its height of 24 is
    // added to the track's, 12 above and 12 below.
    GameObject* knob = AddMark("Handle", *track, {0, 0}, {36, 24}, Color{1, 1, 1, 1});
    RectTransform& knobRect = RectTransform::Require(*knob);
    knobRect.SetAnchors({0, 0}, {0, 1});
    slider->SetHandleRect(&knobRect);
  }
  return slider;
}

Dropdown* AddDropdown(const std::string& name, GameObject& parent, Vector2 position,
                      const std::vector<std::string>& options) {
  GameObject* object = AddMark(name, parent, position, kCaption, kCaptionColor, Touches::Catch);
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(object->GetComponent<Image>());
  Text* caption = AddText("Caption", *object, {0, 0}, kCaption, "", 34);
  caption->SetColor({0.05f, 0.05f, 0.08f, 1.f});
  dropdown->AddOptions(options);
  dropdown->SetCaptionText(caption);

  const float height = kOptionHeight * static_cast<float>(options.size());
  // Places the list's top edge on the caption's bottom edge. Three options give a height of 192
  // and a centre at -131, so the top is at -35, half the caption's 70.
  GameObject* list = AddMark("Options", *object, {0.f, -(kCaption.y + height) / 2.f},
                             {kCaption.x, height}, kPanelColor, Touches::Catch);
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Centres of the rows from the top down: 64, 0 and -64 for three options.
    const float y = height / 2.f - kOptionHeight * (static_cast<float>(i) + 0.5f);
    Button* option = AddButton(options[i], *list, {0.f, y}, {kCaption.x - 8.f, kOptionHeight - 6.f},
                               options[i], {});
    const int index = static_cast<int>(i);
    // The index is captured by value, so each button keeps its own option number.
    option->OnClick().AddListener(dropdown, [dropdown, index] { dropdown->Choose(index); });
  }
  list->SetActive(false);
  // Sits on the dropdown and not on the list, which is inactive while closed and could not show
  // itself.
  auto* shower = object->AddComponent<DropdownList>();
  shower->dropdown = dropdown;
  shower->list = list;
  return dropdown;
}

}  // namespace vex::ui_kit
