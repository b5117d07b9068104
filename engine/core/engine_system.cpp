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
};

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
  auto at =
      std::upper_bound(state.ordered.begin(), state.ordered.end(), raw,
                       [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
  state.ordered.insert(at, raw);
}

const std::vector<EngineSystem*>& EngineSystems::Ordered() {
  return State().ordered;
}

void EngineSystems::ResetForTests() {
  auto& state = State();
  state.ordered.clear();
  state.entries.clear();
}

}  // namespace vex
