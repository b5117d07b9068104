/*
 * Decides after a run whether to show the garage pop-up, fills it in and handles its two buttons.
 * Both checks end the same way: they start the show animation, set the texts and pictures, and
 * record the car and the mode in suggestedIndex_ and upgradeMode_. GoToGarage and Close act on
 * those two fields, so they rely on a check having succeeded first. The per-car lists share the
 * roster index as their position.
 */
#include "game/garage/car_available_manager.hpp"

#include <fmt/format.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/sound_effects.hpp"

namespace vex {
namespace {

std::string PerCarKey(std::string_view prefix, int rosterIndex) {
  return Texts::Get(prefix) + std::to_string(rosterIndex);
}

void SetText(const Ref<Text>& text, std::string_view key) {
  if (Text* label = text.Get()) label->SetText(Texts::Get(key));
}

void SetColor(const Ref<Text>& text, const Color& color) {
  if (Text* label = text.Get()) label->SetColor(color);
}

// Returns null for an index outside the list, so a picture or name list shorter than the roster
// leaves that part of the pop-up without an entry instead of reading past the end.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

SoundEffects* SoundsOn(const Ref<GameObject>& holder) {
  GameObject* object = holder.Get();
  return object ? object->GetComponent<SoundEffects>() : nullptr;
}

}  // namespace

// A car without a record still gets an entry, 0 coins, because skipping it would shift the prices
// of the cars after it to the wrong roster index.
void CarAvailableManager::UseCatalogPrices() {
  priceList.clear();
  buyType.clear();
  for (const std::string& car : LevelCatalog::Instance().Cars()) {
    const CarRecord* record = CarRecord::Find(car);
    priceList.push_back(record ? record->GetPrice() : 0);
    buyType.push_back(record ? record->currency : CurrencyType::Coin);
  }
}

// Sizes the flags to priceList, which is what lets CheckNewCarAvailable index them with the same
// loop bound. Prices must therefore be filled in before the check.
void CarAvailableManager::RefillUnlocked() {
  KeyValueStore& store = KeyValueStore::Instance();
  isUnlocked.resize(priceList.size());
  for (std::size_t i = 0; i < isUnlocked.size(); ++i) {
    isUnlocked[i] =
        store.GetInt(PerCarKey(GarageTexts::kCarUnlockedKeyPrefix, static_cast<int>(i))) == 1;
  }
}

bool CarAvailableManager::PopupShown(int rosterIndex) const {
  return KeyValueStore::Instance().GetInt(
             PerCarKey(GarageBrowserTexts::kNewCarPopupShownKeyPrefix, rosterIndex)) == 1;
}

void CarAvailableManager::MarkPopupShown(int rosterIndex) const {
  KeyValueStore::Instance().SetInt(
      PerCarKey(GarageBrowserTexts::kNewCarPopupShownKeyPrefix, rosterIndex), 1);
}

void CarAvailableManager::PlayClick() const {
  if (SoundEffects* sounds = SoundsOn(soundObject)) sounds->PlayButtonSound();
}

// The search starts at car 1, so the first roster car is never announced, and it stops at the
// first match, so the lowest index wins over a cheaper car further on.
bool CarAvailableManager::CheckNewCarAvailable() {
  RefillUnlocked();
  const PlayerProgress& progress = PlayerProgress::Instance();
  const int cash = progress.GetCoins();
  const int gold = progress.GetGold();
  int found = -1;
  for (int i = 1; i < static_cast<int>(priceList.size()) && found < 0; ++i) {
    if (isUnlocked[i]) continue;
    const CurrencyType* currency = At(buyType, i);
    // A car without a currency entry is compared with coins. The test below is strict: a price of
    // 500 fails with a balance of 500 and passes with 501.
    const int balance = currency && *currency == CurrencyType::Gold ? gold : cash;
    // Only a car the player can pay for with something left over.
    if (priceList[i] < balance && !PopupShown(i)) found = i;
  }
  if (found < 0) return false;
  // The panel is switched on only after the routine's first wait, so the texts and pictures set
  // below are in place before it slides in.
  StartRoutine(ShowPopup());
  if (Image* image = carImage.Get()) {
    if (const auto* icon = At(carIcons, found)) image->SetSprite(*icon);
  }
  if (Text* label = carName.Get()) {
    const std::string* name = At(nameList, found);
    label->SetText(name ? *name : "");
  }
  if (GameObject* congrats = congratsText.Get()) congrats->SetActive(true);
  SetText(QutoeTitleText, GarageBrowserTexts::kNewCarTitle);
  SetText(congratstitleText, GarageBrowserTexts::kNewCarCongrats);
  SetColor(congratstitleText, carAvalibeTextColor);
  if (Image* button = unlockButton.Get()) button->SetSprite(buttonSprites[0]);
  SetText(buttonQuoteText, GarageBrowserTexts::kNewCarButton);
  suggestedIndex_ = found;
  upgradeMode_ = false;
  return true;
}

// With the counter at 0, 1 and 2 a call only adds one; the call that finds 3 goes on to the tests.
// The counter returns to 0 only when the pop-up is shown, so a refusal further down leaves it at 3
// and the next run tries again.
bool CarAvailableManager::CheckUpgradeSuggestion() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string& counterKey = Texts::Get(GarageBrowserTexts::kRunsSinceSuggestionKey);
  const int counter = store.GetInt(counterKey);
  if (counter != kRunsPerSuggestion) {
    store.SetInt(counterKey, counter + 1);
    return false;
  }
  const std::string& carKey = Texts::Get(GarageBrowserTexts::kLastRacedCarKey);
  const int car = store.GetInt(carKey);
  const int* maxPr = At(maxPRList, car);
  if (!maxPr) {
    // A stored car that is not on the list: no suggestion this time, and the first car from now.
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(GarageBrowserTexts::kBadLastRacedCar)),
                                   car, static_cast<int>(maxPRList.size()) - 1));
    store.SetInt(carKey, 0);
    return false;
  }
  using namespace GarageBrowserTexts;
  // One part that is not maxed is enough to keep the suggestion possible.
  const bool maxed = store.GetInt(PerCarKey(kEngineMaxedKeyPrefix, car)) == 1 &&
                     store.GetInt(PerCarKey(kBrakeMaxedKeyPrefix, car)) == 1 &&
                     store.GetInt(PerCarKey(kHandlingMaxedKeyPrefix, car)) == 1;
  if (maxed) return false;
  // Upgrading is pointless if even the car's highest rating misses the level: with a level rating
  // of 450, a ceiling of 449 is refused and 450 is accepted.
  if (*maxPr < store.GetInt(Texts::Get(GarageTexts::kChosenLevelRatingKey))) return false;
  store.SetInt(counterKey, 0);
  StartRoutine(ShowPopup());
  if (GameObject* congrats = congratsText.Get()) congrats->SetActive(true);
  SetText(QutoeTitleText, kUpgradeTitle);
  SetText(congratstitleText, kUpgradeCongrats);
  SetColor(congratstitleText, carUpgradeTextColor);
  SetText(buttonQuoteText, kUpgradeButton);
  SetText(titleText, kUpgradeTitle);
  SetText(buttonText, kUpgradeButton);
  if (Image* button = unlockButton.Get()) button->SetSprite(buttonSprites[1]);
  if (Image* image = carImage.Get()) {
    if (const auto* icon = At(carIcons, car)) image->SetSprite(*icon);
  }
  SetText(carName, kUpgradeCarName);
  SetColor(carName, upgradePRTextColor);
  upgradeMode_ = true;
  suggestedIndex_ = car;
  return true;
}

// Runs in three steps: park the panel off screen (0.1 s), slide it to the centre (0.4 s), then
// grow and fade in the picture (0.4 s). The references are fetched again after each wait because
// their objects may have gone in the meantime.
Routine CarAvailableManager::ShowPopup() {
  RectTransform* panel = carAvailablePanel.Get();
  CanvasGroup* image = carAvailableImage.Get();
  if (panel) Tweens::AnchorPosX(*panel, kOffX, kAwaySeconds).SetRealtime();
  if (image) {
    image->GetTransform().SetLocalScale(Vector3::Zero());
    image->SetAlpha(0);
  }
  // Waits as long as the parking tween lasts, so that two tweens do not pull at the same x
  // position.
  co_await WaitRealSeconds{kAwaySeconds};
  panel = carAvailablePanel.Get();
  if (panel) {
    panel->GetGameObject().SetActive(true);
    Tweens::AnchorPosX(*panel, 0, kSlideSeconds).SetRealtime();
  }
  co_await WaitRealSeconds{kSlideSeconds};
  if (SoundEffects* sounds = SoundsOn(soundObject)) sounds->PlayPopupSound();
  if ((image = carAvailableImage.Get())) {
    // The picture was held at scale zero during the slide; it now starts at half size, and the
    // OutBack ease carries it slightly past full size before it settles.
    image->GetTransform().SetLocalScale(Vector3::One() * kPopFrom);
    Tweens::Scale(image->GetTransform(), 1.f, kSlideSeconds).SetEase(Ease::OutBack).SetRealtime();
    Tweens::Fade(*image, 1, kSlideSeconds).SetRealtime();
  }
}

// The panel leaves on the side opposite to the one it came from and is switched off only once the
// slide has had its time.
Routine CarAvailableManager::HidePopup() {
  if (RectTransform* panel = carAvailablePanel.Get()) {
    Tweens::AnchorPosX(*panel, -kOffX, kSlideSeconds).SetRealtime();
  }
  co_await WaitRealSeconds{kSlideSeconds};
  if (RectTransform* panel = carAvailablePanel.Get()) panel->GetGameObject().SetActive(false);
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->ShowBanner(BannerPlacement::BannerResult);
  }
}

void CarAvailableManager::GoToGarage() {
  PlayClick();
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->HideBanner(BannerSize::MediumRectangle);
  }
  if (RunButtons* forwarder = uiEventForwarder.Get()) forwarder->WinToHome();
  KeyValueStore& store = KeyValueStore::Instance();
  // Both keys are written each time, so a new-car request overwrites a tab flag of 1 left by an
  // earlier suggestion.
  store.SetInt(Texts::Get(GarageBrowserTexts::kHandOffCarKey), suggestedIndex_);
  store.SetInt(Texts::Get(GarageBrowserTexts::kOpenUpgradeTabKey), upgradeMode_ ? 1 : 0);
  // A car counts as announced when a button is pressed, here or in Close, not when the pop-up
  // appears; until then it can be announced again. Upgrade suggestions leave no such mark.
  if (!upgradeMode_) MarkPopupShown(suggestedIndex_);
}

void CarAvailableManager::Close() {
  PlayClick();
  StartRoutine(HidePopup());
  if (!upgradeMode_) MarkPopupShown(suggestedIndex_);
}

void CarAvailableManager::RegisterHandlers() {
  using M = CarAvailableManager;
  HandlerRegistry::Register<M>("CarAvailableManager", "GoToGarage", &M::GoToGarage);
  HandlerRegistry::Register<M>("CarAvailableManager", "Close", &M::Close);
}

}  // namespace vex
