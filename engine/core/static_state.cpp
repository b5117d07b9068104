#include "engine/core/static_state.hpp"

#include <vector>

namespace vex {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void StaticState::RegisterReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void StaticState::ResetAll() {
  auto& resets = Resets();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace vex
