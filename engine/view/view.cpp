/*
 * Ties the window, renderer, input bridge and sound device to the engine's frame. The static View
 * calls work on one ViewSystem: Open fills in its parts, and the others do nothing or give an
 * empty result when there is no system. Each frame OnFrameBegin turns window events into input,
 * overlay and application calls, then OnDraw renders, saves a requested screenshot, presents and
 * swaps. A null window_ means closed, and both frame methods check it before touching the other
 * parts, which are made after the window and released before it.
 */
#include "engine/view/view.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/net/image_conversion.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/view/audio_device.hpp"
#include "engine/view/frame_renderer.hpp"
#include "engine/view/input_bridge.hpp"

namespace vex {
namespace {

// LastFrame returns a reference, so its empty answer needs storage that outlives the call.
const FrameStats kNoFrame{};

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // Folder errors land in this code instead of being thrown; if the folder is still missing, the
  // stream fails to open and the result is false.
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

bool View::Open(const WindowSettings& settings) {
  ViewSystem& system = EngineSystems::Get<ViewSystem>();
  // With a window already open, the new settings are ignored.
  if (system.window_) return true;
  system.window_ = Window::Open(settings);
  if (!system.window_) return false;
  // OpenGL objects need a current context, which Window::Open has just left in place.
  system.renderer_ = std::make_unique<FrameRenderer>();
  system.input_ = std::make_unique<InputBridge>();
  system.audio_ = AudioDevice::Open();
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // SDL takes text from the start on a desktop; the game takes it only into an edited field.
  SDL_StopTextInput();
  // Input sampling runs from the first frame, so the first event fed counts in its frame.
  EngineSystems::Get<InputSystem>();
  Application::SetHeadless(false);
  system.FitScreen();
  // lastTicks_ starts at 0, so without this the first input step would span all the time since SDL
  // started.
  system.lastTicks_ = SDL_GetTicks();
  return true;
}

bool View::IsOpen() {
  const ViewSystem* system = EngineSystems::TryGet<ViewSystem>();
  return system && system->window_;
}

void View::Close() {
  if (ViewSystem* system = EngineSystems::TryGet<ViewSystem>()) system->Shutdown();
}

void View::RequestScreenshot(std::filesystem::path file) {
  if (ViewSystem* system = EngineSystems::TryGet<ViewSystem>())
    system->screenshot_ = std::move(file);
}

void View::Resize(int width, int height) {
  ViewSystem* system = EngineSystems::TryGet<ViewSystem>();
  if (!system || !system->window_) return;
  system->window_->Resize(width, height);
  // The size event is handled only at the next OnFrameBegin; this call updates Screen at once.
  system->FitScreen();
}

std::vector<std::uint8_t> View::ReadFrame() {
  const ViewSystem* system = EngineSystems::TryGet<ViewSystem>();
  if (!system || !system->renderer_) return {};
  return system->renderer_->ReadPixels();
}

const FrameStats& View::LastFrame() {
  const ViewSystem* system = EngineSystems::TryGet<ViewSystem>();
  return system ? system->last_ : kNoFrame;
}

double View::LastFrameCpuMilliseconds() {
  const ViewSystem* system = EngineSystems::TryGet<ViewSystem>();
  return system ? system->cpuMilliseconds_ : 0.0;
}

void View::WaitForGpu() {
  // glFinish needs a current context, so it is skipped without a window.
  if (IsOpen()) glFinish();
}

ViewSystem::ViewSystem() = default;

ViewSystem::~ViewSystem() {
  Shutdown();
}

// Runs from both Close and the destructor. Resetting an empty pointer does nothing, so a second
// run is harmless, and the null window_ lets View::Open build everything again.
void ViewSystem::Shutdown() {
  // GPU copies go while their context is still there.
  renderer_.reset();
  input_.reset();
  audio_.reset();
  window_.reset();
}

void ViewSystem::FitScreen() {
  const int width = window_->Width();
  const int height = window_->Height();
  Screen::SetResolution(width, height);
  float dpi = 0.f;
  // Reads display 0; a failed or zero reading leaves the earlier DPI as it was.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.f) Screen::SetDpi(dpi);
  DebugOverlay::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

bool ViewSystem::TakenByOverlay(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      // The press alone decides who owns the drag: one begun on a control stays with the overlay
      // after leaving it, and one begun in the game stays with the game while crossing a control.
      overlayHeld_ = DebugOverlay::Covers(
          {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return overlayHeld_;
    case SDL_MOUSEMOTION:
      return overlayHeld_;
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      const bool held = overlayHeld_;
      // Cleared before returning the old value, so this release still belongs to the overlay but
      // the next motion goes to the game.
      overlayHeld_ = false;
      return held;
    }
    default:
      return false;
  }
}

void ViewSystem::OnFrameBegin() {
  if (!window_) return;
  const unsigned now = SDL_GetTicks();
  // Ticks are milliseconds: a difference of 16 becomes 0.016 seconds. The unsigned subtraction
  // stays right when the counter wraps.
  input_->Update(static_cast<float>(now - lastTicks_) / 1000.f);
  lastTicks_ = now;
  // The keyboard types text (and a phone would show its keyboard) while a field is edited.
  const bool editing = InputField::Editing() != nullptr;
  // SDL is called only when the two states differ, not on every frame.
  if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (editing) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  // Event positions are in window points; the screen is in drawable pixels (more on a high-DPI
  // display).
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(window_->Id()), &pointsWide, &pointsHigh);
  // A window 800 points wide with 1600 drawable pixels gives 2, so a click at x 100 becomes 200.
  // The width's ratio serves both axes.
  const float toPixels = pointsWide > 0 ? static_cast<float>(window_->Width()) / pointsWide : 1.f;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_MOUSEMOTION) {
      // Changed inside the event itself, so the overlay test, the input bridge and the switch
      // below all see the same pixels.
      event.motion.x = static_cast<Sint32>(event.motion.x * toPixels);
      event.motion.y = static_cast<Sint32>(event.motion.y * toPixels);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
      event.button.x = static_cast<Sint32>(event.button.x * toPixels);
      event.button.y = static_cast<Sint32>(event.button.y * toPixels);
    }
    // TakenByOverlay updates overlayHeld_, so it must run exactly once per event, in arrival
    // order.
    if (!TakenByOverlay(event)) input_->Handle(event, window_->Height());
    switch (event.type) {
      case SDL_QUIT:
        // The application's own quit path: the game saves as it would on a phone.
        Application::Quit(0);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          DebugOverlay::PointerDown(
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        DebugOverlay::PointerMove(
            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          DebugOverlay::PointerUp(
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL sends this event for the player's resizes and for those made by the program.
            FitScreen();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            Application::NotifyPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            // A restore also follows a maximised window, so only one that ends a minimise resumes
            // the game.
            if (minimised_) Application::NotifyPause(false);
            minimised_ = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

void ViewSystem::OnDraw() {
  if (!window_) return;
  const int width = window_->Width();
  const int height = window_->Height();
  const auto start = std::chrono::steady_clock::now();
  last_ = renderer_->Render(width, height);
  // Only Render is timed; the screenshot, Present and any wait in Swap stay out of the figure.
  cpuMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!screenshot_.empty()) {
    const auto pixels = renderer_->ReadPixels();
    if (!WriteFile(screenshot_, ImageConversion::EncodeToPNG(width, height, pixels)))
      Log::Warning("can't write the screenshot {}", screenshot_.string());
    // Cleared after a failed write too, so one request makes one attempt instead of retrying every
    // frame.
    screenshot_.clear();
  }
  renderer_->Present(width, height);
  window_->Swap();
  // Null when no sound device was opened.
  if (audio_) audio_->Pump();
}

}  // namespace vex
