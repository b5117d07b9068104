#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/race/car/car_companions.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

class Material;

// A car's lights: position lights, brake lights, headlights and high beam, shown through the
// emission of the head and tail materials, a spot light ahead of the car, two beams, the back
// lights and lens flares whose brightness follows the distance to the main camera.
class VEX_CarLightChange : public Behaviour, public ICarLamps, public LateRefreshListener {
 public:
  static constexpr float brakeEmission = 1.5f;
  static constexpr float tailOnEmission = 1.1f;
  static constexpr float tailOffEmission = 0.f;
  static constexpr float headEmission = 0.4f;
  static constexpr float lowRange = 50.f;
  static constexpr float lowAngle = 55.f;
  static constexpr float highRange = 90.f;
  static constexpr float highAngle = 55.f;
  static constexpr float kSpotTilt = 15.f;

  std::vector<Ref<LensFlare>> flares;
  Ref<Renderer> tailRenderer;
  Ref<Renderer> headRenderer;
  Ref<GameObject> beamA;
  Ref<GameObject> beamB;
  Ref<Light> spotLight;
  std::vector<Ref<GameObject>> backLights;

  void SetBraking(bool on);
  void SetHeadlights(bool on) override;
  void SetHighBeam(bool on);
  void SetPositionLights(bool on);
  bool HeadlightsOn() const { return headlightsFlag_ && headlightsOn_; }
  void UpdateFlares();
  bool IsLit() const { return isLit_; }
  void SetIsLit(bool lit) { isLit_ = lit; }

  // The distance factor of the flares at `distance` metres from the camera.
  static float FlareFactor(float distance, bool showroom);
  float TailEmission() const { return tailEmission_; }
  float HeadEmission() const { return headEmission_; }
  bool AreBackLightsOn() const { return backLightsOn_; }

  // The car's lamp switching: the light switch is the high beam, the brake lamps are braking.
  void SetLightSwitch(bool on) override { SetHighBeam(on); }
  bool IsLightSwitchOn() const override { return highBeamOn_; }
  bool AreHeadlightsOn() const override { return headlightsOn_; }
  void SetBrakeLamps(bool on) override { SetBraking(on); }
  bool AreBrakeLampsOn() const override { return braking_; }

  // LateRefreshListener: the registry updates the flares once per late frame.
  void LateRefresh() override { UpdateFlares(); }
  bool IsListenerActive() const override { return IsActiveAndEnabled(); }
  void SetListenerActive(bool active) override { SetEnabled(active); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUp();
  void TakeMaterials();
  void SetTail(float emission);
  void SetHead(float emission);
  void SpotOff();
  void Spot(float range, float angle);
  void BackLights(bool on);
  void Flares(bool on);
  void Beams();
  static bool InMenuScene();

  std::vector<float> baseBrightness_;
  std::shared_ptr<Material> tailMaterial_;
  std::shared_ptr<Material> headMaterial_;
  Ref<Camera> mainCamera_;
  float flareFactor_ = 1.f;
  float tailEmission_ = 0.f;
  float headEmission_ = 0.f;
  bool flaresOn_ = false;
  bool backLightsOn_ = false;
  bool isLit_ = false;
  bool headlightsFlag_ = false;
  bool braking_ = false;
  bool headlightsOn_ = false;
  bool highBeamOn_ = false;
  bool positionLightsOn_ = false;
  bool showroom_ = false;
};

}  // namespace vex
