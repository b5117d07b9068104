/*
 * Checks how UILevelDatainfo turns career progress into the level shown, the rewards stored for
 * display and the answer whether a chosen level can be played. RefreshLevelPanel reads the
 * completed levels and the stored choice, then writes to the player's progress, HomeManager's
 * index, the number text and the key-value store, and the tests read the results there. Level
 * numbers start at 1 while HomeManager's index starts at 0, so level 4 has index 3.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/text.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/ui_level_datainfo.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class LevelPanelTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    LevelCatalog::Instance().InitializeCatalog();
    text = GameObject::Create("Number")->AddComponent<Text>();
    panel = GameObject::Create("Panel")->AddComponent<UILevelDatainfo>();
    panel->levelNumberText = text;
  }
  // Marks levels 1 to upTo and clears none, so completions add up within a test; 0 marks nothing.
  static void Complete(int upTo) {
    for (int n = 1; n <= upTo; ++n) LevelDefinition::ByNumber(n)->SetCompleted(1);
  }
  // The fallback of -1 keeps a key that was never written apart from a stored reward of 0.
  static int Stored(std::string_view key, int fallback = -1) {
    return KeyValueStore::Instance().GetInt(Texts::Get(key), fallback);
  }

  Runtime runtime;
  Text* text = nullptr;
  UILevelDatainfo* panel = nullptr;
};

TEST_F(LevelPanelTest, ShowsTheLevelAfterTheHighestCompleted) {
  struct Case {
    int completed;
    int shown;
  };
  const int last = LevelDefinition::LevelCount();
  // The counts must rise, because completions from earlier rounds stay. With the whole career
  // completed there is no next level, so the last one stays on show.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}, Case{last, last}}) {
    SCOPED_TRACE(c.completed);
    Complete(c.completed);
    panel->RefreshLevelPanel();
    EXPECT_EQ(PlayerProgress::Instance().GetCareerLevel(), CareerTable::IdentifierOf(c.shown));
    EXPECT_EQ(HomeManager::CurrentLevelIndex(), c.shown - 1);
    // Numbers below ten get a leading zero: 4 shows as "04", 12 as "12".
    EXPECT_EQ(text->GetText(), (c.shown < 10 ? "0" : "") + std::to_string(c.shown));
  }
}

TEST_F(LevelPanelTest, UnknownStoredLevelReadsAsTheFirst) {
  PlayerProgress::Instance().SetCareerLevel("no such level");
  panel->RefreshLevelPanel();
  EXPECT_EQ(HomeManager::CurrentLevelIndex(), 0);
}

// The stored choice is a one-based number: the rewards shown are those of that very level, and
// a number outside the career (the last level chosen, then read past the end) skips them.
TEST_F(LevelPanelTest, ShownRewardsComeFromTheChosenNumberWithinTheCareer) {
  const int last = LevelDefinition::LevelCount();
  const std::string& key = Texts::Get(MenuTexts::kSelectedLevelNumberKey);
  KeyValueStore::Instance().SetInt(key, last);
  panel->RefreshLevelPanel();
  EXPECT_EQ(Stored(MenuTexts::kShownCashKey), LevelDefinition::ByNumber(last)->coinReward);
  EXPECT_EQ(Stored(MenuTexts::kShownGoldKey), LevelDefinition::ByNumber(last)->goldReward);
  KeyValueStore::Instance().SetInt(key, 2);
  panel->RefreshLevelPanel();
  EXPECT_EQ(Stored(MenuTexts::kShownCashKey), LevelDefinition::ByNumber(2)->coinReward);
  // The two numbers just outside 1 to last. The stored cash stays that of level 2 from the refresh
  // before, and each of the two adds one warning.
  for (int outside : {0, last + 1}) {
    KeyValueStore::Instance().SetInt(key, outside);
    panel->RefreshLevelPanel();
    EXPECT_EQ(Stored(MenuTexts::kShownCashKey), LevelDefinition::ByNumber(2)->coinReward);
  }
  EXPECT_EQ(WarningsContaining("out of range"), 2);
}

TEST_F(LevelPanelTest, ChoosingALevelTellsWhetherItIsReachedAndPlayable) {
  Complete(3);
  panel->RefreshLevelPanel();  // current level 4
  int raised = 0;
  panel->AddLevelChosen([&](const std::string&, int, int) { ++raised; });
  // A rating this high rules the car out as the reason why level 9 is refused.
  panel->carRating = 1000000;
  panel->SelectLevelWithSound(CareerTable::IdentifierOf(9));
  EXPECT_FALSE(panel->IsPlayable());  // beyond the current level, whatever the car
  EXPECT_TRUE(panel->MeetsRating());
  EXPECT_NE(PlayerProgress::Instance().GetSelectedCareerLevel(), CareerTable::IdentifierOf(9));
  // With no rating at all, level 2 can only pass because it is completed.
  panel->carRating = 0;
  panel->SelectLevelWithSound(CareerTable::IdentifierOf(2));
  EXPECT_TRUE(panel->IsPlayable());
  EXPECT_TRUE(panel->MeetsRating());  // completed
  EXPECT_EQ(PlayerProgress::Instance().GetSelectedCareerLevel(), CareerTable::IdentifierOf(2));
  panel->SelectLevelWithSound(CareerTable::IdentifierOf(2));  // the same level again: nothing
  // Levels 9 and 2 raised one call each, so listeners also hear of a level that cannot be played;
  // the repeated choice added none.
  EXPECT_EQ(raised, 2);
  panel->SelectLevel("no such level");
  EXPECT_EQ(raised, 2);
  // An unknown identifier drops the earlier choice instead of keeping level 2, and does so without
  // telling the listeners.
  EXPECT_EQ(panel->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace vex
