#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/run/delayed_action.hpp"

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
  void BlinkOn(std::uint64_t chain);

  bool leftRequest_ = false;
  bool rightRequest_ = false;
  bool hazard_ = false;
  bool leftLit_ = false;
  bool rightLit_ = false;
  bool headlightsOn_ = false;
  bool flashing_ = false;
  bool blinking_ = false;
  bool active_ = false;
  // Each blink cycle carries the number it started with; a cycle stopped and started again
  // within one period leaves the old chain's waits behind, and they end on seeing a newer number.
  std::uint64_t blinkChain_ = 0;
  DelayedAction blinkSteps_;
};

}  // namespace vex
