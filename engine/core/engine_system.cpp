/*
 * Owns the engine systems and keeps the sorted list that ForEach walks. Entries hold ownership and
 * answer lookups by type, while the sorted list holds plain pointers. A system added during a walk
 * can be found at once but enters the sorted list only when the outermost walk ends, so additions
 * never shift the vector being walked.
 */
#include "engine/core/engine_system.hpp"

#include <algorithm>

namespace vex {
namespace {

struct Entry {
  std::type_index type;
  std::unique_ptr<EngineSystem> system;
};

struct SystemsState {
  std::vector<Entry> entries;
  std::vector<EngineSystem*> ordered;
  std::vector<EngineSystem*> joinedDuringWalk;  // enter `ordered` when the walk ends
  int walking = 0;
};

void InsertInOrder(std::vector<EngineSystem*>& ordered, EngineSystem* system) {
  // upper_bound lands after equal orders, so ties keep the order of joining: a new 5 put into 0,
  // 5, 9 goes just before the 9.
  auto at =
      std::upper_bound(ordered.begin(), ordered.end(), system,
                       [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
  ordered.insert(at, system);
}

SystemsState& State() {
  static SystemsState* state = new SystemsState();  // never freed: systems outlive static teardown
  return *state;
}

}  // namespace

EngineSystem* EngineSystems::Find(std::type_index type) {
  for (auto& entry : State().entries) {
    if (entry.type == type) return entry.system.get();
  }
  return nullptr;
}

void EngineSystems::Add(std::type_index type, std::unique_ptr<EngineSystem> system) {
  auto& state = State();
  EngineSystem* raw = system.get();
  state.entries.push_back({type, std::move(system)});
  if (state.walking > 0) {
    state.joinedDuringWalk.push_back(raw);
  } else {
    InsertInOrder(state.ordered, raw);
  }
}

void EngineSystems::BeginWalk() {
  ++State().walking;
}

void EngineSystems::EndWalk() {
  auto& state = State();
  // When a nested walk ends, the count drops from 2 to 1 and newcomers keep waiting for the outer
  // one.
  if (--state.walking > 0) return;
  for (EngineSystem* system : state.joinedDuringWalk) InsertInOrder(state.ordered, system);
  state.joinedDuringWalk.clear();
}

const std::vector<EngineSystem*>& EngineSystems::Ordered() {
  return State().ordered;
}

void EngineSystems::ResetForTests() {
  auto& state = State();
  state.ordered.clear();
  state.joinedDuringWalk.clear();
  state.entries.clear();
}

}  // namespace vex
