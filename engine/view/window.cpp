/*
 * Opens an SDL window with a double-buffered OpenGL 3.3 core context and owns both until
 * destroyed. Open works in steps (video, driver, window, context); a failure at one logs a line,
 * releases what that call had acquired and returns null, so an existing Window has its context.
 * Sizes are asked of SDL on each call rather than stored.
 */
#include "engine/view/window.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/log.hpp"

namespace vex {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning("no display ({}): running headless", SDL_GetError());
    return nullptr;
  }
  // The OpenGL driver stays loaded for the life of the process (SDL would unload it with the
  // last window): closing and opening a window again stays cheap, and the driver's own
  // allocations stay reachable instead of showing as leaks.
  static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  // The static keeps the first result, so a failed load is not tried again by later calls.
  if (!driverLoaded) {
    Log::Warning("no OpenGL driver ({}): running headless", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads these when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!window) {
    Log::Warning("no window ({}): running headless", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // epoxy gives 10 * major + minor, so 3.3 is 33. It needs a current context, hence the null test
  // before it.
  if (!context || epoxy_gl_version() < 33) {
    Log::Warning("no OpenGL 3.3 ({}): running headless", context ? "too old" : SDL_GetError());
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
  // The context goes before the window it was made for.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
}

int Window::Width() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return width;
}

int Window::Height() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return height;
}

void Window::Resize(int width, int height) {
  // Takes window points, while Width and Height report drawable pixels, which can be more.
  SDL_SetWindowSize(window_, width, height);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

unsigned Window::Id() const {
  return SDL_GetWindowID(window_);
}

}  // namespace vex
