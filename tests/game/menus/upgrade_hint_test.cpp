/*
 * Checks when the upgrade hint shows. A test writes a rating into the label, calls Refresh with a
 * car index and reads whether the image is active; no frames are needed. The hint needs a readable
 * rating below the recommended one, a highest rating for the car that can reach it, and an upgrade
 * row not yet maxed.
 */
#include "game/menus/upgrade_hint.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class UpgradeHintTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    image = GameObject::Create("Hint");
    hint.upgradeCarImage.emplace_back(image);
    label = GameObject::Create("Rating")->AddComponent<Text>();
    hint.levelPanelPR = Ref<Text>(label);
    // Indexed by car: with 400 recommended, car 0 can get there and car 1 can't. Cars 2 and -1
    // fall outside the list.
    hint.maxPRList = {600, 300};
    hint.recommendedRating = [] { return 400; };
  }
  static void StoreMaxed(std::string_view prefix, int car) {
    // The key is the row's prefix followed by the car number, and a 1 marks the row as maxed.
    KeyValueStore::Instance().SetInt(Texts::Get(prefix) + std::to_string(car), 1);
  }

  UpgradeHint hint;
  GameObject* image = nullptr;
  Text* label = nullptr;
};

TEST_F(UpgradeHintTest, ShownOnlyWhileTheCarIsBelowTheRecommendedRatingAndCanReachIt) {
  struct Case {
    int car;
    const char* shown;
    bool expected;
  } cases[] = {
      {0, "399", true},                       // below, and upgrades reach 600
      {0, "400", false},                      // already at the recommended rating
      {1, "200", false},                      // the car's highest rating stays below it
      {0, "39x", false},                      // not a whole number
      {0, "", false},     {2, "100", false},  // no highest rating for that car
      {-1, "100", false},
  };
  for (const Case& c : cases) {
    // The image starts in the opposite state, so a Refresh that changes nothing fails whichever
    // result is expected.
    image->SetActive(!c.expected);
    label->SetText(c.shown);
    hint.Refresh(c.car);
    EXPECT_EQ(image->IsActiveSelf(), c.expected) << c.car << " " << c.shown;
  }
  // A fully upgraded car gets no hint.
  using namespace GarageBrowserTexts;
  StoreMaxed(kEngineMaxedKeyPrefix, 0);
  StoreMaxed(kBrakeMaxedKeyPrefix, 0);
  label->SetText("100");
  hint.Refresh(0);
  EXPECT_TRUE(image->IsActiveSelf()) << "two rows maxed still leave one to upgrade";
  StoreMaxed(kHandlingMaxedKeyPrefix, 0);
  hint.Refresh(0);
  EXPECT_FALSE(image->IsActiveSelf());
}

}  // namespace
}  // namespace vex
