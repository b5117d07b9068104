#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

class IPusher;
class Transform;

// What the player car's contact step reads of a traffic car and tells it. The traffic car
// implements it; the car finds it on a hit collider's object or one of its parents.
class ITrafficContact {
 public:
  virtual ~ITrafficContact() = default;

  virtual int CarId() const = 0;
  virtual float Mass() const = 0;
  virtual float Speed() const = 0;
  virtual Vector3 Velocity() const = 0;  // world
  virtual float BodyYaw() const = 0;     // degrees, 0..360
  virtual Transform* Body() const = 0;   // the visual body, may be null
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual bool IsOncoming() const = 0;
  // Counts the car's spawns, so a pose saved before the car was recycled is not put back.
  virtual int SpawnGeneration() const = 0;
  // The car's root object, which the knock-away throws and puts back.
  virtual Transform& Root() = 0;
  // Whether the car drives itself; the knock-away switches it off while the car flies.
  virtual void SetDriving(bool driving) = 0;

  virtual void OnSideContact(float push, float distance, int direction) = 0;
  virtual void ForceStop() = 0;
  // Sets the car's speed after a rear-end contact; answers the speed it had before.
  virtual float BumpFromBehind(float speed) = 0;
  virtual void AttachPusher(float speed, IPusher& pusher) = 0;
  virtual float ChainLength() const = 0;  // 8 per car of the pushed train
  virtual float ChainMass() const = 0;
  virtual void MakeWay() = 0;
};

}  // namespace vex
