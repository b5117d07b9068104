/*
 * Sells nitro charges for gold, asks for the rewarded ad and slides the shop panel in and out.
 * Both purchases check the room left in the stock, then go through Sell, which takes the gold, and
 * AddNitro, which raises the shared stock and starts the icon flight. The labels follow the
 * stock's change event through Redraw, so no purchase path writes them itself. Slides and icon
 * waits run in real time, because the shop also opens over a paused race.
 */
#include "game/garage/nitro_shop.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/garage/garage_purchase.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/menu_navigation_state.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

// A reference with no object behind it is skipped, so a scene may leave out controls it does not
// have.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void NitroShop::Start() {
  // The event reports changes only, so the labels need one redraw by hand for the count at the
  // start. The id is kept for OnDestroy to remove the listener.
  stockChanged_ = NitroStock::Instance().changed.Add(this, [this](int stock) { Redraw(stock); });
  Redraw(NitroStock::Instance().Count());
}

void NitroShop::OnDisable() {
  // An animation cut short by leaving the screen must not leave the screen blocked.
  SetShown(emptyPanel, false);
  // Icons of an unfinished flight are only a picture; their charges were added before the flight
  // began.
  icons_.Clear();
}

void NitroShop::OnDestroy() {
  // The stock may be gone first when everything is torn down, so its existence is checked before
  // Instance is called. The listener captures this shop and must not outlive it.
  if (NitroStock::Exists()) NitroStock::Instance().changed.Remove(stockChanged_);
}

void NitroShop::Redraw(int stock) {
  const std::string suffix = Texts::Get(GarageTexts::kNitroCountSuffix);
  if (Text* count = nitroCountText.Get()) count->SetText(std::to_string(stock) + suffix);
  // With a limit of 10 and 7 charges in stock, 3 are missing and the refill price is 3 * 1 = 3
  // gold. At 10 nothing is missing, and both the refill label and the price label show the full
  // message instead.
  const int missing = NitroStock::kMax - stock;
  const std::string full = Texts::Get(GarageTexts::kNitroFullMessage);
  if (Text* label = remainingNitroCountText.Get()) {
    label->SetText(
        missing > 0
            ? fmt::format(fmt::runtime(Texts::Get(GarageTexts::kNitroRefillFormat)), missing)
            : full);
  }
  if (Text* price = remainingNitroPriceText.Get()) {
    price->SetText(missing > 0
                       ? fmt::format(fmt::runtime(Texts::Get(GarageTexts::kNitroPriceFormat)),
                                     missing * kPricePerCharge)
                       : full);
  }
}

// Shows the message for a refusal and hands the same result back, so a caller can refuse and
// return in one statement. The full-stock text is the default; the two other reasons replace it.
// Without the ad manager the message goes to the log.
NitroShopResult NitroShop::Refuse(NitroShopResult why) {
  std::string_view message = GarageTexts::kNitroFullMessage;
  if (why == NitroShopResult::NotEnoughGold) message = GarageTexts::kNotEnoughGoldMessage;
  if (why == NitroShopResult::OneChargeLeft) message = GarageTexts::kOneChargeLeftMessage;
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->ShowMessage(Texts::Get(message));
  } else {
    Log::Info("{}", Texts::Get(message));
  }
  return why;
}

NitroShopResult NitroShop::AddNitro(int count, int card) {
  SoundManager::PlayButtonSound();
  NitroStock& stock = NitroStock::Instance();
  // The limit is checked before anything changes, so a call on a full stock leaves the count, the
  // saved fill and the controls as they were.
  if (stock.Count() >= NitroStock::kMax) return NitroShopResult::StockFull;
  if (!isMenu) SetShown(addNitro, false);
  stock.Change(count);
  // A saved fill at 0 or below is set to 1 along with the new charges; a partly used one is kept.
  if (stock.SavedFill() <= 0.f) stock.SetSavedFill(1.f);
  // The charges count even when this object is inactive; only the flight needs an active object to
  // run on.
  if (GetGameObject().IsActiveInHierarchy()) StartRoutine(FlyIcons(count, card));
  return NitroShopResult::Added;
}

// Callers make sure first that `count` fits in the stock, because the gold is taken before
// AddNitro looks at the limit. When Pay answers false nothing has been added, and the player sees
// the message about gold.
NitroShopResult NitroShop::Sell(int count, std::string_view item, int card) {
  // The price also counts towards the player's spending total, as every garage price does.
  if (!GaragePurchase::Pay(CurrencyType::Gold, count * kPricePerCharge, item,
                           Texts::Get(GarageTexts::kNitroItemId), menuView)) {
    return Refuse(NitroShopResult::NotEnoughGold);
  }
  const NitroShopResult result = AddNitro(count, card);
  // The gold and the charges reach the file in one write: a game killed now keeps both or
  // neither.
  KeyValueStore::Instance().Save();
  return result;
}

NitroShopResult NitroShop::BuyOneNitro() {
  // Checked before Sell so that a full stock costs no gold.
  if (NitroStock::Instance().Count() >= NitroStock::kMax) {
    return Refuse(NitroShopResult::StockFull);
  }
  return Sell(1, GarageTexts::kNitroOneItem, isMenu ? kMenuOneCard : kRaceOneCard);
}

NitroShopResult NitroShop::BuyRemainingNitro() {
  // The gap to the limit is both the number of charges sold and the base of the price: from 7
  // charges it sells 3 and leaves the stock at 10.
  const int missing = NitroStock::kMax - NitroStock::Instance().Count();
  if (missing <= 0) return Refuse(NitroShopResult::StockFull);
  return Sell(missing, GarageTexts::kNitroRefillItem, isMenu ? kMenuRefillCard : kRaceRefillCard);
}

NitroShopResult NitroShop::RequestAdNitro(const RewardTag& tag) {
  const int stock = NitroStock::Instance().Count();
  if (stock >= NitroStock::kMax) return Refuse(NitroShopResult::StockFull);
  // An ad gives 2 charges, so at 9 of 10 one of them would not fit; the player is told so before
  // watching the ad.
  if (stock == NitroStock::kMax - 1) return Refuse(NitroShopResult::OneChargeLeft);
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->RequestRewardedAd(tag);
  return NitroShopResult::AdRequested;
}

// The charges are in the stock already; the icons only show where they went.
Routine NitroShop::FlyIcons(int count, int card) {
  icons_.Clear();
  GameObject* original = iconTemplate.Get();
  // A card index outside the list gives no origin, and the flight ends before any icon is made.
  RectTransform* origin =
      card >= 0 && card < static_cast<int>(nitroSlots.size()) ? nitroSlots[card].Get() : nullptr;
  if (!original || !origin) co_return;
  // One icon per charge, each popping a short gap after the one before.
  for (int i = 0; i < count; ++i) {
    icons_.Pop(*original, origin->GetTransform(), 100, true);
    co_await WaitRealSeconds{CoinFlight::kGapSeconds};
  }
  // Gives the last icon time to finish popping before the first one leaves.
  co_await WaitRealSeconds{CoinFlight::kPopSeconds};
  // Climbs from the card's parent to that parent's own parent where there is one, and otherwise
  // stays at the parent.
  Transform* grandparent = origin->GetTransform().GetParent();
  if (grandparent && grandparent->GetParent()) grandparent = grandparent->GetParent();
  RectTransform* target = endPosition.Get();
  for (const Ref<GameObject>& ref : icons_.Coins()) {
    GameObject* icon = ref.Get();
    // An icon may have been destroyed during the waits, so each reference is looked up again.
    if (!icon) continue;
    if (grandparent) icon->GetTransform().SetParent(grandparent, true);
    RectTransform* rect = icon->GetComponent<RectTransform>();
    if (rect && target) {
      // The end point is the target's local x and y used as the icon's anchored position, so it
      // depends on the parent the icon has just been given.
      const Vector3 end = target->GetTransform().GetLocalPosition();
      Tweens::AnchorPos(*rect, Vector2{end.x, end.y}, CoinFlight::kPopSeconds).SetRealtime();
    }
    co_await WaitRealSeconds{CoinFlight::kGapSeconds};
  }
  // The last icon set off before this wait, so its move is over when the icons are cleared.
  co_await WaitRealSeconds{CoinFlight::kPopSeconds};
  icons_.Clear();
}

void NitroShop::OpenNitroShop() {
  RectTransform* panel = nitroPanel.Get();
  // The panel stays active until its closing slide has ended, so a press while it is open or still
  // sliding away does nothing.
  if (!panel || panel->GetGameObject().IsActiveSelf()) return;
  SetShown(plusIcon, false);
  SoundManager::PlayButtonSound();
  if (!isMenu) {
    SetShown(addNitro, false);
    if (Button* button = nitroButton.Get()) button->SetInteractable(false);
  }
  // Shown for the length of the slide only; the completion callback hides it again.
  SetShown(emptyPanel, true);
  panel->GetGameObject().SetActive(true);
  Tweens::AnchorPosX(*panel, 0.f, kSlideSeconds).SetRealtime().OnComplete([this] {
    SetShown(emptyPanel, false);
  });
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->HideBanners();
}

void NitroShop::CloseNitroShop() {
  SoundManager::PlayButtonSound();
  // The race controls are given back before the panel is looked up, so they return even when the
  // scene has no panel. The nitro manager loads again because the stock may have changed in the
  // shop.
  if (!isMenu) {
    SetShown(addNitro, true);
    if (Button* button = nitroButton.Get()) button->SetInteractable(true);
    if (NitroManager* manager = nitroManager.Get()) manager->Load(true);
  }
  RectTransform* panel = nitroPanel.Get();
  if (!panel) return;
  SetShown(emptyPanel, true);
  // The panel is switched off only once it is out of view, and that is what lets OpenNitroShop
  // work again. The banner is also chosen then, from the screen shown at the end of the slide.
  Tweens::AnchorPosX(*panel, kClosedX, kSlideSeconds).SetRealtime().OnComplete([this, panel] {
    panel->GetGameObject().SetActive(false);
    SetShown(emptyPanel, false);
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
      hub->ShowBanner(MenuNavigationState::GarageShown() ? BannerPlacement::BannerGarage
                                                         : BannerPlacement::BannerMenu);
    }
  });
}

void NitroShop::RegisterHandlers() {
  // The class and method names are the keys the scenes bind to, so renaming one means changing the
  // scenes too. The purchases are wrapped in lambdas that drop their result, as a control has no
  // use for it.
  HandlerRegistry::Register("NitroShop", "BuyOneNitro", [](Component& target, std::string_view) {
    static_cast<NitroShop&>(target).BuyOneNitro();
  });
  HandlerRegistry::Register("NitroShop", "BuyRemainingNitro",
                            [](Component& target, std::string_view) {
                              static_cast<NitroShop&>(target).BuyRemainingNitro();
                            });
  HandlerRegistry::Register<NitroShop>("NitroShop", "OpenNitroShop", &NitroShop::OpenNitroShop);
  HandlerRegistry::Register<NitroShop>("NitroShop", "CloseNitroShop", &NitroShop::CloseNitroShop);
  // The ad-charge button carries the tag of its reward beside the shop.
  HandlerRegistry::Register("NitroShop", "RequestAdNitro", [](Component& target, std::string_view) {
    auto& shop = static_cast<NitroShop&>(target);
    // Without a RewardTag on the shop's object there is no reward to ask for, and the press is
    // ignored.
    if (const auto* tag = shop.GetGameObject().GetComponent<RewardTag>()) shop.RequestAdNitro(*tag);
  });
}

}  // namespace vex
