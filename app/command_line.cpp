#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/flag_checks.hpp"

namespace vex {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vexroad";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "vexroad";
  }
  return std::filesystem::temp_directory_path() / "vexroad";
}

std::optional<ProgramOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
  ProgramOptions options;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  options.headless = !(display && *display) && !(wayland && *wayland);

  CLI::App app{
      "Vex Road: a driving game. Without a display it runs headless on a simulated clock."};
  bool headless = false;
  int frames = 0;
  float seconds = 0.f;
  std::string dataDir;
  app.add_flag("--headless", headless,
               "run without a window (the default when there is no display)");
  app.failure_message(flag_checks::FailureLine);
  auto* framesOption = app.add_option("--frames", frames, "stop after N frames")
                           ->check(flag_checks::WholeNumber(1, flag_checks::kMostFrames, "frames"));
  auto* secondsOption =
      app.add_option("--seconds", seconds, "stop after S seconds of simulated time")
          ->check(flag_checks::PositiveNumber(flag_checks::kLongestRunSeconds, "seconds"));
  app.add_option("--seed", options.seed, "seed of the random source")
      ->check(flag_checks::WholeNumber(0, 4294967295, ""));
  app.add_option("--data-dir", dataDir, "folder of saved progress and settings")
      ->check(flag_checks::NonEmpty("a folder"));
  app.add_option("--scene", options.scene, "first scene, by name or build index")
      ->check(flag_checks::NonEmpty("a scene name or build index"));
  app.add_flag("--offline", options.offline, "behave as a phone without a network connection");
  app.add_option("--remote-config", options.remoteConfigUrl,
                 "http(s) address to fetch the remote values from")
      ->check(flag_checks::WebAddress());
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    exitCode = app.exit(error);
    return std::nullopt;
  }
  options.headless = options.headless || headless;
  if (framesOption->count() > 0) options.frames = frames;
  if (secondsOption->count() > 0) options.seconds = seconds;
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  return options;
}

}  // namespace vex
