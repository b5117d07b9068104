#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// The parts of an address that decide where it leads, as libcurl reads them.
struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case; an IPv6 address in brackets ("[::1]")
};

// Nothing when the text is not an address with a host.
std::optional<UrlParts> ParseUrl(std::string_view url);

// The scheme of `url` in lower case ("https", "market", ...), empty when the text is not an
// address. Schemes the web client does not fetch are read too, so callers decide what to allow.
std::string UrlScheme(std::string_view url);

}  // namespace vex
