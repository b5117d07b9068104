#pragma once

#include <array>
#include <span>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Collider;
class GameObject;
class Rigidbody;

// One point of a contact, seen from the collider that receives the report.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;          // points from the other collider toward this one
  float separation = 0.f;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// A contact between two colliders, as reported to one side of it by the collision hooks.
class Collision {
 public:
  static constexpr int kMaxContacts = 8;

  Collider* GetCollider() const { return other_.Get(); }        // the other collider
  Rigidbody* GetRigidbody() const { return otherBody_.Get(); }  // its body, or nullptr
  GameObject* GetGameObject() const;                            // the other collider's object
  // Velocity of the other side relative to this one at the contact, taken before the step
  // resolved it (so the speed of the impact, not what is left of it).
  const Vector3& GetRelativeVelocity() const { return relativeVelocity_; }
  // Sum of the impulses the contact points applied to this side during the step.
  const Vector3& GetImpulse() const { return impulse_; }
  int ContactCount() const { return contactCount_; }
  const ContactPoint& GetContact(int index) const { return contacts_[index]; }
  std::span<const ContactPoint> Contacts() const {
    return {contacts_.data(), contacts_.data() + contactCount_};
  }

 private:
  friend class ContactReporter;
  Ref<Collider> other_;
  Ref<Rigidbody> otherBody_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
  std::array<ContactPoint, kMaxContacts> contacts_;
  int contactCount_ = 0;
};

}  // namespace vex
