#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vex {

// Opens a link in the system's browser or store (the privacy policy, the store page). Only
// `https` addresses and the store's `market` scheme are opened; anything else, or an address
// that does not parse, is refused with a log line. Each opened link is logged and, with a
// window on a desktop that has an opener (xdg-open), handed to it; headless runs only log.
class UrlOpener {
 public:
  static bool Open(std::string_view url);
  // Every link opened so far, oldest first.
  static const std::vector<std::string>& Opened();
  static bool IsAllowed(std::string_view url);
};

}  // namespace vex
