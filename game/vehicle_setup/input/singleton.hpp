#pragma once

#include <mutex>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// A scene component that exists once: `Instance` answers the known live instance, else the
// first active one in the loaded scenes, else a new object named after the type carrying a new
// one.
template <class T>
class TORV_Singleton : public TORV_GenericComponent {
 public:
  static T& Instance() {
    std::lock_guard lock(InstanceLock());
    if (T* known = InstanceSlot().Get()) return *known;
    InstanceSlot() = FindObjectOfType<T>();
    if (T* found = InstanceSlot().Get()) return *found;
    GameObject* holder = GameObject::Create(ShortTypeName(typeid(T)));
    T* created = holder->AddComponent<T>();
    InstanceSlot() = created;
    return *created;
  }
  // The instance if one is known or in the scenes, without creating one.
  static T* Find() {
    std::lock_guard lock(InstanceLock());
    if (!InstanceSlot().Get()) InstanceSlot() = FindObjectOfType<T>();
    return InstanceSlot().Get();
  }

 protected:
  static Ref<T>& InstanceSlot() {
    static Ref<T> instance;
    return instance;
  }

 private:
  static std::recursive_mutex& InstanceLock() {
    static std::recursive_mutex lock;
    return lock;
  }
};

}  // namespace vex
