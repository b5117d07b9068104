/*
 * Checks the upgrade bars: a maximum sets the scale, a value sets the fill and the text, and the
 * handling variant shows fractions. The text changes at once, while the fill is animated, so the
 * tests call Settle before reading it.
 */
#include "game/garage/upgrade_slider.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_parts.hpp"

namespace vex {
namespace {

class UpgradeSliderTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameParts(); }
  // Builds either kind of bar with its own image and label. The fixture's pointers follow the
  // latest call.
  template <typename Bar>
  Bar& Make() {
    GameObject* object = GameObject::Create("bar");
    Bar* bar = object->AddComponent<Bar>();
    fill = GameObject::Create("fill")->AddComponent<Image>();
    label = GameObject::Create("label")->AddComponent<Text>();
    bar->fillImage = Ref<Image>(fill);
    bar->valueText = Ref<Text>(label);
    runtime.Step();
    return *bar;
  }
  // Past the fill animation.
  void Settle() { runtime.RunFrames(30); }

  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  Image* fill = nullptr;
  Text* label = nullptr;
};

TEST_F(UpgradeSliderTest, TheScaleIsTheMaximumTimesOnePointTwoRoundedHalvesToEven) {
  UpgradeSlider& bar = Make<UpgradeSlider>();
  struct Case {
    float maximum;
    int scale;
  };
  // The products are 240, 1.5, 2.25 and 3, so the middle two both give 2.
  for (const Case& c : {Case{200.f, 240}, Case{1.25f, 2}, Case{1.875f, 2}, Case{2.5f, 3}}) {
    bar.SetMaximum(c.maximum);
    EXPECT_EQ(bar.Scale(), c.scale) << c.maximum;
  }
  bar.SetMaximum(200.f);
  EXPECT_EQ(label->GetText(), "0/240");
  // A zero or negative maximum is ignored and leaves the earlier maximum and text in place.
  for (float ignored : {0.f, -5.f}) {
    bar.SetMaximum(ignored);
    EXPECT_EQ(bar.Maximum(), 200.f) << ignored;
    EXPECT_EQ(label->GetText(), "0/240");
  }
}

TEST_F(UpgradeSliderTest, TheValueFillsItsShareOfTheScale) {
  UpgradeSlider& bar = Make<UpgradeSlider>();
  bar.SetMaximum(200.f);
  bar.SetValue(240.f);
  Settle();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
  bar.SetValue(120.f);
  Settle();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
  EXPECT_EQ(label->GetText(), "120/240");
}

// A maximum so small that its scale rounds to 0 would divide by zero: the bar stays empty.
TEST_F(UpgradeSliderTest, AScaleOfZeroLeavesTheBarEmpty) {
  UpgradeSlider& bar = Make<UpgradeSlider>();
  bar.SetMaximum(0.4f);
  // 0.4 x 1.2 = 0.48 rounds to 0. The ASSERT makes sure the test really reaches that case.
  ASSERT_EQ(bar.Scale(), 0);
  bar.SetValue(0.3f);
  Settle();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.f);
}

TEST_F(UpgradeSliderTest, TheHandlingBarShowsItsScaleAsARealOnceAValueIsSet) {
  UpgradeSliderHandling& bar = Make<UpgradeSliderHandling>();
  bar.SetMaximum(1.875f);
  EXPECT_EQ(label->GetText(), "0/2");
  bar.SetValue(1.5f);
  // Setting a value replaces the rounded 2 with the exact 1.875 x 1.2 = 2.25.
  EXPECT_EQ(label->GetText(), "1.5/2.25");
  // A sum of steps a float cannot hold exactly is read as the player expects it.
  bar.SetMaximum(30.8f);
  // The next float above 0.96 must still read 0.96; the scale is 30.8 x 1.2 = 36.96.
  bar.SetValue(std::nextafter(0.96f, 1.f));
  EXPECT_EQ(label->GetText(), "0.96/36.96");
}

}  // namespace
}  // namespace vex
