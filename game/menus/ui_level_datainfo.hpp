#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/data/menu/level_panel.hpp"

namespace vex {

class LevelDefinition;

// The home menu's career level panel: it works out the player's current level from the
// completed ones, fills the panel's texts and rewards, and on a level choice says whether that
// level is reached and playable and tells its listeners.
class UILevelDatainfo : public Behaviour, public ILevelPanel {
 public:
  // Set in the scene (each may be absent).
  Ref<Text> levelNumberText;
  Ref<Text> objectiveText;
  Ref<Text> requiredRatingText;
  Ref<Text> cashRewardText;
  Ref<Text> goldRewardText;
  // The selected car's performance rating (the garage keeps it up to date).
  int carRating = 0;

  // Moves the stored current level past completed ones and shows it.
  void RefreshLevelPanel();
  void SelectLevelWithSound(const std::string& key);

  // ILevelPanel.
  ListenerId AddLevelChosen(LevelChosen handler) override;
  void RemoveLevelChosen(ListenerId id) override;
  void FetchLevels() override {}
  void RebuildList() override { RefreshLevelPanel(); }
  void SelectLevel(const std::string& key) override;
  const LevelDefinition* CurrentLevel() const override { return selected_; }
  bool IsPlayable() const override { return reached_; }
  bool MeetsRating() const override { return playable_; }

 private:
  void ShowLevel(const LevelDefinition& level);

  Event<const std::string&, int, int> levelSelected_;
  LevelDefinition* selected_ = nullptr;
  std::string selectedKey_;
  bool playable_ = false;
  bool reached_ = false;
};

}  // namespace vex
