/*
 * Drives one physics wheel. Between fixed steps the car adds torques and sets cuts; FixedUpdate
 * applies and clears them, finds the ground material under the wheel, derives smoothed slip and
 * friction from it, then feeds skid marks and sound. Update separately poses the visible model
 * from the wheel's speed and steering. Slip, ground index and the last hit are shared by these
 * steps, so their order matters. Deflating changes the radius at once and the grip at the next
 * friction update.
 */
#include "game/vehicle/core/wheel_collider.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/terrain.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/audio_source_factory.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks_manager.hpp"

namespace vex {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.f;
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float kZeroVector = 1e-10f;

// The flag exists so that its initialiser runs at program start and registers the reset, which
// puts the deflation stream back on its starting seed.
const bool kPushesResetRegistered = [] {
  StaticState::RegisterReset(
      [] { TORV_WheelCollider::DeflationPushes().Seed(Random::kStartSeed); });
  return true;
}();

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// Clamp that tests the minimum first (an upside-down range gives the minimum).
float ClampLowFirst(float value, float minimum, float maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// Turns NaN and infinity into 0. The torques are running sums and the slips feed back into
// themselves, so one bad value would otherwise stay in them.
float Finite(float value) {
  return std::isfinite(value) ? value : 0.f;
}

// Compares exactly, without a tolerance, so even the smallest change of a curve still reaches the
// physics wheel. A NaN field would never compare equal.
bool SameCurve(const WheelFrictionCurve& a, const WheelFrictionCurve& b) {
  return a.extremumSlip == b.extremumSlip && a.extremumValue == b.extremumValue &&
         a.asymptoteSlip == b.asymptoteSlip && a.asymptoteValue == b.asymptoteValue &&
         a.stiffness == b.stiffness;
}

// Every field of WheelHit, so that a field added there is not forgotten in CopyHit.
struct WheelHitFields {
  Vector3 point, normal, forwardDir, sidewaysDir;
  float force, forwardSlip, sidewaysSlip;
  Ref<Collider> collider;
};
// A field added to WheelHit changes its size and normally stops the build here, until this list
// and CopyHit are brought up to date.
static_assert(sizeof(WheelHitFields) == sizeof(WheelHit));

// The hit taken over field by field, and the ground's handle only when the ground changed: a
// handle's copy counts references, and a wheel's ground is nearly always the one it had.
void CopyHit(const WheelHit& from, WheelHit& to) {
  to.point = from.point;
  to.normal = from.normal;
  to.forwardDir = from.forwardDir;
  to.sidewaysDir = from.sidewaysDir;
  to.force = from.force;
  to.forwardSlip = from.forwardSlip;
  to.sidewaysSlip = from.sidewaysSlip;
  if (!(to.collider == from.collider)) to.collider = from.collider;
}

// Gives null both when there is no car and when the car has no body, so callers need only one
// check.
Rigidbody* BodyOf(const Ref<TORV_CarController>& car) {
  TORV_CarController* controller = car.Get();
  return controller ? controller->RigidBody() : nullptr;
}

}  // namespace

PhysicsWheel* TORV_WheelCollider::FindPhysicsWheel() {
  wheelCollider = GetGameObject().GetComponent<PhysicsWheel>();
  return wheelCollider.Get();
}

// Contributions add up until ApplyMotorTorque consumes the sum in the next fixed step. A wheel
// whose physics wheel is disabled drops them, so nothing piles up to be released when it is
// enabled again.
void TORV_WheelCollider::AddMotorTorque(float torque) {
  if (IsPhysicsWheelEnabled()) motorTorque += Finite(torque);
}

void TORV_WheelCollider::AddBrakeTorque(float torque) {
  if (IsPhysicsWheelEnabled()) brakeTorque += Finite(torque);
}

void TORV_WheelCollider::AddHandbrakeTorque(float torque) {
  if (!IsPhysicsWheelEnabled()) return;
  brakeTorque += Finite(torque);
  // Each call adds at most 1 to the grip loss. A torque of 500 adds 0.5, and UpdateFriction then
  // multiplies sideways stiffness by 1 - 0.5 / 5 = 0.9.
  handbrakeGripLoss += Clamp01(Finite(torque) / 1000.f);
}

void TORV_WheelCollider::CutTraction(float factor) {
  // Unlike the torques, a cut replaces the earlier one, so the last call before the fixed step
  // counts.
  if (IsPhysicsWheelEnabled()) tractionCut = Finite(factor);
}

void TORV_WheelCollider::CutBrake(float factor) {
  if (IsPhysicsWheelEnabled()) brakeCut = Finite(factor);
}

void TORV_WheelCollider::SetSideSlipTractionCut(float factor) {
  if (IsPhysicsWheelEnabled()) sideSlipTractionCut = Finite(factor);
}

float TORV_WheelCollider::LocalSideways() const {
  return GetTransform().GetLocalPosition().x;
}

float TORV_WheelCollider::LocalForward() const {
  return GetTransform().GetLocalPosition().z;
}

void TORV_WheelCollider::ApplySteering(float angle) {
  if (!IsPhysicsWheelEnabled()) return;
  // The result is zero for an angle of 0 and for one that is not finite: NaN fails both
  // comparisons below, and infinity makes k zero. For a positive angle the right wheel is the
  // inner one, for a negative angle the left.
  const float k = Finite(angle) * kDegreesToRadians * kSteerScale;
  const bool rightSide = LocalSideways() >= 0.f;
  float wheelAngle = 0.f;
  if (angle > 0.f) wheelAngle = k * (rightSide ? kInnerSteer : kOuterSteer);
  if (angle < 0.f) wheelAngle = k * (rightSide ? kOuterSteer : kInnerSteer);
  GetPhysicsWheel()->SetSteerAngle(wheelAngle);
}

void TORV_WheelCollider::SetForwardFrictionCurve(float extremumSlip, float extremumValue,
                                                 float asymptoteSlip, float asymptoteValue) {
  // Stiffness starts at 0 because UpdateFriction writes it in every step from the ground. The
  // default copy is what drifting starts from. Start overwrites both copies with the physics
  // wheel's curves, so values set before it are lost.
  forwardFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.f};
  defaultForwardFrictionCurve = forwardFrictionCurve;
}

void TORV_WheelCollider::SetSidewaysFrictionCurve(float extremumSlip, float extremumValue,
                                                  float asymptoteSlip, float asymptoteValue) {
  sidewaysFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.f};
  defaultSidewaysFrictionCurve = sidewaysFrictionCurve;
}

// One stream serves all wheels. Being a local static, it is created at first use and does not
// depend on the order in which files are initialised.
RandomStream& TORV_WheelCollider::DeflationPushes() {
  static RandomStream pushes(Random::kStartSeed);
  return pushes;
}

void TORV_WheelCollider::Deflate() {
  if (deflated) return;
  PhysicsWheel* physics = GetPhysicsWheel();
  if (!physics) return;
  deflated = true;
  // A radius of -1 means that none has been recorded. The full radius is taken once and kept, so
  // repeated punctures always shrink the same value: with a multiplier of 0.8, 0.35 becomes 0.28
  // each time.
  if (defaultRadius == -1.f) defaultRadius = physics->GetRadius();
  physics->SetRadius(deflatedRadiusMultiplier * defaultRadius);
  if (Rigidbody* body = BodyOf(carController)) {
    // The push goes left or right at random, with a strength between 0 and 25, and acts at the
    // wheel's position instead of the body's centre.
    body->AddForceAtPosition(GetTransform().Right() * DeflationPushes().Range(-1.f, 1.f) * 25.f,
                             GetTransform().GetPosition(), ForceMode::Acceleration);
  }
  if (TORV_CarController* car = carController.Get()) car->OnWheelDeflated();
}

void TORV_WheelCollider::Inflate() {
  if (!deflated) return;
  // The flag is cleared and the car told even when the physics wheel is gone; only restoring the
  // radius needs it.
  deflated = false;
  PhysicsWheel* physics = GetPhysicsWheel();
  if (physics && defaultRadius != -1.f) physics->SetRadius(defaultRadius);
  if (TORV_CarController* car = carController.Get()) car->OnWheelInflated();
}

// Clears what accumulates from step to step. Deflation, radius and friction curves stay as they
// are, and the mark index of -1 makes the next skid mark begin a new trail.
void TORV_WheelCollider::ResetState() {
  wheelSpinAngle = lastSuspensionForce = motorTorque = brakeTorque = handbrakeGripLoss = 0.f;
  totalSlip = sidewaysSlip = forwardSlip = bumpForce = skidVolume = 0.f;
  sideSlipTractionCut = tractionCut = brakeCut = 0.f;
  lastSkidmarkIndex = -1;
}

void TORV_WheelCollider::Awake() {
  TORV_Component::Awake();
  // A component that is already disabled is left alone and logs nothing. Otherwise a missing model
  // is reported and the component switches itself off.
  if (!IsEnabled() || wheelModel) return;
  LogVehicleText(LogLevel::Error, VehicleTexts::kNoWheelModel, this, GetGameObject().GetName());
  SetEnabled(false);
}

void TORV_WheelCollider::OnEnable() {
  TORV_Component::OnEnable();
  if (Settings().useFixedWheelColliders) UseFixedWheelSettings();
}

void TORV_WheelCollider::UseFixedWheelSettings() {
  PhysicsWheel* physics = GetPhysicsWheel();
  const Rigidbody* body = BodyOf(carController);
  // Called from both OnEnable and Start, so a body that is not there at the first call can still
  // be used at the second.
  if (!physics || !body) return;
  // A body of 1350 gives each wheel a mass of 54.
  physics->SetMass(body->GetMass() / 25.f);
  physics->ConfigureVehicleSubsteps(5.f, 9, 6);
}

void TORV_WheelCollider::Start() {
  if (Settings().useFixedWheelColliders) UseFixedWheelSettings();
  if (PhysicsWheel* physics = GetPhysicsWheel()) {
    // The curves set on the physics wheel become the defaults, and ApplyDrift offsets those
    // instead of its own last result.
    forwardFrictionCurve = defaultForwardFrictionCurve = physics->GetForwardFriction();
    sidewaysFrictionCurve = defaultSidewaysFrictionCurve = physics->GetSidewaysFriction();
  }
  if (TORV_CarController* car = carController.Get()) {
    skidAudioSource = TORV_AudioSourceFactory::CreateAudioSource(
        car->GetGameObject(), Texts::Get(VehicleTexts::kSkidSoundName), 5.f, 50.f, 0.f, nullptr,
        true, true, false);
  }
  CreateModelPivot();
}

// Puts a new parent at the model's visual centre, so that a mesh whose origin is off centre does
// not wobble as it spins. The pivot takes the wheel's rotation and the model's former parent.
void TORV_WheelCollider::CreateModelPivot() {
  Transform* model = wheelModel.Get();
  if (!model) return;
  // A model without renderers turns about its own origin.
  const Vector3 centre = TORV_BoundsUtility::HasRenderers(*model)
                             ? TORV_BoundsUtility::BoundsCenter(*model)
                             : model->GetPosition();
  GameObject* pivot = GameObject::Create(
      Texts::Get(VehicleTexts::kWheelPivotPrefix) + model->GetGameObject().GetName(), centre,
      GetTransform().GetRotation());
  pivot->GetTransform().SetParent(model->GetParent(), true);
  model->SetParent(&pivot->GetTransform(), true);
  // From here on wheelModel means the pivot. AlignWheelModel turns that, and the real model
  // follows as its child.
  wheelModel = &pivot->GetTransform();
}

void TORV_WheelCollider::Update() {
  if (alignWheelModel && wheelModel) AlignWheelModel();
}

void TORV_WheelCollider::AlignWheelModel() {
  Transform& model = *wheelModel;
  const bool enabled = IsPhysicsWheelEnabled();
  // A disabled physics wheel hides its model, and the spin angle then stands still until the wheel
  // is enabled again.
  model.GetGameObject().SetActive(enabled);
  if (!enabled) return;
  PhysicsWheel& physics = *GetPhysicsWheel();
  // One revolution per minute is 360 / 60 = 6 degrees per second, so 600 rpm over 0.02 s adds 72
  // degrees. Dropping whole turns keeps the angle small and therefore precise.
  wheelSpinAngle =
      Mathf::RemainderOfTurn(wheelSpinAngle + physics.GetRpm() * 6.f * Time::DeltaTime());
  const Transform& self = GetTransform();
  const bool left = LocalSideways() < 0.f;
  // The model nearly always hangs from the wheel's own parent: its pose is then worked out in
  // that parent's frame, and no world pose is read or undone (the offset is in world metres, so
  // with one the frames must be unscaled). The model turns by the package's own spin angle, so
  // only the wheel's centre is taken.
  const bool parentsFrame =
      model.GetParent() == self.GetParent() && (offset == 0.f || self.IsUnscaled());
  const Quaternion rotation = parentsFrame ? self.GetLocalRotation() : self.GetRotation();
  // And the wheel nearly always sits unturned in that frame: its own centre and turn are then
  // the model's as they are, without a product with the identity.
  const bool unturned = parentsFrame && rotation.IsExactlyIdentity();
  Vector3 position;
  if (parentsFrame) {
    // The centre comes in the wheel's own frame, so it is scaled, then rotated, then moved by the
    // local position to reach the parent's frame.
    const Vector3 centre = Vector3::Scale(self.GetLocalScale(), physics.GetPositionInOwnFrame());
    position = self.GetLocalPosition() + (unturned ? centre : rotation * centre);
  } else {
    position = physics.GetWorldPosition();
  }
  // Camber turns the model about the wheel's forward axis and caster about its right axis, both
  // through the model's own centre; the pose is written once.
  const Quaternion spinAndSteer = Quaternion::Euler(wheelSpinAngle, physics.GetSteerAngle(), 0.f);
  Quaternion turned = unturned ? spinAndSteer : rotation * spinAndSteer;
  if (camber != 0.f) {
    // Multiplying from the left applies the tilt after spin and steering, about an axis that does
    // not roll with the wheel. The sign flips on the left side, so the two wheels of an axle lean
    // as mirror images.
    turned = Quaternion::AngleAxis(left ? -camber : camber, rotation * Vector3::Forward()) * turned;
  }
  if (caster != 0.f) {
    turned = Quaternion::AngleAxis(left ? -caster : caster, rotation * Vector3::Right()) * turned;
  }
  // Nearly every wheel sits without an offset: its model is then placed at the centre as it is.
  const Vector3 place =
      offset == 0.f ? position : position + rotation * Vector3::Right() * (left ? offset : -offset);
  if (parentsFrame) {
    model.SetLocalPositionAndRotation(place, turned);
  } else {
    model.SetPositionAndRotation(place, turned);
  }
}

// Motor torque is cut by the slips of the previous step, since UpdateFriction runs later. The
// ground must be known before friction, and friction must refresh totalSlip before marks and sound
// compare it with the ground's limit.
void TORV_WheelCollider::FixedUpdate() {
  if (!IsPhysicsWheelEnabled()) return;
  ApplyMotorTorque();
  ApplyBrakeTorque();
  const TORV_GroundMaterials& grounds = GroundMaterials();
  UpdateGroundMaterial(grounds);
  const GroundMaterialFrictions& ground = grounds.Ground(groundIndex);
  UpdateFriction(ground);
  if (drawSkidmarks) UpdateSkidmarks(ground);
  UpdateSkidSound(ground);
}

void TORV_WheelCollider::ApplyMotorTorque() {
  PhysicsWheel& physics = *GetPhysicsWheel();
  const float m = motorTorque;
  float a = m;
  if (sideSlipTractionCut != 0.f) {
    // With torque 1000, a cut of 0.5 and a sideways slip of 0.4, c is 200 and 800 remains. A
    // traction cut of 1 at forward slip 0.25 then takes another 200 and leaves 600.
    const float c = m * sideSlipTractionCut * std::abs(sidewaysSlip);
    a = std::max(m - std::max(c, 0.f), 0.f);
  }
  if (tractionCut != 0.f && std::abs(forwardSlip) > 0.05f) {
    const float b = a * std::abs(forwardSlip) * tractionCut;
    // While the wheel turns backwards, the reduction moves a negative torque up towards zero: -400
    // with b at -100 becomes -300. The limits at 0 keep a strong cut from reversing the torque.
    a = physics.GetRpm() >= 0.f ? std::max(a - std::max(b, 0.f), 0.f)
                                : std::min(a + std::max(-b, 0.f), 0.f);
  }
  // Reverse torque passes only once the accumulated torque is clearly negative.
  physics.SetMotorTorque(Finite(m < -1.f ? std::min(a, 0.f) : std::max(a, 0.f)));
  // The inputs last for one fixed step, so torque and cuts have to be supplied again for the next.
  sideSlipTractionCut = tractionCut = motorTorque = 0.f;
}

void TORV_WheelCollider::ApplyBrakeTorque() {
  float b = brakeTorque;
  // The cut is a fraction of the brake torque: 2000 with a cut of 0.25 leaves 1500. A cut of 1 or
  // more leaves nothing, and a negative one has no effect.
  if (brakeCut != 0.f) b = std::max(b - std::max(b * brakeCut, 0.f), 0.f);
  GetPhysicsWheel()->SetBrakeTorque(Finite(std::max(b, 0.f)));
  brakeCut = brakeTorque = 0.f;
}

void TORV_WheelCollider::UpdateGroundMaterial(const TORV_GroundMaterials& grounds) {
  static const WheelHit kNoHit;
  const WheelHit* hit = GetPhysicsWheel()->GroundHit();
  isGrounded = hit != nullptr;
  // Without contact an empty hit is copied in, so that no later step works with the collider or
  // slip of ground already left.
  CopyHit(hit ? *hit : kNoHit, wheelHit);
  const Collider* collider = wheelHit.GetCollider();
  // A contact point at the world's origin counts as no contact. All these cases fall back to the
  // first ground material.
  if (!isGrounded || wheelHit.point.SqrMagnitude() < kZeroVector || !collider) {
    groundIndex = 0;
    return;
  }
  const std::shared_ptr<PhysicsMaterial>& material = collider->GetSharedMaterial();
  bool matched = false;
  // The search runs to the end, so the last of several entries with the same material wins.
  for (std::size_t i = 0; i < grounds.frictions.size(); ++i) {
    if (grounds.frictions[i].groundMaterial == material) {
      groundIndex = static_cast<int>(i);
      matched = true;
    }
  }
  if (matched) return;
  const int terrainGround = TerrainGroundIndex(material);
  // A result of -1 means that no terrain entry applied, and the wheel keeps the ground index it
  // had.
  if (terrainGround >= 0) groundIndex = terrainGround;
}

// Finds the ground from the terrain's painted layers beneath the wheel. It returns 0 while the
// scene or its terrains are not ready, and -1 when no entry yields a ground.
int TORV_WheelCollider::TerrainGroundIndex(const std::shared_ptr<PhysicsMaterial>& material) {
  const TORV_SceneManager* scene = TORV_SceneManager::Find();
  if (!scene || !scene->terrainsReady) return 0;
  const TORV_GroundMaterials& grounds = GroundMaterials();
  const Collider* hitCollider = wheelHit.GetCollider();
  int index = -1;
  for (const TerrainFrictions& entry : grounds.terrainFrictions) {
    if (entry.groundMaterial != material) continue;
    // The record of the terrain that was hit, not merely the first with the same material.
    const TORV_SceneManager::TerrainRecord* record = nullptr;
    for (const TORV_SceneManager::TerrainRecord& candidate : scene->terrainRecords) {
      if (candidate.valid && candidate.physicsMaterial == entry.groundMaterial &&
          candidate.collider.Get() == hitCollider) {
        record = &candidate;
        break;
      }
    }
    if (!record) continue;
    const Terrain* terrain = record->terrain.Get();
    if (!terrain || record->alphamapWidth <= 0 || record->alphamapHeight <= 0) continue;
    float column = 0.f;
    float row = 0.f;
    TerrainToAlphamap(terrain->GetPosition(), record->terrainData->GetSize(), record->alphamapWidth,
                      record->alphamapHeight, GetTransform().GetPosition(), column, row);
    // A wheel on or past the terrain's edge reads the edge cell.
    const int x = std::clamp(static_cast<int>(column), 0, record->alphamapWidth - 1);
    const int z = std::clamp(static_cast<int>(row), 0, record->alphamapHeight - 1);
    // Without a layer of positive weight the previous ground index stands for the layer.
    int layer = index >= 0 ? index : groundIndex;
    // The highest-numbered layer with any weight is taken, not the heaviest: weights 0.7, 0 and
    // 0.3 give layer 2.
    for (int k = 0; k < record->layerCount; ++k) {
      if (record->alphamaps(z, x, k) > 0.f) layer = k;
    }
    // A layer without a splatmap entry is passed over, whereas an entry pointing outside the list
    // of frictions counts as ground 0.
    if (layer < 0 || layer >= static_cast<int>(entry.splatmapIndexes.size())) continue;
    const int ground = entry.splatmapIndexes[static_cast<std::size_t>(layer)].index;
    index = ground >= 0 && ground < static_cast<int>(grounds.frictions.size()) ? ground : 0;
  }
  return index;
}

void TORV_WheelCollider::TerrainToAlphamap(const Vector3& terrainPosition,
                                           const Vector3& terrainSize, int alphamapWidth,
                                           int alphamapHeight, const Vector3& point, float& column,
                                           float& row) {
  // With the terrain starting at x = -500, 1000 wide and 512 cells across, x = 250 gives 750 /
  // 1000 * 512 = 384. The result is not limited to the map, which is left to the caller.
  column = (point.x - terrainPosition.x) / terrainSize.x * static_cast<float>(alphamapWidth);
  row = (point.z - terrainPosition.z) / terrainSize.z * static_cast<float>(alphamapHeight);
}

void TORV_WheelCollider::UpdateFriction(const GroundMaterialFrictions& ground) {
  // The share of the gap closed in this step. At 0.02 s it is 0.2, so a slip jumping from 0 to 0.5
  // reads 0.1, then 0.18. From 0.1 s up the new value is taken whole.
  const float s = Clamp01(Time::DeltaTime() * 10.f);
  const float hitForward = isGrounded ? Finite(wheelHit.forwardSlip) : 0.f;
  const float hitSideways = isGrounded ? Finite(wheelHit.sidewaysSlip) : 0.f;
  forwardSlip += (hitForward - forwardSlip) * s;
  sidewaysSlip += (hitSideways - sidewaysSlip) * s;
  totalSlip += (std::abs(hitForward) + std::abs(hitSideways) - totalSlip) * s;
  // Reaching the limit is enough here, while marks and sound need a slip above it.
  isSkidding = totalSlip >= ground.slip;

  const TORV_Axle* axle = connectedAxle.Get();
  const float grip = axle ? axle->sidewaysGripMultiplier : 1.f;
  forwardFrictionCurve.stiffness = ground.forwardStiffness;
  sidewaysFrictionCurve.stiffness =
      grip * ground.sidewaysStiffness * (1.f - handbrakeGripLoss / 5.f);
  // Used up here, so sideways grip returns in the next step unless the handbrake is applied again.
  handbrakeGripLoss = 0.f;
  if (deflated) {
    forwardFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
    sidewaysFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
  }
  // Drifting alters only the curves' values, not their stiffness, so the ground and deflation
  // factors set above remain in force.
  if (driftMode) ApplyDrift();
  forwardFrictionCurve.stiffness = std::max(Finite(forwardFrictionCurve.stiffness), 0.f);
  sidewaysFrictionCurve.stiffness = std::max(Finite(sidewaysFrictionCurve.stiffness), 0.f);
  // Handed over only when they change: the physics wheel checks every value it is given.
  PhysicsWheel& physics = *GetPhysicsWheel();
  if (!SameCurve(physics.GetForwardFriction(), forwardFrictionCurve)) {
    physics.SetForwardFriction(forwardFrictionCurve);
  }
  if (!SameCurve(physics.GetSidewaysFriction(), sidewaysFrictionCurve)) {
    physics.SetSidewaysFriction(sidewaysFrictionCurve);
  }
  if (physics.GetWheelDampingRate() != ground.damp) physics.SetWheelDampingRate(ground.damp);
}

void TORV_WheelCollider::ApplyDrift() {
  const Rigidbody* body = BodyOf(carController);
  const Vector3 v =
      body ? GetTransform().InverseTransformDirection(body->GetVelocity()) : Vector3::Zero();
  // The factor eases towards the squared sideways speed over 50. At 10 m/s that target is 2, and a
  // step of 0.02 s covers a tenth of the way, from 0 to 0.2.
  driftFactor += (v.x * v.x / 50.f - driftFactor) * Clamp01(Time::FixedDeltaTime() * 5.f);
  if (wheelHit.forwardSlip > 0.f) driftFactor += std::abs(wheelHit.forwardSlip) * 0.5f;
  const float d = driftFactor;
  const float lo = driftForwardMinimum;
  const float hi = driftForwardMaximum;
  // Wheels behind the car's origin lose peak grip but gain sliding grip, while the others lose
  // twice as much of both. With defaults 1 and 0.8 and d at 0.2, the rear gets 0.8 and 1.0 and the
  // front 0.6 and 0.4, before clamping.
  if (LocalForward() < 0.f) {
    forwardFrictionCurve.extremumValue =
        ClampLowFirst(defaultForwardFrictionCurve.extremumValue - d, lo, hi);
    forwardFrictionCurve.asymptoteValue =
        ClampLowFirst(defaultForwardFrictionCurve.asymptoteValue + d, lo, hi);
  } else {
    forwardFrictionCurve.extremumValue =
        ClampLowFirst(defaultForwardFrictionCurve.extremumValue - 2.f * d, lo * 0.5f, hi);
    forwardFrictionCurve.asymptoteValue =
        ClampLowFirst(defaultForwardFrictionCurve.asymptoteValue - 2.f * d, lo * 0.5f, hi);
  }
  sidewaysFrictionCurve.extremumValue = ClampLowFirst(
      defaultSidewaysFrictionCurve.extremumValue - d, driftSidewaysMinimum, driftSidewaysMaximum);
  sidewaysFrictionCurve.asymptoteValue = ClampLowFirst(
      defaultSidewaysFrictionCurve.asymptoteValue - d, driftSidewaysMinimum, driftSidewaysMaximum);
}

void TORV_WheelCollider::UpdateSkidmarks(const GroundMaterialFrictions& ground) {
  if (totalSlip > ground.slip) {
    const Rigidbody* body = BodyOf(carController);
    const Vector3 velocity = body ? body->GetVelocity() : Vector3::Zero();
    // Where the wheel will be when the mark is drawn, so that the mark does not trail it.
    const Vector3 point = wheelHit.point + velocity * Time::DeltaTime();
    // Marks need a moving body, contact and a usable normal; points at or very near the world's
    // origin are taken as unset.
    if (velocity.Magnitude() > 0.1f && isGrounded &&
        wheelHit.normal.SqrMagnitude() >= kZeroVector &&
        wheelHit.point.SqrMagnitude() >= kZeroVector && point.SqrMagnitude() >= kZeroVector &&
        point.Magnitude() >= 0.1f) {
      // The returned index goes back in with the next mark, which lets successive marks join into
      // one trail.
      lastSkidmarkIndex = TORV_SkidmarksManager::Instance().AddSkidMark(
          point, wheelHit.normal, totalSlip - ground.slip, skidmarkWidth, lastSkidmarkIndex,
          groundIndex);
      return;
    }
  }
  // Reached whenever no mark was added, so the trail ends here and the next mark does not connect
  // across the gap.
  lastSkidmarkIndex = -1;
}

void TORV_WheelCollider::UpdateSkidSound(const GroundMaterialFrictions& ground) {
  if (AudioSource* source = skidAudioSource.Get()) {
    if (totalSlip > ground.slip) {
      // Clip and volume follow the ground, so sliding from one surface to another changes the
      // sound without waiting for the skid to end.
      skidClip = ground.groundSound;
      skidVolume = ground.volume;
      if (source->Clip() != skidClip) source->SetClip(skidClip);
      if (!source->IsPlaying()) source->Play();
      const Rigidbody* body = BodyOf(carController);
      if (body && body->GetVelocity().Magnitude() > 0.1f) {
        source->SetVolume(skidVolume * Clamp01(totalSlip - ground.slip));
        // A harder skid is louder and slightly lower. With a ground volume of 0.8 and slip 0.5
        // above the limit, the volume is 0.4 and the pitch 1 - 0.2 * 0.4 = 0.92.
        source->SetPitch(1.f - 0.2f * Clamp01(source->Volume()));
      } else {
        source->SetVolume(0.f);
        source->SetPitch(1.f);
      }
    } else {
      source->SetVolume(0.f);
      source->SetPitch(1.f);
      if (source->Volume() <= 0.05f && source->IsPlaying()) source->Stop();
    }
  }
  // The change in contact force since the last fixed step: 3000 followed by 4500 gives 1500. The
  // old force must be read before the next line replaces it.
  bumpForce = wheelHit.force - lastSuspensionForce;
  lastSuspensionForce = wheelHit.force;
}

}  // namespace vex
