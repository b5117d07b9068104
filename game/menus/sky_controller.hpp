#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "game/menus/ui_range.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/presentation/realtime_ticker.hpp"

namespace vex {

// How the driving scene is lit at one time of day.
struct LightingData {
  Color ambientColor{0.5f, 0.5f, 0.5f, 1};
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::Linear;
  float fogDensity = 0.01f;  // for the exponential modes
  float fogEndDistance = 300;
  float fogStartDistance = 0;
  Color directionalLightColor = Color::White();
  float directionalLightIntensity = 1;
  Vector3 directionalLightRotation;  // Euler angles, degrees
  Vector3 sunLensFlareRotation;      // Euler angles, degrees
  std::shared_ptr<Material> skyBox;
  // The colour-filter overlay shown with this preset (a UI image; may be empty).
  Ref<GameObject> filterImage;
};

// Lights the driving scene for the time of day the player picked: when the scene starts it
// applies the preset of that time (ambient light, fog, sun, lens flare, sky and colour filter).
// Tunnels ask it to dim the sun on the way in and to bring it back on the way out; a fade takes
// 3 s and the sun keeps its last state until a fade completes. Midnight has no sun to dim.
class SkyController : public SceneSingleton<SkyController>, public RunSky {
 public:
  static constexpr float kFadeSeconds = 3;
  static constexpr float kFadeRunSeconds = kFadeSeconds + 0.2f;
  static constexpr SUIRangeAttribute kTunnelSunShareRange{0, 1};

  // Set in the scene. Presets: 0 morning, 1 evening, 2 midnight.
  std::vector<LightingData> lightingDataList;
  Ref<Transform> sunLensFlare;  // may be empty
  Ref<Light> directionalLight;
  // The share of the preset's sun intensity left while the car is in a tunnel.
  float tunnelSunShare = 0.35f;

  void ApplyPreset(const LightingData& preset);
  // Dims the sun (or brings it back) over the fade; `evening` is not needed to do it.
  void FadeSunlight(bool dimmed, bool evening);
  void RequestDark(bool dark, bool evening) override { FadeSunlight(dark, evening); }

  // The preset applied at the start, or nullptr.
  const LightingData* CurrentPreset() const;
  bool IsNight() const { return night_; }
  bool IsDimmed() const { return dimmed_; }
  float TargetIntensity() const { return targetIntensity_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeStep();

  int current_ = -1;
  bool night_ = false;
  bool dimmed_ = false;
  float targetIntensity_ = 0;
  float fadeProgress_ = 0;
  RealtimeTicker fadeRunner_;
};

}  // namespace vex
