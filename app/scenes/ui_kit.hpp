#pragma once

// The one set of UI builders every scene builder makes its screens with: canvases, holders,
// panels, images, texts, buttons bound to their handlers by name, fill bars, sliders, dropdowns
// and the layout helpers that place them. Positions and sizes are in the canvas's reference
// pixels, measured from the parent's centre unless a helper says otherwise.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/image.hpp"

namespace vex {

class Button;
class Canvas;
class Component;
class Dropdown;
class RectTransform;
class Slider;
class Text;

namespace ui_kit {

// Every screen is laid out for a landscape phone at this size and scaled to the screen.
constexpr Vector2 kReferenceScreen{1920, 1080};
constexpr Vector2 kWideButton{420, 150};
// Where the cash (at minus x) and the gold stand along the top of the menu.
constexpr float kWalletX = 360;
constexpr float kWalletY = 480;
constexpr Vector2 kSmallButton{200, 110};
// Opaque: a panel hides the one it opens over.
constexpr Color kPanelColor{0.08f, 0.09f, 0.12f, 1};
constexpr Color kButtonColor{0.95f, 0.55f, 0.1f, 1};
constexpr Color kLockColor{0.2f, 0.2f, 0.2f, 0.8f};
constexpr Color kCaptionColor{0.7f, 0.75f, 0.8f, 1};
// A text's box unless the builder gives one.
constexpr Vector2 kTextBox{900, 90};

// ---- Layout ----

RectTransform& Place(GameObject& object, Vector2 position, Vector2 size);
// Puts an object on a point of its parent's rectangle (0..1 on each axis) and its own pivot
// there, so that a slide along an axis counts from that edge.
RectTransform& PlaceOnEdge(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position);
// Hangs an object on a point of its parent's rectangle (0..1 on each axis), keeping its position,
// which then counts from that point rather than from the parent's centre.
RectTransform& HangOn(GameObject& object, Vector2 anchor);
// The same for a widget the kit made, handed back for the builder to keep.
template <class Widget>
Widget* Anchored(Widget* widget, Vector2 anchor) {
  HangOn(widget->GetGameObject(), anchor);
  return widget;
}
inline GameObject* Anchored(GameObject* object, Vector2 anchor) {
  HangOn(*object, anchor);
  return object;
}
// Fills the parent's rectangle but for the given margins.
RectTransform& Stretch(GameObject& object, float left = 0, float bottom = 0, float right = 0,
                       float top = 0);
// Spans the part of the parent between two anchor points (0..1 on each axis); `size` is what
// the object adds to that span and `position` is where its pivot stands from the anchors.
RectTransform& PlaceSpan(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 position, Vector2 size);
// A band across the top of the parent, `top` below its top edge, `sideMargin` in from each side.
RectTransform& PlaceAcrossTop(GameObject& object, float top, float height, float sideMargin);

// Cells of a table laid out row by row from the first cell's centre: `step` apart (a positive
// y steps down), `columns` to a row.
struct Grid {
  Vector2 first;
  Vector2 step;
  int columns;

  Vector2 At(int index) const;
};

// ---- Canvases and holders ----

// How a canvas fits the screen: a blend of the width and height fits, never smaller than its
// reference (so that edges keep their place on a wide phone), or unscaled, for layers that only
// stretch over the whole screen.
enum class Fit { Blend, Expand, Unscaled };
struct CanvasLook {
  Vector2 reference = kReferenceScreen;
  Fit fit = Fit::Blend;
  int sortingOrder = 0;
};
// Makes `object` a root canvas, scaled with the screen size unless it is unscaled.
Canvas& MakeCanvas(GameObject& object, const CanvasLook& look = {});

// A rectangle that draws nothing and takes no touches: it groups and places its children.
GameObject* AddHolder(const std::string& name, GameObject& parent, Vector2 position = {},
                      Vector2 size = {});
// A holder over the whole of its parent.
GameObject* AddLayer(const std::string& name, GameObject& parent);
// A full-screen panel with a backdrop that takes the touches on it, hidden unless `shown`.
GameObject* AddPanel(const std::string& name, GameObject& parent, bool shown,
                     Color color = kPanelColor);

// ---- Images ----

// Whether an image takes the touches on it (so that what lies under it gets none).
enum class Touches { PassThrough, Catch };
// A plain coloured image.
GameObject* AddMark(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                    Color color, Touches touches = Touches::PassThrough);
// An image drawn only up to its fill amount, from its left end (or bottom, or round).
Image* AddFill(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
               Color color, float amount = 0,
               Image::FillMethod method = Image::FillMethod::Horizontal);
// A bar on a dark track, lit from its left end up to its fill amount (empty at first).
Image* AddFillBar(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  Color color, Color track = kLockColor);

// ---- Texts ----

// A centred text in a box of kTextBox, or of `size`; it takes no touches.
Text* AddText(const std::string& name, GameObject& parent, Vector2 position, std::string text,
              int fontSize = 48);
Text* AddText(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
              std::string text, int fontSize);

// A figure with its caption before it on a dark plate: "CASH 1000". Answers the figure's text.
Text* AddCounter(const std::string& name, GameObject& parent, Vector2 position,
                 const std::string& caption);

// The words "ON" and "OFF" at `at` on a switch's button, both shown until the switch picks one.
struct OnOffWords {
  GameObject* on;
  GameObject* off;
};
OnOffWords AddOnOffWords(GameObject& button, Vector2 at);

// ---- Buttons ----

// A handler bound to a button: the component, the handler's name and its argument.
struct Binding {
  Component* target;
  const char* member;
  const char* argument = "";
};

// A button's face and its label: the label's object name, its box and its letters.
struct ButtonLook {
  Color face = kButtonColor;
  std::string labelName = "Label";
  Vector2 labelBox = kTextBox;
  int fontSize = 40;
};
// A button whose click runs each bound handler, by name.
Button* AddButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  std::string label, std::initializer_list<Binding> bindings,
                  const ButtonLook& look = {});
// Makes a shown image a button whose click runs each bound handler, by name.
Button* MakeButton(GameObject& face, std::initializer_list<Binding> bindings);
// The text a button built here shows.
Text& LabelOf(Button& button);

// ---- Sliders and dropdowns ----

struct SliderLook {
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Color track = kLockColor;
  Color fill = kButtonColor;
  // A knob at the value over the lit part of the track.
  bool handle = true;
};
// A slider on a track that takes the drags on it, lit from its left end up to its value.
Slider* AddSlider(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  const SliderLook& look = {});

// A dropdown: a caption that shows the chosen option and opens the list of options under it
// when tapped; tapping an option chooses it and closes the list.
Dropdown* AddDropdown(const std::string& name, GameObject& parent, Vector2 position,
                      const std::vector<std::string>& options);

}  // namespace ui_kit
}  // namespace vex
