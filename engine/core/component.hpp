#pragma once

#include "engine/core/object.hpp"

namespace vex {

class GameObject;
class Transform;

// A part attached to one game object. Components are created by GameObject::AddComponent and
// owned by their object.
class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object until it is attached (used when a tree is instantiated).
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  bool IsAttached() const { return gameObject_ != nullptr; }

  // Components that may exist only once on an object (mesh filter, renderer, rigid body) say so;
  // a second AddComponent of such a class fails and returns nullptr.
  virtual bool IsSingleInstance() const { return false; }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace vex
