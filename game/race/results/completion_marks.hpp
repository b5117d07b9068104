#pragma once

#include <string>

namespace vex {

// Three plain facts in the key-value store: whether the player went to rate the game, which
// career levels were completed at least once, and how many are so marked.
class CompletionMarks {
 public:
  static int HasRated();
  static void MarkRated(int ignored);
  static bool IsMarked(const std::string& levelName);
  static void MarkCompleted(const std::string& levelName);
  static int CompletedCount();
};

}  // namespace vex
