#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/physics/collision.hpp"
#include "engine/tasks/generation_counter.hpp"
#include "engine/tasks/task.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/damage/damage_data.hpp"

namespace vex {

class MeshFilter;
class Routine;
class Transform;
class TORV_DetachablePart;
class TORV_Light;
class TORV_WheelCollider;

// Turns the vehicle's collisions into damage: dented body meshes, shifted or torn-off wheels,
// weakened body panels and broken lamps. It keeps every deformable mesh's vertices and every
// wheel's pose as they were at start and as damaged; a collision only changes the damaged copy
// and raises the flags, and every frame the pending damage (or a repair back to the start) is
// written into the meshes and wheels, at once or in background steps, one mesh per step.
//
// Background steps work on copies taken on the main thread, hand their arrays back to the main
// thread, and only one chain of steps runs at a time: a newer change (a collision, a load) ends
// the running chain at its next step, and destroying the component cancels it.
class TORV_Damage : public TORV_Component {
 public:
  // Collision impulses (N·s) are scaled by this, and capped after scaling.
  static constexpr float kImpulseScale = 7500.f;
  static constexpr float kMaximumImpulse = 10.f;
  // Dents move vertices by impulse / 10 and wheels by impulse / 50 at the contact point.
  static constexpr float kMeshDepth = 10.f;
  static constexpr float kWheelDepth = 50.f;
  // A contact closer than this to the vehicle's origin gives no push direction.
  static constexpr float kNoDirection = 1e-5f;

  void ProcessCollision(const Collision& collision);
  // The same for a hit given by its total impulse (N·s), first contact and the other side's
  // layer.
  void ProcessHit(const Vector3& totalImpulse, const ContactPoint& contact, int otherLayer);
  void DeformMeshes(float impulse);
  void DeformWheels(float impulse);
  void DamageParts(float impulse);
  void DamageLights(float impulse);
  // The vertex of the filter's mesh nearest to `point` (world), in `transform`'s local space;
  // the first of equally near ones, the zero vector for a mesh without vertices.
  static Vector3 FindNearestVertex(const Transform& transform, MeshFilter& meshFilter,
                                   const Vector3& point);
  // The same scan in the background; the result is in `transform`'s local space.
  std::shared_ptr<Task<Vector3>> NearestVertex(const Vector3& point, const Transform& transform,
                                               MeshFilter& meshFilter);
  void DetachWheel(TORV_WheelCollider* wheel);
  void CacheOriginalMeshes();
  void CacheOriginalWheels();

  // Writing pending damage and carrying out a pending repair: at once, or as a chain of
  // background steps that returns at once.
  void CheckDamageNow();
  void CheckRepairNow();
  void CheckDamage();
  void CheckRepair();
  // Ends a running chain at its next step (its flags go back to pending), after the stored
  // arrays were changed under it.
  void EndRunningChain();
  bool IsChainRunning() const { return chain_ != ChainKind::None; }

  // Keeping the damage across sessions, under `saveName`.
  void SaveDamageState();
  void LoadDamageState();
  void DeleteSavedDamage();

  std::stop_source cancellationSource;
  std::string saveName;
  std::vector<Ref<MeshFilter>> meshFilters;
  std::vector<Ref<TORV_Light>> lightsToSave;
  std::vector<Ref<TORV_DetachablePart>> detachableParts;
  bool collectAutomatically = true;
  std::uint32_t damageFilter = ~0u;
  float maximumDamage = 0.5f;
  bool includeInactive = false;
  bool meshDeformation = true;
  float deformationRadius = 0.75f;
  float deformationMultiplier = 1.f;
  float minimumCollisionImpulse = 0.5f;
  std::vector<OriginalMeshVerts> originalMeshes;
  std::vector<OriginalMeshVerts> damagedMeshes;
  std::vector<OriginalWheelPos> originalWheels;
  std::vector<OriginalWheelPos> damagedWheels;
  std::unique_ptr<DamageData> damageData = std::make_unique<DamageData>();
  bool repairNow = false;
  bool repaired = true;
  bool deformNow = false;
  bool deformed = false;
  bool recalculateNormals = false;
  bool recalculateBounds = false;
  bool wheelDamage = true;
  float wheelDamageRadius = 0.75f;
  float wheelDamageMultiplier = 1.f;
  bool wheelDetachment = true;
  // Seconds a torn-off wheel lies on the road before it is cleared away.
  float detachedWheelLifetime = 30.f;
  bool lightDamage = true;
  float lightDamageRadius = 0.75f;
  float lightDamageMultiplier = 1.f;
  bool partDamage = true;
  float partDamageRadius = 0.75f;
  float partDamageMultiplier = 1.f;
  ContactPoint lastContact;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class ChainKind { None, Damage, Repair };

  // The frame's dispatch: a pending repair first, then pending damage.
  bool BackgroundStepsUsable() const;
  void GatherParts();
  void MakeSaveNameUnique();
  // Writes `vertices` into the filter's mesh, with normals and bounds as asked.
  void WriteMesh(MeshFilter& filter, const std::vector<Vector3>& vertices) const;
  void WriteDamagedWheels();
  void RepairWheelsPartsAndLights();
  // The mesh index `i` with a filter, a mesh and stored arrays that fit its vertex count.
  MeshFilter* UsableMesh(std::size_t i, const std::vector<OriginalMeshVerts>& stored) const;
  // One mesh per background step, then the wheels (and for a repair the parts and lamps).
  Routine MeshChain(ChainKind kind, std::uint64_t generation);
  bool ChainCurrent(std::uint64_t generation) const;
  // A background step failed: the flags go back to pending, one log line, and the job runs at
  // once instead.
  void StepFailed(ChainKind kind, const std::string& error);

  GenerationCounter chains_;
  ChainKind chain_ = ChainKind::None;
};

}  // namespace vex
