#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
class Object;
class Transform;

// The tree being copied by Instantiate, as a copied component's OnCopied sees it.
class CopiedTree {
 public:
  virtual ~CopiedTree() = default;
  // The copy of `original` when it lies inside the copied tree, else `original` itself.
  virtual Object* CopyOrSelf(const Object* original) const = 0;

  // A raw pointer of the original pointed at the copy (unchanged when it leads outside).
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(CopyOrSelf(original));
    } else {
      return dynamic_cast<T*>(CopyOrSelf(dynamic_cast<const Object*>(original)));
    }
  }

  // Rebuilds a hash map or set keyed by Ref after its keys were pointed at the copies in place.
  template <class HashContainer>
  static void Rehash(HashContainer& container) {
    HashContainer rebuilt(container.begin(), container.end());
    container.swap(rebuilt);
  }
};

// Templates of object trees ("prefabs"). There is no editor: each template is a builder
// function registered by name that sets up a fresh root object, its components and children.
class Prefabs {
 public:
  using Builder = std::function<void(GameObject& root)>;
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  static void Clear();

 private:
  friend GameObject* Instantiate(std::string_view, const Vector3&, const Quaternion&, Transform*);
  static const Builder* Find(std::string_view name);
};

// Builds the template `prefabName` at a world pose, optionally under a parent. The copy keeps the
// template's name. Awake and OnEnable run when the builder has finished, before this returns.
// An unknown template logs and gives nullptr.
GameObject* Instantiate(std::string_view prefabName, const Vector3& position = Vector3::Zero(),
                        const Quaternion& rotation = Quaternion::Identity(),
                        Transform* parent = nullptr);
GameObject* Instantiate(std::string_view prefabName, Transform* parent);

// Copies a live object tree: names, activity, layers, tags, local poses and every component that
// can be copied. References (Ref) between objects inside the copied tree are pointed at the
// copies; references to objects outside it stay. The copy's root is placed at the given world
// pose, or where the original is when none is given.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace vex
