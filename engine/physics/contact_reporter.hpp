#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

class btDispatcher;

namespace vex {

class Collider;
class Collision;
class Rigidbody;

// Turns Bullet's contact manifolds into begin, stay and end reports per pair of colliders. A pair
// whose collider left the world ends at the next step; the side still in the world hears of it.
// Pair lists are sorted vectors reused from step to step, so steady stepping allocates nothing.
class ContactReporter {
 public:
  // After the solver step: this step's touching pairs, compared with the last step's.
  void Collect(btDispatcher& dispatcher);
  // Runs the hooks queued since the last dispatch.
  void Dispatch();

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Point {
    Vector3 position;
    Vector3 normalOnA;  // points from b toward a
    float separation = 0.f;
  };
  struct Pair {
    std::uint64_t lowId = 0;
    std::uint64_t highId = 0;
    Ref<Collider> a;  // the collider with the lower id
    Ref<Collider> b;
    Vector3 velocityA;  // of each side's body before the step
    Vector3 velocityB;
    Vector3 impulseOnA;
    std::array<Point, 8> points;
    int pointCount = 0;
  };
  struct Event {
    Kind kind;
    Pair pair;
  };

  static bool Before(const Pair& x, const Pair& y);
  static Vector3 VelocityBeforeStep(const Collider& collider);
  void AddPoint(Collider& colliderA, Collider& colliderB, const Point& point, float impulse);
  void MergeDuplicates();
  void QueueChanges();
  static void Describe(const Pair& pair, bool forA, Collision& out);
  static void Deliver(Kind kind, const Pair& pair, bool toA);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
};

}  // namespace vex
