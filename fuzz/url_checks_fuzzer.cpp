// Addresses from stored, remote or downloaded text: the scheme and host reader, the opener's
// check and the picture link check take any text without harm and agree with each other.
#include <algorithm>
#include <cctype>

#include "engine/net/url_scheme.hpp"
#include "engine/services/url_opener.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/ads/cross_promo_data.hpp"

// This body holds only the quiet-run setup, as the checks below need no registered texts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

// The same bytes go through every check, so the answers can be compared with one another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url = vex::fuzz::AsText(data, size);
  const std::string scheme = vex::UrlScheme(url);
  // The lambda takes unsigned char because isupper is undefined for negative values, which a plain
  // char of 0x80 or more can have.
  if (std::any_of(scheme.begin(), scheme.end(), [](unsigned char c) { return std::isupper(c); })) {
    vex::fuzz::Fail("a scheme not in lower case");
  }
  const auto parts = vex::ParseUrl(url);
  // The comparison is made only when ParseUrl yields parts.
  if (parts && parts->scheme != scheme) vex::fuzz::Fail("two readings of one scheme differ");
  if (vex::UrlOpener::IsAllowed(url)) {
    if (scheme != "https" && scheme != "market") vex::fuzz::Fail("a link of another scheme opens");
    // Accepted links hold bytes 0x21 to 0x7e: a space (0x20), DEL (0x7f) or any UTF-8 lead byte is
    // reported.
    if (std::any_of(url.begin(), url.end(),
                    [](unsigned char c) { return c <= 0x20 || c >= 0x7f; })) {
      vex::fuzz::Fail("a link with spaces or control bytes opens");
    }
  }
  if (vex::CrossPromo::FileLoader::IsPictureLinkAllowed(url)) {
    if (!parts) vex::fuzz::Fail("a picture link that is no address was allowed");
    const bool local =
        parts->host == "127.0.0.1" || parts->host == "localhost" || parts->host == "[::1]";
    // Plain http passes for the three local hosts; ftp fails even there.
    if (parts->scheme != "https" && !(parts->scheme == "http" && local)) {
      vex::fuzz::Fail("a picture link to another host over plain http was allowed");
    }
  }
  return 0;
}
