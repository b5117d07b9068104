#include "game/garage/workshop_tuning.hpp"

#include "game/data/progress/car_record.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/workshop_links.hpp"
#include "game/race/car/car_tuning.hpp"

namespace vex {
namespace {

// The camber buttons stop just inside the limits, so a value a step's rounding away from a
// limit still counts as at it.
constexpr float kCamberLow = 0.2f, kCamberHigh = 9.8f;

}  // namespace

void WorkshopTuning::DecreaseGearRatio() {
  if (!shop_.tuning_ || shop_.tuning_->GearSetting() <= CarWorkShopUi::kMinGearRatio) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetGearSetting(shop_.tuning_->GearSetting() - 1);
  shop_.record_->SetGearRatio(shop_.tuning_->GearSetting());
  shop_.AfterTuningChange();
}

void WorkshopTuning::IncreaseGearRatio() {
  if (!shop_.tuning_ || shop_.tuning_->GearSetting() >= CarWorkShopUi::kMaxGearRatio) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetGearSetting(shop_.tuning_->GearSetting() + 1);
  shop_.record_->SetGearRatio(shop_.tuning_->GearSetting());
  shop_.AfterTuningChange();
}

void WorkshopTuning::DecreaseRideHeight() {
  if (!shop_.tuning_ || shop_.tuning_->RideHeight() < CarWorkShopUi::kMinRideHeight + 1) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetRideHeight(shop_.tuning_->RideHeight() - CarWorkShopUi::kRideHeightStep);
  shop_.record_->SetRideHeight(shop_.tuning_->RideHeight());
  if (shop_.wheels_) shop_.wheels_->SetRideHeight(shop_.tuning_->RideHeight());
  shop_.AfterTuningChange();
}

void WorkshopTuning::IncreaseRideHeight() {
  if (!shop_.tuning_ || shop_.tuning_->RideHeight() >= CarWorkShopUi::kMaxRideHeight) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetRideHeight(shop_.tuning_->RideHeight() + CarWorkShopUi::kRideHeightStep);
  shop_.record_->SetRideHeight(shop_.tuning_->RideHeight());
  if (shop_.wheels_) shop_.wheels_->SetRideHeight(shop_.tuning_->RideHeight());
  shop_.AfterTuningChange();
}

void WorkshopTuning::DecreaseFrontCamber() {
  if (!shop_.tuning_ || shop_.tuning_->FrontCamber() <= kCamberLow) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetFrontCamber(shop_.tuning_->FrontCamber() - CarWorkShopUi::kCamberStep);
  shop_.record_->SetFrontCamber(shop_.tuning_->FrontCamber());
  if (shop_.wheels_) shop_.wheels_->SetFrontCamber(shop_.tuning_->FrontCamber());
  shop_.AfterTuningChange();
}

void WorkshopTuning::IncreaseFrontCamber() {
  if (!shop_.tuning_ || shop_.tuning_->FrontCamber() >= kCamberHigh) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetFrontCamber(shop_.tuning_->FrontCamber() + CarWorkShopUi::kCamberStep);
  shop_.record_->SetFrontCamber(shop_.tuning_->FrontCamber());
  if (shop_.wheels_) shop_.wheels_->SetFrontCamber(shop_.tuning_->FrontCamber());
  shop_.AfterTuningChange();
}

void WorkshopTuning::DecreaseRearCamber() {
  if (!shop_.tuning_ || shop_.tuning_->RearCamber() <= kCamberLow) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetRearCamber(shop_.tuning_->RearCamber() - CarWorkShopUi::kCamberStep);
  shop_.record_->SetRearCamber(shop_.tuning_->RearCamber());
  if (shop_.wheels_) shop_.wheels_->SetRearCamber(shop_.tuning_->RearCamber());
  shop_.AfterTuningChange();
}

void WorkshopTuning::IncreaseRearCamber() {
  if (!shop_.tuning_ || shop_.tuning_->RearCamber() >= kCamberHigh) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  shop_.tuning_->SetRearCamber(shop_.tuning_->RearCamber() + CarWorkShopUi::kCamberStep);
  shop_.record_->SetRearCamber(shop_.tuning_->RearCamber());
  if (shop_.wheels_) shop_.wheels_->SetRearCamber(shop_.tuning_->RearCamber());
  shop_.AfterTuningChange();
}

}  // namespace vex
