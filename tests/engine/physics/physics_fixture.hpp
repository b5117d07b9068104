/*
 * Gives physics tests a runtime on a simulated clock and short helpers to place boxes and advance
 * time. Objects may be created in a derived fixture's constructor, because the runtime is built
 * before it and outlives the derived members.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex::testing {

// A headless runtime at 50 physics steps per second, one step per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : runtime_(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}) {
    Time::SetFixedDeltaTime(0.02f);
  }

  // A static box whose top face is at y = 0.
  static BoxCollider& AddGround(const Vector3& size = {200, 1, 200}) {
    // The centre lies half the height below zero: a height of 1 puts it at y = -0.5.
    GameObject* ground =
        GameObject::Create("Ground", Vector3{0, -size.y * 0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize(size);
    return *box;
  }

  // The body is dynamic unless the caller makes it kinematic, and its object is named "Box".
  static Rigidbody& AddBox(const Vector3& position, const Vector3& size = Vector3::One(),
                           float mass = 1.f) {
    GameObject* object = GameObject::Create("Box", position, Quaternion::Identity());
    object->AddComponent<BoxCollider>()->SetSize(size);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return *body;
  }

  void RunSeconds(float seconds) { runtime_.RunSeconds(seconds); }
  void Step() { runtime_.Step(); }

  Runtime runtime_;
};

}  // namespace vex::testing
