#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace vex {

class LensFlare;
class Routine;

// Dims a lens flare with its distance to the main camera, and brightens it while its lamp is lit.
class LightFlare : public Behaviour {
 public:
  float baseBrightness = 1.f;

  void SetLit(bool on);
  // (base + boost) / sqrt(distance to the main camera).
  void Refresh();

 protected:
  void Start() override;

 private:
  Routine RefreshEvery();

  LensFlare* flare_ = nullptr;
  float boost_ = 0.f;
  bool lit_ = false;
};

// Makes a pressed button swell briefly.
class ButtonBounce : public Behaviour {
 public:
  Ref<Transform> target;
  void OnButtonClick();

 private:
  Routine Bounce();
};

}  // namespace vex
