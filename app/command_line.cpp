/*
 * Builds a ProgramOptions from a few environment variables and argv. The environment settles the
 * headless default first; CLI11 then checks and converts the flags, some straight into the options
 * and others into locals that are copied over once the parse has succeeded. ParseWindowSize serves
 * twice, as the check of --window and afterwards as its conversion, so both accept the same sizes.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "app/flag_checks.hpp"

namespace vex {

std::filesystem::path DefaultDataDir() {
  // An empty variable counts as unset: joined to an empty path, the folder would become a relative
  // one under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vexroad";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "vexroad";
  }
  return std::filesystem::temp_directory_path() / "vexroad";
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0, height = 0;
  // from_chars stops at the first character that isn't part of the number, so the end test refuses
  // "600px", and also "1300x600x2", whose second part is "600x2". An empty part, as in "x600",
  // fails with an error.
  const auto whole = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value >= 64 &&
           value <= 16384;
  };
  if (!whole(text.substr(0, x), width) || !whole(text.substr(x + 1), height)) return std::nullopt;
  return std::pair{width, height};
}

std::optional<ProgramOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
  ProgramOptions options;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  options.headless = !(display && *display) && !(wayland && *wayland);
  // A named SDL video driver (offscreen: EGL with no display at all) also gives a window.
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver)
    options.headless = false;

  CLI::App app{
      "Vex Road: a driving game. Without a display it runs headless on a simulated clock."};
  // Kept apart from options.headless and OR-ed in after the parse, so the flag can only add to
  // what the environment decided: --headless=false without a display still runs headless.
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
  // The upper bound is the largest value a std::uint32_t holds. The empty unit leaves "of ..." out
  // of the message.
  app.add_option("--seed", options.seed,
                 "seed of the runs' traffic and of the looks' random numbers")
      ->check(flag_checks::WholeNumber(0, 4294967295, ""));
  app.add_option("--data-dir", dataDir, "folder of saved progress and settings")
      ->check(flag_checks::NonEmpty("a folder"));
  app.add_option("--scene", options.scene, "first scene, by name or build index")
      ->check(flag_checks::NonEmpty("a scene name or build index"));
  app.add_flag("--offline", options.offline, "behave as a phone without a network connection");
  app.add_option("--remote-config", options.remoteConfigUrl,
                 "http(s) address to fetch the remote values from")
      ->check(flag_checks::WebAddress());
  std::string window;
  auto* windowOption =
      app.add_option("--window", window, "window size in pixels, WxH (default 1300x600)")
          ->check(CLI::Validator(
              [](std::string& text) {
                // To CLI11 an empty string means accepted; other text is the reason for refusal.
                return ParseWindowSize(text) ? std::string() : "takes a size such as 1300x600";
              },
              "WxH"));
  app.add_flag("--fullscreen", options.fullscreen, "play on the whole screen");
  app.add_flag("--autopilot", options.autopilot,
               "let the autopilot play (in a window: a demo; headless it always does)");
  std::string screenshotDir;
  app.add_option("--screenshot", screenshotDir,
                 "write the window's frames as PNG files into this folder")
      ->check(flag_checks::NonEmpty("a folder"));
  app.add_option("--screenshot-at", options.screenshotAt,
                 "frames to write: frame numbers, scene names, or scene@frames-into-it")
      ->delimiter(',');
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as a ParseError too; exit() prints the help or the failure line and
    // returns 0 for help, nonzero for a bad argument.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  options.headless = options.headless || headless;
  // count() tells a flag that was given from one left out, so the option stays empty instead of
  // holding the local's 0.
  if (framesOption->count() > 0) options.frames = frames;
  if (secondsOption->count() > 0) options.seconds = seconds;
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  if (windowOption->count() > 0) options.windowSize = ParseWindowSize(window);
  if (!screenshotDir.empty()) options.screenshotDir = screenshotDir;
  return options;
}

}  // namespace vex
