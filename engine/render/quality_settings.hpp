#pragma once

#include <string>
#include <vector>

namespace vex {

// The table of graphics quality levels and the one in use. The game picks a level by index;
// by default the table is "Very Low" .. "Ultra" and "Medium" (2) is in use.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names();
  // Replaces the table (an empty table is refused); the level in use is kept within it.
  static void SetNames(std::vector<std::string> names);
  static int LevelCount();
  static int GetQualityLevel();
  // An index outside the table is refused with a log line. `applyExpensiveChanges` is kept for
  // the drawing back end (anti-aliasing and the like switch only then).
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static bool LastChangeAppliedExpensiveChanges();
};

}  // namespace vex
