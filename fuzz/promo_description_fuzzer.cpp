// The promotion description, a remote value: any text reads without harm, a picture link passes
// the check only when it leads to https or to this device, a store link that may be opened is
// https or a store link, and the campaign parameters only ever add to the store link.
#include "engine/net/url_scheme.hpp"
#include "engine/services/url_opener.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/cross_promo_data.hpp"

namespace {

bool IsThisDevice(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void CheckLinks(const vex::CrossPromo::Game& game) {
  using vex::CrossPromo::FileLoader;
  for (const std::string& link : {game.imageLink, game.buttonImageLink}) {
    if (!FileLoader::IsPictureLinkAllowed(link)) continue;
    const auto parts = vex::ParseUrl(link);
    if (!parts) vex::fuzz::Fail("a picture link that is no address was allowed");
    if (parts->scheme != "https" && !(parts->scheme == "http" && IsThisDevice(parts->host))) {
      vex::fuzz::Fail("a picture link to another host over plain http was allowed");
    }
  }
  if (vex::UrlOpener::IsAllowed(game.storeLink)) {
    const std::string scheme = vex::UrlScheme(game.storeLink);
    if (scheme != "https" && scheme != "market") vex::fuzz::Fail("a store link of another scheme");
  }
  if (const auto link = FileLoader::AppendUtmParameters(game.storeLink)) {
    if (!link->starts_with(game.storeLink)) vex::fuzz::Fail("the campaign changed the store link");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  vex::AdSettings::Current().CrossPromoUrlParameters =
      R"({"utm_source": "vexroad", "utm_medium": "popup", "utm_campaign": "a b",
          "utm_term": "", "utm_content": "&=?"})";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = vex::CrossPromo::PromoFile::Parse(vex::fuzz::AsText(data, size));
  if (!file) return 0;
  for (const auto* games : {&file->android, &file->iOS}) {
    for (const auto& game : *games) CheckLinks(game);
  }
  return 0;
}
