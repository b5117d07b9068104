#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/race/car/car_companions.hpp"

namespace vex {

// The fire at a car's exhaust: light trails and a flame while the car boosts (not seen from the
// interior or hood view), and a short backfire flash on each gear change.
class VEXExhaustFire : public Behaviour, public ICarExhaust {
 public:
  static constexpr float kFlashTime = 0.3f;  // real seconds

  Ref<GameObject> trails;
  Ref<GameObject> boost;
  Ref<GameObject> flash;

  void Bind(IPlayerCar& car) override;
  void OnBoostChanged(bool on);
  void Backfire();
  void SetBoostEffects(bool on);

  void FlameBurst() override { Backfire(); }
  bool IsFlameShown() const override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Ref<IPlayerCar> car_;
  ListenerId boostListener_;
  // Real seconds the backfire flash has left; counted here rather than by a delayed call, so
  // that the shifts of a run allocate nothing.
  float flashLeft_ = 0.f;
};

}  // namespace vex
