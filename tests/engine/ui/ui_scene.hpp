#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex::testing {

// A 1000 x 500 screen with an event system and one root canvas, and helpers that place
// elements and touch the screen the way a player would.
struct UiScene {
  Runtime runtime;
  Canvas* canvas = nullptr;

  UiScene() {
    Screen::SetResolution(1000, 500);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = NewCanvas("Canvas", 0);
  }

  static Canvas* NewCanvas(const std::string& name, int order) {
    Canvas* created = GameObject::Create(name)->AddComponent<Canvas>();
    created->SetSortingOrder(order);
    return created;
  }

  // An element of the given size whose centre is at `position` from its parent's centre.
  template <class T>
  static T* Add(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent.GetTransform());
    RectTransform& rect = RectTransform::Require(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object->AddComponent<T>();
  }
  template <class T>
  T* Add(const std::string& name, Vector2 position, Vector2 size) {
    return Add<T>(name, canvas->GetGameObject(), position, size);
  }

  // Screen position of the middle of the screen plus an offset (the canvas scale is 1).
  static Vector2 At(Vector2 fromCentre) { return Vector2{500, 250} + fromCentre; }

  void Tap(Vector2 screen, int finger = 0) {
    InputFeed::TouchDown(finger, screen);
    runtime.Step();
    InputFeed::TouchUp(finger, screen);
    runtime.Step();
    runtime.Step();
  }
};

}  // namespace vex::testing
