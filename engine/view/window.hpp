#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace vex {

struct WindowSettings {
  // A landscape phone's shape (19.5 : 9) by default.
  int width = 1300;
  int height = 600;
  bool fullscreen = false;
  std::string title = "Vex Road";
};

// The game's window with its OpenGL 3.3 core context (through SDL; with SDL_VIDEODRIVER=
// offscreen it needs no display at all). Resizable.
class Window {
 public:
  // nullptr, with one log line, when there is no display or no OpenGL 3.3.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels.
  int Width() const;
  int Height() const;
  void Resize(int width, int height);
  void Swap();
  unsigned Id() const;

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace vex
