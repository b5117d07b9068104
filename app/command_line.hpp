#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
};

// Parses the arguments. Answers nullopt with `exitCode` set when the program should stop at once
// (--help, or a bad argument).
std::optional<ProgramOptions> ParseCommandLine(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/vexroad, else ~/.local/share/vexroad.
std::filesystem::path DefaultDataDir();

}  // namespace vex
