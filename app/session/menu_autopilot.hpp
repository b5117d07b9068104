#pragma once

#include <array>
#include <string_view>

#include "app/session/autopilot.hpp"

namespace vex {

// Plays the home menu as a player would: once the menu takes input it taps play, the career
// mode, the morning and the one-way road, which starts the current career level, each once the
// panel it is on has come in; an ad shown over the menu is closed first with its close button,
// and the day's reward calendar, when it opens, is claimed and closed.
// Each tap is a touch pressed on the button's place on the screen in one frame and lifted in the
// next.
class MenuAutopilot final : public AutopilotDriver {
 public:
  static constexpr std::array<std::string_view, 4> kTaps{"PlayButton", "CareerMode", "Morning",
                                                         "OneWay"};
  void Drive() override;
  bool Finished() const override { return false; }  // the run's load moves the session on

 private:
  std::size_t next_ = 0;
  bool pressed_ = false;
  bool pressingOverMenu_ = false;  // an ad or the calendar, which the menu's taps wait for
};

// Registers the driver for the home menu scene.
void RegisterMenuAutopilot();

}  // namespace vex
