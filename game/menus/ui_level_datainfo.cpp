/*
 * Works out which career level the player stands at, writes its details into the panel's texts and
 * answers level choices. RefreshLevelPanel moves the stored career level on and hands it to
 * ShowLevel; SelectLevel compares a choice with that stored level, so newly completed levels count
 * only after a refresh. The rewards and the objective label also go into the key-value store.
 */
#include "game/menus/ui_level_datainfo.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/text.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

const std::string& T(std::string_view key) {
  return Texts::Get(key);
}

// Returns a text table key, not the text; an objective without a case of its own is labelled as a
// checkpoint one.
std::string_view ObjectiveLabel(ObjectiveType objective) {
  switch (objective) {
    case ObjectiveType::TimeLimit:
      return MenuTexts::kObjectiveTimeLimit;
    case ObjectiveType::OvertakeChallenge:
      return MenuTexts::kObjectiveOvertake;
    case ObjectiveType::PointZone:
      return MenuTexts::kObjectivePointZone;
    default:
      return MenuTexts::kObjectiveCheckpoint;
  }
}

void SetText(const Ref<Text>& text, std::string value) {
  if (Text* shown = text.Get()) shown->SetText(std::move(value));
}

}  // namespace

void UILevelDatainfo::RefreshLevelPanel() {
  const std::vector<LevelDefinition*> levels = LevelDefinition::AllLevels();
  const int count = static_cast<int>(levels.size());
  if (count == 0) return;
  PlayerProgress& progress = PlayerProgress::Instance();
  // The current level becomes the highest completed one (past the first)...
  for (int i = count - 2; i >= 0; --i) {
    // The scan runs down from the last level, so the first hit is the highest; without a hit the
    // stored level stays.
    if (levels[static_cast<std::size_t>(i + 1)]->IsCompleted()) {
      progress.SetCareerLevel(levels[static_cast<std::size_t>(i + 1)]->Identifier());
      break;
    }
  }
  // ...and, once that is completed, the one after it. An unknown stored key reads as level 1.
  const LevelDefinition* current = LevelDefinition::FindById(progress.GetCareerLevel());
  if (!current) current = levels.front();
  // Numbers are one-based and indices zero-based, so a level's number is the index of the level
  // after it: with 5 levels and level 3 completed, levels[3] is level 4. The last level has none
  // after it and stays current.
  if (current->IsCompleted() && current->number < count) {
    current = levels[static_cast<std::size_t>(current->number)];
    progress.SetCareerLevel(current->Identifier());
  }
  ShowLevel(*current);
  HomeManager::SetCurrentLevelIndex(current->number - 1);

  // The rewards of the level the player chose last: its stored number is one-based, and a
  // number outside the career leaves the shown rewards as they were.
  KeyValueStore& store = KeyValueStore::Instance();
  const int chosen = store.GetInt(T(MenuTexts::kSelectedLevelNumberKey), 1);
  if (chosen >= 1 && chosen <= count) {
    const LevelDefinition& level = *levels[static_cast<std::size_t>(chosen - 1)];
    store.SetInt(T(MenuTexts::kShownCashKey), level.coinReward);
    store.SetInt(T(MenuTexts::kShownGoldKey), level.goldReward);
  } else {
    Log::Warning(fmt::runtime(T(MenuTexts::kOutOfRange)), T(MenuTexts::kSelectedLevelNumberKey),
                 chosen, "the shown rewards");
  }
}

void UILevelDatainfo::ShowLevel(const LevelDefinition& level) {
  SetText(requiredRatingText, std::to_string(level.requiredRating));
  SetText(goldRewardText, T(MenuTexts::kValuePrefix) + std::to_string(level.goldReward) +
                              T(MenuTexts::kGoldSuffix));
  SetText(cashRewardText, T(MenuTexts::kValuePrefix) + std::to_string(level.coinReward) +
                              T(MenuTexts::kCashSuffix));
  // Only single digits get the lead text: 7 is shown behind it, 12 alone.
  SetText(levelNumberText, (level.number < 10 ? T(MenuTexts::kLevelNumberLead) : std::string()) +
                               std::to_string(level.number));
  const std::string& label = T(ObjectiveLabel(level.objective));
  KeyValueStore::Instance().SetString(T(MenuTexts::kShownObjectiveKey), label);
  SetText(objectiveText, label);
}

void UILevelDatainfo::SelectLevelWithSound(const std::string& key) {
  // Choosing the same key again makes no sound and raises no event; SelectLevel itself has no such
  // check.
  if (key == selectedKey_) return;
  SoundManager::PlayButtonSound();
  SelectLevel(key);
}

void UILevelDatainfo::SelectLevel(const std::string& key) {
  selected_ = LevelDefinition::ById(key);
  PlayerProgress& progress = PlayerProgress::Instance();
  const LevelDefinition* current = LevelDefinition::FindById(progress.GetCareerLevel());
  if (selected_ && current) {
    // A completed level passes whatever the car: with 300 required, a rating of 280 is enough only
    // if the level was completed before. MeetsRating returns this flag, while IsPlayable returns
    // reached_.
    playable_ = carRating >= selected_->requiredRating || selected_->IsCompleted();
    reached_ = current->number >= selected_->number;
    if (reached_) progress.SetSelectedCareerLevel(selected_->Identifier());
    // Raised for levels not yet reached too, and after both flags are set, so a listener that asks
    // for them gets the answers for this choice.
    levelSelected_.Raise(selected_->environment, selected_->timeOfDay, selected_->laneLayout);
  }
  selectedKey_ = key;
}

ListenerId UILevelDatainfo::AddLevelChosen(LevelChosen handler) {
  return levelSelected_.Add(std::move(handler));
}

void UILevelDatainfo::RemoveLevelChosen(ListenerId id) {
  levelSelected_.Remove(id);
}

}  // namespace vex
