#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/run_buttons.hpp"

namespace vex {

class NitroFill;

// Where the driving scene's rewards land: a watched nitro ad adds its charges through the nitro
// button and resumes the paused run; a closed or failed ad gives the nitro button back. It hands
// itself to the scene's reward handler when it starts.
class RaceRewardTargets : public Behaviour, public RewardTargets {
 public:
  Ref<NitroFill> nitroFill;
  Ref<RunButtons> buttons;

  void AddRaceNitroCharge() override;
  void ReenableRaceNitro() override;
  void ResumeRun() override;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace vex
