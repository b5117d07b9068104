/*
 * Splits addresses with libcurl's URL parser. Both public functions parse into a handle, copy out
 * the parts they need and free the handle before they return, so no curl memory reaches the
 * caller.
 */
#include "engine/net/url_scheme.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace vex {
namespace {

// One part of a parsed address, empty when it has none.
std::string Part(CURLU* parsed, CURLUPart which) {
  std::string text;
  char* part = nullptr;
  if (curl_url_get(parsed, which, &part, 0) == CURLUE_OK) text = part;
  // Runs after a failed read too; the pointer is then null, which curl_free accepts.
  curl_free(part);
  return text;
}

std::string LowerCase(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The address parsed, or null; the caller frees it with curl_url_cleanup.
CURLU* Parsed(std::string_view url) {
  const std::string text(url);
  CURLU* parsed = curl_url();
  // The flag lets through schemes libcurl cannot fetch, such as "market". Text without a scheme is
  // rejected, because no default scheme is asked for.
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    curl_url_cleanup(parsed);
    return nullptr;
  }
  return parsed;
}

}  // namespace

std::string UrlScheme(std::string_view url) {
  CURLU* parsed = Parsed(url);
  if (!parsed) return {};
  std::string scheme = Part(parsed, CURLUPART_SCHEME);
  curl_url_cleanup(parsed);
  return scheme;
}

std::optional<UrlParts> ParseUrl(std::string_view url) {
  CURLU* parsed = Parsed(url);
  if (!parsed) return std::nullopt;
  UrlParts parts{LowerCase(Part(parsed, CURLUPART_SCHEME)),
                 LowerCase(Part(parsed, CURLUPART_HOST))};
  curl_url_cleanup(parsed);
  if (parts.host.empty()) return std::nullopt;
  return parts;
}

}  // namespace vex
