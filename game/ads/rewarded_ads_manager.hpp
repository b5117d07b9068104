#pragma once

#include "engine/core/behaviour.hpp"
#include "game/ads/ad_vocabulary.hpp"

namespace vex {

class RewardTag;

// The screens a reward lands on: the in-race nitro button, the nitro shop, the rewarded cash
// animation and the workshop. A scene that has them hands their implementation to the
// RewardedAdsManager; a reward whose screen is not there is dropped.
class RewardTargets {
 public:
  virtual ~RewardTargets() = default;
  // The in-race nitro button: one charge for a watched ad, and the button back after an ad.
  virtual void AddRaceNitroCharge() {}
  virtual void ReenableRaceNitro() {}
  // The pause button handler's continue.
  virtual void ResumeRun() {}
  // The nitro shop: charges, with the shop card the reward animation starts from.
  virtual void AddMenuNitro(int /*charges*/, int /*card*/) {}
  // The rewarded cash animation credits and shows the amount. Answers false when there is no
  // animation in the scene, so the cash is credited without one.
  virtual bool PlayCashReward(int /*amount*/) { return false; }
  virtual void GrantEngineUpgrade() {}
  virtual void GrantBrakeUpgrade() {}
  virtual void GrantHandlingUpgrade() {}
};

// What shows a cash reward to the player (the garage's rewarded-cash animation): it credits the
// amount as its coins fly and answers the amount credited. The newest one made is the current one.
class CashRewardAnimation {
 public:
  virtual ~CashRewardAnimation() = default;
  virtual int PlayCashReward(int amount) = 0;
  static inline CashRewardAnimation* current = nullptr;
};

// The run's results screen as a watched ad reaches it: the results banners show while one
// exists, and the double-rewards ad doubles what it credits. The newest one made is the current
// one; a scene that has none answers none.
class AdResultsScreen {
 public:
  virtual ~AdResultsScreen() = default;
  // False when the rewards were doubled already.
  virtual bool DoubleRewards() = 0;
  static AdResultsScreen* Current();

 protected:
  void BecomeCurrent();
};

// The run's revive offer, which a watched revive ad takes up.
class AdReviveScreen {
 public:
  virtual ~AdReviveScreen() = default;
  virtual void ReviveGame() = 0;
};

// Behind every button that offers a rewarded ad and every reward that a watched ad pays.
// Each scene's copy becomes the class-wide instance.
class RewardedAdsManager : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static inline RewardedAdsManager* instance = nullptr;

  // The highest cash a single reward may pay, whatever the remote value says.
  static constexpr int kCashRewardCap = 1'000'000;
  // The nitro shop card the reward animation starts from, in the menu and elsewhere.
  static constexpr int kMenuShopCard = 13;
  static constexpr int kOtherShopCard = 2;

  RewardTargets* targets = nullptr;
  AdReviveScreen* uIGameOverContinue = nullptr;

  // Button handlers.
  void WatchRewardedAd(const RewardTag& tag);
  void WatchReviveAD(const RewardTag& tag);
  void WatchAd_InfiniteMode(const RewardTag& tag);
  void RateUsButton();
  void False_AppOPenBool() {}

  // Reward handlers.
  void GrantCash(int amount);
  void GrantRaceNitro();
  void GrantMenuNitro();
  void DoubleRunRewards();
  void EngineUpgrade();
  void BrakeUpgrade();
  void HandlingUpgrade();
  void GrantRevive();
  void GrantPlayInfinite();

  // Hands one reward to its handler; types without one pay nothing.
  void Grant(RewardType type, int cashAmount);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine ReviveAfterDelay();
  Routine PlayInfiniteDelay();
};

}  // namespace vex
