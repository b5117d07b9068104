/*
 * Keeps reset callbacks in two lists; a process reset runs both, the ordinary ones first.
 */
#include "engine/core/static_state.hpp"

#include <vector>

namespace vex {
namespace {

using ResetList = std::vector<std::function<void()>>;

ResetList& Resets() {
  static ResetList resets;
  return resets;
}

ResetList& ProcessResets() {
  static ResetList resets;
  return resets;
}

void RunNewestFirst(const ResetList& resets) {
  // A callback must not register into the list being run: growing the vector would invalidate
  // these iterators.
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace

void StaticState::RegisterReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void StaticState::ResetAll() {
  // Callbacks stay registered, so each holder registers once and every later call runs them again.
  RunNewestFirst(Resets());
}

void StaticState::RegisterProcessReset(std::function<void()> reset) {
  ProcessResets().push_back(std::move(reset));
}

void StaticState::ResetProcess() {
  ResetAll();
  RunNewestFirst(ProcessResets());
}

}  // namespace vex
