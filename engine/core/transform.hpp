#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// Position, rotation and scale of a game object, relative to its parent. Every object has exactly
// one; it also gives the object's place among its parent's children. World values are derived
// and cached; any write invalidates the caches of the object and all its descendants.
class Transform final : public Component {
 public:
  // World pose.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& rotation);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale as far as a rotation-free product of scales can tell (body size = size × scale).
  Vector3 GetLossyScale() const;
  // No scale on this object or above it: its frame is its world pose alone, and lengths along
  // its axes are world lengths.
  bool IsUnscaled() const;

  // Local pose.
  const Vector3& GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  const Vector3& GetLocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);

  // Axes of the object in world space.
  Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
  Vector3 Back() const { return -Forward(); }
  Vector3 Right() const { return GetRotation() * Vector3::Right(); }
  Vector3 Left() const { return -Right(); }
  Vector3 Up() const { return GetRotation() * Vector3::Up(); }
  Vector3 Down() const { return -Up(); }
  void SetForward(const Vector3& forward);

  // Conversions between this object's space and world space.
  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // Movement helpers.
  enum class Space { Self, World };
  void Translate(const Vector3& offset, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::Up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
    LookAt(target.GetPosition(), worldUp);
  }

  // Hierarchy.
  Transform* GetParent() const { return parent_; }
  // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local pose is.
  // The object is appended to the new parent's children; nullptr moves it to the scene root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const;
  Transform* GetChild(std::size_t index) const;
  Transform* Find(std::string_view childName) const;  // direct child by name
  Transform& Root();
  Transform* Ancestor(int generations);  // nullptr past the root
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void DetachChildren();

  // Counts every write to this transform or an ancestor: cheap to compare for caches
  // (colliders, renderer bounds).
  std::uint64_t Version() const;
  // Changes whenever an object is added, moved to another parent or destroyed anywhere: a cache
  // of what was found, or not found, among objects holds while it stays the same.
  static std::uint64_t HierarchyVersion() { return HierarchyChanges(); }

  // Engine modules that mirror transforms (physics) subscribe to moves of the objects they care
  // about; watched transforms that moved are collected until the module drains them.
  void SetWatched(bool watched);
  // Calls `visit` for every watched transform written since the last drain, once each.
  static void DrainMovedWatched(const std::function<void(Transform&)>& visit);

  ~Transform() override;

 private:
  friend class GameObject;
  friend class LifeCycle;
  friend class Scene;
  friend class ObjectCloner;
  Transform() = default;
  // A transform below this one, with the number of transforms in its own branch (itself
  // included), so that a stale walk can step over a branch that is stale already.
  struct Descendant {
    Transform* transform;
    std::uint32_t branchSize;
  };
  static std::vector<Transform*>& MovedWatched();
  // Counts objects added, detached or destroyed anywhere: every list of descendants made
  // before a change is remade before it is walked again, so none holds a dead transform.
  static std::uint64_t& HierarchyChanges();
  void Invalidate();
  void MarkStale();
  // Stale itself, and queued if watched.
  void MarkSelfStale();
  const std::vector<Descendant>& Descendants();
  void AppendDescendants(std::vector<Descendant>& out) const;
  // Tells every ancestor that a watched transform is below it.
  void NoteWatchedBelowAncestors();
  void UpdateWorld() const;

  // The flags a stale walk reads come first, next to the owner's pointer, so that the walk
  // touches one cache line per transform.
  mutable bool worldDirty_ = true;
  bool watched_ = false;
  bool queuedAsMoved_ = false;
  // A watched transform is, or once was, below this one. Never cleared: a stale "yes" only
  // costs the early stop of a stale walk.
  bool watchedBelow_ = false;
  // IsUnscaled's last answer, good while no scale or parent anywhere has changed since.
  mutable bool unscaled_ = true;
  // The parent's transform, kept with the game object's parent: the walks up a hierarchy read
  // it here instead of in the game object around this transform.
  Transform* parent_ = nullptr;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();

  mutable Matrix4x4 localToWorld_;
  mutable Quaternion worldRotation_;
  std::uint64_t ownVersion_ = 0;
  mutable std::uint64_t unscaledAsOf_ = 0;  // scale and parent changes counted then; 0 never
  // Every transform below, parents first: a moved car marks its parts in one flat pass. Made
  // when the transform is first written with children, remade after hierarchy changes.
  std::vector<Descendant> descendants_;
  std::uint64_t descendantsAsOf_ = 0;  // hierarchy changes counted then; 0 never
};

}  // namespace vex

// The inline lookup of a component's transform goes through the game object that holds it; its
// header needs this one complete first.
#include "engine/core/game_object.hpp"
