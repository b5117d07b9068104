/*
 * Adds the menu's offers: the nitro entry on the home panel, the cash for a watched ad on the
 * wallet, and the row of extras on the road selection. Each part first looks for the panels and
 * components it hangs on and is left out when one is missing, so the garage, its shops and the
 * wallet have to be built earlier. The buttons call their targets by member name, so renaming such
 * a method means changing the text here too.
 */
#include "app/scenes/menu_offers.hpp"

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/menu/extras_shop.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/garage/nitro_shop.hpp"
#include "game/garage/rewarded_coin_animation.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {

using namespace ui_kit;

namespace {

constexpr Color kCoinColor{1.f, 0.8f, 0.1f, 1.f};

// On the home panel, below the rate-us button: the corners of the top row belong to the screens
// that open over the menu.
void BuildNitroEntry(MenuParts& m) {
  // The search includes inactive objects, so a shop that is switched off while the menu is built
  // is still found.
  auto* shop = FindObjectOfType<NitroShop>(true);
  GameObject* home = m.nav->menu.Get();
  if (!shop || !home) return;
  Button* open = AddButton("NitroButton", *home, {650, -30}, {200, 90}, "NITRO",
                           {{shop, "OpenNitroShop"}, {m.nav, "OpenNitroShop"}});
  // The label spans -100 to 60 on the 200-wide button, which leaves the last 40 units for the plus
  // centred at 80.
  Place(LabelOf(*open).GetGameObject(), {-20, 0}, {160, 70});
  GameObject* plus = &AddText("Plus", open->GetGameObject(), {80, 0}, "+", 56)->GetGameObject();
  // The shop and the navigation share this one plus, so a change made by either shows for both.
  shop->plusIcon = plus;
  m.nav->nitroPlusIcon = plus;
}

// The offer has two halves on one holder: the tag, which names cash as the reward and starts the
// ad, and the coin animation, which gets the button, its amount text, a coin to copy and a place
// to fly to. One press calls both.
void BuildCashReward(MenuParts& m, GameObject& wallet) {
  GameObject* holder = GameObject::Create("CashReward", &m.root->GetTransform());
  auto* tag = holder->AddComponent<RewardTag>();
  tag->rewardType = RewardType::Cash;
  auto* coins = holder->AddComponent<RewardedCoinAnimation>();
  // Under the cash it adds to, clear of the garage's back button in the corner.
  Button* offer = AddButton("FreeCashButton", wallet, {-kWalletX - 60, kWalletY - 95}, {260, 80},
                            "", {{coins, "OnClick", "0"}, {tag, "WatchRewardedAd"}});
  Text* amount = &LabelOf(*offer);
  amount->SetFontSize(36);
  Place(amount->GetGameObject(), {-20, 0}, {200, 70});
  // The button and its amount text are the first entries of their lists, at index 0, and the press
  // passes "0" to OnClick. Keep the two lists in step.
  coins->buttonList.emplace_back(offer->GetGameObject().GetComponent<RectTransform>());
  coins->coinText.emplace_back(amount);
  // Switched off because it serves only as the template for the flying coins.
  GameObject* coin = AddMark("Coin", wallet, {0, 0}, {44, 44}, kCoinColor);
  coin->SetActive(false);
  coins->coinTemplate = coin;
  // Fully transparent: it only marks where the coins end, 60 units right of the offer button's
  // centre and 95 above it.
  GameObject* counter =
      AddMark("CashTarget", wallet, {-kWalletX, kWalletY}, {10, 10}, {0, 0, 0, 0});
  coins->endPosition = counter->GetComponent<RectTransform>();
  coins->menuView = m.home;
  m.nav->cashPlusIcon =
      &AddText("Plus", offer->GetGameObject(), {105, 0}, "+", 44)->GetGameObject();
}

}  // namespace

void BuildRoadExtras(MenuParts& m) {
  GameObject* road = m.nav->selectWayPanel.Get();
  auto* connector = m.root->GetComponent<MenuManagerConnector>();
  if (!road || !connector) return;
  auto* shop = m.root->AddComponent<ExtrasShop>();
  // The sound is optional: without a player the shop's sound host stays unset and the row is built
  // all the same.
  if (SoundEffectsPlayer* sounds = m.settings->soundPlayer.Get()) {
    shop->soundHost = &sounds->GetGameObject();
  }
  GameObject* row = AddHolder("Extras", *road, {0, -300}, {1800, 140});
  // Extras are counted from 1 and the price table from 0, so price(2) reads kPrices[1].
  const auto price = [](int k) {
    return std::to_string(ExtrasShop::kPrices[static_cast<std::size_t>(k - 1)]) + " $";
  };
  // Cards 330 wide, set 360 apart, leave gaps of 30. The five together span -885 to 885, inside
  // the row's 1800.
  constexpr Vector2 kCard{330, 110};
  AddButton("Extra1", *row, {-720, 0}, kCard, "EXTRA 1: " + price(1), {{shop, "BuyExtra1"}});
  AddButton("Extra2", *row, {-360, 0}, kCard, "EXTRA 2: " + price(2), {{shop, "BuyExtra2"}});
  AddButton("RoadExtraA", *row, {0, 0}, kCard, "ROAD EXTRA A", {{shop, "BuyEnvironmentExtraA"}});
  AddButton("RoadExtraB", *row, {360, 0}, kCard, "ROAD EXTRA B", {{shop, "BuyEnvironmentExtraB"}});
  AddButton("FullNitro", *row, {720, 0}, kCard, "FULL NITRO: 1 GOLD",
            {{connector, "BuyFullNitro"}});
  // Comes after the last card, since it reaches only the labels already in the row.
  for (Text* label : row->GetComponentsInChildren<Text>(true)) label->SetFontSize(30);
}

void BuildWalletOffers(MenuParts& m) {
  BuildNitroEntry(m);
  // Found by its object name: under another name the cash offer would be left out without any
  // message.
  if (Transform* wallet = m.canvas->GetTransform().Find("Wallet")) {
    BuildCashReward(m, wallet->GetGameObject());
  }
}

}  // namespace vex
