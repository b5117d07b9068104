#include "game/data/replay/replay_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterReplayTexts() {
  Texts::Set(ReplayTexts::kGhostColourProperty, "_Color");
}

}  // namespace vex
