#pragma once

#include "engine/core/object.hpp"

namespace vex {

class CopiedTree;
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
  // Defined with the game object, which holds the transform; transform.hpp brings it in.
  inline Transform& GetTransform() const;
  bool IsAttached() const { return gameObject_ != nullptr; }

  // Components that may exist only once on an object (mesh filter, renderer, rigid body) say so;
  // a second AddComponent of such a class fails and returns nullptr.
  virtual bool IsSingleInstance() const { return false; }

  // Called on every component of a tree copied by Instantiate, once each Ref in the copy points
  // at the copies and before the copy wakes. The copy constructor cannot know the copies yet, so a
  // component that keeps raw pointers into its tree, or containers keyed by Ref (whose keys were
  // changed in place, which leaves them in the wrong hash buckets), mends them here. A component
  // that cannot be mended this way deletes its copy constructor: the copy then leaves it out
  // with a warning instead of keeping pointers at the original.
  virtual void OnCopied(const CopiedTree& /*tree*/) {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace vex
