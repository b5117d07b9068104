#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/particle_system.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Collision;
class TORV_WheelCollider;

// The dust systems of one wheel, one per ground in the ground table's order (a ground without a
// dust template keeps an empty slot, so that slot j is always ground j).
struct WheelParticles {
  Ref<TORV_WheelCollider> wheelCollider;
  std::vector<Ref<ParticleSystem>> allWheelParticles;
  // The ground whose system was last set emitting (kNoGround: none; kUnset: not set yet).
  static constexpr int kNoGround = -1;
  static constexpr int kUnset = -2;
  int emitting = kUnset;

  // Emission on for the system of ground `index` only.
  void EnableOnly(int index);
  void DisableAll();
};

// The vehicle's wheel and collision effects: dust behind every skidding wheel from the system of
// the ground it skids on, sparks from the rim of a flat tyre that spins, a burst of sparks where
// a collision begins, and scratch sparks at the contacts while it goes on. Every system is made
// before the first frame; the collision ones come from pools and go back when they have played.
class TORV_Particles : public TORV_Component {
 public:
  // The car controller hands over the collisions of the vehicle's body.
  void CollisionBegin(const Collision& collision);
  void CollisionContinue(const Collision& collision);
  void CollisionEnd(const Collision& collision);
  // The set-up a new vehicle gets (the editor's reset): the settings' spark templates.
  void Reset();

  std::string contactParticles;
  std::string scratchParticles;
  std::string wheelSparkleParticles;
  std::uint32_t collisionFilter = LayerMask::kEverything;
  std::vector<Ref<ParticleSystem>> contactParticlesPool;
  std::vector<Ref<ParticleSystem>> scratchParticlesPool;
  std::vector<Ref<ParticleSystem>> wheelSparkles;
  std::vector<WheelParticles> wheelParticles;
  int poolSize = 5;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void Update() override;

 private:
  void FillPool(std::vector<Ref<ParticleSystem>>& pool, const std::string& prefab,
                std::string_view what);
  ParticleSystem* Make(const std::string& prefab, std::string_view what, std::string_view forWhat,
                       const Vector3& position, const Quaternion& rotation);
};

}  // namespace vex
