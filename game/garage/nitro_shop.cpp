#include "game/garage/nitro_shop.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void NitroShop::Start() {
  stockChanged_ = NitroStock::Instance().changed.Add(this, [this](int stock) { Redraw(stock); });
  Redraw(NitroStock::Instance().Count());
}

void NitroShop::OnDisable() {
  // An animation cut short by leaving the screen must not leave the screen blocked.
  SetShown(emptyPanel, false);
}

void NitroShop::OnDestroy() {
  if (NitroStock::Exists()) NitroStock::Instance().changed.Remove(stockChanged_);
}

void NitroShop::Redraw(int stock) {
  const std::string suffix = Texts::Get(GarageTexts::kNitroCountSuffix);
  if (Text* count = nitroCountText.Get()) count->SetText(std::to_string(stock) + suffix);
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

NitroShopResult NitroShop::AddNitro(int count) {
  SoundManager::PlayButtonSound();
  NitroStock& stock = NitroStock::Instance();
  if (stock.Count() >= NitroStock::kMax) return NitroShopResult::StockFull;
  if (!isMenu) SetShown(addNitro, false);
  stock.Change(count);
  if (stock.SavedFill() <= 0.f) stock.SetSavedFill(1.f);
  return NitroShopResult::Added;
}

NitroShopResult NitroShop::Sell(int count, std::string_view item) {
  PlayerProgress& progress = PlayerProgress::Instance();
  const int price = count * kPricePerCharge;
  if (progress.GetGold() < price) return Refuse(NitroShopResult::NotEnoughGold);
  progress.SetGold(progress.GetGold() - price);
  AdAndAnalyticsManager::SpendVirtualCurrency(Texts::Get(GarageTexts::kGoldCurrency), price,
                                              Texts::Get(item),
                                              Texts::Get(GarageTexts::kNitroItemId));
  return AddNitro(count);
}

NitroShopResult NitroShop::BuyOneNitro() {
  if (NitroStock::Instance().Count() >= NitroStock::kMax) {
    return Refuse(NitroShopResult::StockFull);
  }
  return Sell(1, GarageTexts::kNitroOneItem);
}

NitroShopResult NitroShop::BuyRemainingNitro() {
  const int missing = NitroStock::kMax - NitroStock::Instance().Count();
  if (missing <= 0) return Refuse(NitroShopResult::StockFull);
  return Sell(missing, GarageTexts::kNitroRefillItem);
}

NitroShopResult NitroShop::RequestAdNitro(const RewardTag& tag) {
  const int stock = NitroStock::Instance().Count();
  if (stock >= NitroStock::kMax) return Refuse(NitroShopResult::StockFull);
  if (stock == NitroStock::kMax - 1) return Refuse(NitroShopResult::OneChargeLeft);
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->RequestRewardedAd(tag);
  return NitroShopResult::AdRequested;
}

void NitroShop::OpenNitroShop() {
  RectTransform* panel = nitroPanel.Get();
  if (!panel || panel->GetGameObject().IsActiveSelf()) return;
  SetShown(plusIcon, false);
  SoundManager::PlayButtonSound();
  if (!isMenu) {
    SetShown(addNitro, false);
    if (Button* button = nitroButton.Get()) button->SetInteractable(false);
  }
  SetShown(emptyPanel, true);
  panel->GetGameObject().SetActive(true);
  Tweens::AnchorPosX(*panel, 0.f, kSlideSeconds).SetRealtime().OnComplete([this] {
    SetShown(emptyPanel, false);
  });
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->HideBanners();
}

void NitroShop::CloseNitroShop() {
  SoundManager::PlayButtonSound();
  if (!isMenu) {
    SetShown(addNitro, true);
    if (Button* button = nitroButton.Get()) button->SetInteractable(true);
    if (NitroManager* manager = nitroManager.Get()) manager->Load(true);
  }
  RectTransform* panel = nitroPanel.Get();
  if (!panel) return;
  SetShown(emptyPanel, true);
  Tweens::AnchorPosX(*panel, kClosedX, kSlideSeconds).SetRealtime().OnComplete([this, panel] {
    panel->GetGameObject().SetActive(false);
    SetShown(emptyPanel, false);
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
      hub->ShowBanner(UIAnimationManager::GarageShown() ? BannerPlacement::BannerGarage
                                                        : BannerPlacement::BannerMenu);
    }
  });
}

}  // namespace vex
