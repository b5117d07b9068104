/*
 * Runs touch input through the real event system, from a finger on a pedal through the button and
 * the hub to the recorded car commands. Further tests cover releasing held buttons by event,
 * choosing and mirroring control layouts, and the low-time warning. The pedal tests step frames
 * between feeding touches and checking the car. State outside the fixture also matters: the
 * throttle flag on CoreManager, the handler registry and the stored settings.
 */
#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/driving_ui/control_layouts.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/pointer_up_handler_button.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/garage/sound_effects.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/engine/ui/ui_scene.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

using Kind = PointerUpHandlerButton::ButtonType;

// The driving screen on a 1000 x 500 screen: a hub bound to the recording car and two pedals,
// brake on the left and throttle on the right, wired to the button handlers by name.
class TouchControlsTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    Screen::SetResolution(1000, 500);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = testing::UiScene::NewCanvas("Canvas", 0);
    forwarder = GameObject::Create("buttons")->AddComponent<ButtonUIClick>();
    hub = GameObject::Create("hub")->AddComponent<InputManager>();
    hub->phoneControls = true;
    hub->Initialize(run, *car, 0.5f, 2);
    hub->SetControlsEnabled(true);
    brake = Pedal("brake", Kind::Brake, {-300, 0});
    throttle = Pedal("throttle", Kind::Acceleration, {300, 0});
  }
  // Builds a 150 x 150 button centred at an offset from the middle of the canvas. The throttle at
  // {300, 0} thus covers x from 225 to 375 and y from -75 to 75, which decides whether the touches
  // below hit it. Type and forwarder are set before the button's first frame.
  PointerUpHandlerButton* Pedal(const char* name, Kind kind, Vector2 at) {
    Image* image = testing::UiScene::Add<Image>(name, canvas->GetGameObject(), at, {150, 150});
    auto* button = image->GetGameObject().AddComponent<PointerUpHandlerButton>();
    button->Type = kind;
    button->uiEventForwarder = forwarder;
    button->buttonImage = image;
    return button;
  }
  // Turns an offset from the canvas centre, as used for placing buttons, into a touch position.
  static Vector2 At(Vector2 fromCentre) { return testing::UiScene::At(fromCentre); }

  Canvas* canvas = nullptr;
  ButtonUIClick* forwarder = nullptr;
  InputManager* hub = nullptr;
  PointerUpHandlerButton* brake = nullptr;
  PointerUpHandlerButton* throttle = nullptr;
};

TEST_F(TouchControlsTest, FingersOnThePedalsDriveTheCar) {
  InputFeed::TouchDown(0, At({300, 0}));
  runtime.Step();
  // A second frame gives the press time to get from the button through the hub to the car,
  // whichever of them is updated first.
  runtime.Step();
  EXPECT_TRUE(throttle->IsHeld());
  EXPECT_GT(car->sent.throttle, 0.f);
  EXPECT_TRUE(CoreManager::ThrottlePedalHeld());
  // A second finger on the brake while the first stays: both pedals held.
  InputFeed::TouchDown(1, At({-300, 0}));
  runtime.Step();
  runtime.Step();
  EXPECT_GT(car->sent.brake, 0.f);
  EXPECT_GT(car->sent.throttle, 0.f);
  // Sliding off the throttle keeps it pressed.
  InputFeed::TouchMove(0, At({0, 200}));
  runtime.Step();
  EXPECT_TRUE(throttle->IsHeld());
  // The finger lifts at {0, 200}, outside the throttle. The release must still reach the button
  // that was pressed, or the throttle would stick.
  InputFeed::TouchUp(0, At({0, 200}));
  InputFeed::TouchUp(1, At({-300, 0}));
  runtime.Step();
  runtime.Step();
  EXPECT_FALSE(throttle->IsHeld());
  // The recorder keeps the last value it got, so reading 0 after a positive brake proves that the
  // release sent a command of its own.
  EXPECT_FLOAT_EQ(car->sent.brake, 0.f);
  EXPECT_FALSE(CoreManager::ThrottlePedalHeld());
}

TEST_F(TouchControlsTest, APedalHeldByTwoFingersStaysHeldUntilBothLift) {
  InputFeed::TouchDown(0, At({300, 0}));
  runtime.Step();
  // {320, 20} is inside the same pedal as {300, 0}, so one button now has two fingers on it.
  InputFeed::TouchDown(1, At({320, 20}));
  runtime.Step();
  // Holding has to be tracked per finger: a single flag cleared by the first release would drop
  // the throttle here.
  InputFeed::TouchUp(0, At({300, 0}));
  runtime.Step();
  runtime.Step();
  EXPECT_TRUE(throttle->IsHeld());
  EXPECT_GT(car->sent.throttle, 0.5f);
  InputFeed::TouchUp(1, At({320, 20}));
  runtime.Step();
  EXPECT_FALSE(throttle->IsHeld());
}

TEST_F(TouchControlsTest, TheEndScreenReleasesEveryHeldButtonOnce) {
  int releases = 0;
  // Counts calls to the release handler that the left steering button finds by name. It is
  // registered before that button is created.
  HandlerRegistry::Register("ButtonUIClick", "SteerLeftReleased",
                            [&releases](Component&, std::string_view) { ++releases; });
  PointerUpHandlerButton* left = Pedal("left", Kind::TurnLeft, {-100, -150});
  InputFeed::TouchDown(0, At({-100, -150}));
  runtime.Step();
  ASSERT_TRUE(left->IsHeld());
  // The event arrives while the finger is still down and must clear the held state. Otherwise the
  // finger lifting, or the second event, would release again and the count would pass 1.
  UIHandler::ReleaseAllButtons().Raise();
  InputFeed::TouchUp(0, At({-100, -150}));
  runtime.Step();
  UIHandler::ReleaseAllButtons().Raise();
  EXPECT_EQ(releases, 1);
}

TEST_F(TouchControlsTest, LayoutsShowOnlyTheChosenControlsAndMirrorOnRequest) {
  auto* layouts = GameObject::Create("layouts")->AddComponent<ControlLayouts>();
  for (int i = 0; i < 6; ++i) layouts->layouts.push_back(GameObject::Create("layout"));
  layouts->gearControls.push_back(GameObject::Create("gear"));
  layouts->ShowLayout(5);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(layouts->layouts[i]->IsActiveSelf(), i == 5) << i;
  // Index 9 is beyond the six layouts: all of them are hidden, rather than layout 5 staying on.
  layouts->ShowLayout(9);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(layouts->layouts[i]->IsActiveSelf()) << i;
  layouts->SetAutomaticGear(true);
  EXPECT_FALSE(layouts->gearControls[0]->IsActiveSelf());

  auto* invert = GameObject::Create("invert")->AddComponent<InvertControls>();
  invert->normalControls = GameObject::Create("normal");
  invert->invertControls = GameObject::Create("mirrored");
  invert->leftNitroPosition = GameObject::Create("left marker");
  // Only the left marker is moved. The right marker and the nitro button stay at their starting
  // place, so x = -400 can come from nothing but the left marker.
  invert->leftNitroPosition->GetTransform().SetPosition({-400.f, 0.f, 0.f});
  invert->rightNitroPosition = GameObject::Create("right marker");
  invert->nitroButton = GameObject::Create("nitro");
  // Apply reads the stored setting, so it has to be written first; 1 asks for the mirrored
  // controls.
  KeyValueStore::Instance().SetInt(Texts::Get(DrivingUiTexts::kInvertControlsKey), 1);
  invert->Apply();
  EXPECT_TRUE(invert->invertControls->IsActiveSelf());
  EXPECT_FALSE(invert->normalControls->IsActiveSelf());
  EXPECT_FLOAT_EQ(invert->nitroButton->GetTransform().GetPosition().x, -400.f);
}

// The warning sound has one owner, the screen: on inside the window (0, limit), off outside.
class LoopSoundJournal : public Behaviour, public SoundEffects {
 public:
  std::vector<bool> loop;
  void PlayButtonSound() override {}
  void PlayPopupSound() override {}
  void PlayPurchaseSound() override {}
  void PlayCoinTick(float) override {}
  void PlayCountSound(float) override {}
  void PlayResultSoundA() override {}
  void PlayResultSoundB() override {}
  void PlayMenuSound() override {}
  void PlayMusicSting() override {}
  void SetLoopSound(bool on, float) override { loop.push_back(on); }
};

TEST_F(TouchControlsTest, TheLowTimeWarningColoursTheTimerAndOwnsTheLoopSound) {
  GameObject* sounds = GameObject::Create("sounds");
  auto* journal = sounds->AddComponent<LoopSoundJournal>();
  auto* hud = GameObject::Create("hud")->AddComponent<UIHandler>();
  // The sound source and the text are set before the first frame, so the screen has both when it
  // starts.
  hud->soundSource = sounds;
  hud->timeText = GameObject::Create("time")->AddComponent<Text>();
  runtime.Step();
  // The hub shows the same low time and plays nothing.
  run.remaining = 3.f;
  hub->RefreshHud();
  EXPECT_TRUE(journal->loop.empty());

  // Both ends of the window count as outside: 10 is off, 9.99 and 4 are on, 0 and 12 are off. The
  // journal has five entries because every update reports its state, even when it has not changed.
  const float times[] = {10.f, 9.99f, 4.f, 0.f, 12.f};
  for (float remaining : times) hud->UpdateLowTimeWarning(10.f, remaining);
  EXPECT_EQ(journal->loop, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(hud->timeText->GetColor(), RunColours::timerNormal);
  // The last time tried was 12, so the colour was back to normal and this call has to change it
  // again.
  hud->UpdateLowTimeWarning(10.f, 5.f);
  EXPECT_EQ(hud->timeText->GetColor(), RunColours::timerWarning);
}

}  // namespace
}  // namespace vex
