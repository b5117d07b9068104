#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

class LensFlare;

// Dims a lens flare with its distance to the main camera: 2 / sqrt(distance) of its base
// brightness, the distance clamped to 3..1000.
class DistanceLensFlare : public Behaviour, public LateRefreshListener {
 public:
  void LateRefresh() override;
  bool IsListenerActive() const override { return active; }
  void SetListenerActive(bool value) override { active = value; }

  Ref<LensFlare> flare;
  float baseBrightness = 1.0f;
  bool active = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { active = true; }
  void OnDisable() override { active = false; }
  void OnDestroy() override;
};

}  // namespace vex
