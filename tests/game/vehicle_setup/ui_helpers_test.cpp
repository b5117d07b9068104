/*
 * Checks interface helpers and the showroom camera on a simulated clock of 0.02 s per frame, which
 * lets fades and turns be worked out by hand. Pointer input is given by calling the handlers
 * directly with a PointerEventData, and the next step applies it. Other tests leave references
 * unset to see what a component finds by itself, or how it reports what it lacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/showroom/showroom_camera.hpp"
#include "game/vehicle_setup/ui/ui_face_camera.hpp"
#include "game/vehicle_setup/ui/ui_hover_text.hpp"
#include "game/vehicle_setup/ui/ui_slider_value_text.hpp"

namespace vex {
namespace {

class UiHelpers : public ::testing::Test {
 protected:
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}};
};

TEST_F(UiHelpers, AHoverTextFadesTowardItsColourAndJumpsThereWhenAFrameIsLongEnough) {
  struct Case {
    float fadeSpeed;
    float redAfterOneFrame;  // from white toward black: 1 - clamp01(0.02 * fadeSpeed)
  };
  // In one frame, speed 10 covers 0.02 * 10 = 0.2 of the way and leaves red at 0.8; speed 25
  // covers half. Speed 50 gives exactly 1, and 400 gives 8, which has to be clamped to 1 or the
  // colour would overshoot black.
  for (const Case& c : {Case{10.f, 0.8f}, Case{25.f, 0.5f}, Case{50.f, 0.f}, Case{400.f, 0.f}}) {
    GameObject* label = GameObject::Create("Label");
    GameObject* shown = GameObject::Create("Label Text", &label->GetTransform());
    Text* text = shown->AddComponent<Text>();
    text->SetColor({1.f, 1.f, 1.f, 1.f});
    auto* hover = label->AddComponent<TORV_UI_HoverText>();
    hover->fadeSpeed = c.fadeSpeed;
    // A frame without the pointer comes first, so the label is at rest in white, the colour it
    // must return to.
    runtime_.Step();
    PointerEventData pointer;
    hover->OnPointerEnter(pointer);
    runtime_.Step();
    EXPECT_NEAR(text->GetColor().r, c.redAfterOneFrame, 1e-4f) << c.fadeSpeed;
    EXPECT_NEAR(text->GetColor().a, 1.f, 1e-6f);
    // Disabled mid-fade: back to its own colour at once, and no longer hovered.
    hover->SetEnabled(false);
    EXPECT_FALSE(hover->hovered);
    EXPECT_EQ(text->GetColor().r, 1.f);
    // Destroyed at once, so the next case does not start beside an old label of the same name.
    Object::DestroyImmediate(label);
  }
}

TEST_F(UiHelpers, TheShowroomCameraKeepsItsPitchInRangeAndFollowsDragsWhileTheGameIsFrozen) {
  GameObject* car = GameObject::Create("Car", {0.f, 0.f, 10.f}, Quaternion::Identity());
  GameObject* object = GameObject::Create("Showroom Camera");
  auto* camera = object->AddComponent<TORV_ShowroomCamera>();
  camera->target = &car->GetTransform();
  // Without smoothing the camera reaches its place in a single step, so its distance can be
  // checked right after it.
  camera->smooth = false;
  camera->pitchAngle = 400.f;
  runtime_.Step();
  EXPECT_EQ(camera->pitchAngle, camera->maxPitch) << "400 wraps to 40, then is held at 35";
  EXPECT_NEAR(
      Vector3::Distance(object->GetTransform().GetPosition(), car->GetTransform().GetPosition()),
      camera->distance, 1e-4f);

  Time::SetTimeScale(0.f);
  camera->smooth = true;
  const float yaw = camera->yawAngle;
  PointerEventData drag;
  drag.delta = {50.f, 0.f};
  camera->Drag(drag);
  const Vector3 before = object->GetTransform().GetPosition();
  runtime_.Step();
  // The yaw is compared exactly: any turn the camera made by itself would add to the drag's share
  // and fail here.
  EXPECT_EQ(camera->yawAngle, yaw + 50.f * camera->dragSpeed * TORV_ShowroomCamera::kDragFactor)
      << "no turning by itself while frozen, only the drag";
  EXPECT_GT(Vector3::Distance(object->GetTransform().GetPosition(), before), 0.01f)
      << "it still glides toward the dragged view";
  // The time scale is set through a static call and not on this camera, so it is put back before
  // the test ends.
  Time::SetTimeScale(1.f);
}

TEST_F(UiHelpers, AShowroomCameraWithoutATargetWarnsOnceAndSwitchesOff) {
  std::vector<std::string> lines;
  // The lambda writes to a local vector by reference, so the sink has to be removed before the
  // test returns.
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto* camera = GameObject::Create("Showroom Camera")->AddComponent<TORV_ShowroomCamera>();
  // Five frames, because a warning repeated in each frame would be counted five times.
  for (int frame = 0; frame < 5; ++frame) runtime_.Step();
  Log::RemoveSink(sink);
  EXPECT_FALSE(camera->IsEnabled());
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& line) { return line.find("target") != std::string::npos; }),
            1);
}

TEST_F(UiHelpers, ASliderLabelFindsItsSliderAndTextAndAFacingElementTakesTheCamerasTurn) {
  GameObject* track = GameObject::Create("Track");
  Slider* slider = track->AddComponent<Slider>();
  slider->SetRange(-1.f, 1.f);
  slider->SetValue(-0.25f);
  GameObject* label = GameObject::Create("Value", &track->GetTransform());
  Text* text = GameObject::Create("Value Text", &label->GetTransform())->AddComponent<Text>();
  // No reference is assigned: the slider is on the label's parent and the text on its child, and
  // the label has to find both.
  label->AddComponent<TORV_UI_SliderValueText>();

  GameObject* eye =
      GameObject::Create("Main Camera", {0.f, 2.f, -5.f}, Quaternion::Euler(20.f, 40.f, 0.f));
  eye->SetTag(Camera::kMainCameraTag);
  eye->AddComponent<Camera>();
  // The sign stands away from the camera and starts unturned. Aiming it at the camera's position
  // would give another rotation than copying the camera's own, so the check below tells the two
  // apart.
  GameObject* sign = GameObject::Create("Sign", {3.f, 1.f, 0.f}, Quaternion::Identity());
  sign->AddComponent<TORV_UI_FaceCamera>();
  runtime_.Step();
  EXPECT_EQ(text->GetText(), "-0.25");
  const Quaternion turned = sign->GetTransform().GetRotation();
  // The angle is compared and not the components, since a quaternion and its negative describe the
  // same turn.
  EXPECT_NEAR(Quaternion::Angle(turned, eye->GetTransform().GetRotation()), 0.f, 1e-3f);
}

}  // namespace
}  // namespace vex
