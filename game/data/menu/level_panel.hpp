#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"

namespace vex {

class LevelDefinition;

// The career level list of the home menu as the menu connector uses it.
class ILevelPanel {
 public:
  // Environment, time of day and lane layout of the level the player picked.
  using LevelChosen = std::function<void(const std::string&, int, int)>;

  virtual ~ILevelPanel() = default;

  virtual ListenerId AddLevelChosen(LevelChosen handler) = 0;
  virtual void RemoveLevelChosen(ListenerId id) = 0;
  virtual void FetchLevels() = 0;
  // Rebuilds the list (moving the stored career level past completed levels).
  virtual void RebuildList() = 0;
  virtual void SelectLevel(const std::string& identifier) = 0;
  // The level shown, or nothing.
  virtual const LevelDefinition* CurrentLevel() const = 0;
  // The level is open to the player (not beyond the career level, or all levels unlocked).
  virtual bool IsPlayable() const = 0;
  // The player's car reaches the level's required rating, or the level is completed.
  virtual bool MeetsRating() const = 0;
};

}  // namespace vex
