#include "game/driving_ui/material_preview.hpp"

#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class MaterialPreviewTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    Screen::SetResolution(800, 600);
    preview = GameObject::Create("preview")->AddComponent<MaterialPreview>();
    for (const char* name : {"asphalt", "concrete", "gravel", "paint", "chrome"}) {
      preview->materials.push_back(Material::Create("Standard", name));
    }
    target = GameObject::Create("road")->AddComponent<MeshRenderer>();
    preview->targets.emplace_back(target);
    runtime.Step();
  }
  Button* Control(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<Button>() : nullptr;
  }
  MaterialPreview* preview = nullptr;
  MeshRenderer* target = nullptr;
};

TEST_F(MaterialPreviewTest, FiveMaterialsListTwoOnTheLeftAndThreeOnTheRight) {
  const auto buttons = MaterialPreview::ListLayout(5, 800.f, 600.f);
  ASSERT_EQ(buttons.size(), 5u);
  const float xs[] = {10.f, 10.f, 680.f, 680.f, 680.f};
  const float ys[] = {10.f, 40.f, 10.f, 40.f, 70.f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(buttons[i].rect.x, xs[i]) << i;
    EXPECT_FLOAT_EQ(buttons[i].rect.y, ys[i]) << i;
    EXPECT_EQ(buttons[i].material, i);
  }

  ASSERT_NE(Control("ListSwitch"), nullptr);
  Control("ListSwitch")->OnClick().Invoke();
  runtime.Step();
  EXPECT_TRUE(preview->ListMode());
  EXPECT_EQ(Control("Next"), nullptr) << "list mode has no step buttons";
  ASSERT_NE(Control("Material3"), nullptr);
  Control("Material3")->OnClick().Invoke();
  EXPECT_EQ(preview->Current(), 3);
  EXPECT_EQ(target->SharedMaterial(), preview->materials[3]);
  EXPECT_EQ(GameObject::Find("Caption")->GetComponent<Text>()->GetText(), "Material: paint");
}

TEST_F(MaterialPreviewTest, StepsWrapAroundTheListAndApplyToEveryTarget) {
  Button* next = Control("Next");
  Button* previous = Control("Previous");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(previous, nullptr);
  // The step buttons sit in the top corners.
  EXPECT_FLOAT_EQ(RectTransform::Require(next->GetGameObject()).AnchoredPosition().x, 745.f);
  previous->OnClick().Invoke();
  EXPECT_EQ(preview->Current(), 4);
  next->OnClick().Invoke();
  EXPECT_EQ(preview->Current(), 0);
  EXPECT_EQ(target->SharedMaterial(), preview->materials[0]);
  next->OnClick().Invoke();
  EXPECT_EQ(target->SharedMaterial(), preview->materials[1]);
}

}  // namespace
}  // namespace vex
