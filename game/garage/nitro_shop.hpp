#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/nitro_manager.hpp"

namespace vex {

class RewardTag;

// What a purchase or an ad request in the nitro shop came to.
enum class NitroShopResult { Added, AdRequested, StockFull, NotEnoughGold, OneChargeLeft };

// The nitro shop of the menu and of the pause screen: sells charges for 1 gold each up to the
// stock's limit of 10, and gives 2 for a rewarded ad. It keeps no count of its own: every change
// goes through the one stored nitro stock the race's nitro button spends from, and the labels
// redraw from its change event, so the two screens never overwrite each other's count.
class NitroShop : public Behaviour {
 public:
  static constexpr int kPricePerCharge = 1;
  static constexpr int kAdCharges = 2;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kClosedX = -2000.f;

  bool isMenu = true;
  Ref<RectTransform> nitroPanel;
  Ref<Text> nitroCountText;
  Ref<Text> remainingNitroCountText;
  Ref<Text> remainingNitroPriceText;
  Ref<GameObject> emptyPanel;
  Ref<GameObject> plusIcon;
  // Driving scene only.
  Ref<GameObject> addNitro;
  Ref<Button> nitroButton;
  Ref<NitroManager> nitroManager;

  NitroShopResult BuyOneNitro();
  NitroShopResult BuyRemainingNitro();
  NitroShopResult RequestAdNitro(const RewardTag& tag);
  // Adds charges (the ad reward, a purchase); nothing once the stock is full.
  NitroShopResult AddNitro(int count);

  void OpenNitroShop();
  void CloseNitroShop();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Redraw(int stock);
  NitroShopResult Refuse(NitroShopResult why);
  NitroShopResult Sell(int count, std::string_view item);

  ListenerId stockChanged_;
};

}  // namespace vex
