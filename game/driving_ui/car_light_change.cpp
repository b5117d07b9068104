/*
 * Turns lamp switches into emission levels, a spot light, beams, back lights and flares. OnEnable
 * resets them all, and Start records the flares' base brightness and registers for the late
 * refresh. The public switches compare the request with stored flags, call the private helpers for
 * a change and store the new state. From then on UpdateFlares scales the flares by camera distance
 * while isLit_ is set.
 */
#include "game/driving_ui/car_light_change.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/race/common/run_tuning.hpp"

namespace vex {

bool VEX_CarLightChange::InMenuScene() {
  return SceneManager::GetActiveScene().GetName() == Texts::Get(DataTexts::kMenuScene);
}

// The two curves nearly meet at 10 metres, so a run's flares do not jump there: 3 / 10^0.78 and 8
// / 11.7^0.78 - 0.67 both give about 0.50. The lower clamp keeps the divisor above zero and holds
// the showroom factor to about 3.57.
float VEX_CarLightChange::FlareFactor(float distance, bool showroom) {
  const float d = std::clamp(distance, 0.8f, 1000.f);
  if (d > 10.f || showroom) return 3.f / std::pow(d, 0.78f);
  return 8.f / std::pow(d + 1.7f, 0.78f) - 0.67f;
}

// The car's builder sets the lights after creating the component: they are taken at the start.
void VEX_CarLightChange::Start() {
  for (const Ref<LensFlare>& flare : flares) {
    // A missing flare still adds a 0, so that an index means the same flare in both lists.
    const float brightness = flare ? flare->Brightness() : 0.f;
    baseBrightness_.push_back(showroom_ ? brightness : brightness * 1.5f);
  }
  mainCamera_ = Camera::Main();
  AudioFadeHub::GetOrCreate().Register(*this, &GetGameObject());
  // Renderers set after OnEnable had no material taken yet, so they are fetched again and given
  // the levels that SetTail and SetHead remembered.
  TakeMaterials();
  SetTail(tailEmission_);
  SetHead(headEmission_);
}

void VEX_CarLightChange::OnEnable() {
  // Must come before SetUp, which chooses the materials and the initial position lights by it.
  showroom_ = IsDisplayScene();
  SetUp();
  isLit_ = flaresOn_ = backLightsOn_ = true;
}

void VEX_CarLightChange::OnDisable() {
  isLit_ = flaresOn_ = backLightsOn_ = false;
}

// The showroom shares the car's materials; a run gives each car copies of its own.
void VEX_CarLightChange::TakeMaterials() {
  if (Renderer* tail = tailRenderer.Get()) {
    tailMaterial_ = showroom_ ? tail->SharedMaterial() : tail->GetMaterial();
  }
  if (Renderer* head = headRenderer.Get()) {
    headMaterial_ = showroom_ ? head->SharedMaterial() : head->GetMaterial();
  }
}

void VEX_CarLightChange::SetUp() {
  TakeMaterials();
  // Cleared before the helpers run: Beams reads these flags, and SetPositionLights(true) would
  // return at once if its own were still set.
  headlightsFlag_ = braking_ = headlightsOn_ = highBeamOn_ = positionLightsOn_ = false;
  SpotOff();
  SetHead(0.f);
  SetTail(0.f);
  Beams();
  BackLights(false);
  Flares(false);
  if (showroom_) SetPositionLights(true);
}

void VEX_CarLightChange::SetTail(float emission) {
  tailEmission_ = emission;
  if (tailMaterial_)
    tailMaterial_->SetFloat(Texts::Get(DrivingUiTexts::kEmissionProperty), emission);
}

void VEX_CarLightChange::SetHead(float emission) {
  headEmission_ = emission;
  if (headMaterial_)
    headMaterial_->SetFloat(Texts::Get(DrivingUiTexts::kEmissionProperty), emission);
}

void VEX_CarLightChange::SpotOff() {
  if (Light* spot = spotLight.Get()) spot->SetEnabled(false);
}

void VEX_CarLightChange::Spot(float range, float angle) {
  Light* spot = spotLight.Get();
  if (!spot) return;
  spot->SetEnabled(true);
  spot->SetRange(range);
  spot->SetIntensity(1.f);
  spot->SetSpotAngle(angle);
  spot->GetGameObject().GetTransform().SetLocalEulerAngles({kSpotTilt, 0.f, 0.f});
}

void VEX_CarLightChange::BackLights(bool on) {
  backLightsOn_ = on;
  for (const Ref<GameObject>& light : backLights) {
    if (GameObject* object = light.Get()) object->SetActive(on);
  }
  isLit_ = on || flaresOn_;
}

// Switching on does not set a brightness; UpdateFlares writes it at the next refresh.
void VEX_CarLightChange::Flares(bool on) {
  for (const Ref<LensFlare>& flare : flares) {
    LensFlare* glare = flare.Get();
    if (!glare) continue;
    glare->SetEnabled(on);
    if (!on) glare->SetBrightness(0.f);
  }
  flaresOn_ = on;
  isLit_ = on || backLightsOn_;
}

void VEX_CarLightChange::Beams() {
  if (GameObject* beam = beamB.Get()) beam->SetActive(highBeamOn_);
  if (GameObject* beam = beamA.Get()) beam->SetActive(highBeamOn_ || headlightsOn_);
}

void VEX_CarLightChange::SetPositionLights(bool on) {
  if (on == positionLightsOn_) return;
  SpotOff();
  SetHead(on ? headEmission : 0.f);
  SetTail(on ? tailOnEmission : tailOffEmission);
  Flares(on);
  BackLights(on && !InMenuScene());
  positionLightsOn_ = on;
  Beams();
}

void VEX_CarLightChange::SetBraking(bool on) {
  if (on && !braking_) {
    SetTail(brakeEmission);
    BackLights(!InMenuScene());
  } else if (!on && braking_) {
    // Releasing the brake drops the tail from 1.5 to 1.1 with the headlights on, or to 0 without
    // them.
    SetTail(headlightsFlag_ ? tailOnEmission : tailOffEmission);
    if (!headlightsFlag_) BackLights(false);
  }
  braking_ = on;
}

void VEX_CarLightChange::SetHeadlights(bool on) {
  if (on && !headlightsOn_) {
    Spot(lowRange, lowAngle);
    SetHead(headEmission);
    Flares(true);
    if (!headlightsFlag_ && !braking_) {
      SetTail(tailOnEmission);
      BackLights(true);
    }
  } else if (!on && headlightsOn_) {
    SpotOff();
    SetHead(0.f);
    // Lasts only while the brake is held, outside the menu scene; otherwise the branch below turns
    // the back lights off again.
    BackLights(!InMenuScene());
    if (headlightsFlag_ && !braking_) {
      SetTail(tailOffEmission);
      BackLights(false);
    }
  }
  // Stored last, because the branches above compare with the previous state.
  headlightsFlag_ = headlightsOn_ = on;
  Beams();
}

void VEX_CarLightChange::SetHighBeam(bool on) {
  if (on == highBeamOn_) return;
  if (on) {
    Spot(highRange, highAngle);
    SetHead(headEmission);
  } else if (headlightsOn_) {
    // With the headlights still on, the spot falls back from range 90 to 50 instead of going dark.
    Spot(lowRange, lowAngle);
    SetHead(headEmission);
  } else {
    SpotOff();
    SetHead(0.f);
  }
  highBeamOn_ = on;
  Beams();
}

void VEX_CarLightChange::UpdateFlares() {
  if (!isLit_) return;
  const Camera* camera = mainCamera_.Get();
  if (!camera) camera = Camera::Main();
  // Without a camera the distance counts as 1000 metres, which leaves a factor of about 0.014.
  const float distance = camera ? (GetGameObject().GetTransform().GetPosition() -
                                   camera->GetGameObject().GetTransform().GetPosition())
                                      .Magnitude()
                                : 1000.f;
  flareFactor_ = FlareFactor(distance, showroom_);
  if (!flaresOn_ || !(positionLightsOn_ || headlightsOn_)) return;
  // Stops at the shorter list, since a flare added after Start has no base brightness.
  for (std::size_t i = 0; i < flares.size() && i < baseBrightness_.size(); ++i) {
    if (LensFlare* glare = flares[i].Get()) glare->SetBrightness(flareFactor_ * baseBrightness_[i]);
  }
}

}  // namespace vex
