/*
 * Presses the pedals of a scripted car, steps the runtime and reads the outcome in two places: the
 * brake lamp's material with its flares, and the command list of the debug overlay. Both fixtures
 * build on PhysicsCarTest, whose StepAt sets the body's velocity and runs one step. Pedals and
 * switches are set before the step that has to show them, and the overlay's commands are read
 * before the next step replaces them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/services/debug_overlay.hpp"
#include "tests/game/race/physics_car/physics_car_fixture.hpp"

namespace vex {
namespace {

using Kind = DebugDrawCommand::Kind;

// Adds a way to hang a flare on the car. Flare writes the LightFlare into the car's own reference
// and returns the LensFlare beside it on the same object, because that is where the brightness can
// be read.
class CarLightsTest : public testing::PhysicsCarTest {
 protected:
  // A brake flare four metres from the main camera: 0.5 unlit, 0.85 lit.
  LensFlare* Flare(Ref<LightFlare>& slot) {
    GameObject* lamp = GameObject::Create("flare", Vector3{0, 0, 4}, Quaternion::Identity());
    LensFlare* lens = lamp->AddComponent<LensFlare>();
    slot = Ref<LightFlare>(lamp->AddComponent<LightFlare>());
    return lens;
  }
};

TEST_F(CarLightsTest, BrakingLightsTheBrakeLampAndBothFlaresAndReleasingDimsThem) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>();
  camera->SetTag(Camera::kMainCameraTag);
  CarPhysics& c = ScriptedCar();
  c.brakeLightMaterial = std::make_shared<Material>("Standard");
  c.baseEmission = 0.5f;
  LensFlare* left = Flare(c.brakeFlareLeft);
  LensFlare* right = Flare(c.brakeFlareRight);
  const std::string& emission = Texts::Get(PhysicsCarTexts::kEmissionProperty);
  runtime.Step();
  EXPECT_FLOAT_EQ(c.brakeLightMaterial->GetFloat(emission), 0.5f);
  EXPECT_FLOAT_EQ(left->Brightness(), 0.5f);

  c.Brake(1.0f);
  // From 0.5 the emission gains 0.02 / 0.03, about 0.667, a step: 1.167, 1.833, then about 2.5.
  // Ten steps are therefore more than the climb needs.
  for (int i = 0; i < 10; ++i) StepAt(30);
  // Up by a step's share of 0.03 s each step, until it passes base + 2.
  EXPECT_GE(c.brakeLightMaterial->GetFloat(emission), 2.5f);
  // The step that passes the limit may overshoot it, but by less than one step's share.
  EXPECT_LT(c.brakeLightMaterial->GetFloat(emission), 2.5f + 0.02f / 0.03f);
  EXPECT_FLOAT_EQ(left->Brightness(), 0.85f);
  EXPECT_FLOAT_EQ(right->Brightness(), 0.85f);

  c.Brake(0.0f);
  for (int i = 0; i < 10; ++i) StepAt(30);
  // An upper bound is enough on the way down: the last step may land a little below the base
  // value.
  EXPECT_LE(c.brakeLightMaterial->GetFloat(emission), 0.5f);
  EXPECT_FLOAT_EQ(left->Brightness(), 0.5f);
  EXPECT_FLOAT_EQ(right->Brightness(), 0.5f);
}

TEST_F(CarLightsTest, WithoutABrakeLampTheFlaresStayAsTheyAre) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>();
  camera->SetTag(Camera::kMainCameraTag);
  CarPhysics& c = ScriptedCar();
  // The flare is wired and the pedal goes fully down, but brakeLightMaterial stays unset, so the
  // missing lamp is what keeps the brightness at 0.5.
  LensFlare* left = Flare(c.brakeFlareLeft);
  runtime.Step();
  c.Brake(1.0f);
  StepAt(30);
  EXPECT_FLOAT_EQ(left->Brightness(), 0.5f);
}

class CarOverlayTest : public testing::PhysicsCarTest {
 protected:
  // Returns pointers to the overlay's own commands, in list order. Use them before the next
  // runtime step, which changes that list.
  static std::vector<const DebugDrawCommand*> OfKind(Kind kind) {
    std::vector<const DebugDrawCommand*> found;
    for (const DebugDrawCommand& command : DebugOverlay::Commands()) {
      if (command.kind == kind) found.push_back(&command);
    }
    return found;
  }
  // The colon ends the key's text, so a label is not mistaken for a longer one with the same
  // beginning. Pass an empty string for a label that has no colon after its text.
  static bool HasLabelStarting(std::string_view key, std::string_view after = ":") {
    const std::string start = Texts::Get(key) + std::string(after);
    const auto labels = OfKind(Kind::Label);
    return std::any_of(labels.begin(), labels.end(),
                       [&](const DebugDrawCommand* c) { return c->text.starts_with(start); });
  }
  // Gives the first matching label, or an empty string when none was drawn, which then fails the
  // comparison with the expected text.
  static std::string LabelStarting(std::string_view key) {
    const std::string start = Texts::Get(key) + ":";
    for (const DebugDrawCommand* c : OfKind(Kind::Label)) {
      if (c->text.starts_with(start)) return c->text;
    }
    return {};
  }
};

TEST_F(CarOverlayTest, ShowsTheEngineTheDrivenWheelsTheSlipsAndThePedalsAtTheLowerLeft) {
  CarPhysics& c = ScriptedCar();
  // A forward slip of 1.2 is shown as 2 on the first three wheels; the side slip of 0.25 is shown
  // unrounded.
  StandOn(Ground(23), 1.2f, 0.25f);
  wheels[3]->hit.forwardSlip = -0.4f;  // rounded up: 0, never "-0"
  for (ScriptedWheel* wheel : wheels) wheel->hit.force = 3000.0f;
  runtime.Step();
  EXPECT_TRUE(DebugOverlay::Commands().empty()) << "only when asked for";

  c.showDebugOverlay = true;
  c.Throttle(0.6f);
  c.Brake(0.3f);
  // Kept for the end of the frame's checks: drawing in black, blue and red must leave the
  // overlay's current colour as it was.
  const Color colourBefore = DebugOverlay::GetColor();
  StepAt(40);
  const auto boxes = OfKind(Kind::Box);
  // The count is asserted, not just expected, because boxes[0] is read next.
  ASSERT_EQ(boxes.size(), 2u);
  const Vector2 screen = DebugOverlay::ScreenSize();
  EXPECT_EQ(boxes[0]->color, Color::Black());
  EXPECT_FLOAT_EQ(boxes[0]->rect.x, 10.0f);
  EXPECT_FLOAT_EQ(boxes[0]->rect.y + boxes[0]->rect.height, screen.y - 10.0f);
  EXPECT_TRUE(HasLabelStarting(PhysicsCarTexts::kOverlayPedals, ""));

  EXPECT_EQ(LabelStarting(PhysicsCarTexts::kOverlayEngineTorque),
            fmt::format("{}: {:.0f}", Texts::Get(PhysicsCarTexts::kOverlayEngineTorque),
                        std::ceil(c.EngineTorque())));
  EXPECT_EQ(LabelStarting(PhysicsCarTexts::kOverlaySpeed),
            Texts::Get(PhysicsCarTexts::kOverlaySpeed) + ": 40.0");
  // A rear-wheel-driven car shows its rear axle only.
  EXPECT_TRUE(HasLabelStarting(PhysicsCarTexts::kOverlayRearWheels));
  EXPECT_FALSE(HasLabelStarting(PhysicsCarTexts::kOverlayFrontWheels));
  // Forward slips rounded up; side slips are angles and keep two places.
  EXPECT_EQ(LabelStarting(PhysicsCarTexts::kOverlayForwardSlip),
            Texts::Get(PhysicsCarTexts::kOverlayForwardSlip) + ": 2 2 2 0");
  EXPECT_EQ(LabelStarting(PhysicsCarTexts::kOverlaySideSlip),
            Texts::Get(PhysicsCarTexts::kOverlaySideSlip) + ": 0.25 0.25 0.25 0.25");
  EXPECT_EQ(LabelStarting(PhysicsCarTexts::kOverlayGroundForce),
            Texts::Get(PhysicsCarTexts::kOverlayGroundForce) + ": 3000 / 3000");

  const auto buttons = OfKind(Kind::Button);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->text, std::to_string(c.Gear()));
  const auto bars = OfKind(Kind::Bar);
  ASSERT_EQ(bars.size(), 2u);
  // The order of the bars is fixed: the brake comes first with its 0.3, then the throttle with its
  // 0.6.
  EXPECT_EQ(bars[0]->color, Color::Blue());
  EXPECT_FLOAT_EQ(bars[0]->fill, 0.3f);
  EXPECT_EQ(bars[1]->color, Color::Red());
  EXPECT_FLOAT_EQ(bars[1]->fill, 0.6f);
  EXPECT_EQ(DebugOverlay::GetColor(), colourBefore) << "the overlay's colours stay its own";

  // Both axles are driven from here on, as the fixture has already set rearWheelsDriven.
  c.frontWheelsDriven = true;
  StepAt(40);
  EXPECT_TRUE(HasLabelStarting(PhysicsCarTexts::kOverlayFrontWheels));
  EXPECT_TRUE(HasLabelStarting(PhysicsCarTexts::kOverlayRearWheels));
  c.showDebugOverlay = false;
  // Clearing the switch does not empty the list by itself; the check follows a further step.
  StepAt(40);
  EXPECT_TRUE(DebugOverlay::Commands().empty());
}

}  // namespace
}  // namespace vex
