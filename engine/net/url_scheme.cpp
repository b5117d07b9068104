#include "engine/net/url_scheme.hpp"

#include <curl/curl.h>

namespace vex {

std::string UrlScheme(std::string_view url) {
  std::string scheme;
  const std::string text(url);
  CURLU* parsed = curl_url();
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) scheme = part;
    curl_free(part);
  }
  curl_url_cleanup(parsed);
  return scheme;
}

}  // namespace vex
