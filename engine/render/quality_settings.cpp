/*
 * Keeps one process-wide table of level names, the index in use and the flag from the last
 * accepted change. The accessors go through State(), and both setters keep the index inside a
 * table that is never empty.
 */
#include "engine/render/quality_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

struct Quality {
  std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 2;
  bool expensive = true;
};

Quality& State() {
  static Quality* quality = [] {
    auto* created = new Quality();  // outlives static teardown
    // Assigns defaults into the same object, so references to it stay valid. The lambda reads the
    // static pointer, so it may only run once this initialisation is done.
    StaticState::RegisterReset([] { *quality = Quality(); });
    return created;
  }();
  return *quality;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
  return State().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  if (names.empty()) {
    Log::Warning("An empty table of quality levels is refused");
    return;
  }
  Quality& quality = State();
  quality.names = std::move(names);
  // With level 5 in use, a new table of 3 names moves it to 2.
  quality.level = Mathf::Clamp(quality.level, 0, static_cast<int>(quality.names.size()) - 1);
}

int QualitySettings::LevelCount() {
  return static_cast<int>(State().names.size());
}
int QualitySettings::GetQualityLevel() {
  return State().level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  Quality& quality = State();
  // A refused index leaves the expensive flag unchanged too.
  if (index < 0 || index >= LevelCount()) {
    Log::Warning("Quality level {} does not exist (0..{}); keeping {}", index, LevelCount() - 1,
                 quality.level);
    return;
  }
  quality.level = index;
  quality.expensive = applyExpensiveChanges;
}

bool QualitySettings::LastChangeAppliedExpensiveChanges() {
  return State().expensive;
}

}  // namespace vex
