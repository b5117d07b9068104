#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {

// Delivers a contact or trigger hook to every behaviour of the collider's object, and of its
// body's object when the collider sits below the body. Hooks may destroy or disable anything,
// so every step re-checks that the object still exists; disabled behaviours are called too, so
// that a hook can switch its component back on.
class PhysicsMessages {
 public:
  template <class Call>
  static void Send(Collider& receiver, Call&& call) {
    Ref<GameObject> object(&receiver.GetGameObject());
    Rigidbody* body = receiver.GetAttachedRigidbody();
    Ref<GameObject> bodyObject(body ? &body->GetGameObject() : nullptr);
    SendTo(object, call);
    if (bodyObject && !(bodyObject == object)) SendTo(bodyObject, call);
  }

 private:
  template <class Call>
  static void SendTo(const Ref<GameObject>& object, Call& call) {
    for (std::size_t i = 0; object && i < object->ComponentCount(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->GetComponentAt(i));
      if (behaviour && !behaviour->IsDestroyRequested()) call(*behaviour);
    }
  }
};

}  // namespace vex
