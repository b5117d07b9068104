/*
 * Runs the garage's car browser: one car model is on show at a time, and each change of car hides
 * the old one, shows the next and updates the buttons, slots, name and rating around it. Changes
 * go through HideCurrentCar and then ShowCarModel, which binds the new car to the workshop screen
 * and tells the menu whether it is owned. currentIndex_ and the shown model, car and record are
 * the state shared by the methods, so the drawing methods must run after these are set. Ownership
 * comes from the car records, while ratings and maxed flags come from the key-value store.
 */
#include "game/garage/car_workshop_handle.hpp"

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/garage/car_slots.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_car_spawner.hpp"
#include "game/garage/garage_wheels_model.hpp"
#include "game/garage/sound_effects.hpp"
#include "game/menus/menu_view.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/car/player_car.hpp"

namespace vex {
namespace {

// Hidden pool models and wheels wait at kParkedAt. A pooled car is shown at kShownAt, while
// kCreatedAt takes cars made on demand and the wheels in both modes.
const Vector3 kParkedAt{-1000, 1000, 0};
const Vector3 kSpawnAngles{0, 15, 0};
const Vector3 kShownAt{-1, 0, 2.5f};
const Vector3 kCreatedAt{0.5f, 0, 0};

// An index outside the list gives null just like an empty reference, so a scene may fill fewer
// slots than the roster has cars. The SetShown and SetText helpers accept that null and do
// nothing.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(RectTransform* rect, bool shown) {
  if (rect) rect->GetGameObject().SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Joins the prefix and the roster index, so car 3 reads prefix + "3". Keys built this way follow
// the position in the roster, not the car id: reordering the roster would hand one car's flags to
// another.
std::string PerCarKey(std::string_view prefix, int rosterIndex) {
  return Texts::Get(prefix) + std::to_string(rosterIndex);
}

// All three rows must have their flag at 1; a single row still open keeps the car eligible for the
// upgrade icon.
bool FullyUpgraded(int rosterIndex) {
  KeyValueStore& store = KeyValueStore::Instance();
  using namespace GarageBrowserTexts;
  return store.GetInt(PerCarKey(kEngineMaxedKeyPrefix, rosterIndex)) == 1 &&
         store.GetInt(PerCarKey(kBrakeMaxedKeyPrefix, rosterIndex)) == 1 &&
         store.GetInt(PerCarKey(kHandlingMaxedKeyPrefix, rosterIndex)) == 1;
}

}  // namespace

const std::vector<std::string>& CarWorkshopHandle::Roster() const {
  return LevelCatalog::Instance().Cars();
}

const std::string* CarWorkshopHandle::CarAt(int rosterIndex) const {
  const auto& cars = Roster();
  return rosterIndex >= 0 && rosterIndex < static_cast<int>(cars.size()) ? &cars[rosterIndex]
                                                                         : nullptr;
}

// The lookup runs once and its result is kept even when it is null; viewLooked_ tells "not
// searched yet" from "searched and absent". A MenuView added after the first call is therefore not
// noticed. Slots() works the same way.
MenuView* CarWorkshopHandle::View() {
  if (!viewLooked_) {
    view_ = GetGameObject().GetComponent<MenuView>();
    viewLooked_ = true;
  }
  return view_;
}

CarSlots* CarWorkshopHandle::Slots() {
  if (!slotsLooked_) {
    slots_ = GetGameObject().GetComponent<CarSlots>();
    slotsLooked_ = true;
  }
  return slots_;
}

void CarWorkshopHandle::PlayClick() const {
  if (GameObject* holder = soundObject.Get()) {
    if (auto* sounds = holder->GetComponent<SoundEffects>()) sounds->PlayButtonSound();
  }
}

// The one place that picks the source of a model, for cars and wheels alike. The result is null
// when the spawner is needed but absent, so callers check it before use.
GameObject* CarWorkshopHandle::MakeModel(const std::string& carId, const Vector3& position,
                                         const Vector3& angles) {
  if (useModelLoader) return SceneUtility::Instance().SpawnResource(carId, position, angles);
  GarageCarSpawner* spawner = GarageCarSpawner::Find();
  return spawner ? spawner->CreateModel(carId, position, angles) : nullptr;
}

GameObject* CarWorkshopHandle::PooledModel(const std::string& carId) const {
  const auto found = pool_.find(carId);
  return found == pool_.end() ? nullptr : found->second.Get();
}

void CarWorkshopHandle::CreatePool() {
  // Every car's model is made once, parked out of sight and hidden until it is shown.
  for (const std::string& car : Roster()) {
    GameObject* model = MakeModel(car, kParkedAt, kSpawnAngles);
    // A car without a model gets no pool entry. PooledModel then returns null for it and
    // ShowCarModel leaves early.
    if (!model) continue;
    pool_[car] = Ref<GameObject>(model);
    model->SetActive(false);
  }
}

void CarWorkshopHandle::Start() {
  // The pool is made here rather than on waking: the scene sets the spawner's holder and the
  // browser's fields after adding them.
  if (pooledModels) CreatePool();
  ShowPr(currentIndex_);
  // Must be settled before ShowCarModel below, which reads it to decide whether to bring up
  // wheels.
  noWheelsModel_ = Scene::Active().GetBuildIndex() == kDisplayScene;
  if (Roster().empty()) return;
  // The stored car is checked against the list where it is read.
  const std::string selected = PlayerProgress::Instance().GetSelectedCar();
  if (CarSlots* slots = Slots()) {
    // The callback captures this, so the listener id is kept for OnDestroy to unsubscribe before
    // the object goes.
    tapListener_ = slots->SubscribeTap([this](const std::string& car) { SelectCarById(car); });
  }
  ShowCarModel(selected, true);
  // SetLockIcon and SyncCarNameAndScroll read currentIndex_, so it has to name the shown car
  // before they run. With pooled models a stale index would make SetLockIcon hide the very car
  // just shown.
  currentIndex_ = LevelCatalog::Instance().CarIndex(selected);
  SetLockIcon();
  // The display scene has no navigation to name the car: the garage names it from the start.
  SyncCarNameAndScroll();
}

void CarWorkshopHandle::OnDestroy() {
  if (CarSlots* slots = Slots()) slots->UnsubscribeTap(tapListener_);
}

// Brings up a car but does not remove the previous one, so callers run HideCurrentCar first,
// except at the start when nothing is shown. If no model can be had it returns before touching the
// shown references; after a hide these are empty and the car counts as not owned.
void CarWorkshopHandle::ShowCarModel(const std::string& carId, bool firstShow) {
  GameObject* model = nullptr;
  if (pooledModels) {
    model = PooledModel(carId);
    if (!model) return;
    // The identity rotation replaces the turn of 15 about y that the model got when the pool was
    // made. Only cars made on demand keep that turn.
    model->GetTransform().SetPositionAndRotation(kShownAt, Quaternion::Identity());
    model->SetActive(true);
    // With a pool, one wheels object serves every car: it is moved back into view here and parked
    // again by HideCurrentCar, not created per car.
    if (GameObject* wheels = wheelsObject_.Get(); wheels && !noWheelsModel_) {
      wheels->GetTransform().SetPosition(kCreatedAt);
      wheels->SetActive(true);
      wheels_ = Ref<GarageWheelsModel>(wheels->GetComponent<GarageWheelsModel>());
    }
  } else {
    model = MakeModel(carId, kCreatedAt, kSpawnAngles);
    if (!model) return;
    if (!noWheelsModel_) {
      // A car's wheels are a separate model whose id is the car id plus a suffix. If it cannot be
      // made, wheels_ stays empty and the workshop is given null, which ShowCar allows.
      const std::string wheelsId = carId + Texts::Get(GarageBrowserTexts::kWheelsSuffix);
      if (GameObject* wheels = MakeModel(wheelsId, kCreatedAt, kSpawnAngles)) {
        wheelsObject_ = Ref<GameObject>(wheels);
        wheels_ = Ref<GarageWheelsModel>(wheels->GetComponent<GarageWheelsModel>());
      }
    }
  }
  shownModel_ = Ref<GameObject>(model);
  PlayerCar* car = model->GetComponent<PlayerCar>();
  shownCar_ = Ref<PlayerCar>(car);
  if (car) car->ApplyViewParts(3);
  shownRecord_ = CarRecord::Find(carId);
  const int index = LevelCatalog::Instance().CarIndex(carId);
  // The workshop takes references to the car and the record, so it is bound only when both exist.
  if (workshop && car && shownRecord_) {
    workshop->ShowCar(*car, *shownRecord_, wheels_.Get(), firstShow, index, model->GetName());
  }
  if (MenuView* view = View()) {
    // The pointer is copied so that the callback holds the workshop itself and not this browser.
    // It refreshes the workshop that was set when the car was shown.
    GarageWorkshop* screen = workshop;
    view->SetCarOwned(carId, CurrentOwned(), [screen] {
      if (screen) screen->RefreshWorkshop();
    });
  }
}

// Takes the shown car away, parking it when pooled and destroying it otherwise. Calling it with
// nothing shown is allowed, since each reference is tested first.
void CarWorkshopHandle::HideCurrentCar() {
  GameObject* model = shownModel_.Get();
  PlayerCar* car = shownCar_.Get();
  // Has to come before the model is destroyed below, because the tuning is reached through the car
  // on that model.
  if (car && shownRecord_) car->GetTuning().PrepareRecord(*shownRecord_);
  if (pooledModels) {
    if (model) {
      model->GetTransform().SetPosition(kParkedAt);
      model->SetActive(false);
    }
    if (GameObject* wheels = wheelsObject_.Get()) {
      wheels->GetTransform().SetPosition(kParkedAt);
      wheels->SetActive(false);
    }
  } else {
    if (GameObject* wheels = wheelsObject_.Get()) Object::DestroyImmediate(wheels);
    wheelsObject_ = {};
    wheels_ = {};
    if (model) Object::DestroyImmediate(model);
    // The models' meshes and materials go once nothing in the scene uses them.
    Invoke(
        0.01f, [] { Resources::UnloadUnusedAssets(); }, true);
  }
  // From here until the next ShowCarModel, CurrentOwned() answers false, whichever car was shown
  // before.
  shownModel_ = {};
  shownCar_ = {};
  shownRecord_ = nullptr;
}

bool CarWorkshopHandle::CurrentOwned() const {
  return shownRecord_ && shownRecord_->IsOwned();
}

bool CarWorkshopHandle::IsCarOwned(int rosterIndex) const {
  const std::string* car = CarAt(rosterIndex);
  const CarRecord* record = car ? CarRecord::Find(*car) : nullptr;
  return record && record->IsOwned();
}

// Does not test ownership itself; the callers here check CurrentOwned() first, which keeps a
// locked car that is only being browsed from becoming the selection.
void CarWorkshopHandle::MakeCurrentCarSelected() {
  if (const std::string* car = CarAt(currentIndex_)) LevelCatalog::Instance().SelectCar(*car);
  if (PlayerCar* car = shownCar_.Get(); car && shownRecord_) {
    car->GetTuning().PrepareRecord(*shownRecord_);
  }
}

// The index is checked before anything is hidden, so a bad one leaves the present car on show.
// currentIndex_ is set here, ahead of the callers' ShowOwnershipState and SyncCarNameAndScroll,
// which depend on it.
void CarWorkshopHandle::ShowCurrent(int rosterIndex) {
  const std::string* car = CarAt(rosterIndex);
  if (!car) return;
  HideCurrentCar();
  currentIndex_ = rosterIndex;
  ShowCarModel(*car, false);
}

void CarWorkshopHandle::SelectCar(int rosterIndex) {
  if (!CarAt(rosterIndex)) return;
  PlayClick();
  ShowCurrent(rosterIndex);
  if (CurrentOwned()) {
    ShowOwnershipState(true);
    MakeCurrentCarSelected();
    if (MenuView* home = View()) home->RefreshUpgradeHint();
  } else {
    ShowOwnershipState(false);
  }
  SyncCarNameAndScroll();
  if (garageNotificationManager) garageNotificationManager->OnSlotClick(rosterIndex);
}

void CarWorkshopHandle::OnNextCarClicked() {
  const int count = static_cast<int>(Roster().size());
  if (count == 0) return;
  PlayClick();
  // Wraps past the end: with 5 cars, index 4 gives (4 + 1) % 5 = 0.
  ShowCurrent((currentIndex_ + 1) % count);
  if (CurrentOwned()) MakeCurrentCarSelected();
  ShowOwnershipState(CurrentOwned());
  SyncCarNameAndScroll();
  ShowPr(currentIndex_);
}

void CarWorkshopHandle::OnPrevCarClicked() {
  const int count = static_cast<int>(Roster().size());
  if (count == 0) return;
  PlayClick();
  // count is added before the remainder because in C++ -1 % 5 is -1, which ShowCurrent would
  // reject. With 5 cars, index 0 gives (0 + 5 - 1) % 5 = 4.
  ShowCurrent((currentIndex_ + count - 1) % count);
  if (CurrentOwned()) MakeCurrentCarSelected();
  ShowOwnershipState(CurrentOwned());
  SyncCarNameAndScroll();
  ShowPr(currentIndex_);
}

void CarWorkshopHandle::SelectCarById(const std::string& carId) {
  const int index = LevelCatalog::Instance().CarIndex(carId);
  // Unknown ids are dropped, and so is a tap on the car already shown, which would otherwise
  // rebuild or re-show the same model and click for nothing.
  if (index < 0 || index == currentIndex_) return;
  PlayClick();
  ShowCurrent(index);
  if (CurrentOwned()) MakeCurrentCarSelected();
}

void CarWorkshopHandle::OnBackButtonClicked() {
  // An owned car stays on show and only its record is prepared. A true CurrentOwned() also means
  // shownRecord_ is set, hence no separate null test below.
  if (CurrentOwned()) {
    if (PlayerCar* car = shownCar_.Get()) car->GetTuning().PrepareRecord(*shownRecord_);
    return;
  }
  // Leaving a locked car brings the player's own car back.
  SetShown(buyButton.Get(), false);
  SetShown(raceButton.Get(), true);
  SetShown(lockImg.Get(), false);
  // Browsing selects owned cars only, so this still names the car chosen before the locked one was
  // opened.
  const std::string selected = LevelCatalog::Instance().selectedCar;
  const int index = LevelCatalog::Instance().CarIndex(selected);
  if (index < 0) return;
  HideCurrentCar();
  ShowCarModel(selected, false);
  currentIndex_ = index;
  if (CurrentOwned()) MakeCurrentCarSelected();
  ShowOwnershipState(CurrentOwned());
  SyncCarNameAndScroll();
}

void CarWorkshopHandle::ReloadSelectedCar() {
  const std::string selected = PlayerProgress::Instance().GetSelectedCar();
  const int index = LevelCatalog::Instance().CarIndex(selected);
  if (index < 0) return;
  HideCurrentCar();
  ShowCarModel(selected, true);
  currentIndex_ = index;
  LevelCatalog::Instance().SelectCar(selected);
  // The buttons follow the car shown again: a locked car browsed before leaves no buy button.
  ShowOwnershipState(CurrentOwned());
}

void CarWorkshopHandle::ShowOwnershipState(bool owned) {
  if (owned) {
    // A visible buy button means a locked car was shown before. Going from one owned car to
    // another skips the animation, so the side buttons do not fade in again each time.
    if (RectTransform* buy = buyButton.Get(); buy && buy->GetGameObject().IsActiveSelf()) {
      AnimateOwnedButtons();
    }
    RefreshUpgradeIcon(currentIndex_);
  } else {
    AnimateLockedButtons();
  }
  const int count = static_cast<int>(Roster().size());
  for (int i = 0; i < count; ++i) {
    SetShown(At(borderImages, i), false);
    if (IsCarOwned(i)) SetShown(At(shinyImages, i), false);
    if (RectTransform* slot = At(slotImage, i)) {
      // A raise still running would go on moving the slot after the reset to 0, so it is stopped
      // first. Every slot is lowered, then the current one alone is raised.
      Tweens::Kill(slot->GetTransform());
      Vector3 at = slot->GetTransform().GetLocalPosition();
      at.y = 0;
      slot->GetTransform().SetLocalPosition(at);
    }
    SetShown(At(arrowImage, i), false);
  }
  if (RectTransform* slot = At(slotImage, currentIndex_)) {
    Tweens::LocalMoveY(slot->GetTransform(), kSlotRaise, kSlotSeconds);
  }
  SetShown(At(arrowImage, currentIndex_), true);
  SetShown(At(shinyImages, currentIndex_), owned);
}

void CarWorkshopHandle::AnimateOwnedButtons() {
  SetShown(buyButton.Get(), false);
  SetShown(lockImg.Get(), false);
  SetShown(raceButton.Get(), true);
  if (RectTransform* buy = buyButton.Get()) Tweens::AnchorPosX(*buy, kOwnedBuyX, kButtonSeconds);
  if (RectTransform* race = raceButton.Get()) Tweens::AnchorPosX(*race, kButtonX, kButtonSeconds);
  for (std::size_t i = 0; i < garageSideButtonsCG.size(); ++i) {
    // Staggers the side buttons: the first starts at once, the third after 2 * kSideButtonGap.
    // Alpha is set to 0 without delay, so later buttons stay invisible while they wait.
    const float delay = static_cast<float>(i) * kSideButtonGap;
    if (CanvasGroup* group = garageSideButtonsCG[i].Get()) {
      group->SetAlpha(0);
      Tweens::Fade(*group, 1, kButtonSeconds).SetDelay(delay);
    }
    if (RectTransform* rect = At(garageSideButtonsRects, static_cast<int>(i))) {
      Tweens::AnchorPosX(*rect, kSideShownX, kButtonSeconds).SetDelay(delay);
    }
  }
}

// The reverse of AnimateOwnedButtons: buy and lock replace race, and the side buttons fade out and
// slide away with the same stagger.
void CarWorkshopHandle::AnimateLockedButtons() {
  SetShown(buyButton.Get(), true);
  SetShown(lockImg.Get(), true);
  SetShown(raceButton.Get(), false);
  if (RectTransform* buy = buyButton.Get()) Tweens::AnchorPosX(*buy, kButtonX, kButtonSeconds);
  if (RectTransform* race = raceButton.Get()) Tweens::AnchorPosX(*race, kButtonX, kButtonSeconds);
  for (std::size_t i = 0; i < garageSideButtonsCG.size(); ++i) {
    const float delay = static_cast<float>(i) * kSideButtonGap;
    if (CanvasGroup* group = garageSideButtonsCG[i].Get()) {
      group->SetAlpha(1);
      Tweens::Fade(*group, 0, kButtonSeconds).SetDelay(delay);
    }
    if (RectTransform* rect = At(garageSideButtonsRects, static_cast<int>(i))) {
      Tweens::AnchorPosX(*rect, kSideHiddenX, kButtonSeconds).SetDelay(delay);
    }
  }
}

void CarWorkshopHandle::SyncCarNameAndScroll() {
  if (ScrollRect* strip = scrollbar.Get()) {
    // Maps the index to a scroll position from 0 to 1: with a kRosterSize of 5, index 2 would give
    // 2 / 4 = 0.5. The cast keeps this from being an integer division, which would give 0 for
    // every car but the last.
    Tweens::ScrollHorizontal(*strip, static_cast<float>(currentIndex_) / (kRosterSize - 1),
                             kScrollSeconds)
        .SetEase(Ease::Linear);
  }
  const std::string name =
      currentIndex_ < static_cast<int>(carNameList.size()) ? carNameList[currentIndex_] : "";
  SetText(upgradeCarNameText.Get(), name);
  for (const Ref<Text>& text : garageCarNameText) SetText(text.Get(), name);
}

void CarWorkshopHandle::SetLockIcon() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string& defaultsKey = Texts::Get(GarageBrowserTexts::kPrDefaultsWrittenKey);
  // The listed ratings are written to the store in one pass only, guarded by this flag. Later runs
  // skip them, so ratings stored since under the car ids are kept.
  const bool writeDefaults = store.GetInt(defaultsKey) != 1;
  const auto& cars = Roster();
  const int count = static_cast<int>(cars.size());
  ownedCount_ = 0;
  for (int i = 0; i < count; ++i) {
    const bool owned = IsCarOwned(i);
    SetShown(At(lockImages, i), !owned);
    SetShown(At(lockSlotImages, i), !owned);
    SetShown(At(unlockImages, i), owned);
    if (owned) {
      ++ownedCount_;
      RefreshUpgradeIcon(i);
    }
    if (pooledModels && i != currentIndex_) {
      if (GameObject* model = PooledModel(cars[i])) model->SetActive(false);
    }
    if (writeDefaults && i < static_cast<int>(CarPrValue.size())) {
      store.SetInt(cars[i], CarPrValue[i]);
    }
    SetText(At(prText, i), std::to_string(store.GetInt(cars[i])));
  }
  if (writeDefaults) store.SetInt(defaultsKey, 1);
  ShowPr(currentIndex_);
  for (int i = 0; i < count; ++i) {
    SetShown(At(borderImages, i), false);
    SetShown(At(shinyImages, i), false);
  }
  // The callback reads currentIndex_ when it fires, not when it is queued, so if the player
  // changes car within the delay, the slot of the newer car is the one raised.
  Invoke(kSlotSeconds, [this] {
    if (RectTransform* slot = At(slotImage, currentIndex_)) {
      Vector3 at = slot->GetTransform().GetLocalPosition();
      at.y = kSlotRaise;
      slot->GetTransform().SetLocalPosition(at);
    }
    SetShown(At(arrowImage, currentIndex_), true);
  });
  SetShown(At(borderImages, currentIndex_), true);
  SetShown(At(shinyImages, currentIndex_), true);
  SetText(noOfCarOwnedText.Get(), std::to_string(ownedCount_) +
                                      Texts::Get(GarageBrowserTexts::kOwnedSeparator) +
                                      std::to_string(kRosterSize));
}

void CarWorkshopHandle::RefreshUpgradeIcon(int rosterIndex) {
  const bool shown =
      !FullyUpgraded(rosterIndex) && workshop != nullptr && workshop->CanAffordAnUpgrade();
  SetShown(At(upgradeIcons, rosterIndex), shown);
  SetShown(upgradeButtonNotificationIcon.Get(), shown);
}

// A lighter pass than SetLockIcon, for when only ownership or money may have changed: ratings,
// borders and slot positions are left alone.
void CarWorkshopHandle::RefreshOwnedSlots() {
  const int count = static_cast<int>(Roster().size());
  for (int i = 0; i < count; ++i) {
    const bool owned = IsCarOwned(i);
    if (owned) {
      SetShown(At(unlockImages, i), true);
      SetShown(At(lockImages, i), false);
      SetShown(At(lockSlotImages, i), false);
      RefreshUpgradeIcon(i);
    } else {
      SetShown(At(lockImages, i), true);
      SetShown(At(lockSlotImages, i), true);
    }
  }
}

// The rating the workshop last measured for the car, as its slot shows it; the factory one until
// then, so that an upgrade shows in the header at once.
void CarWorkshopHandle::ShowPr(int rosterIndex) {
  const auto& cars = Roster();
  // The index must fit both the roster, which supplies the key, and CarPrValue, which supplies the
  // fallback. Otherwise the text keeps what it showed.
  if (rosterIndex >= 0 && rosterIndex < static_cast<int>(CarPrValue.size()) &&
      rosterIndex < static_cast<int>(cars.size())) {
    const int stored = KeyValueStore::Instance().GetInt(cars[rosterIndex], CarPrValue[rosterIndex]);
    SetText(garagePrText.Get(), std::to_string(stored));
  }
}

void CarWorkshopHandle::GarageCarPrValue(int rosterIndex) {
  ShowPr(rosterIndex);
}

void CarWorkshopHandle::garageCurrentPrTxt() {
  ShowPr(currentIndex_);
}

void CarWorkshopHandle::StoreCurrentTopSpeed() {
  const std::string* car = CarAt(currentIndex_);
  // Works with pooled models only; without a pool there is no model to measure and the stored
  // scale stays as it was.
  GameObject* model = car && pooledModels ? PooledModel(*car) : nullptr;
  PlayerCar* player = model ? model->GetComponent<PlayerCar>() : nullptr;
  if (!player) return;
  const float top = player->MeasurePerformance(kMeasureStep, kMeasureSeconds).topSpeed;
  // An infinite or NaN result is dropped, so the last usable value remains in the store.
  if (!std::isfinite(top)) return;
  KeyValueStore::Instance().SetFloat(Texts::Get(DrivingUiTexts::kSpeedometerScaleKey),
                                     std::nearbyint(top));
}

// Controls find these methods by the strings, so renaming a method must leave its string unchanged
// or the controls bound to it lose their handler.
void CarWorkshopHandle::RegisterHandlers() {
  using B = CarWorkshopHandle;
  const char* kBrowser = "CarWorkshopHandle";
  HandlerRegistry::Register<B>(kBrowser, "OnNextCarClicked", &B::OnNextCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnPrevCarClicked", &B::OnPrevCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnBackButtonClicked", &B::OnBackButtonClicked);
  HandlerRegistry::Register<B>(kBrowser, "garageCurrentPrTxt", &B::garageCurrentPrTxt);
  HandlerRegistry::Register<B>(kBrowser, "SelectCarForUpgrade", &B::SelectCarForUpgrade);
  HandlerRegistry::Register<B>(kBrowser, "GarageCarPrValue", &B::GarageCarPrValue);
}

}  // namespace vex
