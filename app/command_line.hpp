#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

// What the `vexroad` command line asks for.
struct ProgramOptions {
  bool headless = false;
  std::optional<int> frames;     // stop after this many frames
  std::optional<float> seconds;  // stop after this much simulated time
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;
  std::string scene;     // name or build index of the first scene; empty: the launch scene
  bool offline = false;  // the network reads as not reachable
  std::string
      remoteConfigUrl;  // http(s) address of the remote values; empty: the data folder's file
  std::optional<std::pair<int, int>> windowSize;  // --window WxH
  bool fullscreen = false;
  bool autopilot = false;                 // the autopilots play (in a window too)
  std::filesystem::path screenshotDir;    // empty: no screenshots
  std::vector<std::string> screenshotAt;  // frame numbers, scene names, scene@frame
};

// "1300x600" to a width and height (64..16384 each); nothing for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

// Parses the arguments. Answers nullopt with `exitCode` set when the program should stop at once
// (--help, or a bad argument).
std::optional<ProgramOptions> ParseCommandLine(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/vexroad, else ~/.local/share/vexroad.
std::filesystem::path DefaultDataDir();

}  // namespace vex
