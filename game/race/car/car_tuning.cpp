/*
 * Turns a car's stored upgrades and garage settings into the braking, drag and grip terms that the
 * movement model adds to the base values, and writes paint and rim colours into materials. Engine
 * and gear calls pass through to the drivetrain given by Link; without one the getters answer zero
 * and the setters do nothing. Ride height and camber setters move the body or hubs first and then
 * rebuild the shared modifiers. ApplyRecord runs a whole stored record through these same setters,
 * replacing numbers that are out of range.
 */
#include "game/race/car/car_tuning.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/garage/color_arrays.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

namespace {
// Under the default rounding mode a tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
// 4.
int RoundHalfEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}
// Description returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;
}  // namespace

void CarTuning::Awake() {
  // Ride height is added to this rest position, so it must be captured before the first height
  // change.
  if (Transform* bodyTransform = body.Get()) bodyBasePosition = bodyTransform->GetLocalPosition();
}

// PlayerCar::Awake calls this once it has found or added the tuning component.
void CarTuning::Link(PlayerDrivetrain* drivetrain, WheelEffects* wheelEffects) {
  drivetrain_ = Ref<PlayerDrivetrain>(drivetrain);
  wheelEffects_ = Ref<WheelEffects>(wheelEffects);
}

float CarTuning::EngineBase() const {
  return drivetrain_ ? drivetrain_->peakPower : 0.0f;
}
float CarTuning::EngineValue() const {
  return drivetrain_ ? drivetrain_->TotalPower() : 0.0f;
}
int CarTuning::EngineLevel() const {
  return drivetrain_ ? RoundHalfEven(drivetrain_->engineLevel) : 0;
}
void CarTuning::SetEngineLevel(int level) {
  if (drivetrain_) drivetrain_->SetEngineLevel(static_cast<float>(level));
}
int CarTuning::BrakeLevel() const {
  return RoundHalfEven(brakeBonus);
}
// A value outside the range falls back to 0 instead of being clamped: 150 gives 0, not 100.
void CarTuning::SetGripLevel(float level) {
  gripBonus = Checked(level, -100.0f, 100.0f, 0.0f, "handling level");
}
int CarTuning::GearSetting() const {
  return drivetrain_ ? drivetrain_->gearSetting : 0;
}
void CarTuning::SetGearSetting(int setting) {
  if (drivetrain_) drivetrain_->gearSetting = setting;
}
float CarTuning::PeakTorque() const {
  return drivetrain_ ? drivetrain_->peakTorque : 0.0f;
}
float CarTuning::TotalTorque() const {
  return drivetrain_ ? drivetrain_->TotalTorque() : 0.0f;
}
int CarTuning::ForwardGearCount() const {
  return drivetrain_ ? drivetrain_->ForwardGearCount() : 0;
}
// An index outside the list, or a car with no drivetrain, gives the empty text, so callers may
// probe indices freely.
const std::string& CarTuning::Description(int index) const {
  if (!drivetrain_ || index < 0 || index >= static_cast<int>(drivetrain_->descriptions.size())) {
    return kNoText;
  }
  return drivetrain_->descriptions[index];
}
int CarTuning::DescriptionNumberA() const {
  return drivetrain_ ? drivetrain_->descriptionNumberA : 0;
}
int CarTuning::DescriptionNumberB() const {
  return drivetrain_ ? drivetrain_->descriptionNumberB : 0;
}
bool CarTuning::DescriptionFlag() const {
  return drivetrain_ && drivetrain_->descriptionFlag;
}

// Rear-wheel drive is also the answer when there are no wheel effects or neither axle is marked as
// driven.
const std::string& CarTuning::DriveLayoutText() const {
  const WheelEffects* wheels = wheelEffects_.Get();
  if (wheels && wheels->frontDriven && wheels->rearDriven) {
    return Texts::Get(CarTexts::kDriveAllWheels);
  }
  if (wheels && wheels->frontDriven) return Texts::Get(CarTexts::kDriveFrontWheels);
  return Texts::Get(CarTexts::kDriveRearWheels);
}

// Without a body the call changes nothing, so the stored height and the modifiers keep their
// earlier values.
void CarTuning::SetRideHeight(int height) {
  Transform* bodyTransform = body.Get();
  if (!bodyTransform) return;
  rideHeight = height;
  // Offsets from the rest position, not the current one, so repeated calls don't add up. A height
  // of 50 lifts the body by 0.05.
  bodyTransform->SetLocalPosition(bodyBasePosition +
                                  Vector3(0.0f, static_cast<float>(height) * 0.001f, 0.0f));
  RecomputeModifiers();
}

// Reads 0 for a car with no right front hub, whatever the field holds.
float CarTuning::FrontCamber() const {
  return frontRightHub ? frontCamber : 0.0f;
}
float CarTuning::RearCamber() const {
  return rearRightHub ? rearCamber : 0.0f;
}

namespace {
// Mirrors the two sides: a camber of 2 turns the left hub by -2 and moves it to x -0.006, and the
// right hub by 2 to x 0.006. Both positions are written outright, so the hubs must rest at their
// parent's origin.
void TiltHubs(Transform* left, Transform* right, float camber) {
  left->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -camber));
  left->SetLocalPosition(Vector3(-camber * 0.003f, 0.0f, 0.0f));
  right->SetLocalEulerAngles(Vector3(0.0f, 0.0f, camber));
  right->SetLocalPosition(Vector3(camber * 0.003f, 0.0f, 0.0f));
}
}  // namespace

// Needs both front hubs; if one is absent, the angle, the hubs and the modifiers all stay as they
// were.
void CarTuning::SetFrontCamber(float camber) {
  Transform* left = frontLeftHub.Get();
  Transform* right = frontRightHub.Get();
  if (!left || !right) return;
  frontCamber = camber;
  TiltHubs(left, right, camber);
  RecomputeModifiers();
}

void CarTuning::SetRearCamber(float camber) {
  Transform* left = rearLeftHub.Get();
  Transform* right = rearRightHub.Get();
  if (!left || !right) return;
  rearCamber = camber;
  TiltHubs(left, right, camber);
  RecomputeModifiers();
}

// Rebuilds all three modifiers from the stored height and cambers rather than adjusting them, so
// the order and number of setter calls don't matter.
void CarTuning::RecomputeModifiers() {
  const float f = frontCamber;
  const float r = rearCamber;
  const float h = static_cast<float>(rideHeight);
  heightDrag = h * 0.00032f;
  // Height lowers grip. Camber is neutral at 0.5 in front and 2.5 at the rear, and gains grip up
  // to 4 and 6. Past those points the doubled term turns the gain into a loss: front 4 adds 0.07,
  // front 5 adds (4.5 - 2) * 0.02 = 0.05.
  tuningGrip = -h * 0.002f + (f - 0.5f - (f > 4.0f ? 2.0f * (f - 4.0f) : 0.0f)) * 0.02f +
               (r - 2.5f - (r > 6.0f ? 2.0f * (r - 6.0f) : 0.0f)) * 0.02f;
  // Positive camber costs braking, the front far more: 0.5 in front and 2.5 at the rear give -0.75
  // - 0.0875 = -0.8375.
  tuningBraking = -1.5f * f - 0.035f * r;
}

void CarTuning::ApplyPaint(const ColorArrays* palette) {
  if (!palette) return;
  if (paintMaterial)
    paintMaterial->SetTexture(Texts::Get(CarTexts::kMainTextureProperty), palette->m_MainTexture);
  const bool menu = IsDisplayScene();
  for (const auto& rendererRef : bodyRenderers) {
    MeshRenderer* renderer = rendererRef.Get();
    if (!renderer) continue;
    // During a run the body takes just the palette's first body colour, through the renderer's
    // GetMaterial; the rest of the palette is for display scenes.
    if (!menu) {
      if (auto own = renderer->GetMaterial()) own->SetMainColor(palette->BodyColor_A);
      continue;
    }
    if (auto shared = renderer->SharedMaterial()) shared->SetMainColor(palette->BodyColor_A);
    if (!paintMaterial) continue;
    // The garage shows the whole paint shader.
    using namespace CarTexts;
    // These values don't depend on the renderer, so each pass writes the same ones. They sit
    // inside the loop, so a car with no live body renderer gets the texture but none of these.
    paintMaterial->SetColor(Texts::Get(kPaintAmbientColour), palette->AmbientColor);
    paintMaterial->SetColor(Texts::Get(kPaintColourA), palette->BodyColor_A);
    paintMaterial->SetColor(Texts::Get(kPaintColourB), palette->BodyColor_B);
    paintMaterial->SetFloat(Texts::Get(kPaintColourLerp), palette->ColorLerp_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintAmbientIntensity), palette->AmbientIntensity_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintSpecShininess), palette->SpecShininess_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintSpecSmoothness), palette->SpecSmoothnes_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintFresnelSurface), palette->FresnelSurface_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintFresnelIntensity), palette->FresnelIntensity_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintMetallicAmount), palette->MetallicAmount_Val);
    paintMaterial->SetFloat(Texts::Get(kPaintMetallicIntensity), palette->MetallicIntensity_Val);
  }
}

void CarTuning::ApplyRimColour(const Color& colour) {
  // Four or more entries mean the rims are coloured renderer by renderer; with fewer, the single
  // rim material is used if there is one.
  if (rimRenderers.size() > 3) {
    const bool shared = IsDisplayScene();
    for (const auto& rendererRef : rimRenderers) {
      MeshRenderer* renderer = rendererRef.Get();
      if (!renderer) continue;
      std::shared_ptr<Material> material =
          shared ? renderer->SharedMaterial() : renderer->GetMaterial();
      if (!material) continue;
      material->SetColor(Texts::Get(CarTexts::kRimColourProperty), colour);
      material->SetColor(Texts::Get(CarTexts::kMainColourProperty), colour);
    }
  } else if (rimMaterial) {
    rimMaterial->SetColor(Texts::Get(CarTexts::kMainColourProperty), colour);
  }
}

// Stores the choice here and in the record, if one was applied; the visible paint changes through
// ApplyPaint.
void CarTuning::SetBodyColourIndex(int index) {
  bodyColourIndex = index;
  if (record) record->SetBodyColorIndex(index);
}

// Stores the colour without showing it; ApplyRimColour changes the materials.
void CarTuning::SetRimColour(const Color& colour) {
  rimColour = colour;
  if (record) record->SetRimColor(colour);
}

float CarTuning::Checked(float value, float low, float high, float fallback,
                         const char* what) const {
  if (std::isfinite(value) && value >= low && value <= high) return value;
  Log::Warning("Car tuning of {}: {} {} is out of range, using {}", GetGameObject().GetName(), what,
               value, fallback);
  return fallback;
}

void CarTuning::ApplyRecord(CarRecord& carRecord, bool withPaint) {
  // Keeps a pointer, not a copy: the record must outlive later calls to SetBodyColourIndex and
  // SetRimColour, which write through it.
  record = &carRecord;
  SetEngineLevel(static_cast<int>(Checked(static_cast<float>(carRecord.GetEngineLevel()), 0.0f,
                                          10000.0f, 0.0f, "engine level")));
  brakeBonus =
      Checked(static_cast<float>(carRecord.GetBrakeLevel()), 0.0f, 10000.0f, 0.0f, "brake level");
  gripBonus = Checked(carRecord.GetHandlingLevel(), -100.0f, 100.0f, 0.0f, "handling level");
  // A gear setting outside 0 to 10 becomes 5, the middle of the range, while bad upgrade levels
  // drop to 0.
  SetGearSetting(static_cast<int>(
      Checked(static_cast<float>(carRecord.GetGearRatio()), 0.0f, 10.0f, 5.0f, "gear setting")));
  SetRideHeight(static_cast<int>(Checked(static_cast<float>(carRecord.GetRideHeight()), -1000.0f,
                                         1000.0f, 0.0f, "ride height")));
  // The fallbacks 0.5 and 2.5 are the cambers at which RecomputeModifiers gives no grip change.
  SetFrontCamber(Checked(carRecord.GetFrontCamber(), -45.0f, 45.0f, 0.5f, "front camber"));
  SetRearCamber(Checked(carRecord.GetRearCamber(), -45.0f, 45.0f, 2.5f, "rear camber"));
  if (withPaint) {
    ApplyPaint(carRecord.GetPalette());
    ApplyRimColour(carRecord.GetRimColor());
  }
  // Taken even without paint, so the colour getters match the record while the materials stay as
  // they are.
  bodyColourIndex = carRecord.GetBodyColorIndex();
  rimColour = carRecord.GetRimColor();
}

}  // namespace vex
