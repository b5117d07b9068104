#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Scene;

// A node of a scene: a name, an active flag, a layer, a tag, a transform, components and
// children. Game objects are owned by their parent or, at the root, by their scene. Each starts
// on a cache line, so its transform's fields fall on the same lines in every object: the flags
// and local pose on one, the world matrix on the next, as the transform lays them out.
class alignas(64) GameObject final : public Object {
 public:
  // Creates an empty object in the active scene (or under `parent`). Components added to it
  // afterwards run their Awake and OnEnable inside AddComponent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  static GameObject* Create(std::string name, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
  ~GameObject() override;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  // Changes the own flag; enable and disable hooks run for every component whose effective state
  // changes, in this object and its descendants.
  void SetActive(bool active);

  int GetLayer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);  // includes inactive descendants
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Cosmetic: hidden objects are left out of hierarchy dumps.
  bool IsHiddenInHierarchy() const { return hiddenInHierarchy_; }
  void SetHiddenInHierarchy(bool hidden) { hiddenInHierarchy_ = hidden; }

  // Adds a component of type T built from `args`. Awake and (if active) OnEnable run before this
  // returns, unless the object is being built by a scene or prefab builder, in which case they run
  // when the builder finishes. A second single-instance component fails and gives nullptr.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) FrameHooks::Declare(*raw);
    ComponentCloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
      cloner = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
      };
    }
    return Attach(std::move(component), cloner) ? raw : nullptr;
  }

  // First component of type T (class or interface) on this object, in attach order.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return const_cast<Transform*>(&transform_);
    } else {
      for (const auto& slot : components_) {
        if (auto* found = dynamic_cast<T*>(slot.component.get())) return found;
      }
      return nullptr;
    }
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectComponents(found);
    return found;
  }
  template <class T>
  void CollectComponents(std::vector<T*>& out) const {
    for (const auto& slot : components_) {
      if (auto* typed = dynamic_cast<T*>(slot.component.get())) out.push_back(typed);
    }
  }

  // This object first, then its descendants depth-first in child order. Inactive objects are
  // skipped unless `includeInactive` (this object itself is always searched).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* result = nullptr;
    VisitTree(includeInactive, [&](const GameObject& node) {
      result = node.GetComponent<T>();
      return result == nullptr;
    });
    return result;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& node) {
      node.CollectComponents(found);
      return true;
    });
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* node = this; node; node = node->parent_) {
      if (!includeInactive && !node->activeInHierarchy_ && node != this) continue;
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  std::size_t ComponentCount() const { return components_.size(); }
  Component* GetComponentAt(std::size_t index) const { return components_[index].component.get(); }

  GameObject* GetParent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const { return children_[index].get(); }
  GameObject* FindChild(std::string_view name) const;

  // Walks this object and its descendants depth-first in child order; `visit` returns false to
  // stop. Inactive descendants (and what is below them) are skipped unless `includeInactive`.
  void VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
  void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  // Finds an object by exact name in every loaded scene (active objects only).
  static GameObject* Find(std::string_view name);

  using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

 private:
  static bool VisitFrom(GameObject& node, bool includeInactive,
                        const std::function<bool(GameObject&)>& visit);
  friend class Transform;
  friend class LifeCycle;
  friend class Scene;
  friend class ObjectCloner;

  struct ComponentSlot {
    std::unique_ptr<Component> component;
    ComponentCloner cloner;
  };

  explicit GameObject(std::string name);
  bool Attach(std::unique_ptr<Component> component, ComponentCloner cloner);
  // Takes this object out of its parent's children or its scene's roots and hands it over.
  std::unique_ptr<GameObject> DetachFromOwner();
  std::unique_ptr<Component> DetachComponent(const Component& component);
  void RefreshActiveInHierarchy(bool parentActive);

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<ComponentSlot> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool hiddenInHierarchy_ = false;
};

// Asked on every physics step by every wheel, mesh and body: kept inline.
inline Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}

}  // namespace vex
