#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/garage/coin_flight.hpp"

namespace vex {

class MenuView;

// The money of the run being driven, which an ad's cash reward also raises in the driving scene.
class RunMoneyTotal {
 public:
  virtual ~RunMoneyTotal() = default;
  // Adds to the run's total and answers the new total.
  virtual int AddRunMoney(int amount) = 0;
};

// Pays the cash reward of a rewarded ad and shows it: ten coins pop up around the button that
// asked for the ad and fly to the cash counter. The cash is credited when the reward arrives;
// the coins are only a picture of it, so leaving the screen mid-flight loses nothing.
class RewardedCoinAnimation : public Behaviour, public CashRewardAnimation {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kMaxReward = RewardedAdsManager::kCashRewardCap;

  std::vector<Ref<RectTransform>> buttonList;
  std::vector<Ref<Text>> coinText;
  Ref<GameObject> coinTemplate;
  Ref<RectTransform> endPosition;
  // The home menu's view in the menu scene; the run's money elsewhere.
  MenuView* menuView = nullptr;
  RunMoneyTotal* runMoney = nullptr;

  // A button of `buttonList` reports that it asked for the ad.
  void OnClick(int index);
  // Credits the reward, clamped to 0 and the highest reward an ad
  // may pay,, and starts the coin flight. Answers the
  // amount paid.
  int PlayCashReward(int amount) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool InMenuScene() const;
  Routine FlyCoins();

  int lastPressed_ = 0;
  CoinFlight flight_;
};

}  // namespace vex
