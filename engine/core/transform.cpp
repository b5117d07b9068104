#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/scene.hpp"

namespace vex {
namespace {

std::uint64_t& WriteCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

// Counts scale and parent changes anywhere: they alone can change whether a transform is
// unscaled, and they are rare, so one count serves as every transform's cache key. It starts
// past 0, the key of a transform that has not asked yet.
std::uint64_t& ScaleOrParentChanges() {
  static std::uint64_t changes = 1;
  return changes;
}

// A world matrix is affine (its last row is 0 0 0 1), so undoing it needs only its 3x3 part:
// a third of a full 4x4 inverse, and every wheel and body write goes through here. Double
// precision keeps small scales' digits; a singular matrix maps everything to the origin.
Vector3 UndoAffine(const Matrix4x4& m, const Vector3& v, bool isPoint) {
  const double x = isPoint ? static_cast<double>(v.x) - m.m03 : v.x;
  const double y = isPoint ? static_cast<double>(v.y) - m.m13 : v.y;
  const double z = isPoint ? static_cast<double>(v.z) - m.m23 : v.z;
  const double a00 = m.m00, a01 = m.m01, a02 = m.m02;
  const double a10 = m.m10, a11 = m.m11, a12 = m.m12;
  const double a20 = m.m20, a21 = m.m21, a22 = m.m22;
  const double c00 = a11 * a22 - a12 * a21;
  const double c01 = a02 * a21 - a01 * a22;
  const double c02 = a01 * a12 - a02 * a11;
  const double determinant = a00 * c00 + a10 * c01 + a20 * c02;
  if (determinant == 0.0 || !std::isfinite(determinant)) return Vector3::Zero();
  const double k = 1.0 / determinant;
  const double c10 = a12 * a20 - a10 * a22;
  const double c11 = a00 * a22 - a02 * a20;
  const double c12 = a02 * a10 - a00 * a12;
  const double c20 = a10 * a21 - a11 * a20;
  const double c21 = a01 * a20 - a00 * a21;
  const double c22 = a00 * a11 - a01 * a10;
  return {static_cast<float>((c00 * x + c01 * y + c02 * z) * k),
          static_cast<float>((c10 * x + c11 * y + c12 * z) * k),
          static_cast<float>((c20 * x + c21 * y + c22 * z) * k)};
}

bool IsOne(const Vector3& scale) {
  return scale.x == 1.f && scale.y == 1.f && scale.z == 1.f;
}

// Turned and scaled exactly as the parent: a child that is only moved, such as a car's wheel or
// axle.
bool IsParentsTurnAndScale(const Quaternion& rotation, const Vector3& scale) {
  return rotation.IsExactlyIdentity() && IsOne(scale);
}

// Exactly the parent's pose: a container object such as a car's group of axles.
bool IsParentsPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  return position.x == 0.f && position.y == 0.f && position.z == 0.f &&
         IsParentsTurnAndScale(rotation, scale);
}

// Stored rotations are unit length: a drifted product or a raw x, y, z, w from data would
// otherwise scale every vector they rotate. Most written rotations are products of unit
// rotations, unit already to within a few float steps, where normalising would change them by
// less than their own rounding: those are kept as they are, saving the root and the divisions on
// every write.
Quaternion UnitRotation(const Quaternion& rotation) {
  constexpr float kSlack = 1e-6f;  // on the squared length: a length within 5e-7 of 1
  const float sqrLength = Quaternion::Dot(rotation, rotation);
  if (sqrLength >= 1.f - kSlack && sqrLength <= 1.f + kSlack) return rotation;
  return rotation.Normalized();
}

}  // namespace

std::vector<Transform*>& Transform::MovedWatched() {
  static std::vector<Transform*> moved;
  return moved;
}

Transform::~Transform() {
  if (queuedAsMoved_) std::erase(MovedWatched(), this);
}

void Transform::DrainMovedWatched(const std::function<void(Transform&)>& visit) {
  auto& moved = MovedWatched();
  for (std::size_t i = 0; i < moved.size(); ++i) {
    moved[i]->queuedAsMoved_ = false;
    visit(*moved[i]);
  }
  moved.clear();
}

void Transform::Invalidate() {
  ownVersion_ = ++WriteCounter();
  MarkStale();
}

std::uint64_t& Transform::HierarchyChanges() {
  static std::uint64_t changes = 1;
  return changes;
}

void Transform::MarkSelfStale() {
  worldDirty_ = true;
  if (watched_ && !queuedAsMoved_) {
    queuedAsMoved_ = true;
    MovedWatched().push_back(this);
  }
}

void Transform::MarkStale() {
  const bool wasStale = worldDirty_;
  MarkSelfStale();
  // World poses are worked out parents first, so below a stale transform every transform is
  // stale already: the walk goes on only for watched ones, which are reported on every move.
  if (wasStale && !watchedBelow_) return;
  if (GetGameObject().ChildCount() == 0) return;
  const std::vector<Descendant>& below = Descendants();
  // By pointer: the flags written on the way could alias the list's own fields.
  const Descendant* const end = below.data() + below.size();
  for (const Descendant* at = below.data(); at < end;) {
    Transform& node = *at->transform;
    const bool nodeWasStale = node.worldDirty_;
    node.MarkSelfStale();
    at += nodeWasStale && !node.watchedBelow_ ? at->branchSize : 1;
  }
}

const std::vector<Transform::Descendant>& Transform::Descendants() {
  if (descendantsAsOf_ != HierarchyChanges()) {
    // Cleared, not freed: a remade list allocates only when the branch has grown.
    descendants_.clear();
    AppendDescendants(descendants_);
    descendantsAsOf_ = HierarchyChanges();
  }
  return descendants_;
}

void Transform::AppendDescendants(std::vector<Descendant>& out) const {
  const GameObject& object = GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const std::size_t at = out.size();
    Transform& child = object.GetChild(i)->GetTransform();
    out.push_back({&child, 1});
    child.AppendDescendants(out);
    out[at].branchSize = static_cast<std::uint32_t>(out.size() - at);
  }
}

void Transform::SetWatched(bool watched) {
  watched_ = watched;
  if (watched) NoteWatchedBelowAncestors();
}

void Transform::NoteWatchedBelowAncestors() {
  // An ancestor that knows already has ancestors that know.
  for (Transform* node = GetParent(); node && !node->watchedBelow_; node = node->GetParent()) {
    node->watchedBelow_ = true;
  }
}

std::uint64_t Transform::Version() const {
  std::uint64_t version = ownVersion_;
  for (const Transform* node = GetParent(); node; node = node->GetParent()) {
    version = std::max(version, node->ownVersion_);
  }
  return version;
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  const Transform* parent = GetParent();
  if (parent && IsParentsPose(localPosition_, localRotation_, localScale_)) {
    // The product with an identity pose would give the parent's values back.
    localToWorld_ = parent->LocalToWorldMatrix();
    worldRotation_ = parent->GetRotation();
  } else if (parent && IsParentsTurnAndScale(localRotation_, localScale_)) {
    // The product with a pure move keeps the parent's axes and carries its origin to the local
    // position; only the origin is worked out (the same sums in the same order).
    const Matrix4x4& parentMatrix = parent->LocalToWorldMatrix();
    const Vector3 origin = parentMatrix.MultiplyPoint3x4(localPosition_);
    localToWorld_ = parentMatrix;
    localToWorld_.m03 = origin.x;
    localToWorld_.m13 = origin.y;
    localToWorld_.m23 = origin.z;
    worldRotation_ = parent->GetRotation();
  } else if (parent) {
    localToWorld_ =
        parent->LocalToWorldMatrix() * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldRotation_ = parent->GetRotation() * localRotation_;
  } else {
    localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

Vector3 Transform::GetPosition() const {
  return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
  const Transform* parent = GetParent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = GetParent();
  SetLocalRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  const Transform* parent = GetParent();
  localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
  localRotation_ =
      UnitRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * rotation : rotation);
  Invalidate();
}

Vector3 Transform::GetLossyScale() const {
  Vector3 scale = localScale_;
  for (const Transform* node = GetParent(); node; node = node->GetParent()) {
    scale = Vector3::Scale(scale, node->localScale_);
  }
  return scale;
}

bool Transform::IsUnscaled() const {
  // Wheels ask every step, mostly right after their car's move made their world pose stale.
  if (unscaledAsOf_ == ScaleOrParentChanges()) return unscaled_;
  unscaled_ = true;
  for (const GameObject* node = &GetGameObject(); node && unscaled_; node = node->parent_) {
    unscaled_ = IsOne(node->transform_.localScale_);
  }
  unscaledAsOf_ = ScaleOrParentChanges();
  return unscaled_;
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = UnitRotation(rotation);
  Invalidate();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = UnitRotation(rotation);
  Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  ++ScaleOrParentChanges();
  Invalidate();
}

void Transform::SetForward(const Vector3& forward) {
  SetRotation(Quaternion::LookRotation(forward));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return UndoAffine(LocalToWorldMatrix(), point, true);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(GetRotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return UndoAffine(LocalToWorldMatrix(), vector, false);
}

void Transform::Translate(const Vector3& offset, Space space) {
  SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * GetRotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPositionAndRotation(point + turn * (GetPosition() - point), turn * GetRotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 forward = worldPoint - GetPosition();
  if (forward.SqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = GetGameObject();
  GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
  for (GameObject* node = newParent; node; node = node->GetParent()) {
    if (node == &self) return;  // can't become its own descendant
  }
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const bool wasActive = self.IsActiveInHierarchy();

  std::unique_ptr<GameObject> owned = self.DetachFromOwner();
  self.parent_ = newParent;
  parent_ = newParent ? &newParent->GetTransform() : nullptr;
  ++ScaleOrParentChanges();
  if (newParent) {
    ++HierarchyChanges();
    self.scene_ = newParent->scene_;
    newParent->children_.push_back(std::move(owned));
  } else {
    Scene* scene = self.scene_ ? self.scene_ : &Scene::Active();
    scene->AdoptRoot(std::move(owned));
  }
  // Stale walks from the new ancestors must reach the watched transforms that came along.
  if (watched_ || watchedBelow_) NoteWatchedBelowAncestors();
  if (worldPositionStays) {
    SetPositionAndRotation(position, rotation);
  } else {
    Invalidate();
  }
  self.RefreshActiveInHierarchy(newParent ? newParent->IsActiveInHierarchy() : true);
  LifeCycle::OnActivityChanged(self, wasActive);
}

std::size_t Transform::ChildCount() const {
  return GetGameObject().ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
  GameObject& object = GetGameObject();
  return index < object.ChildCount() ? &object.GetChild(index)->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
  GameObject* child = GetGameObject().FindChild(childName);
  return child ? &child->GetTransform() : nullptr;
}

Transform& Transform::Root() {
  Transform* node = this;
  while (Transform* parent = node->GetParent()) node = parent;
  return *node;
}

Transform* Transform::Ancestor(int generations) {
  Transform* node = this;
  for (int i = 0; i < generations && node; ++i) node = node->GetParent();
  return node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->GetParent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::GetSiblingIndex() const {
  GameObject& self = GetGameObject();
  if (GameObject* parent = self.GetParent()) {
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (parent->GetChild(i) == &self) return i;
    }
  } else if (Scene* scene = self.GetScene()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      if (scene->GetRoot(i) == &self) return i;
    }
  }
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  GameObject& self = GetGameObject();
  auto& siblings = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &self; });
  if (it == siblings.end()) return;
  auto owned = std::move(*it);
  siblings.erase(it);
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<std::size_t>(-1));
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::DetachChildren() {
  GameObject& self = GetGameObject();
  while (self.ChildCount() > 0) self.GetChild(0)->GetTransform().SetParent(nullptr, true);
}

}  // namespace vex
