/*
 * Moves one tuning value per button press through a single template, Step, driven by a set of
 * member pointers for each setting. Step reads the car's tuning, tests the limit, writes, reads
 * back, then passes the result to the record, the wheels and the workshop's redraw. Car, record,
 * wheels and sound are taken from the shop at every press, so nothing is cached here.
 */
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

// The last pointer is null because the wheels do not show the gear ratio; Step tests it before
// calling.
constexpr WorkshopTuning::Setting<int> kGearRatio{
    &CarTuning::GearSetting, &CarTuning::SetGearSetting, &CarRecord::SetGearRatio, nullptr};
constexpr WorkshopTuning::Setting<int> kRideHeight{
    &CarTuning::RideHeight, &CarTuning::SetRideHeight, &CarRecord::SetRideHeight,
    &WorkshopWheels::SetRideHeight};
constexpr WorkshopTuning::Setting<float> kFrontCamber{
    &CarTuning::FrontCamber, &CarTuning::SetFrontCamber, &CarRecord::SetFrontCamber,
    &WorkshopWheels::SetFrontCamber};
constexpr WorkshopTuning::Setting<float> kRearCamber{
    &CarTuning::RearCamber, &CarTuning::SetRearCamber, &CarRecord::SetRearCamber,
    &WorkshopWheels::SetRearCamber};

// Value is deduced from the setting and from all three numbers, so step and limits need exactly
// the setting's type: an int step for a camber does not compile.
template <class Value>
void WorkshopTuning::Step(const Setting<Value>& setting, Value step, Value low, Value high) {
  CarTuning* tuning = shop_.tuning_.Get();
  if (!tuning) return;
  const Value value = (tuning->*setting.read)();
  // Only the limit ahead blocks: a camber of 9.9 refuses an increase (9.9 >= 9.8) but still takes
  // a decrease. The test precedes the sound, so a refused press is silent.
  if (step < Value{} ? value <= low : value >= high) return;
  if (SoundEffectsPlayer* sound = shop_.soundEffects.Get()) sound->PlayPopupSound();
  (tuning->*setting.write)(value + step);
  // Read back rather than reused, so the record and the wheels get what the tuning holds after its
  // setter.
  const Value stepped = (tuning->*setting.read)();
  CarRecord* record = shop_.record_;
  (record->*setting.store)(stepped);
  WorkshopWheels* wheels = shop_.wheels_;
  if (setting.show && wheels) (wheels->*setting.show)(stepped);
  shop_.AfterTuningChange();
}

void WorkshopTuning::DecreaseGearRatio() {
  Step(kGearRatio, -1, CarWorkShopUi::kMinGearRatio, CarWorkShopUi::kMaxGearRatio);
}
void WorkshopTuning::IncreaseGearRatio() {
  Step(kGearRatio, 1, CarWorkShopUi::kMinGearRatio, CarWorkShopUi::kMaxGearRatio);
}
void WorkshopTuning::DecreaseRideHeight() {
  Step(kRideHeight, -CarWorkShopUi::kRideHeightStep, CarWorkShopUi::kMinRideHeight,
       CarWorkShopUi::kMaxRideHeight);
}
void WorkshopTuning::IncreaseRideHeight() {
  Step(kRideHeight, CarWorkShopUi::kRideHeightStep, CarWorkShopUi::kMinRideHeight,
       CarWorkShopUi::kMaxRideHeight);
}
void WorkshopTuning::DecreaseFrontCamber() {
  Step(kFrontCamber, -CarWorkShopUi::kCamberStep, kCamberLow, kCamberHigh);
}
void WorkshopTuning::IncreaseFrontCamber() {
  Step(kFrontCamber, CarWorkShopUi::kCamberStep, kCamberLow, kCamberHigh);
}
void WorkshopTuning::DecreaseRearCamber() {
  Step(kRearCamber, -CarWorkShopUi::kCamberStep, kCamberLow, kCamberHigh);
}
void WorkshopTuning::IncreaseRearCamber() {
  Step(kRearCamber, CarWorkShopUi::kCamberStep, kCamberLow, kCamberHigh);
}

}  // namespace vex
