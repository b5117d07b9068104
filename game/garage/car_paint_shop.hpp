#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/garage/color_arrays.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/race/car/car_tuning.hpp"

namespace vex {

class CarRecord;
class MenuView;

// The body finishes the paint shop sells: 20 solid, 20 metallic and 20 matte.
struct CarColorsScriptable {
  static constexpr int kPerFinish = 20;
  static constexpr int kColors = 3 * kPerFinish;

  std::vector<ColorArrays> Solid;
  std::vector<ColorArrays> Metallic;
  std::vector<ColorArrays> Matte;

  // 0..19 solid, 20..39 metallic, 40..59 matte; null for any other index or a missing entry.
  const ColorArrays* GetColor(int index) const;
};

// The preset swatches of one car.
struct CarCalorList {
  std::string name;
  std::vector<Color> CarColor;
};

// The workshop's paint tabs: preview, buy and apply a body finish and a rim colour for the car
// the workshop is bound to. Body finishes are bought per car; a rim colour once bought is
// unlocked for every car. Both cost the car's paint price in cash, charged and stored with the
// unlock and the applied colour in one store transaction.
//
// Body slot 0 is the car's own finish (colour index -1), slot n the finish of colour index
// n - 1. Rim slot 0 is the car's own rim colour, slot k entry k - 1 of `rimColorList`. Applied
// slots and colour indices come from the store: one outside its table reads as slot 0 (and
// the key is rewritten), so a damaged value never reaches past a table.
class CarPaintShop : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr float kRimRaiseSeconds = 0.6f;
  static constexpr float kRimSlotRaise = 24.f;
  static constexpr float kRimMarkerDrop = -80.f;

  CarColorsScriptable bodyColor;
  std::vector<ColorArrays> defaultBodyColor;  // per roster index
  Ref<Image> defaultBodyColorSlot;
  std::vector<Ref<RectTransform>> bodyColorSlots;  // per slot number
  std::vector<Ref<GameObject>> bodyColorLockIcons, bodyColorTickImages, bodyColorBorderImg;
  std::vector<Ref<Image>> slotColorImages;  // per colour index
  Ref<RectTransform> bodyColorSelectedCorner;
  Ref<GameObject> bodyColorBuyButton, bodyColorApplyButton, bodyColorAppliedButton;
  std::vector<bool> isUnlockedBodyColor;  // its length is the body slot count

  Ref<GameObject> solidButton, metallicButton, metteButton;
  Ref<GameObject> solidImage, mettalicImage, metteImage;
  Ref<GameObject> solidImageGrey, mettalicImageGrey, metteImageGrey;

  std::vector<CarCalorList> carCalorList;  // per roster index
  std::vector<Ref<Image>> ColorImage;

  std::vector<Color> rimColorList;     // rim slots 1..N
  std::vector<Color> defaultRimColor;  // per roster index
  Ref<Image> defaultRimColorSlot;
  std::vector<Ref<RectTransform>> rimColorSlots;
  std::vector<Ref<GameObject>> rimColorLockedSlots, rimColorLockIcons, rimColorTickImages,
      rimBorderImage;
  Ref<RectTransform> rimColorSelectedCorner;
  Ref<GameObject> rimColorBuyButton, rimColorApplyButton, rimColorAppliedButton;
  Ref<GameObject> rimColorChangeButtons;
  std::vector<bool> isUnlockedRimColor;  // its length is the rim slot count

  MenuView* menuView = nullptr;
  Ref<SoundEffectsPlayer> soundEffects;

  // Called by the workshop whenever it binds a car.
  void Bind(CarTuning* tuning, CarRecord* record, int rosterIndex);

  // Button handlers.
  void OnColorTabClicked();
  void OnBodyColorSlotClick(int colorIndex);
  void BuyBodyColor();
  void ApplyBodyColor();
  void OnRimTabClicked();
  void OnRimColorSlotClick(int slot);
  void BuyRimColor();
  void ApplyRimColor();
  void onClickSolid() { ShowFinishTab(0); }
  void onClickMetallic() { ShowFinishTab(1); }
  void onClickMatte() { ShowFinishTab(2); }
  void CarColorUIUpadte();

  void PreviewBodyColor(int colorIndex);
  void PreviewRimColor(const Color& colour);
  // The car's applied body finish and rim colour, shown again.
  void PreviewApplied();
  void RevertBodyColorPreview();
  void RevertRimColorPreview();
  void LoadBodyColorLocks();
  void LoadRimColorLocks();
  // Hides the body buy and apply buttons and the rim buttons.
  void HideChangeButtons();

  int SelectedBodySlot() const { return selectedBodySlot_; }
  int AppliedBodySlot() const { return appliedBodySlot_; }
  int SelectedRimSlot() const { return selectedRimSlot_; }
  int AppliedRimSlot() const { return appliedRimSlot_; }
  const Color& SavedRimColor() const { return savedRimColor_; }
  // The applied rim colour of the bound car: the stored one, else the car's own.
  Color AppliedRimColour() const;
  // The stored applied slots of the bound car, checked against the slot tables.
  int StoredBodySlot() const;
  int StoredRimSlot() const;

 private:
  int BodySlotCount() const { return static_cast<int>(isUnlockedBodyColor.size()); }
  int RimSlotCount() const { return static_cast<int>(isUnlockedRimColor.size()); }
  const ColorArrays* DefaultFinish() const;
  Color DefaultRim() const;
  int StoredSlot(const std::string& key, int count, const char* what) const;
  int AppliedBodyIndex() const;
  void ShowBodyButtons(int slot);
  void ShowRimButtons(int slot);
  void ShowFinishTab(int tab);
  void PlayClick();
  Routine RaiseAppliedRimSlot();

  Ref<CarTuning> tuning_;  // the bound car's, empty once its model is gone
  CarRecord* record_ = nullptr;
  int rosterIndex_ = 0;
  int selectedBodySlot_ = 0;
  int appliedBodySlot_ = 0;
  int previewBodyIndex_ = -1;
  int selectedRimSlot_ = 0;
  int appliedRimSlot_ = 0;
  Color savedRimColor_;
};

}  // namespace vex
