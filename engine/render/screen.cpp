/*
 * Keeps the screen's size and dpi in one state made on first use, which the getters and setters
 * share through State(). SetResolution stores both sides before it raises the event, so a handler
 * that asks for Width and Height gets the new pair.
 */
#include "engine/render/screen.hpp"

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 160.f;
  Event<> resized;
};

ScreenState& State() {
  static ScreenState* state = [] {
    auto* created = new ScreenState();  // outlives static teardown
    // Subscribers of `resized` stay through a reset, and the reset itself raises nothing.
    StaticState::RegisterReset([] {
      state->width = 1920;
      state->height = 1080;
      state->dpi = 160.f;
    });
    return created;
  }();
  return *state;
}

}  // namespace

int Screen::Width() {
  return State().width;
}
int Screen::Height() {
  return State().height;
}
float Screen::Dpi() {
  return State().dpi;
}

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen size {} x {} refused; keeping {} x {}", width, height, Width(), Height());
    return;
  }
  ScreenState& state = State();
  // Setting 1920 x 1080 again on a fresh state ends here, so handlers run for real changes only.
  if (state.width == width && state.height == height) return;
  state.width = width;
  state.height = height;
  state.resized.Raise();
}

void Screen::SetDpi(float dpi) {
  if (dpi > 0.f) State().dpi = dpi;
}

Event<>& Screen::Resized() {
  return State().resized;
}

}  // namespace vex
