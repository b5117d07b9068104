#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/garage/coin_flight.hpp"

namespace vex {

class MenuView;

class RewardTag;

// What a purchase or an ad request in the nitro shop came to.
enum class NitroShopResult { Added, AdRequested, StockFull, NotEnoughGold, OneChargeLeft };

// The nitro shop of the menu and of the pause screen: sells charges for 1 gold each up to the
// stock's limit of 10, and gives 2 for a rewarded ad. It keeps no count of its own: every change
// goes through the one stored nitro stock the race's nitro button spends from, and the labels
// redraw from its change event, so the two screens never overwrite each other's count.
class NitroShop : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kPricePerCharge = 1;
  static constexpr int kAdCharges = 2;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kClosedX = -2000.f;
  // The cards the icons fly from, in the menu and in the pause shop.
  static constexpr int kMenuOneCard = 14, kMenuRefillCard = 15;
  static constexpr int kRaceOneCard = 1, kRaceRefillCard = 2;

  bool isMenu = true;
  Ref<RectTransform> nitroPanel;
  Ref<Text> nitroCountText;
  Ref<Text> remainingNitroCountText;
  Ref<Text> remainingNitroPriceText;
  Ref<GameObject> emptyPanel;
  Ref<GameObject> plusIcon;
  std::vector<Ref<RectTransform>> nitroSlots;  // the cards
  Ref<GameObject> iconTemplate;
  Ref<RectTransform> endPosition;
  // Driving scene only.
  Ref<GameObject> addNitro;
  // The menu whose wallet shows the gold a purchase takes; none in a race.
  MenuView* menuView = nullptr;
  Ref<Button> nitroButton;
  Ref<NitroManager> nitroManager;

  NitroShopResult BuyOneNitro();
  NitroShopResult BuyRemainingNitro();
  NitroShopResult RequestAdNitro(const RewardTag& tag);
  // Adds charges (the ad reward, a purchase) and flies their icons from `card`; nothing once
  // the stock is full.
  NitroShopResult AddNitro(int count, int card);

  void OpenNitroShop();
  void CloseNitroShop();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Redraw(int stock);
  NitroShopResult Refuse(NitroShopResult why);
  NitroShopResult Sell(int count, std::string_view item, int card);
  Routine FlyIcons(int count, int card);

  ListenerId stockChanged_;
  CoinFlight icons_;
};

}  // namespace vex
