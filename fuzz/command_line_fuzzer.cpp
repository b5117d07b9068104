// The command line: any arguments (the input split at NUL bytes) parse without harm, and what
// parses holds values inside each flag's range.
#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/command_line.hpp"
#include "app/flag_checks.hpp"
#include "engine/net/url_scheme.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  // The parser's help and error texts go to the C++ streams; sanitizer reports are unaffected.
  static std::ostringstream discarded;
  // The streams keep only a pointer to this buffer, so `discarded` is static to outlive the
  // function.
  std::cout.rdbuf(discarded.rdbuf());
  std::cerr.rdbuf(discarded.rdbuf());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The program name already fills one place in `words`, so the `<=` below admits 24 arguments
  // after it.
  constexpr std::size_t kMostArguments = 24;
  std::vector<std::string> words = {"vexroad"};
  std::string_view rest = vex::fuzz::AsText(data, size);
  while (!rest.empty() && words.size() <= kMostArguments) {
    // Neighbouring NULs give an empty argument: "a", NUL, NUL, "b" becomes "a", "", "b". A NUL at
    // the very end adds none.
    const std::size_t end = rest.find('\0');
    words.emplace_back(rest.substr(0, end));
    // The last word has no NUL after it; going on would wrap `end + 1` to 0 and add the same word
    // again.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // Pointers are taken only once `words` is complete, since growing the vector can move the
  // strings' characters.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  int exitCode = 0;
  const auto options = vex::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
  if (!options) return 0;
  if (options->frames &&
      (*options->frames < 1 || *options->frames > vex::flag_checks::kMostFrames)) {
    vex::fuzz::Fail("a frame budget outside its range");
  }
  // The range is stated positively and then negated, so NaN counts as a failure too.
  if (options->seconds && !(std::isfinite(*options->seconds) && *options->seconds > 0.f &&
                            *options->seconds <= vex::flag_checks::kLongestRunSeconds)) {
    vex::fuzz::Fail("a time budget outside its range");
  }
  if (options->dataDir.empty()) vex::fuzz::Fail("an empty data folder");
  if (options->windowSize) {
    const auto [width, height] = *options->windowSize;
    // Both limits are themselves allowed: 64 and 16384 pass, 63 and 16385 fail.
    if (width < 64 || height < 64 || width > 16384 || height > 16384) {
      vex::fuzz::Fail("a window size outside its range");
    }
  }
  if (!options->remoteConfigUrl.empty()) {
    const std::string scheme = vex::UrlScheme(options->remoteConfigUrl);
    if (scheme != "http" && scheme != "https") vex::fuzz::Fail("a remote address not fetched");
  }
  return 0;
}
