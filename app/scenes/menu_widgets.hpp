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
class RectTransform;
class Slider;
class Text;

namespace menu_widgets {

// The menu is laid out for a landscape phone at this size and scaled to the screen.
constexpr Vector2 kReferenceScreen{1920, 1080};
constexpr Vector2 kWideButton{420, 150};
constexpr Vector2 kSmallButton{200, 110};
constexpr Color kPanelColor{0.08f, 0.09f, 0.12f, 0.92f};
constexpr Color kButtonColor{0.95f, 0.55f, 0.1f, 1};
constexpr Color kLockColor{0.2f, 0.2f, 0.2f, 0.8f};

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

// A 0..1 slider whose changes go to `target`'s handler `member`.
Slider* AddSlider(const std::string& name, GameObject& parent, Vector2 position, Component& target,
                  const char* member);

// The scene's panel for the ad hub's short messages, drawn over everything else on `canvas`
// (build it last there): a box with the message text and an OK button that closes it.
GameObject* AddMessagePanel(GameObject& canvas);

}  // namespace menu_widgets
}  // namespace vex
