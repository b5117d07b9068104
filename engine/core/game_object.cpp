/*
 * Builds the tree of scene nodes, takes it apart and searches it. Create hands a new node to its
 * parent's child list or to the active scene, which then owns it, and the detach methods hand
 * ownership back to the caller. Linking under a parent, detaching and destroying raise a shared
 * counter reached through Transform. The effective active state is cached in each node, so a
 * change is pushed down the subtree before the life cycle hears of it.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace vex {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  transform_.gameObject_ = this;
  transform_.SetName(GetName());
}

GameObject::~GameObject() {
  ++Transform::HierarchyChanges();
  // Children first, then components in reverse attach order, while this object still exists.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  if (parent) {
    GameObject& parentObject = parent->GetGameObject();
    object->parent_ = &parentObject;
    // The transform holds its own parent link, which must agree with parent_.
    object->transform_.parent_ = &parentObject.transform_;
    object->scene_ = parentObject.scene_;
    object->activeInHierarchy_ = parentObject.activeInHierarchy_;
    parentObject.children_.push_back(std::move(owned));
    ++Transform::HierarchyChanges();
  } else {
    Scene::Active().AdoptRoot(std::move(owned));
  }
  return object;
}

GameObject* GameObject::Create(std::string name, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  GameObject* object = Create(std::move(name), parent);
  object->transform_.SetPositionAndRotation(position, rotation);
  return object;
}

bool GameObject::Attach(std::unique_ptr<Component> component, ComponentCloner cloner) {
  if (component->IsSingleInstance()) {
    // typeid of a reference gives the dynamic type, so only an exact match counts as a second one,
    // not a base or derived class. When refused, the new component is destroyed with the
    // parameter.
    const Component& added = *component;
    const std::type_info& kind = typeid(added);
    for (const auto& slot : components_) {
      const Component& existing = *slot.component;
      if (typeid(existing) == kind) {
        Log::Error("{} already has a {}; a second one can't be added", GetName(), kind.name());
        return false;
      }
    }
  }
  component->gameObject_ = this;
  component->SetName(GetName());
  // Taken before the move empties the pointer. It refers to the component itself, so it stays good
  // if a hook attaches more and the slot vector grows.
  Component& attached = *component;
  components_.push_back({std::move(component), cloner});
  LifeCycle::OnComponentAttached(attached);
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Kept for the life cycle call, because the refresh overwrites it. Under an inactive parent it
  // is false before and after.
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  LifeCycle::OnActivityChanged(*this, was);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  // Children keep their own flags: one with activeSelf_ false stays inactive when its parent comes
  // back.
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("layer {} is out of range 0..31; {} keeps layer {}", layer, GetName(), layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  // A layer out of range is refused at each node, so 40 on an object with two leaf children logs
  // three warnings.
  SetLayer(layer);
  for (auto& child : children_) child->SetLayerRecursively(layer);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->GetName() == name) return child.get();
  }
  return nullptr;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  VisitFrom(*this, includeInactive, visit);
}

// Depth-first in child order, on the call stack (trees are shallow), so that the lookups made
// every frame allocate nothing; false once `visit` said stop.
bool GameObject::VisitFrom(GameObject& node, bool includeInactive,
                           const std::function<bool(GameObject&)>& visit) {
  if (!visit(node)) return false;
  // The size is read again each round, so a child that visit appends to this node is walked too.
  for (std::size_t i = 0; i < node.children_.size(); ++i) {
    GameObject& child = *node.children_[i];
    if (!includeInactive && !child.activeInHierarchy_) continue;
    if (!VisitFrom(child, includeInactive, visit)) return false;
  }
  return true;
}

void GameObject::VisitTree(bool includeInactive,
                           const std::function<bool(const GameObject&)>& visit) const {
  const_cast<GameObject*>(this)->VisitTree(includeInactive,
                                           [&](GameObject& node) { return visit(node); });
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  ++Transform::HierarchyChanges();
  if (!parent_) return scene_ ? scene_->ReleaseRoot(*this) : nullptr;
  auto& siblings = parent_->children_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  // Moved out first, since erasing a slot that still owned this object would destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

std::unique_ptr<Component> GameObject::DetachComponent(const Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const ComponentSlot& slot) {
    return slot.component.get() == &component;
  });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<Component> owned = std::move(it->component);
  components_.erase(it);
  return owned;
}

GameObject* GameObject::Find(std::string_view name) {
  for (Scene* scene : Scene::Loaded()) {
    for (std::size_t r = 0; r < scene->RootCount(); ++r) {
      GameObject* found = nullptr;
      scene->GetRoot(r)->VisitTree(false, [&](GameObject& node) {
        // The walk visits a root even when it is inactive, hence the test here. Returning false
        // ends only this root's walk.
        if (node.activeInHierarchy_ && node.GetName() == name) {
          found = &node;
          return false;
        }
        return true;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

}  // namespace vex
