/*
 * Runs the workshop screen for one bound car: drawing its upgrades and settings, selling or
 * granting upgrades and cars, and measuring performance. ShowCar binds the tuning, record and
 * wheels that the drawing and buying methods read. A bought or granted level goes to both tuning
 * and record and is committed before anything is redrawn. RefreshWorkshop then redraws labels and
 * buttons, while RefreshSliders sets the bars and schedules ShowPerformance, which measures the
 * car and passes the rating on. Levels and prices are worked out from the upgrade bonus each time,
 * so no separate count has to be kept in step.
 */
#include "game/garage/car_work_shop_ui.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/grayscale_effect.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/garage_purchase.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/menus/menu_view.hpp"
#include "game/race/car/car_tuning.hpp"

namespace vex {
namespace {

using namespace WorkshopTexts;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The format comes from the text table, so fmt can check it only at run time, and a malformed one
// throws. The value is passed as a double even for whole numbers, so the table's formats must
// accept a floating-point argument; an integer format such as {:d} would throw.
std::string Formatted(std::string_view formatKey, double value) {
  return fmt::format(fmt::runtime(Texts::Get(formatKey)), value);
}

std::string PerCarKey(std::string_view prefix, int rosterIndex) {
  return Texts::Get(prefix) + std::to_string(rosterIndex);
}

// Handling leaves the switch for the final return, so a value outside the enum still gets a key.
// ItemId and Unit are built the same way.
std::string_view MaxedKey(UpgradeRow row) {
  switch (row) {
    case UpgradeRow::Engine:
      return kEngineMaxedKey;
    case UpgradeRow::Brake:
      return kBrakeMaxedKey;
    case UpgradeRow::Handling:
      break;
  }
  return kHandlingMaxedKey;
}

std::string_view ItemId(UpgradeRow row) {
  switch (row) {
    case UpgradeRow::Engine:
      return kEngineItemId;
    case UpgradeRow::Brake:
      return kBrakeItemId;
    case UpgradeRow::Handling:
      break;
  }
  return kHandlingItemId;
}

std::string_view Unit(UpgradeRow row) {
  switch (row) {
    case UpgradeRow::Engine:
      return kEngineUnit;
    case UpgradeRow::Brake:
      return kBrakeUnit;
    case UpgradeRow::Handling:
      break;
  }
  return kHandlingUnit;
}

constexpr UpgradeRow kRows[] = {UpgradeRow::Engine, UpgradeRow::Brake, UpgradeRow::Handling};

// Sets the button and its picture from one flag, so a step that looks usable can also be pressed.
void SetStep(const Ref<Button>& button, const Ref<Image>& image, bool usable,
             const std::shared_ptr<Sprite>& on, const std::shared_ptr<Sprite>& off) {
  if (Button* b = button.Get()) b->SetInteractable(usable);
  if (Image* i = image.Get()) i->SetSprite(usable ? on : off);
}

}  // namespace

void CarWorkShopUi::Start() {
  if (CarPaintShop* paint = paintShop.Get()) {
    paint->LoadBodyColorLocks();
    paint->LoadRimColorLocks();
  }
}

void CarWorkShopUi::OnDisable() {
  // A reward grant or a celebration cut short must not leave the menu blocked.
  SetShown(emptyPanel, false);
}

UpgradeRowWidgets& CarWorkShopUi::Widgets(UpgradeRow row) {
  switch (row) {
    case UpgradeRow::Engine:
      return engineRow;
    case UpgradeRow::Brake:
      return brakeRow;
    case UpgradeRow::Handling:
      break;
  }
  return handlingRow;
}

// This is the sum of the steps added so far, in the tuning's own units and not a count of levels,
// whatever the tuning's getters are called. Level turns it into a count.
float CarWorkShopUi::Bonus(UpgradeRow row) const {
  if (!tuning_) return 0.f;
  switch (row) {
    case UpgradeRow::Engine:
      return static_cast<float>(tuning_->EngineLevel());
    case UpgradeRow::Brake:
      return static_cast<float>(tuning_->BrakeLevel());
    case UpgradeRow::Handling:
      break;
  }
  return tuning_->GripLevel();
}

float CarWorkShopUi::Step(UpgradeRow row) const {
  if (!tuning_) return 0.f;
  switch (row) {
    case UpgradeRow::Engine:
      return static_cast<float>(tuning_->engineUpgradeStep);
    case UpgradeRow::Brake:
      return static_cast<float>(tuning_->brakeUpgradeStep);
    case UpgradeRow::Handling:
      break;
  }
  return tuning_->gripUpgradeStep;
}

int CarWorkShopUi::MaxLevel(UpgradeRow row) const {
  if (!tuning_) return 0;
  switch (row) {
    case UpgradeRow::Engine:
      return tuning_->engineUpgradeCount;
    case UpgradeRow::Brake:
      return tuning_->brakeUpgradeCount;
    case UpgradeRow::Handling:
      break;
  }
  return tuning_->gripUpgradeCount;
}

int CarWorkShopUi::BasePrice(UpgradeRow row) const {
  if (!tuning_) return 0;
  switch (row) {
    case UpgradeRow::Engine:
      return tuning_->engineUpgradePrice;
    case UpgradeRow::Brake:
      return tuning_->brakeUpgradePrice;
    case UpgradeRow::Handling:
      break;
  }
  return tuning_->gripUpgradePrice;
}

// The count is the bonus divided by the step: an engine bonus of 60 with a step of 20 is level 3.
int CarWorkShopUi::Level(UpgradeRow row) const {
  const float step = Step(row);
  // Written as a negated comparison so that a zero, negative or NaN step gives level 0 before the
  // division. Step also returns 0 when no car is bound.
  if (!(step > 0.f)) return 0;
  // Real steps do not add up exactly. A quotient of 2.9999 would be cut to level 2 by a cast,
  // while rounding gives 3.
  if (row == UpgradeRow::Handling) return RoundHalfEven(Bonus(row) / step);
  return static_cast<int>(Bonus(row)) / static_cast<int>(step);
}

bool CarWorkShopUi::IsMaxed(UpgradeRow row) const {
  // With no car every row reads as maxed, which closes the upgrade buttons and makes BuyUpgrade
  // and GrantUpgrade return.
  if (!tuning_) return true;
  // The handling bonus is a sum of real steps: a small tolerance keeps a seventh step out.
  const float tolerance = row == UpgradeRow::Handling ? Step(row) * 1e-3f : 0.f;
  // With six handling steps of 0.05 the limit is 0.3 and the tolerance 0.00005, so a sum that
  // ended at 0.29999 still counts as full.
  return Bonus(row) + tolerance >= static_cast<float>(MaxLevel(row)) * Step(row);
}

// The price grows by the base price with each level: at a base of 500, a car on level 2 pays 1500
// for level 3. It has to be read before AddLevel, which raises the level.
int CarWorkShopUi::NextPrice(UpgradeRow row) const {
  return BasePrice(row) * (Level(row) + 1);
}

// Binds the car, then brings everything that depends on it up to date. The record is kept as a
// plain pointer, so it must outlive the binding, and wheels may be null.
void CarWorkShopUi::ShowCar(PlayerCar& car, CarRecord& record, WorkshopWheels* wheels,
                            bool firstShow, int rosterIndex, const std::string& modelName) {
  playerCar_ = Ref<PlayerCar>(&car);
  tuning_ = Ref<CarTuning>(&car.GetTuning());
  record_ = &record;
  wheels_ = wheels;
  rosterIndex_ = rosterIndex;
  modelName_ = modelName;
  body_ = tuning_->body;
  // The rest position is taken at binding because BounceCar puts the body back here when it cuts a
  // running bounce short.
  if (Transform* body = body_.Get()) bodyPosition_ = body->GetLocalPosition();
  // The record has to reach the tuning before the slider maxima and values below are read from it.
  tuning_->ApplyRecord(record, false);
  if (wheels_) wheels_->Apply(record);
  if (CarPaintShop* paint = paintShop.Get()) paint->Bind(tuning_.Get(), record_, rosterIndex_);
  // The bar's end is the value without upgrades plus all steps: base 200 with 6 steps of 20 gives
  // 320.
  const auto maximum = [this](UpgradeRow row, float base) {
    return base + static_cast<float>(MaxLevel(row)) * Step(row);
  };
  if (UpgradeSlider* s = engineSlider.Get()) {
    s->SetMaximum(maximum(UpgradeRow::Engine, tuning_->EngineBase()));
  }
  if (UpgradeSlider* s = brakeSlider.Get()) {
    s->SetMaximum(maximum(UpgradeRow::Brake, tuning_->BrakeBase()));
  }
  if (UpgradeSlider* s = handlingSlider.Get()) {
    s->SetMaximum(maximum(UpgradeRow::Handling, tuning_->GripBase()));
  }
  RefreshSliders(firstShow);
}

// Extra is added before scaling and rounding, so a caller can ask what the bar would show after
// one more step. Engine and brake are rounded to whole figures; handling keeps its decimals.
float CarWorkShopUi::ShownValue(UpgradeRow row, float extra) const {
  if (!tuning_) return 0.f;
  constexpr float k = UpgradeSlider::kDisplayFactor;
  switch (row) {
    case UpgradeRow::Engine:
      return static_cast<float>(RoundHalfEven((tuning_->EngineValue() + extra) * k));
    case UpgradeRow::Brake:
      return static_cast<float>(RoundHalfEven((tuning_->BrakeValue() + extra) * k));
    case UpgradeRow::Handling:
      break;
  }
  return (tuning_->GripValue() + extra) * k;
}

// The offer reads in the bar's own figures, so that it promises what the bar then gains.
float CarWorkShopUi::ShownGain(UpgradeRow row) const {
  // Subtracting the rounded figures can differ from scaling the step: going from 100.4 to 104.6
  // shows as 100 and 105, so the offer says 5 and not 4.
  return ShownValue(row, Step(row)) - ShownValue(row);
}

void CarWorkShopUi::RefreshSliders(bool firstShow) {
  if (tuning_) {
    if (UpgradeSlider* s = engineSlider.Get()) s->SetValue(ShownValue(UpgradeRow::Engine));
    if (UpgradeSlider* s = brakeSlider.Get()) s->SetValue(ShownValue(UpgradeRow::Brake));
    if (UpgradeSlider* s = handlingSlider.Get()) s->SetValue(ShownValue(UpgradeRow::Handling));
  }
  if (IsActiveAndEnabled()) {
    // Dropping the pending call first means that several refreshes in a row end in one
    // measurement, made after the last of them.
    StopRoutine(performanceCall_);
    performanceCall_ = Invoke(
        firstShow ? kFirstShowDelay : kRefreshDelay, [this] { ShowPerformance(); }, true);
  }
  if (CarPaintShop* paint = paintShop.Get()) paint->HideChangeButtons();
}

void CarWorkShopUi::DrawPriceTag() {
  if (!record_) return;
  const bool gold = record_->currency == CurrencyType::Gold;
  if (Image* image = priceImage.Get()) image->SetSprite(gold ? goldPriceImage : cashPriceImage);
  SetShown(cashIcon, !gold);
  SetShown(goldIcon, gold);
  if (Text* text = buyText.Get()) text->SetColor(gold ? goldBuyTextColor : cashBuyTextColor);
  if (Text* text = vehiclePriceText.Get()) {
    text->SetColor(iconOnColor);
    text->SetText(std::to_string(record_->GetPrice()));
  }
}

void CarWorkShopUi::DrawTuning() {
  if (!tuning_) return;
  const int height = tuning_->RideHeight();
  if (Text* text = rideHeightText.Get()) {
    text->SetText(Formatted(kNumberFormat, height) + Texts::Get(kRideHeightUnit));
  }
  // Each arrow goes dead when the setting reaches its limit on that side; the camber and gear
  // arrows below follow the same rule.
  SetStep(rideHeightToggle.previousButton, rideHeightToggle.previousImage, height > kMinRideHeight,
          onSprite, offSprite);
  SetStep(rideHeightToggle.nextButton, rideHeightToggle.nextImage, height < kMaxRideHeight,
          onSprite, offSprite);
  const auto camber = [this](const Ref<Text>& label, StepButtons& buttons, float value) {
    if (Text* text = label.Get()) {
      text->SetText(Formatted(kCamberFormat, value) + Texts::Get(kCamberUnit));
    }
    SetStep(buttons.previousButton, buttons.previousImage, value > kMinCamber, onSprite, offSprite);
    SetStep(buttons.nextButton, buttons.nextImage, value < kMaxCamber, onSprite, offSprite);
  };
  camber(frontCamberText, frontCamberToggle, tuning_->FrontCamber());
  camber(rearCamberText, rearCamberToggle, tuning_->RearCamber());
  const int ratio = tuning_->GearSetting();
  // The fill runs from 0 to 1, so gear setting 7 fills 0.7 of the image.
  if (Image* fill = gearRatioFillImage.Get()) fill->SetFillAmount(static_cast<float>(ratio) * 0.1f);
  if (Text* text = gearRatioText.Get()) text->SetText(std::to_string(ratio));
  SetStep(gearRatioToggle.previousButton, gearRatioToggle.previousImage, ratio > kMinGearRatio,
          onSprite, offSprite);
  SetStep(gearRatioToggle.nextButton, gearRatioToggle.nextImage, ratio < kMaxGearRatio, onSprite,
          offSprite);
}

// Draws one upgrade row from the current bonus. A single flag, open, switches between the offer
// (price, arrow, active button) and the full look, so the two never show together.
void CarWorkShopUi::DrawRow(UpgradeRow row) {
  UpgradeRowWidgets& w = Widgets(row);
  const int level = Level(row);
  const bool open = !IsMaxed(row);
  SetShown(w.maxReached, !open);
  SetShown(w.maxFilled, !open);
  SetShown(w.arrowAnimation, open);
  SetShown(w.valueImage, open);
  if (GameObject* grey = w.grayScale.Get()) {
    if (auto* effect = grey->GetComponent<GrayscaleEffect>()) effect->SetEnabled(!open);
  }
  if (Button* button = w.upgradeButton.Get()) button->SetInteractable(open);
  if (Image* image = w.levelImage.Get()) image->SetColor(open ? offColour : fullColour);
  if (Text* price = w.upgradePrice.Get()) {
    price->GetGameObject().SetActive(open);
    price->SetText(Formatted(kNumberFormat, NextPrice(row)) + Texts::Get(kPriceSuffix));
  }
  if (Text* value = w.valueText.Get()) {
    // An integer-like format is enough for engine and brake because their gain is a difference of
    // whole figures.
    const double step = ShownGain(row);
    value->SetText(Texts::Get(kPlusPrefix) +
                   Formatted(row == UpgradeRow::Handling ? kDecimalFormat : kNumberFormat, step) +
                   Texts::Get(Unit(row)));
  }
  if (Text* text = w.upgradeLevel.Get()) {
    text->GetGameObject().SetActive(true);
    text->SetText(Texts::Get(kLevelPrefix) + std::to_string(level) + Texts::Get(kLevelSeparator) +
                  std::to_string(kShownMaxLevel));
  }
  // Level 3 lights images 0, 1 and 2 and turns the others off.
  for (int i = 0; i < static_cast<int>(w.levelImages.size()); ++i) {
    SetShown(w.levelImages[i], i < level);
  }
}

// Redraws from the bound state without changing tuning or record, so it can be called after any
// change. The bars and the measured figures are left to RefreshSliders.
void CarWorkShopUi::RefreshWorkshop() {
  DrawPriceTag();
  DrawTuning();
  for (UpgradeRow row : kRows) DrawRow(row);
  if (tuning_) {
    const std::string price = Formatted(kNumberFormat, tuning_->paintPrice);
    if (Text* text = bodyPaintPrice.Get()) text->SetText(price);
    if (Text* text = rimPaintPrice.Get()) text->SetText(price);
  }
  // Puts the applied paint back, so a colour that was only being previewed does not survive a
  // refresh.
  if (CarPaintShop* paint = paintShop.Get()) paint->PreviewApplied();
}

void CarWorkShopUi::ShowPerformance() {
  // This runs after a delay, and the car may be gone by then.
  if (!playerCar_ || !tuning_) return;
  const PerformanceRecord record = playerCar_->MeasurePerformance(kMeasureStep, kMeasureSeconds);
  const bool imperial = PlayerProgress::Instance().GetUnits() == 1;
  lastRating_ = PerformanceRating::Of(record, tuning_->Grip(), imperial);
  const PerformanceRating& r = lastRating_;
  if (Text* text = handlingText.Get()) text->SetText(Formatted(kDecimalFormat, r.shownHandling));
  if (Text* text = accelerationText.Get()) {
    text->SetText(Formatted(kAccelerationFormat, r.shownAcceleration));
  }
  if (Text* text = brakeText.Get()) text->SetText(Formatted(kDecimalFormat, r.shownBraking));
  if (Text* text = topSpeedText.Get()) text->SetText(Formatted(kNumberFormat, r.shownTopSpeed));
  const auto bar = [](const Ref<Image>& image, float fill) {
    if (Image* i = image.Get()) Tweens::Fill(*i, fill, kBarSeconds);
  };
  bar(topSpeedFillImage, r.topSpeedFill);
  bar(accelerationFillImage, r.accelerationFill);
  bar(brakeFillImage, r.brakingFill);
  bar(handlingFillImage, r.handlingFill);
  const std::string shown = Formatted(kNumberFormat, r.shownRating);
  if (Text* text = upgradeCarPrText.Get()) text->SetText(shown);
  if (Text* text = homePageCarPrText.Get()) text->SetText(shown);
  // The shown rating is stored under the bare model name, so an empty name must not be written as
  // a key.
  if (!modelName_.empty()) KeyValueStore::Instance().SetInt(modelName_, r.shownRating);
  if (Text* text = upgradeCarMaxPrText.Get()) {
    const int max = rosterIndex_ >= 0 && rosterIndex_ < static_cast<int>(maxPrList.size())
                        ? maxPrList[rosterIndex_]
                        : 0;
    // The listed maximum is scaled by 1.2 before it is shown: 517 becomes 620.4 and reads 620. An
    // index outside the list shows 0.
    text->SetText(std::to_string(RoundHalfEven(max * 1.2)));
  }
  if (Text* text = levelPanelPr.Get()) {
    text->SetText(Formatted(kNumberFormat, r.rating * PerformanceRating::kDisplayFactor));
  }
  // The shared results are set before the browser and navigation are told to refresh.
  CurrentCarPerformance = record;
  CurrentCarRating = r.rating;
  if (browser) browser->SetLockIcon();
  if (navigation) navigation->RefreshUpgradeHint();
}

// Nothing is changed until Pay succeeds. Being short of gold opens the shop, while being short of
// cash just ends the click.
void CarWorkShopUi::OnPurchaseVehicleButtonClicked() {
  if (!record_ || record_->IsOwned()) return;
  const int price = record_->GetPrice();
  const std::string itemId = Texts::Get(kCarItemId) + std::to_string(rosterIndex_);
  if (record_->currency == CurrencyType::Gold) {
    // A gold car needs more gold than its price; short of it the player is sent to the shop.
    if (!GaragePurchase::Pay(CurrencyType::Gold, price, kCarItemType, itemId, menuView, true)) {
      if (navigation) navigation->OpenNitroShop();
      return;
    }
  } else if (!GaragePurchase::Pay(CurrencyType::Coin, price, kCarItemType, itemId, menuView)) {
    return;
  }
  record_->SetOwned(true);
  // RefreshHints reads this same flag to tell which cars are locked, so it has to be stored before
  // the hints are refreshed below.
  KeyValueStore::Instance().SetInt(PerCarKey(GarageTexts::kCarUnlockedKeyPrefix, rosterIndex_), 1);
  // Ownership and the flag are both set by now, so this one commit covers them together.
  GaragePurchase::Commit();
  if (menuView) menuView->SetCarOwned(modelName_, true, {});
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayPurchaseSound();
  RefreshWorkshop();
  RefreshSliders(false);
  if (browser) {
    browser->SelectCar(rosterIndex_);
    browser->SetLockIcon();
  }
  if (CarWorkShopInfo* hints = garageNotificationManager.Get()) hints->RefreshHints();
  ShowBuyAnimation();
}

// Adds one step to the tuning, which the screen and the measurement use, and to the record, which
// ShowCar applies on the next binding. Callers must have checked that both are bound, as neither
// is checked here.
void CarWorkShopUi::AddLevel(UpgradeRow row) {
  const float bonus = Bonus(row) + Step(row);
  switch (row) {
    case UpgradeRow::Engine:
      tuning_->SetEngineLevel(static_cast<int>(bonus));
      record_->SetEngineLevel(static_cast<int>(bonus));
      break;
    case UpgradeRow::Brake:
      tuning_->SetBrakeLevel(static_cast<int>(bonus));
      record_->SetBrakeLevel(static_cast<int>(bonus));
      break;
    case UpgradeRow::Handling:
      tuning_->SetGripLevel(bonus);
      record_->SetHandlingLevel(bonus);
      break;
  }
}

// Has to follow AddLevel, because IsMaxed reads the bonus as it stands now. Nothing is written
// while steps remain.
void CarWorkShopUi::StoreMaxedFlag(UpgradeRow row) {
  if (IsMaxed(row)) KeyValueStore::Instance().SetInt(PerCarKey(MaxedKey(row), rosterIndex_), 1);
}

void CarWorkShopUi::PlayUpgradeSound(UpgradeRow row) {
  SoundEffectsPlayer* sound = soundEffects.Get();
  if (!sound) return;
  switch (row) {
    case UpgradeRow::Engine:
      sound->PlayEngineUpgradeSound();
      break;
    case UpgradeRow::Brake:
      sound->PlayBrakeUpgradeSound();
      break;
    case UpgradeRow::Handling:
      sound->PlayPurchaseSound();
      break;
  }
}

// The maxed check comes before Pay so that a full row never charges. The price is passed while the
// old level still stands, and the level, its flag and the commit are done before any sound or
// animation.
void CarWorkShopUi::BuyUpgrade(UpgradeRow row) {
  if (!tuning_ || !record_ || IsMaxed(row)) return;
  if (!GaragePurchase::Pay(CurrencyType::Coin, NextPrice(row), kUpgradeItemType,
                           Texts::Get(ItemId(row)), menuView)) {
    return;
  }
  AddLevel(row);
  StoreMaxedFlag(row);
  GaragePurchase::Commit();
  PlayUpgradeSound(row);
  RefreshWorkshop();
  RefreshSliders(false);
  BounceCar();
  PlayConfetti();
}

void CarWorkShopUi::GrantUpgrade(UpgradeRow row) {
  if (!tuning_ || !record_ || IsMaxed(row)) return;
  // The level is the player's as soon as the ad has paid; the wait only shows it.
  AddLevel(row);
  StoreMaxedFlag(row);
  GaragePurchase::Commit();
  if (IsActiveAndEnabled()) {
    // The routine only plays the result. If it is cut short, the level is already committed and
    // OnDisable takes the blocking panel away.
    StartRoutine(GrantUpgradeAfterAd(row));
  } else {
    RefreshWorkshop();
    RefreshSliders(false);
  }
}

Routine CarWorkShopUi::GrantUpgradeAfterAd(UpgradeRow row) {
  SetShown(emptyPanel, true);
  // The panel stays up during the wait and comes down on the last line, after the new level has
  // been drawn.
  co_await WaitSeconds{kGrantWaitSeconds};
  RefreshWorkshop();
  RefreshSliders(false);
  PlayUpgradeSound(row);
  BounceCar();
  PlayConfetti();
  SetShown(emptyPanel, false);
}

void CarWorkShopUi::ToggleDetail(UpgradeRow row) {
  PlayButtonSound();
  const int i = static_cast<int>(row);
  if (detailOpen_[i]) {
    StopRoutine(closeRoutines_[i]);
    // The panel counts as closed from the next line on, although the routine moves it away only
    // after its wait.
    closeRoutines_[i] = StartRoutine(CloseDetail(row));
    detailOpen_[i] = false;
  } else {
    // A panel put away by an earlier close comes back where it was, so that opening and
    // closing it again and again never walks it off the screen.
    StopRoutine(closeRoutines_[i]);
    UpgradeRowWidgets& w = Widgets(row);
    // A close stopped during its wait leaves this button disabled, since the line that enables it
    // again never ran.
    if (Button* button = w.buttonRect.Get()) button->SetEnabled(true);
    if (RectTransform* rect = w.imageRect.Get()) {
      if (detailDropped_[i]) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0.f, kPanelHiddenDrop});
      }
      rect->GetGameObject().SetActive(true);
    }
    detailDropped_[i] = false;
    detailOpen_[i] = true;
  }
}

// Moves the panel out of view by a fixed drop instead of deactivating it. The dropped mark is set
// together with the move, so ToggleDetail knows whether there is a drop to undo.
Routine CarWorkShopUi::CloseDetail(UpgradeRow row) {
  UpgradeRowWidgets& w = Widgets(row);
  if (Button* button = w.buttonRect.Get()) button->SetEnabled(false);
  co_await WaitSeconds{kPanelCloseSeconds};
  if (RectTransform* rect = w.imageRect.Get()) {
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vector2{0.f, kPanelHiddenDrop});
    detailDropped_[static_cast<int>(row)] = true;
  }
  if (Button* button = w.buttonRect.Get()) button->SetEnabled(true);
}

void CarWorkShopUi::ResetSlot() {
  // Only the open marks are cleared. The dropped marks must stay, or a panel that was moved away
  // would not be raised at its next opening.
  for (bool& open : detailOpen_) open = false;
  if (browser) browser->RefreshUpgradeIcon(rosterIndex_);
}

bool CarWorkShopUi::CanAffordAnUpgrade() const {
  if (!tuning_) return false;
  const int cash = PlayerProgress::Instance().GetCoins();
  for (UpgradeRow row : kRows) {
    // The comparison is strict: an upgrade priced at 1500 counts only from 1501 cash upwards.
    if (Level(row) < MaxLevel(row) && (Level(row) + 1) * BasePrice(row) < cash) return true;
  }
  return false;
}

// The caller must have written the new setting already; this stores it, redraws it and schedules a
// new measurement.
void CarWorkShopUi::AfterTuningChange() {
  GaragePurchase::Commit();
  RefreshWorkshop();
  RefreshSliders(false);
}

void CarWorkShopUi::PlayButtonSound() {
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayButtonSound();
}

void CarWorkShopUi::BounceCar() {
  if (!body_) return;
  // An empty handle means no bounce has been started yet, and only that first one waits a frame.
  const bool first = bounceRoutine_ == RoutineHandle();
  if (!first) {
    StopRoutine(bounceRoutine_);
    // Each move starts from the current height, so a bounce begun halfway through another would
    // leave the car resting too high or too low.
    if (Transform* body = body_.Get()) body->SetLocalPosition(bodyPosition_);
  }
  bounceRoutine_ = StartRoutine(Bounce(first));
}

Routine CarWorkShopUi::Bounce(bool waitFrame) {
  if (waitFrame) co_await NextFrame{};
  // The rises add up to zero, so a full run of 0.9 seconds ends at the height it began.
  static constexpr struct {
    float rise, seconds;
  } kSteps[] = {{0.05f, 0.3f}, {-0.05f, 0.3f}, {0.025f, 0.15f}, {-0.025f, 0.15f}};
  for (const auto& step : kSteps) {
    // Looked up again at each step because the car's model can go away during a wait.
    Transform* body = body_.Get();
    if (!body) co_return;
    Tweens::LocalMoveY(*body, body->GetLocalPosition().y + step.rise, step.seconds)
        .SetEase(Ease::Linear);
    // Waits exactly as long as the move, since the next target is worked out from the height
    // reached.
    co_await WaitSeconds{step.seconds};
  }
}

// Starts one piece per call, the first that is not active; with all of them active the call does
// nothing.
void CarWorkShopUi::PlayConfetti() {
  for (const Ref<GameObject>& piece : confetti) {
    GameObject* object = piece.Get();
    if (object && !object->IsActiveSelf()) {
      object->SetActive(true);
      return;
    }
  }
}

// Marks the car as owned without committing, so a caller can store it together with other changes
// and must commit itself. An index outside the catalog or a car without a record returns false and
// changes nothing.
bool CarWorkShopUi::OwnCar(int rosterIndex) {
  const std::vector<std::string>& cars = LevelCatalog::Instance().Cars();
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(cars.size())) return false;
  CarRecord* record = CarRecord::Find(cars[rosterIndex]);
  if (!record) return false;
  // The car and its unlocked flag are stored together, whoever hands the car out.
  record->SetOwned(true);
  KeyValueStore::Instance().SetInt(PerCarKey(GarageTexts::kCarUnlockedKeyPrefix, rosterIndex), 1);
  return true;
}

void CarWorkShopUi::GrantCar(int rosterIndex) {
  if (!OwnCar(rosterIndex)) return;
  GaragePurchase::Commit();
  ShowGrantedCar(rosterIndex);
}

void CarWorkShopUi::ShowGrantedCar(int rosterIndex) {
  if (browser) browser->SelectCar(rosterIndex);
  // modelName_ belongs to the bound car, so the menu is told only when that is the car just
  // granted.
  if (menuView && rosterIndex_ == rosterIndex) menuView->SetCarOwned(modelName_, true, {});
  RefreshWorkshop();
  RefreshSliders(false);
  if (browser) {
    browser->SelectCar(rosterIndex_);
    browser->RefreshOwnedSlots();
    browser->SetLockIcon();
    browser->AnimateOwnedButtons();
  }
  if (navigation) navigation->OpenGarage();
  if (garageCamAnims) garageCamAnims->GarageAnim();
  ShowBuyAnimation();
}

// Blocks the menu and hides the listed objects until HideBuyAnimation is called, which shows every
// one of them again whatever its state was before.
void CarWorkShopUi::ShowBuyAnimation() {
  SetShown(emptyPanel, true);
  for (const Ref<GameObject>& object : onAnimationHideObjects) SetShown(object, false);
  SetShown(buyAnimation, true);
}

void CarWorkShopUi::HideBuyAnimation() {
  SetShown(buyAnimation, false);
  SetShown(emptyPanel, false);
  for (const Ref<GameObject>& object : onAnimationHideObjects) SetShown(object, true);
}

void CarWorkShopUi::RegisterHandlers() {
  using W = CarWorkShopUi;
  // The text is the name a handler is registered under, so renaming a method must leave its string
  // unchanged.
  const std::pair<const char*, void (W::*)()> handlers[] = {
      {"OnPurchaseVehicleButtonClicked", &W::OnPurchaseVehicleButtonClicked},
      {"OnEngineButtonClicked", &W::OnEngineButtonClicked},
      {"OnEngineUpgradeButtonClicked", &W::OnEngineUpgradeButtonClicked},
      {"OnBrakeButtonClicked", &W::OnBrakeButtonClicked},
      {"OnBrakeUpgradeButtonClicked", &W::OnBrakeUpgradeButtonClicked},
      {"OnHandlingButtonClicked", &W::OnHandlingButtonClicked},
      {"OnHandlingUpgradeButtonClicked", &W::OnHandlingUpgradeButtonClicked},
      {"ResetSlot", &W::ResetSlot},
      {"OnDecreaseGearRatioButtonClicked", &W::OnDecreaseGearRatioButtonClicked},
      {"OnIncreaseGearRatioButtonClicked", &W::OnIncreaseGearRatioButtonClicked},
      {"OnDecreaseRideHeightButtonClicked", &W::OnDecreaseRideHeightButtonClicked},
      {"OnIncreaseRideHeightButtonClicked", &W::OnIncreaseRideHeightButtonClicked},
      {"OnDecreaseFrontCamberButtonClicked", &W::OnDecreaseFrontCamberButtonClicked},
      {"OnIncreaseFrontCamberButtonClicked", &W::OnIncreaseFrontCamberButtonClicked},
      {"OnDecreaseRearCamberButtonClicked", &W::OnDecreaseRearCamberButtonClicked},
      {"OnIncreaseRearCamberButtonClicked", &W::OnIncreaseRearCamberButtonClicked},
      {"OnPlateButtonClicked", &W::OnPlateButtonClicked},
      {"PlayButtonSound", &W::PlayButtonSound},
  };
  for (const auto& [name, method] : handlers) {
    HandlerRegistry::Register<W>("CarWorkShopUi", name, method);
  }
}

}  // namespace vex
