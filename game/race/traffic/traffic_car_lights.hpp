#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

class TrafficCar;

// The lamps of a traffic car: indicators and hazards blinking 0.6 s on and 0.6 s off,
// headlights with their front glow, and the high-beam flash. The lamp objects are shown after
// every frame's updates, when the audio fade hub calls round.
class TrafficCarLights : public Behaviour, public LateRefreshListener {
 public:
  // Template fields.
  std::vector<Ref<GameObject>> leftLamps;
  std::vector<Ref<GameObject>> rightLamps;
  std::vector<Ref<GameObject>> glowLamps;
  std::vector<Ref<GameObject>> extraObjects;
  Ref<GameObject> headlightObject;
  Ref<GameObject> flashObject;
  Ref<TrafficCar> owner;

  void SetLeftIndicator(bool on);
  void SetRightIndicator(bool on);
  void SetHazard(bool on);
  void SetFlash(bool on);
  void SetHeadlights(bool on);
  bool AreHeadlightsOn() const { return headlightsOn_; }
  void ResetLights();

  bool LeftLit() const { return leftLit_; }
  bool RightLit() const { return rightLit_; }
  bool IsBlinking() const { return blinking_; }

  // LateRefreshListener.
  void LateRefresh() override;
  bool IsListenerActive() const override { return active_; }
  void SetListenerActive(bool active) override { active_ = active; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetBlinking(bool on);
  void BlinkOn();
  void AdvanceBlink(float dt);

  bool leftRequest_ = false;
  bool rightRequest_ = false;
  bool hazard_ = false;
  bool leftLit_ = false;
  bool rightLit_ = false;
  bool headlightsOn_ = false;
  bool flashing_ = false;
  bool blinking_ = false;
  bool active_ = false;
  // The blink cycle is one clock of real time advanced after every frame, so stopping and
  // starting it again can never leave a second cycle running beside it.
  bool blinkPhase_ = false;
  float blinkClock_ = 0.f;
};

}  // namespace vex
