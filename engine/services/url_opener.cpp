/*
 * Checks a link, records it and, where an opener is found, starts that program with it. A refused
 * link is neither recorded nor handed on. The record is one process-wide list, emptied by a hook
 * registered with StaticState. Open does not wait for the opener or report how it ended.
 */
#include "engine/services/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/url_scheme.hpp"

extern char** environ;

namespace vex {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialized.
std::vector<std::string>& OpenedLinks() {
  static std::vector<std::string> links;
  return links;
}

// The flag exists so that its initializer runs and registers the reset.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { OpenedLinks().clear(); });
  return true;
}();

bool HasOpener() {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view folders(path);
  while (!folders.empty()) {
    const auto end = folders.find(':');
    // With a PATH of "/usr/bin:/bin" this tries "/usr/bin/xdg-open", then "/bin/xdg-open".
    const std::filesystem::path candidate =
        std::filesystem::path(folders.substr(0, end)) / "xdg-open";
    if (access(candidate.c_str(), X_OK) == 0) return true;
    if (end == std::string_view::npos) break;
    folders.remove_prefix(end + 1);
  }
  return false;
}

// The link is one argument of its own: no shell ever reads it.
void HandToOpener(const std::string& url) {
  char program[] = "xdg-open";
  std::string argument = url;
  char* arguments[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("The link could not be handed to xdg-open");
    return;
  }
  // An ended child stays a zombie until it is waited for; the detached thread does that without
  // holding up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  // all_of holds for an empty text, hence the separate test for emptiness. Spaces, control
  // characters and non-ASCII bytes fail.
  const bool printable =
      std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
  if (url.empty() || !printable) return false;
  const std::string scheme = UrlScheme(url);
  return scheme == "https" || scheme == "market";
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open a link that is neither https nor a store link: {}", url);
    return false;
  }
  // Recorded before the opener is considered, so headless runs fill the list too.
  OpenedLinks().emplace_back(url);
  Log::Info("Opening {}", url);
  if (!Application::IsHeadless() && HasOpener()) HandToOpener(std::string(url));
  return true;
}

const std::vector<std::string>& UrlOpener::Opened() {
  return OpenedLinks();
}

}  // namespace vex
