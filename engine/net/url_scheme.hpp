#pragma once

#include <string>
#include <string_view>

namespace vex {

// The scheme of `url` in lower case ("https", "market", ...), empty when the text is not an
// address. Schemes the web client does not fetch are read too, so callers decide what to allow.
std::string UrlScheme(std::string_view url);

}  // namespace vex
