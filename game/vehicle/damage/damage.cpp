/*
 * Runs a hit on the vehicle from impulse to visible dent in two stages. A collision is scaled,
 * capped and applied at once to the stored damaged shapes and wheel places, to the detachable
 * parts and to the lamps; it also raises the pending flags. Update later finds those flags and
 * writes the stored shapes into the live meshes and wheels, either in one go or through a
 * coroutine that awaits one pool task per mesh. Start has to fill the original and damaged records
 * first, because hits, writes and repairs pair them with meshFilters and the car's wheels by
 * index. A repair takes the same route with the original records as its source, and chain_
 * together with the generation counter keeps a replaced chain from writing any further.
 */
#include "game/vehicle/damage/damage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/tasks/task_pool.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage_jobs.hpp"
#include "game/vehicle/damage/damage_storage.hpp"
#include "game/vehicle/damage/detachable_part.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// The share of `impulse` left at `distance` from the contact, reaching 0 at `radius`.
float Falloff(float impulse, float distance, float radius) {
  // The share falls in a straight line: impulse 2 at distance 0.375 with radius 0.75 leaves 2 -
  // 0.5 * 2 = 1, and beyond the radius the clamp holds it at 0. Callers rule out a radius of 0 or
  // less beforehand, since 0 / 0 would give NaN and the clamp passes NaN on.
  return impulse - Clamp01(distance / radius) * impulse;
}

// A collider of the wheel's own mesh for a torn-off wheel; a ball of the wheel's size when the
// model has no mesh.
void AddDetachedWheelCollider(GameObject& holder, Transform& copy, float radius) {
  const MeshFilter* biggest = TORV_BoundsUtility::BiggestMeshFilter(copy);
  // The conditional yields a temporary pointer, and binding it to the const reference keeps it
  // alive until the function ends.
  const std::shared_ptr<Mesh>& mesh = biggest ? biggest->SharedMesh() : nullptr;
  if (mesh && mesh->VertexCount() > 0) {
    auto shape = std::make_shared<CollisionMesh>();
    shape->vertices = mesh->Vertices();
    for (std::uint32_t index : mesh->AllTriangles()) {
      shape->triangles.push_back(static_cast<std::int32_t>(index));
    }
    auto* collider = holder.AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(std::move(shape));
    return;
  }
  holder.AddComponent<SphereCollider>()->SetRadius(radius);
}

}  // namespace

void DamageData::Initialize(TORV_Damage& damage) {
  originalMeshData = damage.originalMeshes;
  damagedMeshData = damage.damagedMeshes;
  originalWheelData = damage.originalWheels;
  damagedWheelData = damage.damagedWheels;
  // One entry per listed lamp, in the order of lightsToSave. A missing lamp is stored as not
  // broken instead of being skipped, so the indices still pair up.
  lightData.clear();
  for (const Ref<TORV_Light>& light : damage.lightsToSave) {
    lightData.push_back(light && light->broken);
  }
}

void TORV_Damage::Awake() {
  TORV_Component::Awake();
  MakeSaveNameUnique();
}

// Settles the name under which the damage is kept. An empty name or the placeholder text is
// replaced by the vehicle's name, and a name that another damage component already holds gets the
// first free number from 2 on: with "Taxi" and "Taxi 2" taken, this one becomes "Taxi 3".
void TORV_Damage::MakeSaveNameUnique() {
  const TORV_CarController* car = CarController();
  const std::string& vehicleName = car ? car->GetGameObject().GetName() : GetGameObject().GetName();
  if (saveName.empty() || saveName == Texts::Get(AddonTexts::kDamageSaveNamePlaceholder)) {
    saveName = vehicleName;
  }
  const std::vector<TORV_Damage*> all = FindObjectsOfType<TORV_Damage>(true);
  auto taken = [&](const std::string& name) {
    return std::any_of(all.begin(), all.end(), [&](const TORV_Damage* other) {
      return other != this && other->saveName == name;
    });
  };
  if (!taken(saveName)) return;
  // taken() has just found a sharer under the same condition, so the search can't come back empty
  // and the result can be dereferenced.
  const TORV_Damage* sharer = *std::find_if(all.begin(), all.end(), [&](const TORV_Damage* other) {
    return other != this && other->saveName == saveName;
  });
  std::string unique;
  // The empty start value forces the first pass, which builds the candidate with number 2; after
  // that the loop goes on only while the candidate is taken.
  for (int number = 2; unique.empty() || taken(unique); ++number) {
    unique = saveName + " " + std::to_string(number);
  }
  const TORV_CarController* other = sharer->carController.Get();
  LogVehicleText(LogLevel::Warning, AddonTexts::kSharedDamageKey, this,
                 other ? other->GetGameObject().GetName() : sharer->GetGameObject().GetName(),
                 vehicleName, vehicleName, unique);
  saveName = std::move(unique);
}

// The order matters: the mesh list has to be complete before CacheOriginalMeshes sizes its records
// by it. With collectAutomatically off, the lists are used as they were filled beforehand.
void TORV_Damage::Start() {
  repairNow = deformNow = deformed = false;
  repaired = true;
  if (collectAutomatically) GatherParts();
  CacheOriginalMeshes();
  CacheOriginalWheels();
}

// Rebuilds the three lists from the car's hierarchy. Without a car it returns before clearing
// anything, so lists that are already filled survive.
void TORV_Damage::GatherParts() {
  TORV_CarController* car = CarController();
  if (!car) return;
  GameObject& root = car->GetGameObject();
  meshFilters.clear();
  for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(includeInactive)) {
    const std::shared_ptr<Mesh>& mesh = filter->SharedMesh();
    if (!mesh) continue;
    if (!mesh->IsReadable()) {
      LogVehicleText(LogLevel::Error, AddonTexts::kUnreadableMesh, filter,
                     filter->GetGameObject().GetName());
      continue;
    }
    meshFilters.emplace_back(filter);
  }
  // Tyres and rims are never dented.
  for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
    const Transform* model = wheel ? wheel->wheelModel.Get() : nullptr;
    if (!model) continue;
    // Both the model object itself and everything below it are dropped, so a rim or tyre that is a
    // child of the wheel model goes too.
    std::erase_if(meshFilters, [model](const Ref<MeshFilter>& filter) {
      const Transform& place = filter->GetTransform();
      return &place == model || place.IsChildOf(*model);
    });
  }
  detachableParts.clear();
  for (TORV_DetachablePart* part :
       root.GetComponentsInChildren<TORV_DetachablePart>(includeInactive)) {
    detachableParts.emplace_back(part);
  }
  lightsToSave.clear();
  for (TORV_Light* light : root.GetComponentsInChildren<TORV_Light>(includeInactive)) {
    lightsToSave.emplace_back(light);
  }
}

// Takes the present vertices as the undamaged shape. Calling it again on a dented car would make
// the dents the new original, and a repair would then return to them.
void TORV_Damage::CacheOriginalMeshes() {
  // An empty entry keeps an empty array, so that the indices still pair up.
  originalMeshes.assign(meshFilters.size(), {});
  damagedMeshes.assign(meshFilters.size(), {});
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    MeshFilter* filter = meshFilters[i].Get();
    if (!filter) continue;
    const std::shared_ptr<Mesh>& mesh = filter->GetMesh();
    if (!mesh) continue;
    mesh->MarkDynamic();
    originalMeshes[i].meshVerts = mesh->Vertices();
    damagedMeshes[i] = originalMeshes[i];
  }
}

// A missing wheel still gets a default pose, because later code pairs these entries with
// AllWheelColliders by index. Without a car both lists end up empty, and DeformWheels then has
// nothing to walk through.
void TORV_Damage::CacheOriginalWheels() {
  TORV_CarController* car = CarController();
  originalWheels.clear();
  if (car) {
    for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
      OriginalWheelPos pose;
      if (wheel) {
        pose.wheelPosition = wheel->GetTransform().GetLocalPosition();
        pose.wheelRotation = wheel->GetTransform().GetLocalRotation();
      }
      originalWheels.push_back(pose);
    }
  }
  damagedWheels = originalWheels;
}

// Passes on the total impulse but only the first contact, so a collision with several contacts
// dents around one point. A collision without an object on the other side counts as layer 0 for
// the filter.
void TORV_Damage::ProcessCollision(const Collision& collision) {
  if (collision.ContactCount() == 0) return;
  const GameObject* other = collision.GetGameObject();
  ProcessHit(collision.GetImpulse(), collision.GetContact(0), other ? other->GetLayer() : 0);
}

void TORV_Damage::ProcessHit(const Vector3& totalImpulse, const ContactPoint& contact,
                             int otherLayer) {
  if (!IsEnabled() || !LayerMask::Contains(damageFilter, otherLayer)) return;
  // With the default minimum of 0.5, 3000 N·s gives 0.4 and is dropped, 15000 N·s gives 2, and
  // 90000 N·s gives 12, which is capped to 10.
  float impulse = totalImpulse.Magnitude() / kImpulseScale;
  // NaN would slip through every comparison below, since each of them is false for it, and would
  // then be written into the stored vertices.
  if (!std::isfinite(impulse)) return;
  if (impulse < minimumCollisionImpulse) impulse = 0.f;
  impulse = std::min(impulse, kMaximumImpulse);
  if (impulse <= 0.f) return;
  // The stored shapes change under a chain that is writing them: it ends, and the next frame
  // writes the new damage.
  EndRunningChain();
  // This has to follow EndRunningChain, which puts an interrupted repair back to pending. Clearing
  // repairNow afterwards keeps that repair from running next frame and wiping out the new dent.
  repairNow = repaired = deformed = false;
  deformNow = true;
  // The four damage methods below take the contact from here and not as a parameter, so it must be
  // set before any of them is called.
  lastContact = contact;
  TORV_CarController* car = CarController();
  if (meshDeformation && !meshFilters.empty()) DeformMeshes(impulse);
  if (wheelDamage && car && !car->AllWheelColliders().empty()) DeformWheels(impulse);
  if (partDamage && !detachableParts.empty()) DamageParts(impulse);
  const TORV_Lights* lights = car ? car->Lights() : nullptr;
  if (lightDamage && lights && !lights->allLights.empty()) DamageLights(impulse);
}

namespace {

// The push of a dent in the vehicle root's space: the contact's direction from the root's
// origin (none when the contact sits on it), taken back through the root's rotation and scale.
// Pushing a root-space point by it equals pushing its world point against the direction.
Vector3 PushInRootSpace(const Transform& root, const Vector3& contact) {
  const Vector3 away = contact - root.GetPosition();
  const float length = away.Magnitude();
  if (length <= TORV_Damage::kNoDirection) return Vector3::Zero();
  return root.InverseTransformVector(away / length);
}

// Moves `point` back within `limit` of `origin`; a limit of 0 or less holds nothing.
Vector3 Limited(const Vector3& point, const Vector3& origin, float limit) {
  if (limit <= 0.f) return point;
  const Vector3 offset = point - origin;
  if (offset.Magnitude() <= limit) return point;
  return origin + offset.Normalized() * limit;
}

}  // namespace

// Dents the stored damaged vertices only; the live meshes change when the pending flag is served.
// Each vertex in reach moves against the push, towards the vehicle's origin, by the impulse left
// at its distance times the depth factor.
void TORV_Damage::DeformMeshes(float impulse) {
  // The flags are raised here as well because the method is public: a direct call without
  // ProcessHit still gets its dents written.
  repairNow = repaired = deformed = false;
  deformNow = true;
  TORV_CarController* car = CarController();
  if (!car || deformationRadius <= 0.f) return;
  const Vector3 contact = lastContact.point;
  const Vector3 push = PushInRootSpace(car->GetTransform(), contact);
  const float depth = deformationMultiplier / kMeshDepth;
  // The three lists can differ in length, for example when meshFilters changed after caching, so
  // only indices present in all of them are touched.
  const std::size_t count =
      std::min({meshFilters.size(), damagedMeshes.size(), originalMeshes.size()});
  for (std::size_t i = 0; i < count; ++i) {
    MeshFilter* filter = meshFilters[i].Get();
    if (!filter || !filter->GetGameObject().IsActiveInHierarchy() || !filter->GetMesh()) continue;
    std::vector<Vector3>& damaged = damagedMeshes[i].meshVerts;
    const std::vector<Vector3>& original = originalMeshes[i].meshVerts;
    if (damaged.size() != original.size()) continue;
    const Transform& place = filter->GetTransform();
    // One test per mesh before the vertex loop: if even the nearest vertex, taken back to world
    // space, lies outside the radius, the whole mesh is passed over.
    const Vector3 nearest = place.TransformPoint(FindNearestVertex(place, *filter, contact));
    if ((nearest - contact).Magnitude() > deformationRadius) continue;
    const Vector3 local = place.InverseTransformPoint(contact);
    for (std::size_t j = 0; j < damaged.size(); ++j) {
      Vector3& vertex = damaged[j];
      const float distance = (local - vertex).Magnitude();
      if (distance > deformationRadius) continue;
      // At the contact point, impulse 2 with a multiplier of 1 gives 2 * 0.1 = 0.2 along the push.
      // Dents add up over several hits, since the damaged vertex is the starting point each time.
      vertex -= push * (Falloff(impulse, distance, deformationRadius) * depth);
      // The limit is measured from the original vertex and not from the last dent: three moves of
      // 0.2 in one direction would make 0.6, and the default limit pulls the vertex back to 0.5.
      vertex = Limited(vertex, original[j], maximumDamage);
    }
  }
}

Vector3 TORV_Damage::FindNearestVertex(const Transform& transform, MeshFilter& meshFilter,
                                       const Vector3& point) {
  const std::shared_ptr<Mesh>& mesh = meshFilter.GetMesh();
  if (!mesh) return Vector3::Zero();
  return NearestVertexJob::Scan(transform.InverseTransformPoint(point), mesh->Vertices());
}

std::shared_ptr<Task<Vector3>> TORV_Damage::NearestVertex(const Vector3& point,
                                                          const Transform& transform,
                                                          MeshFilter& meshFilter) {
  // The point is converted and the vertices are handed to the job here, before it starts, so the
  // background scan needs neither the transform nor the filter. Without a mesh the job scans an
  // empty list.
  NearestVertexJob job{transform.InverseTransformPoint(point), {}};
  if (const std::shared_ptr<Mesh>& mesh = meshFilter.GetMesh()) job.vertices = mesh->Vertices();
  return TaskPool::Shared().Run(std::move(job), cancellationSource.get_token());
}

// Shifts the stored wheel places, and tears a wheel off once its total shift grows too large.
// Wheels whose physics wheel is switched off, such as torn-off ones, are left out until a repair
// switches them on again.
void TORV_Damage::DeformWheels(float impulse) {
  TORV_CarController* car = CarController();
  if (!car || wheelDamageRadius <= 0.f) return;
  const Vector3 contact = lastContact.point;
  const Vector3 push = PushInRootSpace(car->GetTransform(), contact);
  const std::vector<Ref<TORV_WheelCollider>>& wheels = car->AllWheelColliders();
  const std::size_t count = std::min({wheels.size(), damagedWheels.size(), originalWheels.size()});
  for (std::size_t i = 0; i < count; ++i) {
    TORV_WheelCollider* wheel = wheels[i].Get();
    PhysicsWheel* physics = wheel ? wheel->GetPhysicsWheel() : nullptr;
    if (!physics || !physics->IsEnabled()) continue;
    // Measured to the wheel's bounds, so a contact inside them has distance 0 and passes on the
    // full impulse.
    const float distance = (physics->GetBounds().ClosestPoint(contact) - contact).Magnitude();
    if (distance >= wheelDamageRadius) continue;
    const Vector3 shifted =
        damagedWheels[i].wheelPosition - push * (Falloff(impulse, distance, wheelDamageRadius) *
                                                 wheelDamageMultiplier / kWheelDepth);
    // Half of maximumDamage is the tearing point: with the default 0.5, a wheel comes off beyond a
    // shift of 0.25. A capped impulse of 10 right at the wheel shifts it by 10 / 50 = 0.2, so one
    // such hit leaves it on and a second in the same direction, 0.4 in all, tears it off. A
    // maximumDamage of 0 means wheels don't come off at all.
    if (maximumDamage > 0.f &&
        (shifted - originalWheels[i].wheelPosition).Magnitude() > maximumDamage * 0.5f &&
        wheelDetachment && physics->IsEnabled()) {
      DetachWheel(wheel);
    }
    damagedWheels[i].wheelPosition = shifted;
  }
}

// Switches the physics wheel off and drops a free copy of the visible model with its own body. The
// switching off comes first, so a wheel without a model still stops working, only without a copy
// on the road.
void TORV_Damage::DetachWheel(TORV_WheelCollider* wheel) {
  if (!wheel || !wheel->IsEnabled()) return;
  PhysicsWheel* physics = wheel->GetPhysicsWheel();
  if (physics) physics->SetEnabled(false);
  Transform* model = wheel->wheelModel.Get();
  if (!model) return;
  GameObject* copy =
      Instantiate(model->GetGameObject(), model->GetPosition(), model->GetRotation());
  copy->SetActive(true);
  copy->AddComponent<Rigidbody>();
  GameObject* holder = GameObject::Create(Texts::Get(AddonTexts::kDetachedWheelColliderName));
  holder->GetTransform().SetParent(&copy->GetTransform(), false);
  holder->GetTransform().SetPosition(TORV_BoundsUtility::BoundsCenter(copy->GetTransform()));
  AddDetachedWheelCollider(*holder, copy->GetTransform(), physics ? physics->GetRadius() : 0.f);
  // Left on the road for a while, then cleared, so that a long session does not pile them up.
  Object::Destroy(copy, detachedWheelLifetime);
}

// A part with a first collider is measured to that collider's bounds and gets a share that fades
// with distance inside deformationRadius. A part without one is measured to its own position and
// gets the full impulse inside partDamageRadius, which has no effect on the other kind.
void TORV_Damage::DamageParts(float impulse) {
  const Vector3 contact = lastContact.point;
  for (const Ref<TORV_DetachablePart>& entry : detachableParts) {
    TORV_DetachablePart* part = entry.Get();
    if (!part || !part->GetGameObject().IsActiveInHierarchy()) continue;
    const Collider* first = part->partColliders.empty() ? nullptr : part->partColliders[0].Get();
    if (first) {
      const float distance = std::sqrt(first->GetBounds().SqrDistance(contact));
      if (distance <= deformationRadius && deformationRadius > 0.f) {
        part->TakeDamage(Falloff(impulse, distance, deformationRadius) * partDamageMultiplier);
      }
    } else if ((contact - part->GetTransform().GetPosition()).Magnitude() < partDamageRadius) {
      part->TakeDamage(partDamageMultiplier * impulse);
    }
  }
}

// Lamps get the full impulse without fading: one at 0.7 from the contact is hit as hard as one at
// 0.1, and one at exactly lightDamageRadius isn't hit. The list is the car's own, not
// lightsToSave.
void TORV_Damage::DamageLights(float impulse) {
  TORV_CarController* car = CarController();
  TORV_Lights* lights = car ? car->Lights() : nullptr;
  if (!lights) return;
  const Vector3 contact = lastContact.point;
  for (const Ref<TORV_Light>& entry : lights->allLights) {
    TORV_Light* light = entry.Get();
    if (!light || !light->GetGameObject().IsActiveInHierarchy()) continue;
    if ((contact - light->GetTransform().GetPosition()).Magnitude() < lightDamageRadius) {
      light->ApplyDamage(lightDamageMultiplier * impulse);
    }
  }
}

// Without a scene manager the answer is false, and damage is then written, saved and loaded on the
// direct path.
bool TORV_Damage::BackgroundStepsUsable() const {
  const TORV_SceneManager* manager = TORV_SceneManager::Find();
  return manager && manager->multithreadingSupported;
}

void TORV_Damage::Update() {
  const bool repairPending = !repaired && repairNow;
  const bool damagePending = !deformed && deformNow;
  // Nothing to do in nearly every frame; a running chain finishes before the next starts.
  if ((!repairPending && !damagePending) || IsChainRunning()) return;
  if (BackgroundStepsUsable()) {
    if (repairPending) CheckRepair();
    // If the repair has just started a chain, the damage waits for a later frame. If it could not
    // start one, the damage gets its turn now.
    if (!IsChainRunning()) CheckDamage();
  } else {
    // Both calls check their own flags, so no test is needed here. With both pending, the repair
    // resets the records first and the damage step then writes those reset shapes.
    CheckRepairNow();
    CheckDamageNow();
  }
}

// The vertex count is the test for a record that still belongs to the mesh: an entry cached while
// the filter had no mesh holds 0 vertices and doesn't fit a mesh of 120 assigned later.
MeshFilter* TORV_Damage::UsableMesh(std::size_t i,
                                    const std::vector<OriginalMeshVerts>& stored) const {
  MeshFilter* filter = i < meshFilters.size() ? meshFilters[i].Get() : nullptr;
  if (!filter || i >= stored.size()) return nullptr;
  const std::shared_ptr<Mesh>& mesh = filter->GetMesh();
  if (!mesh || static_cast<std::size_t>(mesh->VertexCount()) != stored[i].meshVerts.size()) {
    return nullptr;
  }
  return filter;
}

void TORV_Damage::WriteMesh(MeshFilter& filter, const std::vector<Vector3>& vertices) const {
  const std::shared_ptr<Mesh>& mesh = filter.GetMesh();
  // Checked again at the moment of writing, because a chain arrives here after a wait in which the
  // filter may have been given another mesh.
  if (!mesh || static_cast<std::size_t>(mesh->VertexCount()) != vertices.size()) return;
  mesh->SetVertices(vertices);
  if (recalculateNormals) mesh->RecalculateNormals();
  if (recalculateBounds) mesh->RecalculateBounds();
}

void TORV_Damage::WriteDamagedWheels() {
  TORV_CarController* car = CarController();
  if (!car) return;
  const std::vector<Ref<TORV_WheelCollider>>& wheels = car->AllWheelColliders();
  for (std::size_t i = 0; i < wheels.size() && i < damagedWheels.size(); ++i) {
    if (TORV_WheelCollider* wheel = wheels[i].Get()) {
      wheel->GetTransform().SetLocalPosition(damagedWheels[i].wheelPosition);
    }
  }
}

// Puts the wheel record back along with the wheel itself; otherwise the next write of damage would
// shift the wheel again. A copy dropped by DetachWheel isn't touched and lies there until its own
// lifetime runs out.
void TORV_Damage::RepairWheelsPartsAndLights() {
  TORV_CarController* car = CarController();
  if (!car) return;
  const std::vector<Ref<TORV_WheelCollider>>& wheels = car->AllWheelColliders();
  for (std::size_t i = 0; i < wheels.size() && i < originalWheels.size(); ++i) {
    TORV_WheelCollider* wheel = wheels[i].Get();
    if (!wheel) continue;
    const Vector3 place = originalWheels[i].wheelPosition;
    if (i < damagedWheels.size()) damagedWheels[i].wheelPosition = place;
    wheel->GetTransform().SetLocalPosition(place);
    wheel->GetTransform().SetLocalRotation(Quaternion::Identity());
    PhysicsWheel* physics = wheel->GetPhysicsWheel();
    // Undoes the switching off in DetachWheel, after which the wheel can carry the car and take
    // damage again.
    if (physics && !physics->IsEnabled()) physics->SetEnabled(true);
    wheel->Inflate();
  }
  for (const Ref<TORV_DetachablePart>& part : detachableParts) {
    if (part) part->Repair();
  }
  if (TORV_Lights* lights = car->Lights()) {
    for (const Ref<TORV_Light>& light : lights->allLights) {
      if (light) light->Repair();
    }
  }
}

void TORV_Damage::CheckDamageNow() {
  if (!deformNow || deformed) return;
  // Damage is pending while deformNow is set and deformed is not. Both flags flip before the work,
  // which marks this request as taken.
  deformNow = false;
  deformed = true;
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    if (cancellationSource.stop_requested()) return;
    if (MeshFilter* filter = UsableMesh(i, damagedMeshes)) {
      WriteMesh(*filter, damagedMeshes[i].meshVerts);
    }
  }
  WriteDamagedWheels();
}

void TORV_Damage::CheckRepairNow() {
  if (!repairNow || repaired) return;
  repairNow = false;
  repaired = true;
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    MeshFilter* filter = UsableMesh(i, originalMeshes);
    if (!filter || i >= damagedMeshes.size()) continue;
    // Back to the start exactly: the damage record now holds the repaired shape.
    damagedMeshes[i] = originalMeshes[i];
    WriteMesh(*filter, damagedMeshes[i].meshVerts);
  }
  RepairWheelsPartsAndLights();
}

// The coroutine itself isn't stopped here. Advancing the counter outdates the number it carries: a
// chain started as 4 finds 5 current when it resumes, and leaves. The flags it cleared at its
// start are raised again, since the meshes it hadn't reached would otherwise never be written.
void TORV_Damage::EndRunningChain() {
  switch (chain_) {
    case ChainKind::None:
      return;
    case ChainKind::Damage:
      deformNow = true;
      deformed = false;
      break;
    case ChainKind::Repair:
      repairNow = true;
      repaired = false;
      break;
  }
  chain_ = ChainKind::None;
  chains_.Advance();
}

// Asked after each wait, as a newer chain, a hit, a disable or the component's end may have come
// in between.
bool TORV_Damage::ChainCurrent(std::uint64_t generation) const {
  return chains_.IsCurrent(generation) && !cancellationSource.stop_requested();
}

void TORV_Damage::CheckDamage() {
  if (deformed || !deformNow || cancellationSource.stop_requested()) return;
  EndRunningChain();
  if (!GetGameObject().IsActiveInHierarchy()) return;  // a routine cannot run here: stays pending
  deformNow = false;
  deformed = true;
  // Marked before the routine starts, because MeshChain clears the mark at its end. Should the
  // routine finish within StartRoutine, a mark set afterwards would stay and block Update for
  // good.
  chain_ = ChainKind::Damage;
  StartRoutine(MeshChain(ChainKind::Damage, chains_.Advance()));
}

void TORV_Damage::CheckRepair() {
  if (repaired || !repairNow || cancellationSource.stop_requested()) return;
  // A damage chain stopped here goes back to pending, so it is served after the repair and not
  // lost.
  EndRunningChain();
  if (!GetGameObject().IsActiveInHierarchy()) return;
  repairNow = false;
  repaired = true;
  chain_ = ChainKind::Repair;
  StartRoutine(MeshChain(ChainKind::Repair, chains_.Advance()));
}

// Walks the meshes in index order with one pool task for each, and returns to the main thread
// between them to write the result. Wheels, and for a repair also parts and lamps, come last, so
// they change only if the chain gets through all the meshes.
Routine TORV_Damage::MeshChain(ChainKind kind, std::uint64_t generation) {
  const bool repair = kind == ChainKind::Repair;
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    MeshFilter* filter = meshFilters[i].Get();
    const std::shared_ptr<Mesh> mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh) continue;
    // The step gets its own copy of the shape to write: damaged, or as at start for a repair.
    const std::vector<OriginalMeshVerts>& source = repair ? originalMeshes : damagedMeshes;
    MeshShapeJob job{i < source.size() ? source[i].meshVerts : std::vector<Vector3>{},
                     static_cast<std::size_t>(mesh->VertexCount())};
    auto step = TaskPool::Shared().Run(std::move(job), cancellationSource.get_token());
    co_await step;
    // An outdated chain leaves without touching chain_ or the flags, because by now they may
    // belong to its successor.
    if (!ChainCurrent(generation)) co_return;
    // Looked at before the result is taken, so a failed step goes to the direct path with its
    // error text.
    if (step->Status() == TaskStatus::Failed) {
      StepFailed(kind, step->Error());
      co_return;
    }
    std::vector<Vector3>* shape = step->Result();
    if (!shape || i >= damagedMeshes.size()) co_return;
    // A repair leaves the damage record holding the shape at start.
    if (repair) damagedMeshes[i].meshVerts = *shape;
    // The filter is fetched again, because it may have been destroyed during the wait.
    if (MeshFilter* still = meshFilters[i].Get()) WriteMesh(*still, *shape);
  }
  if (repair) {
    RepairWheelsPartsAndLights();
  } else {
    WriteDamagedWheels();
  }
  // Only a chain that is still current gets this far, so this doesn't clear the mark of a newer
  // one.
  chain_ = ChainKind::None;
}

void TORV_Damage::StepFailed(ChainKind kind, const std::string& error) {
  // This has to come first: it puts the flags back to pending, and the direct methods return at
  // once without them. They begin again at the first mesh, which only gives meshes already written
  // the same shape once more.
  EndRunningChain();
  LogVehicleText(LogLevel::Warning, AddonTexts::kDamageStepFailed, this, GetGameObject().GetName(),
                 error);
  if (kind == ChainKind::Damage) {
    CheckDamageNow();
  } else {
    CheckRepairNow();
  }
}

void TORV_Damage::OnDisable() {
  TORV_Component::OnDisable();
  // A switched-off object ends its routines: what the chain had left goes back to pending.
  EndRunningChain();
}

void TORV_Damage::OnDestroy() {
  // A stop request can't be taken back. From here on CheckDamage and CheckRepair return at once,
  // and a chain that still resumes ends at its next check.
  cancellationSource.request_stop();
}

// Saving, loading and deleting each pass the current saveName, so a name changed between saving
// and loading asks for a different record.
void TORV_Damage::SaveDamageState() {
  TORV_CarController* car = CarController();
  if (BackgroundStepsUsable()) {
    TORV_DamageStorage::SaveDamage(car, saveName);
  } else {
    TORV_DamageStorage::SaveDamageNow(car, saveName);
  }
}

void TORV_Damage::LoadDamageState() {
  TORV_CarController* car = CarController();
  if (BackgroundStepsUsable()) {
    TORV_DamageStorage::LoadDamage(car, saveName);
  } else {
    TORV_DamageStorage::LoadDamageNow(car, saveName);
  }
}

void TORV_Damage::DeleteSavedDamage() {
  TORV_DamageStorage::DeleteDamage(saveName);
}

}  // namespace vex
