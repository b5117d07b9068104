/*
 * Collects the debug controls requested during a frame into a command list and matches pointer
 * presses to them. Pointer calls only record a drag or a pending press; OnFrameBegin clears the
 * list and promotes the pending press to the new frame, where the first button or toggle
 * containing it consumes it. Window positions are the caller's rectangle plus an offset
 * accumulated by dragging. All of it sits in one static state, including the colour and label
 * style, which carry over from frame to frame until changed.
 */
#include "engine/services/debug_overlay.hpp"

#include <algorithm>
#include <map>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

bool Contains(const Rect& rect, Vector2 point) {
  return point.x >= rect.XMin() && point.x <= rect.XMax() && point.y >= rect.YMin() &&
         point.y <= rect.YMax();
}

struct OverlayState {
  std::vector<DebugDrawCommand> commands;
  Color color = Color::White();
  int fontSize = 14;
  bool centred = false;
  Vector2 screen{1280, 720};
  std::optional<Vector2> pressStart;
  std::optional<Vector2> pendingPress;  // answered by the next frame's controls
  std::optional<Vector2> framePress;    // the press this frame's controls answer
  // Total drag per window id. It is kept when a window isn't drawn for a while, so the window
  // returns where the player left it.
  std::map<int, Vector2> windowOffsets;
  std::map<int, Rect> windowsThisFrame;
  std::map<int, Rect> windowsLastFrame;  // where the pointer can grab them
  std::optional<int> dragging;
  Vector2 dragFrom;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = OverlayState{}; });
  return true;
}();

// The returned reference points into the command vector and is good only until the next Add, so
// callers fill in their extra field at once.
DebugDrawCommand& Add(DebugDrawCommand::Kind kind, Rect rect, std::string_view text) {
  OverlayState& state = State();
  EngineSystems::Get<DebugOverlay>();  // makes sure the list is cleared every frame
  DebugDrawCommand& command = state.commands.emplace_back();
  command.kind = kind;
  command.rect = rect;
  command.text = text;
  command.color = state.color;
  command.fontSize = state.fontSize;
  command.centred = state.centred;
  return command;
}

// Whether this frame's press lies inside `rect`; the first control that takes it consumes it.
bool TakePress(const Rect& rect) {
  OverlayState& state = State();
  if (!state.framePress || !Contains(rect, *state.framePress)) return false;
  state.framePress.reset();
  return true;
}

}  // namespace

void DebugOverlay::Box(Rect rect, std::string_view text) {
  Add(DebugDrawCommand::Kind::Box, rect, text);
}

void DebugOverlay::Label(Rect rect, std::string_view text) {
  Add(DebugDrawCommand::Kind::Label, rect, text);
}

bool DebugOverlay::Button(Rect rect, std::string_view text) {
  Add(DebugDrawCommand::Kind::Button, rect, text);
  return TakePress(rect);
}

bool DebugOverlay::Toggle(Rect rect, bool value, std::string_view text) {
  // The press is taken before the command is added, so the toggle is drawn with its new value in
  // the same frame.
  const bool result = TakePress(rect) ? !value : value;
  Add(DebugDrawCommand::Kind::Toggle, rect, text).on = result;
  return result;
}

void DebugOverlay::Bar(Rect rect, float fill) {
  // Out-of-range fills are pinned: 1.3 is stored as 1 and -0.2 as 0.
  Add(DebugDrawCommand::Kind::Bar, rect, {}).fill = std::clamp(fill, 0.f, 1.f);
}

// The caller passes the undragged rectangle every frame and lays out its content in the returned
// one. With x = 10 and a drag of 30 the answer is x = 40; feeding that back in as rect would apply
// the offset twice.
Rect DebugOverlay::Window(int id, Rect rect, std::string_view title) {
  OverlayState& state = State();
  const Vector2 offset = state.windowOffsets[id];
  const Rect placed(rect.x + offset.x, rect.y + offset.y, rect.width, rect.height);
  state.windowsThisFrame[id] = placed;
  Add(DebugDrawCommand::Kind::Window, placed, title);
  return placed;
}

void DebugOverlay::SetColor(Color color) {
  State().color = color;
}

Color DebugOverlay::GetColor() {
  return State().color;
}

void DebugOverlay::SetLabelStyle(int fontSize, bool centred) {
  State().fontSize = std::max(fontSize, 1);
  State().centred = centred;
}

const std::vector<DebugDrawCommand>& DebugOverlay::Commands() {
  return State().commands;
}

Vector2 DebugOverlay::ScreenSize() {
  return State().screen;
}

void DebugOverlay::SetScreenSize(Vector2 size) {
  State().screen = size;
}

bool DebugOverlay::Covers(Vector2 position) {
  // Boxes, labels and bars don't count, so a press on them still reaches the game.
  return std::ranges::any_of(State().commands, [position](const DebugDrawCommand& command) {
    const bool control = command.kind == DebugDrawCommand::Kind::Button ||
                         command.kind == DebugDrawCommand::Kind::Toggle ||
                         command.kind == DebugDrawCommand::Kind::Window;
    return control && Contains(command.rect, position);
  });
}

void DebugOverlay::PointerDown(Vector2 position) {
  OverlayState& state = State();
  state.pressStart = position;
  // Last frame's rectangles are used because this frame's windows may not have been drawn yet. The
  // map runs in ascending id order without stopping, so where title strips overlap the highest id
  // is dragged.
  for (const auto& [id, rect] : state.windowsLastFrame) {
    if (Contains(Rect(rect.x, rect.y, rect.width, kTitleHeight), position)) {
      state.dragging = id;
      state.dragFrom = position;
    }
  }
}

void DebugOverlay::PointerMove(Vector2 position) {
  OverlayState& state = State();
  if (!state.dragging) return;
  Vector2& offset = state.windowOffsets[*state.dragging];
  // Adds only the step since the previous event. Grabbed at x = 100 and moved to 110, then 125,
  // the offset grows by 10 and 15, 25 in total; without updating dragFrom the second step would
  // count 25.
  offset += Vector2(position.x - state.dragFrom.x, position.y - state.dragFrom.y);
  state.dragFrom = position;
}

void DebugOverlay::PointerUp(Vector2 position) {
  OverlayState& state = State();
  // Applies the last stretch of a drag, and must come before dragging is reset below.
  PointerMove(position);
  // A drag is not a press: only a press that ends near where it started presses a control.
  if (!state.dragging && state.pressStart &&
      Vector2::Distance(*state.pressStart, position) <= kPressSlop) {
    // Only one press is held: a second release before the next frame replaces the first. Sliding
    // from (100, 100) to (105, 104) is about 6.4 pixels, within kPressSlop, and still counts.
    state.pendingPress = position;
  }
  state.dragging.reset();
  state.pressStart.reset();
}

void DebugOverlay::OnFrameBegin() {
  OverlayState& state = State();
  state.commands.clear();
  // Presses wait for a frame boundary so that every control of a whole frame can see them,
  // whenever the pointer event came. Overwriting framePress also drops a press that no control
  // took, so it can't fire in a later frame.
  state.framePress = state.pendingPress;
  state.pendingPress.reset();
  state.windowsLastFrame = std::move(state.windowsThisFrame);
  // Puts the moved-from map into a known empty state before this frame's windows are recorded.
  state.windowsThisFrame.clear();
}

}  // namespace vex
