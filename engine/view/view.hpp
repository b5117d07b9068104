#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/window.hpp"

union SDL_Event;

namespace vex {

class AudioDevice;
class FrameRenderer;
class InputBridge;

// The game in a window: when a frame begins it hands the window's events to the input
// (keyboard, mouse as a finger, gamepad), the debug overlay and the application (focus,
// minimise as pause, closing as quit); in the drawing phase it draws the frame, writes a
// requested screenshot and shows the frame; and it keeps the sound device fed.
class View {
 public:
  // Opens the window and its sound. False, with one log line, when there is no display or no
  // OpenGL 3.3: the game then goes on headless. A missing sound device only makes it silent.
  static bool Open(const WindowSettings& settings = {});
  static bool IsOpen();
  static void Close();

  // Writes the next frame drawn to a PNG file (folders made as needed).
  static void RequestScreenshot(std::filesystem::path file);
  // Resizes the window, as the player dragging its edge would.
  static void Resize(int width, int height);
  // The last frame drawn: RGBA, rows from the top; empty without a window.
  static std::vector<std::uint8_t> ReadFrame();
  // What the last frame drawn took, and the CPU time of building and submitting it.
  static const FrameStats& LastFrame();
  static double LastFrameCpuMilliseconds();
  // Waits until OpenGL has finished every frame submitted, so that a benchmark times the next
  // frame's building and submitting without the previous frame's rasterising.
  static void WaitForGpu();
};

// The engine system behind View; created by View::Open.
class ViewSystem final : public EngineSystem {
 public:
  ViewSystem();
  ~ViewSystem() override;

  // Before input is sampled, so what the window saw counts in this frame.
  int Order() const override { return -2000; }
  void OnFrameBegin() override;
  void OnDraw() override;

 private:
  friend class View;
  void FitScreen();
  // Whether a pointer event belongs to the debug overlay alone: from a left press on one of its
  // controls until that button is lifted, the game's own input does not see the pointer.
  bool TakenByOverlay(const SDL_Event& event);
  void Shutdown();

  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<InputBridge> input_;
  std::unique_ptr<AudioDevice> audio_;
  std::filesystem::path screenshot_;
  FrameStats last_;
  double cpuMilliseconds_ = 0;
  unsigned lastTicks_ = 0;
  bool minimised_ = false;
  bool overlayHeld_ = false;  // the left button went down on a debug overlay control
};

}  // namespace vex
