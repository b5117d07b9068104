/*
 * Holds the process-wide lists of enabled actions and running rebindings and drives both once per
 * frame. Actions are held by raw pointer, so an action must be unregistered before it is
 * destroyed; rebindings are held weakly, so someone else has to keep them alive. Update evaluates
 * the actions first, then drops finished rebindings and polls the rest.
 */
#include "engine/input/input_actions.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/rebinding_operation.hpp"

namespace vex {
namespace {

struct Registry {
  std::vector<InputAction*> enabled;
  std::vector<InputAction*> snapshot;  // reused every frame
  std::vector<std::weak_ptr<RebindingOperation>> rebindings;
  Event<const InputActionChange&> changed;
};

Registry& State() {
  static Registry* registry = [] {
    auto* created = new Registry();  // outlives static teardown
    // The reset empties the lists in place, so references taken from State() stay valid.
    StaticState::RegisterReset([] {
      registry->enabled.clear();
      registry->rebindings.clear();
      registry->changed.Clear();
    });
    return created;
  }();
  return *registry;
}

}  // namespace

Event<const InputActionChange&>& InputActions::OnActionChange() {
  return State().changed;
}

void InputActions::Register(InputAction& action) {
  auto& enabled = State().enabled;
  // A duplicate entry would evaluate the action twice per frame.
  if (std::find(enabled.begin(), enabled.end(), &action) == enabled.end())
    enabled.push_back(&action);
}

void InputActions::Unregister(InputAction& action) {
  std::erase(State().enabled, &action);
}

void InputActions::TrackRebinding(const std::shared_ptr<RebindingOperation>& operation) {
  State().rebindings.push_back(operation);
}

void InputActions::Update() {
  Registry& state = State();
  // A callback may enable or disable actions: walk a copy, and skip those disabled meanwhile.
  state.snapshot.assign(state.enabled.begin(), state.enabled.end());
  for (InputAction* action : state.snapshot) {
    // Pointers are compared before use, so an action unregistered by an earlier callback is not
    // dereferenced.
    if (std::find(state.enabled.begin(), state.enabled.end(), action) != state.enabled.end())
      action->Evaluate();
  }
  std::erase_if(state.rebindings, [](const std::weak_ptr<RebindingOperation>& weak) {
    const auto operation = weak.lock();
    return !operation || !operation->IsRunning();
  });
  // A rebinding started by another's completion waits for the next frame's input.
  const std::size_t running = state.rebindings.size();
  // Indexing survives a Poll that appends to the vector and reallocates it; an iterator would not.
  for (std::size_t i = 0; i < running; ++i) {
    if (const auto operation = state.rebindings[i].lock()) operation->Poll();
  }
}

}  // namespace vex
