/*
 * Runs the body and rim colour pages for the car given to Bind. A slot click only previews a
 * colour and notes it; Apply makes the noted colour the car's own, and Buy pays, records the
 * unlock and then goes through Apply. Slot 0 is the car's default colour on both pages, so a list
 * colour sits one slot above its list index. The applied colour is kept in the car record and the
 * applied slot in the key-value store. Opening a tab reloads the slot, and the revert methods
 * reload the colour.
 */
#include "game/garage/car_paint_shop.hpp"

#include <fmt/format.h>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/gradient_effect.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/garage/garage_purchase.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/car/car_tuning.hpp"

namespace vex {
namespace {

using namespace WorkshopTexts;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Gives null both for an index outside the list and for an empty reference, so callers need a
// single test.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void ShowAt(const std::vector<Ref<GameObject>>& list, int index, bool shown) {
  if (GameObject* object = At(list, index)) object->SetActive(shown);
}

void SetLocalHeight(RectTransform* rect, float y) {
  if (!rect) return;
  Vector3 position = rect->GetTransform().GetLocalPosition();
  position.y = y;
  rect->GetTransform().SetLocalPosition(position);
}

// Puts the marker under a slot at its centre, then `height` below or above it.
void MoveMarker(const Ref<RectTransform>& marker, RectTransform* slot, float height) {
  RectTransform* m = marker.Get();
  if (!m || !slot) return;
  // As a child of the slot the marker moves along when the slot is raised or lowered.
  m->GetTransform().SetParent(&slot->GetTransform(), false);
  m->GetTransform().SetLocalPosition(Vector3(0.f, height, 0.f));
}

bool IsPainted(const Color& colour) {
  // A rim colour never written reads as -1000 in every component.
  return colour.r > CarRecord::kNoPaint + 1.f;
}

}  // namespace

// Treats the three finish lists as one run of indexes, kPerFinish to each: index kPerFinish is the
// first metallic colour and 2 * kPerFinish + 1 the second matte one. A list shorter than its share
// gives null for the missing entries. The result points into the list, so it is valid only while
// that list is not resized.
const ColorArrays* CarColorsScriptable::GetColor(int index) const {
  const auto pick = [](const std::vector<ColorArrays>& list, int i) -> const ColorArrays* {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
  };
  if (index < 0 || index >= kColors) return nullptr;
  if (index < kPerFinish) return pick(Solid, index);
  if (index < 2 * kPerFinish) return pick(Metallic, index - kPerFinish);
  return pick(Matte, index - 2 * kPerFinish);
}

// The record and roster index must be set before the last two lines, which read them to find the
// car's current colours. Nothing is painted here, and the applied slots are not loaded until the
// colour or rim tab is opened.
void CarPaintShop::Bind(CarTuning* tuning, CarRecord* record, int rosterIndex) {
  tuning_ = Ref<CarTuning>(tuning);
  record_ = record;
  rosterIndex_ = rosterIndex;
  previewBodyIndex_ = AppliedBodyIndex();
  savedRimColor_ = AppliedRimColour();
}

const ColorArrays* CarPaintShop::DefaultFinish() const {
  return rosterIndex_ >= 0 && rosterIndex_ < static_cast<int>(defaultBodyColor.size())
             ? &defaultBodyColor[rosterIndex_]
             : nullptr;
}

// A car without an entry in the list gets an opaque mid grey.
Color CarPaintShop::DefaultRim() const {
  return rosterIndex_ >= 0 && rosterIndex_ < static_cast<int>(defaultRimColor.size())
             ? defaultRimColor[rosterIndex_]
             : Color{0.5f, 0.5f, 0.5f, 1.f};
}

// With 10 slots, 0 to 9 are returned as stored; a stored 10 is logged and replaced by 0 in the
// store too, so the same bad value is not reported at the next read.
int CarPaintShop::StoredSlot(const std::string& key, int count, const char* what) const {
  KeyValueStore& store = KeyValueStore::Instance();
  const int slot = store.GetInt(key, 0);
  if (slot >= 0 && slot < count) return slot;
  Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(kBadAppliedSlot)), what, slot,
                                 rosterIndex_, count - 1));
  store.SetInt(key, 0);
  return 0;
}

int CarPaintShop::StoredBodySlot() const {
  return StoredSlot(Texts::Get(kAppliedBodyKey) + std::to_string(rosterIndex_), BodySlotCount(),
                    "body");
}

int CarPaintShop::StoredRimSlot() const {
  return StoredSlot(Texts::Get(kAppliedRimKey) + std::to_string(rosterIndex_), RimSlotCount(),
                    "rim");
}

// "No colour" is a valid answer and means the default finish. Any other index must resolve to a
// finish; if it does not, the record itself is reset, so this read can write.
int CarPaintShop::AppliedBodyIndex() const {
  if (!record_) return CarRecord::kNoBodyColor;
  const int index = record_->GetBodyColorIndex();
  if (index == CarRecord::kNoBodyColor || bodyColor.GetColor(index)) return index;
  Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(kBadAppliedSlot)), "body colour", index,
                                 rosterIndex_, CarColorsScriptable::kColors - 1));
  record_->SetBodyColorIndex(CarRecord::kNoBodyColor);
  return CarRecord::kNoBodyColor;
}

Color CarPaintShop::AppliedRimColour() const {
  if (record_) {
    const Color stored = record_->GetPaintColor();
    if (IsPainted(stored)) return stored;
  }
  return DefaultRim();
}

void CarPaintShop::PlayClick() {
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayButtonSound();
}

// An index without a finish leaves the car as it is. previewBodyIndex_ changes only when the car
// is really painted, because ApplyBodyColor later stores that index as the car's colour.
void CarPaintShop::PreviewBodyColor(int colorIndex) {
  const ColorArrays* finish =
      colorIndex == CarRecord::kNoBodyColor ? DefaultFinish() : bodyColor.GetColor(colorIndex);
  if (!finish) return;
  if (tuning_) {
    tuning_->ApplyPaint(finish);
    previewBodyIndex_ = colorIndex;
  }
  if (record_) record_->SetPalette(finish);
}

// Keeps the colour in savedRimColor_, which is the value ApplyRimColor stores.
void CarPaintShop::PreviewRimColor(const Color& colour) {
  if (tuning_) {
    tuning_->ApplyRimColour(colour);
    savedRimColor_ = colour;
  }
  if (record_) record_->SetRimColor(colour);
}

void CarPaintShop::PreviewApplied() {
  PreviewBodyColor(AppliedBodyIndex());
  PreviewRimColor(AppliedRimColour());
}

void CarPaintShop::HideChangeButtons() {
  SetShown(bodyColorBuyButton, false);
  SetShown(bodyColorApplyButton, false);
  SetShown(rimColorChangeButtons, false);
}

// The key starts with the roster index, so body colours are unlocked per car: slot 5 of car 2 is
// "2", the key text, then "5". Each icon is set both ways, since the car shown before may have had
// other locks.
void CarPaintShop::LoadBodyColorLocks() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string prefix = std::to_string(rosterIndex_) + Texts::Get(kBodyUnlockKey);
  for (int slot = 0; slot < BodySlotCount(); ++slot) {
    const bool unlocked = slot == 0 || store.GetInt(prefix + std::to_string(slot)) == 1;
    isUnlockedBodyColor[slot] = unlocked;
    ShowAt(bodyColorLockIcons, slot, !unlocked);
  }
}

// The key holds no roster index, so a rim colour bought once is open for every car. That is why
// icons are only ever hidden here and never shown again.
void CarPaintShop::LoadRimColorLocks() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string prefix = Texts::Get(kRimUnlockKey);
  for (int slot = 0; slot < RimSlotCount(); ++slot) {
    const bool unlocked = slot == 0 || store.GetInt(prefix + std::to_string(slot)) == 1;
    isUnlockedRimColor[slot] = unlocked;
    if (unlocked) {
      ShowAt(rimColorLockedSlots, slot, false);
      ShowAt(rimColorLockIcons, slot, false);
    }
  }
}

// Shows exactly one of the three buttons: buy for a locked slot, apply for an unlocked one,
// applied for the slot in use. A slot out of range counts as locked.
void CarPaintShop::ShowBodyButtons(int slot) {
  const bool unlocked = slot >= 0 && slot < BodySlotCount() && isUnlockedBodyColor[slot];
  SetShown(bodyColorBuyButton, !unlocked);
  SetShown(bodyColorApplyButton, unlocked && slot != appliedBodySlot_);
  SetShown(bodyColorAppliedButton, unlocked && slot == appliedBodySlot_);
}

void CarPaintShop::ShowRimButtons(int slot) {
  const bool unlocked = slot >= 0 && slot < RimSlotCount() && isUnlockedRimColor[slot];
  // HideChangeButtons and RevertRimColorPreview switch this group off, so it has to come back
  // before its buttons matter.
  SetShown(rimColorChangeButtons, true);
  SetShown(rimColorBuyButton, !unlocked);
  SetShown(rimColorApplyButton, unlocked && slot != appliedRimSlot_);
  SetShown(rimColorAppliedButton, unlocked && slot == appliedRimSlot_);
}

void CarPaintShop::OnColorTabClicked() {
  // The old marks are cleared while the fields still hold the old slots; once these are
  // overwritten, a tick left from another car could no longer be found.
  ShowAt(bodyColorBorderImg, selectedBodySlot_, false);
  ShowAt(bodyColorTickImages, appliedBodySlot_, false);
  appliedBodySlot_ = StoredBodySlot();
  selectedBodySlot_ = appliedBodySlot_;
  ShowAt(bodyColorTickImages, appliedBodySlot_, true);
  ShowAt(bodyColorBorderImg, appliedBodySlot_, true);
  MoveMarker(bodyColorSelectedCorner, At(bodyColorSlots, appliedBodySlot_), 0.f);
  if (Image* swatch = defaultBodyColorSlot.Get()) {
    if (const ColorArrays* finish = DefaultFinish()) swatch->SetColor(finish->BodyColor_A);
  }
  SetShown(bodyColorApplyButton, false);
  SetShown(bodyColorBuyButton, false);
  SetShown(bodyColorAppliedButton, true);
  ShowAt(bodyColorBorderImg, appliedBodySlot_, false);
  ShowAt(bodyColorBorderImg, appliedBodySlot_, true);
  // These swatches are numbered by colour index, without the default: swatch 0 belongs to slot 1.
  for (int i = 0; i < static_cast<int>(slotColorImages.size()); ++i) {
    Image* swatch = slotColorImages[i].Get();
    const ColorArrays* finish = bodyColor.GetColor(i);
    if (!swatch || !finish) continue;
    // A swatch with a gradient shows both colours of the finish, on a white image; one without
    // shows only the first.
    if (auto* gradient = swatch->GetGameObject().GetComponent<GradientEffect>()) {
      swatch->SetColor(Color::White());
      gradient->SetTop(finish->BodyColor_A);
      gradient->SetBottom(finish->BodyColor_B);
    } else {
      swatch->SetColor(finish->BodyColor_A);
    }
  }
}

// Takes a colour index, where -1 stands for the default slot: -1 gives slot 0 and 4 gives slot 5.
// The click leaves the unlocks and the applied slot untouched.
void CarPaintShop::OnBodyColorSlotClick(int colorIndex) {
  const int slot = colorIndex + 1;
  if (slot < 0 || slot >= BodySlotCount()) return;
  PlayClick();
  PreviewBodyColor(colorIndex);
  for (int i = 0; i < static_cast<int>(bodyColorBorderImg.size()); ++i) {
    ShowAt(bodyColorBorderImg, i, i == slot);
  }
  MoveMarker(bodyColorSelectedCorner, At(bodyColorSlots, slot), 0.f);
  selectedBodySlot_ = slot;
  ShowBodyButtons(slot);
}

// Slot 0 is never for sale, and an unlocked slot is refused so that it is not paid for twice. If
// the payment fails, the method returns before any state changes.
void CarPaintShop::BuyBodyColor() {
  if (!tuning_ || !record_) return;
  const int slot = selectedBodySlot_;
  if (slot <= 0 || slot >= BodySlotCount() || isUnlockedBodyColor[slot]) return;
  if (!GaragePurchase::Pay(CurrencyType::Coin, tuning_->paintPrice, kPaintItemType,
                           Texts::Get(kBodyColorItemId) + std::to_string(slot), menuView)) {
    return;
  }
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayPurchaseSound();
  tuning_->SetBodyColourIndex(previewBodyIndex_);
  // Must be set before the call to ApplyBodyColor below, which turns away locked slots.
  isUnlockedBodyColor[slot] = true;
  KeyValueStore::Instance().SetInt(
      std::to_string(rosterIndex_) + Texts::Get(kBodyUnlockKey) + std::to_string(slot), 1);
  ShowAt(bodyColorLockIcons, slot, false);
  ApplyBodyColor();  // stores the applied slot and commits the purchase
}

// Saves two numbers that have to agree: the colour index, passed to the tuning, and the slot,
// written to the store for the tick mark. Slot 5 goes with colour index 4.
void CarPaintShop::ApplyBodyColor() {
  if (!tuning_) return;
  const int slot = selectedBodySlot_;
  if (slot < 0 || slot >= BodySlotCount() || !isUnlockedBodyColor[slot]) return;
  SoundManager::PlayButtonSound();
  tuning_->SetBodyColourIndex(previewBodyIndex_);
  SetShown(bodyColorBuyButton, false);
  SetShown(bodyColorApplyButton, false);
  SetShown(bodyColorAppliedButton, true);
  // Uses the old applied slot, so it has to run before the field is replaced.
  ShowAt(bodyColorTickImages, appliedBodySlot_, false);
  ShowAt(bodyColorTickImages, slot, true);
  appliedBodySlot_ = slot;
  KeyValueStore::Instance().SetInt(Texts::Get(kAppliedBodyKey) + std::to_string(rosterIndex_),
                                   slot);
  GaragePurchase::Commit();
}

// Takes the colour from the record again, so a preview that was never applied is dropped.
void CarPaintShop::RevertBodyColorPreview() {
  previewBodyIndex_ = AppliedBodyIndex();
  PreviewBodyColor(previewBodyIndex_);
  SetShown(bodyColorBuyButton, false);
  SetShown(bodyColorApplyButton, false);
  SetShown(bodyColorAppliedButton, true);
}

// The slot is looked up after the wait, so the one raised is the one applied at that moment, not
// at the start.
Routine CarPaintShop::RaiseAppliedRimSlot() {
  co_await WaitSeconds{kRimRaiseSeconds};
  SetLocalHeight(At(rimColorSlots, appliedRimSlot_), kRimSlotRaise);
}

void CarPaintShop::OnRimTabClicked() {
  ShowAt(rimBorderImage, selectedRimSlot_, false);
  ShowAt(rimColorTickImages, appliedRimSlot_, false);
  appliedRimSlot_ = StoredRimSlot();
  selectedRimSlot_ = appliedRimSlot_;
  // The raise is left out while this component is inactive or disabled; the marks below are set
  // either way.
  if (IsActiveAndEnabled()) StartRoutine(RaiseAppliedRimSlot());
  ShowAt(rimColorTickImages, appliedRimSlot_, true);
  ShowAt(rimBorderImage, appliedRimSlot_, true);
  MoveMarker(rimColorSelectedCorner, At(rimColorSlots, appliedRimSlot_), kRimMarkerDrop);
  if (Image* swatch = defaultRimColorSlot.Get()) swatch->SetColor(DefaultRim());
  SetShown(rimColorApplyButton, false);
  SetShown(rimColorBuyButton, false);
  SetShown(rimColorAppliedButton, true);
}

// Slot n above 0 uses entry n - 1 of rimColorList: with 8 colours, slot 8 takes entry 7 and slot 9
// is ignored even if a slot object exists for it.
void CarPaintShop::OnRimColorSlotClick(int slot) {
  if (slot < 0 || slot >= RimSlotCount()) return;
  if (slot > 0 && slot > static_cast<int>(rimColorList.size())) return;
  PlayClick();
  // Lowering comes before raising, so a second click on the selected slot leaves it raised.
  SetLocalHeight(At(rimColorSlots, selectedRimSlot_), 0.f);
  ShowAt(rimBorderImage, selectedRimSlot_, false);
  PreviewRimColor(slot == 0 ? DefaultRim() : rimColorList[slot - 1]);
  MoveMarker(rimColorSelectedCorner, At(rimColorSlots, slot), kRimMarkerDrop);
  SetLocalHeight(At(rimColorSlots, slot), kRimSlotRaise);
  ShowAt(rimBorderImage, slot, true);
  selectedRimSlot_ = slot;
  ShowRimButtons(slot);
}

// Follows the same steps as BuyBodyColor, with the price again taken from the bound car, but the
// unlock it stores holds for all cars.
void CarPaintShop::BuyRimColor() {
  if (!tuning_ || !record_) return;
  const int slot = selectedRimSlot_;
  if (slot <= 0 || slot >= RimSlotCount() || isUnlockedRimColor[slot]) return;
  if (!GaragePurchase::Pay(CurrencyType::Coin, tuning_->paintPrice, kPaintItemType,
                           Texts::Get(kRimColorItemId) + std::to_string(slot), menuView)) {
    return;
  }
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayPurchaseSound();
  isUnlockedRimColor[slot] = true;
  KeyValueStore::Instance().SetInt(Texts::Get(kRimUnlockKey) + std::to_string(slot), 1);
  ShowAt(rimColorLockedSlots, slot, false);
  ShowAt(rimColorLockIcons, slot, false);
  ApplyRimColor();  // stores the colour and the applied slot and commits the purchase
}

void CarPaintShop::ApplyRimColor() {
  if (!tuning_ || !record_) return;
  const int slot = selectedRimSlot_;
  if (slot < 0 || slot >= RimSlotCount() || !isUnlockedRimColor[slot]) return;
  tuning_->SetRimColour(savedRimColor_);
  // This is the value AppliedRimColour reads back, so it decides the colour after a revert or a
  // new Bind; the slot stored below only places the marks.
  record_->SetPaintColor(savedRimColor_);
  SetShown(rimColorBuyButton, false);
  SetShown(rimColorApplyButton, false);
  SetShown(rimColorAppliedButton, true);
  ShowAt(rimColorTickImages, appliedRimSlot_, false);
  ShowAt(rimColorTickImages, slot, true);
  appliedRimSlot_ = slot;
  KeyValueStore::Instance().SetInt(Texts::Get(kAppliedRimKey) + std::to_string(rosterIndex_), slot);
  GaragePurchase::Commit();
}

void CarPaintShop::RevertRimColorPreview() {
  savedRimColor_ = AppliedRimColour();
  PreviewRimColor(savedRimColor_);
  SetShown(rimColorChangeButtons, false);
}

// The chosen finish shows its button and its grey image, and the other two show their plain image
// instead.
void CarPaintShop::ShowFinishTab(int tab) {
  const Ref<GameObject>* buttons[] = {&solidButton, &metallicButton, &metteButton};
  const Ref<GameObject>* images[] = {&solidImage, &mettalicImage, &metteImage};
  const Ref<GameObject>* greys[] = {&solidImageGrey, &mettalicImageGrey, &metteImageGrey};
  for (int i = 0; i < 3; ++i) {
    SetShown(*buttons[i], i == tab);
    SetShown(*images[i], i != tab);
    SetShown(*greys[i], i == tab);
  }
}

void CarPaintShop::CarColorUIUpadte() {
  if (rosterIndex_ >= 0 && rosterIndex_ < static_cast<int>(carCalorList.size())) {
    const std::vector<Color>& colours = carCalorList[rosterIndex_].CarColor;
    // Stops at the shorter of the two lists; images beyond the car's colours keep the colour they
    // have.
    for (int j = 0; j < static_cast<int>(ColorImage.size()) && j < static_cast<int>(colours.size());
         ++j) {
      if (Image* image = ColorImage[j].Get()) image->SetColor(colours[j]);
    }
  }
  LoadBodyColorLocks();
}

void CarPaintShop::RegisterHandlers() {
  using P = CarPaintShop;
  const char* kClass = "CarPaintShop";
  // The table holds handlers without arguments. The two slot clicks take an index, so their
  // pointers have another type and are registered separately below. The strings are the lookup
  // names and must stay the same if a method is renamed.
  const std::pair<const char*, void (P::*)()> handlers[] = {
      {"OnColorTabClicked", &P::OnColorTabClicked},
      {"BuyBodyColor", &P::BuyBodyColor},
      {"ApplyBodyColor", &P::ApplyBodyColor},
      {"OnRimTabClicked", &P::OnRimTabClicked},
      {"BuyRimColor", &P::BuyRimColor},
      {"ApplyRimColor", &P::ApplyRimColor},
      {"onClickSolid", &P::onClickSolid},
      {"onClickMetallic", &P::onClickMetallic},
      {"onClickMatte", &P::onClickMatte},
      {"CarColorUIUpadte", &P::CarColorUIUpadte},
      {"RevertBodyColorPreview", &P::RevertBodyColorPreview},
      {"RevertRimColorPreview", &P::RevertRimColorPreview},
  };
  for (const auto& [name, method] : handlers) HandlerRegistry::Register<P>(kClass, name, method);
  HandlerRegistry::Register<P>(kClass, "OnBodyColorSlotClick", &P::OnBodyColorSlotClick);
  HandlerRegistry::Register<P>(kClass, "OnRimColorSlotClick", &P::OnRimColorSlotClick);
}

}  // namespace vex
