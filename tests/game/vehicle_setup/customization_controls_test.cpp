/*
 * Runs the customization controls from the player's action to its results. A button press or
 * slider move goes through a handler bound by name, acts on the vehicle the scene manager holds as
 * the player's, and is checked on the car's parts and in the stored loadout. The fixture's helpers
 * wire up buttons, pickers and sliders by hand in place of a scene. To see whether a control saves
 * by itself, a test deletes the loadout's key and looks whether it comes back.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/ui/ui_color_picker.hpp"
#include "game/vehicle_setup/ui/ui_suspension_slider.hpp"
#include "game/vehicle_setup/ui/ui_upgrade_button.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;
using Setting = TORV_UI_SuspensionSlider::SuspensionSetting;

// Controls on a canvas-less holder, acting on the scene manager's current vehicle.
class Controls : public CustomizationTest {
 protected:
  Controls() {
    manager_ = GameObject::Create("Scene Manager")->AddComponent<TORV_SceneManager>();
    manager_->RegisterPlayer(car_);
    // The helpers below bind handlers by their names as text, so both control types register
    // theirs before anything is wired.
    TORV_UI_UpgradeButton::RegisterHandlers();
    TORV_UI_SuspensionSlider::RegisterHandlers();
    Step();
    TakeLightsAndParticles();
  }

  Text* AddText(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }
  static Slider* AddSlider(const char* name, float minValue, float maxValue) {
    auto* slider = GameObject::Create(name)->AddComponent<Slider>();
    slider->SetRange(minValue, maxValue);
    return slider;
  }
  std::pair<Button*, Text*> AddUpgradeButton(TORV_UI_UpgradeButton::UpgradeClass upgrade) {
    GameObject* object = GameObject::Create("Upgrade");
    auto* button = object->AddComponent<Button>();
    auto* control = object->AddComponent<TORV_UI_UpgradeButton>();
    control->upgradeClass = upgrade;
    control->levelText = AddText("Level");
    // The label is assigned only after the component was added, so its text is filled in by hand.
    control->RefreshText();
    button->OnClick().Bind(*control, "OnClick");
    return {button, control->levelText.Get()};
  }
  TORV_UI_ColorPicker* AddPicker(TORV_UI_ColorPicker::ColorTarget target) {
    GameObject* object = GameObject::Create("Picker");
    object->SetActive(false);  // wired up first, as a scene is built, then shown
    auto* picker = object->AddComponent<TORV_UI_ColorPicker>();
    picker->colorTarget = target;
    picker->redSlider = AddSlider("R", 0.f, 1.f);
    picker->greenSlider = AddSlider("G", 0.f, 1.f);
    picker->blueSlider = AddSlider("B", 0.f, 1.f);
    // Enabling copies the car's colour into the sliders, so all three must be assigned by now.
    object->SetActive(true);
    return picker;
  }
  TORV_UI_SuspensionSlider* AddSuspensionSlider(Setting setting, float minValue, float maxValue) {
    Slider* slider = AddSlider("Suspension", minValue, maxValue);
    GameObject& object = slider->GetGameObject();
    // Kept inactive until the setting, label and handler are in place, because the control shows
    // the stored value once it is enabled.
    object.SetActive(false);
    auto* control = object.AddComponent<TORV_UI_SuspensionSlider>();
    control->suspensionSetting = setting;
    control->valueText = AddText("Value");
    slider->OnValueChanged().Bind(*control, "ApplySliderValue");
    object.SetActive(true);
    return control;
  }
  // Whether something stores the loadout from now on.
  void ForgetStored() { Store().DeleteKey(customizer_->LoadoutKey()); }
  // Means something only after ForgetStored(); otherwise an earlier save answers true.
  bool StoredAgain() { return Store().HasKey(customizer_->LoadoutKey()); }

  TORV_SceneManager* manager_ = nullptr;
};

TEST_F(Controls, AnUpgradeButtonRaisesItsUpgradeAndShowsTheLevelUpToTheTop) {
  auto [button, level] = AddUpgradeButton(TORV_UI_UpgradeButton::UpgradeClass::Speed);
  EXPECT_EQ(level->GetText(), "0");
  // Seven presses against a top level of 5: the extra two must change neither the label nor the
  // stored level.
  for (int i = 0; i < 7; ++i) button->Press();
  EXPECT_EQ(level->GetText(), "5");
  EXPECT_EQ(Stored()->speedLevel, 5);
  // Speed works through the final drive: at the top level the ratio is 3.73 × 0.92, about 3.43.
  EXPECT_FLOAT_EQ(car_->Differential()->finalDriveRatio, 3.73f * 0.92f);

  auto [nitro, nitroLevel] = AddUpgradeButton(TORV_UI_UpgradeButton::UpgradeClass::NOS);
  nitro->Press();
  EXPECT_EQ(nitroLevel->GetText(), "1");
  EXPECT_TRUE(car_->OtherAddons()->GetNos()->IsEnabled());

  // Switched off, or with no player vehicle, a button does nothing.
  auto [engine, engineLevel] = AddUpgradeButton(TORV_UI_UpgradeButton::UpgradeClass::Engine);
  // The two obstacles are tried one at a time: first the control is off with a player present,
  // then it is on with no player. The level is read from the car's own customizer, which does not
  // depend on the registration.
  engine->GetGameObject().GetComponent<TORV_UI_UpgradeButton>()->SetEnabled(false);
  engine->Press();
  manager_->DeRegisterPlayer();
  engine->GetGameObject().GetComponent<TORV_UI_UpgradeButton>()->SetEnabled(true);
  engine->Press();
  EXPECT_EQ(customizer_->GetUpgradeManager()->EngineLevel(), 0);
}

TEST_F(Controls, AColourPickerShowsTheStoredColourAndAppliesOnlyWhatThePlayerMoves) {
  customizer_->GetCustomizationDataManager()->SetHeadlightColor({0.9f, 0.8f, 0.3f, 1.f});
  // Setting the colour above has stored the loadout, so the key is removed to expose any save made
  // by the picker itself.
  ForgetStored();
  TORV_UI_ColorPicker* picker = AddPicker(TORV_UI_ColorPicker::ColorTarget::Headlights);
  // Enabling the picker shows the car's colour and changes nothing.
  EXPECT_FLOAT_EQ(picker->redSlider->Value(), 0.9f);
  EXPECT_FLOAT_EQ(picker->blueSlider->Value(), 0.3f);
  Step(5);
  EXPECT_FALSE(StoredAgain());
  EXPECT_EQ(lamps_[0]->GetLightColor(), (Color{0.9f, 0.8f, 0.3f, 1.f}));

  // Only blue moves; red and green must keep the 0.9 and 0.8 the picker loaded, not fall to the
  // sliders' minimum.
  picker->blueSlider->SetValue(1.f);
  Step();
  EXPECT_EQ(lamps_[0]->GetLightColor(), (Color{0.9f, 0.8f, 1.f, 1.f}));
  EXPECT_EQ(Stored()->customizationData->headlightColor, (Color{0.9f, 0.8f, 1.f, 1.f}));
  // One move must not turn into a save on each later frame.
  ForgetStored();
  Step(3);
  EXPECT_FALSE(StoredAgain());
}

TEST_F(Controls, AColourMovedWithoutAVehicleIsAppliedWhenOneBecomesThePlayer) {
  manager_->DeRegisterPlayer();
  TORV_UI_ColorPicker* picker = AddPicker(TORV_UI_ColorPicker::ColorTarget::WheelSmoke);
  Step();
  // The picker has no car to apply these to, so it has to remember the change until one is
  // registered.
  picker->redSlider->SetValue(1.f);
  picker->greenSlider->SetValue(0.2f);
  const Color own = FirstDust()->main.startColor;
  Step(3);
  EXPECT_EQ(FirstDust()->main.startColor, own);
  manager_->RegisterPlayer(car_);
  Step();
  // Blue was never moved and stays at 0. The picker has no alpha slider, so the 0.35 does not come
  // from the player.
  EXPECT_EQ(FirstDust()->main.startColor, (Color{1.f, 0.2f, 0.f, 0.35f}));
}

TEST_F(Controls, ASuspensionSliderShowsTheStoredSettingAndStoresWhatTheSetterKeeps) {
  // The wheel holds the complement, 1 − 0.3 = 0.7, so a slider that read the wheel back would show
  // the wrong end of its range.
  customizer_->GetCustomizationDataManager()->SetSuspensionTargetFront(0.3f);
  TORV_UI_SuspensionSlider* target =
      AddSuspensionSlider(Setting::SuspensionTargets_Front, 0.f, 1.f);
  // The setting, not the wheels' target position (0.7).
  EXPECT_FLOAT_EQ(target->slider->Value(), 0.3f);
  EXPECT_EQ(target->valueText->GetText(), "0.30");

  TORV_UI_SuspensionSlider* travel =
      AddSuspensionSlider(Setting::SuspensionDistances_Rear, 0.f, 0.4f);
  EXPECT_EQ(travel->valueText->GetText(), "0.20");
  // The setter raises 0 to its minimum of 0.05, which is what the store and the wheel receive. The
  // slider and its label stay at the player's 0 and are not pulled up to the value kept.
  travel->slider->SetValue(0.f);
  EXPECT_FLOAT_EQ(Stored()->customizationData->suspensionDistanceRear, 0.05f);
  EXPECT_FLOAT_EQ(car_->RearAxle()->leftWheelCollider->GetPhysicsWheel()->GetSuspensionDistance(),
                  0.05f);
  EXPECT_FLOAT_EQ(travel->slider->Value(), 0.f);
  EXPECT_EQ(travel->valueText->GetText(), "0.00");

  TORV_UI_SuspensionSlider* camber = AddSuspensionSlider(Setting::Cambers_Rear, -6.f, 6.f);
  // Camber keeps its sign: the right wheel gets −2.5 exactly as stored.
  camber->slider->SetValue(-2.5f);
  EXPECT_FLOAT_EQ(car_->RearAxle()->rightWheelCollider->camber, -2.5f);
  EXPECT_FLOAT_EQ(Stored()->customizationData->cambersRear, -2.5f);
}

}  // namespace
}  // namespace vex
