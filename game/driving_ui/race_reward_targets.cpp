/*
 * Registers itself as the reward manager's target for the life of the scene object and passes each
 * outcome on to the nitro button or the run's buttons.
 */
#include "game/driving_ui/race_reward_targets.hpp"

#include "game/ads/rewarded_ads_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"

namespace vex {

void RaceRewardTargets::Start() {
  if (RewardedAdsManager* rewards = RewardedAdsManager::instance) rewards->targets = this;
}

void RaceRewardTargets::OnDestroy() {
  RewardedAdsManager* rewards = RewardedAdsManager::instance;
  // Cleared only if still its own, so targets registered since by another object are kept.
  if (rewards && rewards->targets == this) rewards->targets = nullptr;
}

void RaceRewardTargets::AddRaceNitroCharge() {
  if (NitroFill* nitro = nitroFill.Get()) nitro->OnAdRewarded();
}

void RaceRewardTargets::ReenableRaceNitro() {
  if (NitroFill* nitro = nitroFill.Get()) nitro->OnAdClosed();
}

void RaceRewardTargets::ResumeRun() {
  if (RunButtons* handlers = buttons.Get()) handlers->PauseToContinue();
}

}  // namespace vex
