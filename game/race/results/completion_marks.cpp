#include "game/race/results/completion_marks.hpp"

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

// Level names are stored under a prefix of their own, so they can't collide with other keys.
std::string MarkKey(const std::string& levelName) {
  return Texts::Get(RaceTexts::kCompletionMarkPrefix) + levelName;
}

}  // namespace

int CompletionMarks::HasRated() {
  return Store().GetInt(Texts::Get(RaceTexts::kRatedKey));
}

void CompletionMarks::MarkRated(int /*ignored*/) {
  Store().SetInt(Texts::Get(RaceTexts::kRatedKey), 1);
}

bool CompletionMarks::IsMarked(const std::string& levelName) {
  return Store().GetInt(MarkKey(levelName)) != 0;
}

void CompletionMarks::MarkCompleted(const std::string& levelName) {
  Store().SetInt(MarkKey(levelName), 1);
  Store().SetInt(Texts::Get(RaceTexts::kCompletedCountKey), CompletedCount() + 1);
}

int CompletionMarks::CompletedCount() {
  return Store().GetInt(Texts::Get(RaceTexts::kCompletedCountKey));
}

}  // namespace vex
