/*
 * Sorts the requested items into frame numbers and scene shots, then compares them with the clock
 * at the start of each frame. Scene shots count from the last scene load, so that starting frame
 * must be kept current. However many requests match one frame, it asks for a single picture.
 */
#include "app/session/screenshot_plan.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/view/view.hpp"

namespace vex {

void ScreenshotPlan::Start(std::filesystem::path folder, const std::vector<std::string>& at) {
  ScreenshotPlan& plan = EngineSystems::Get<ScreenshotPlan>();
  plan.folder_ = std::move(folder);
  for (const std::string& item : at) {
    int frame = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), frame);
    // The whole item must parse: "120" is a frame number, while "120x" falls through and is taken
    // as a scene name.
    if (error == std::errc() && end == item.data() + item.size()) {
      plan.frames_.push_back(frame);
      continue;
    }
    const std::size_t at = item.rfind('@');
    int after = kSettleFrames;
    if (at != std::string::npos) {
      const char* first = item.data() + at + 1;
      const char* last = item.data() + item.size();
      const auto [stop, bad] = std::from_chars(first, last, after);
      if (bad != std::errc() || stop != last || after < 0) after = kSettleFrames;
    }
    // "Menu@90" gives Menu after 90 frames; "Menu@x" and "Menu@-5" fall back to 45. Without an '@'
    // the position is npos, so the whole item is the name.
    const std::string scene = item.substr(0, at);
    if (!scene.empty()) plan.scenes_.push_back({scene, after});
  }
  plan.everyScene_ = at.empty();
  // The scene already active gets no load event here, so its count begins now.
  plan.sceneStart_ = Time::FrameCount();
}

void ScreenshotPlan::OnSceneLoaded(Scene&) {
  sceneStart_ = Time::FrameCount();
}

void ScreenshotPlan::OnFrameBegin() {
  const int frame = Time::FrameCount();
  const std::string& scene = Scene::Active().GetName();
  const int inScene = frame - sceneStart_;
  bool shoot = std::find(frames_.begin(), frames_.end(), frame) != frames_.end();
  shoot = shoot || (everyScene_ && inScene == kSettleFrames);
  for (const SceneShot& shot : scenes_)
    shoot = shoot || (shot.scene == scene && shot.frame == inScene);
  if (!shoot || !View::IsOpen()) return;
  std::string name = scene;
  for (char& c : name) {
    // The name becomes part of a file name, so a slash or space must not survive. The cast matters
    // because isalnum is undefined for negative values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  View::RequestScreenshot(folder_ / fmt::format("frame-{:06}-{}.png", frame, name));
}

}  // namespace vex
