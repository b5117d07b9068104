#pragma once

// Widget builders shared by the menu scenes: panels, labels, marks, buttons and sliders laid out
// on the menu canvas's reference screen, each button bound to its handlers by name.

#include <initializer_list>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

namespace vex {

class Button;
class Component;
class Image;
class RectTransform;
class Slider;
class Text;

namespace menu_widgets {

// The menu is laid out for a landscape phone at this size and scaled to the screen.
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

// A handler bound to a button: the component, the handler's name and its argument.
struct Binding {
  Component* target;
  const char* member;
  const char* argument = "";
};

RectTransform& Place(GameObject& object, Vector2 position, Vector2 size);
// Puts an object on a point of its parent's rectangle (0..1 on each axis) and its own pivot
// there, so that a slide along an axis counts from that edge.
RectTransform& PlaceOnEdge(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position);

// A full-screen panel with a backdrop, hidden unless `shown`.
GameObject* AddPanel(const std::string& name, GameObject& parent, bool shown);

Text* AddText(const std::string& name, GameObject& parent, Vector2 position, std::string text,
              int fontSize = 48);

GameObject* AddMark(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                    Color color);

Button* AddButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  std::string label, std::initializer_list<Binding> bindings);

// The words "ON" and "OFF" at `at` on a switch's button, both shown until the switch picks one.
struct OnOffWords {
  GameObject* on;
  GameObject* off;
};
OnOffWords AddOnOffWords(GameObject& button, Vector2 at);

// A figure with its caption before it on a dark plate: "CASH 1000". Answers the figure's text.
Text* AddCounter(const std::string& name, GameObject& parent, Vector2 position,
                 const std::string& caption);

// A bar on a dark track, lit from its left end up to its fill amount (empty at first).
Image* AddFillBar(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                  Color color);

// Gives a slider's track the fill up to its value and the handle at it.
void DressSlider(Slider& slider, Color fill);

// A 0..1 slider whose changes go to `target`'s handler `member`.
Slider* AddSlider(const std::string& name, GameObject& parent, Vector2 position, Component& target,
                  const char* member);

// The scene's panel for the ad hub's short messages, drawn over everything else on `canvas`
// (build it last there): a box with the message text and an OK button that closes it.
GameObject* AddMessagePanel(GameObject& canvas);

}  // namespace menu_widgets
}  // namespace vex
