/*
 * Chooses which promoted game to show, stores that choice, and fetches and caches its pictures.
 * The description text comes from the ad settings and is parsed into game lists; a scan of the
 * android list picks the first game that is neither clicked nor used up, and its link and id go to
 * the key-value store. The popup and button pictures are then downloaded, encoded to PNG on a
 * worker and written to files, from which sprites are loaded later. Counters are kept under the
 * stored id, so the id must be saved before they are read.
 */
#include "game/ads/cross_promo_data.hpp"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/image_conversion.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/net/texture_request.hpp"
#include "engine/net/url_scheme.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/async_file_write.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/cross_promo_popup.hpp"

namespace vex::CrossPromo {
namespace {

// The five campaign keys, in order, each with the text put before its value.
constexpr std::array<std::pair<const char*, const char*>, 5> kCampaign{{
    {"utm_source", "&utm_source="},
    {"utm_medium", "&utm_medium="},
    {"utm_campaign", "&utm_campaign="},
    {"utm_term", "&utm_term="},
    {"utm_content", "&utm_content="},
}};

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

// The key depends on the currently stored id, so the same call reads another game's counter once
// SaveAppID has run.
std::string ShownKey() {
  return std::string(SaveValues::promoShown) + SaveValues::GetAppID();
}
std::string ClickedKey() {
  return std::string(SaveValues::promoClicked) + SaveValues::GetAppID();
}

// Keeps letters, digits and - _ . ~ and writes other bytes as % with two hex digits: "spring sale"
// becomes "spring%20sale". The loop uses unsigned char because std::isalnum must not be given a
// negative value.
std::string PercentEncoded(std::string_view value) {
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// A missing or null member leaves the target untouched, so the default in Game holds. A wrong type
// costs only that member, not the whole entry.
template <class T>
void Member(const nlohmann::json& entry, const char* name, T& out) {
  const auto found = entry.find(name);
  if (found == entry.end() || found->is_null()) return;
  try {
    out = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    Log::Warning("Promotion: member {} has the wrong type; its default holds", name);
  }
}

// A missing list, or one that is not an array, counts as empty, and entries that are not objects
// are skipped.
std::vector<Game> Games(const nlohmann::json& top, const char* list) {
  std::vector<Game> games;
  const auto found = top.find(list);
  if (found == top.end() || !found->is_array()) return games;
  for (const nlohmann::json& entry : *found) {
    if (!entry.is_object()) continue;
    Game game;
    Member(entry, "name", game.name);
    Member(entry, "appID", game.appID);
    Member(entry, "storeLink", game.storeLink);
    Member(entry, "imageLink", game.imageLink);
    Member(entry, "buttonImageLink", game.buttonImageLink);
    Member(entry, "noOfTimesToShow", game.noOfTimesToShow);
    Member(entry, "doNotShowAfterClick", game.doNotShowAfterClick);
    Member(entry, "allowMultipleDisplaysPerSession", game.allowMultipleDisplaysPerSession);
    games.push_back(std::move(game));
  }
  return games;
}

// Holds the latest popup write so that later saves and loads can wait for it; null until the first
// save.
std::shared_ptr<AsyncFileWrite>& PendingPopupWrite() {
  static std::shared_ptr<AsyncFileWrite> write;
  return write;
}

std::shared_ptr<AsyncFileWrite>& PendingButtonWrite() {
  static std::shared_ptr<AsyncFileWrite> write;
  return write;
}

void Wait(const std::shared_ptr<AsyncFileWrite>& write) {
  if (write) write->Wait();
}

// Encodes a copy of the picture's pixels on the write's worker: a large picture must not hold up
// a frame.
std::shared_ptr<AsyncFileWrite> EncodeAndWrite(std::string_view file, const Texture2D& picture,
                                               AsyncFileWrite::EndedCallback onEnded) {
  // The pixels are copied into the task below because the picture may be gone before the worker
  // encodes it.
  const auto pixels = picture.RawPixels();
  return std::make_shared<AsyncFileWrite>(
      file,
      [width = picture.Width(), height = picture.Height(),
       rgba = std::vector<std::uint8_t>(pixels.begin(), pixels.end())] {
        // An empty encoding becomes nullopt, so the write gets no bytes instead of an empty
        // picture.
        std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(width, height, rgba);
        return png.empty() ? std::nullopt : std::optional(std::move(png));
      },
      std::move(onEnded));
}

std::shared_ptr<Sprite> LoadSprite(std::string_view file) {
  const std::optional<std::vector<std::uint8_t>> bytes = DataFiles::ReadAllBytes(file);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  if (!ImageConversion::LoadImage(*texture, *bytes)) {
    Log::Warning("Promotion: the cached picture {} cannot be read", file);
    return nullptr;
  }
  return Sprite::Whole(std::move(texture));
}

}  // namespace

std::optional<PromoFile> PromoFile::Parse(std::string_view text) {
  // With exceptions turned off, bad JSON comes back as a discarded value and is refused below.
  const nlohmann::json top = nlohmann::json::parse(text, nullptr, false);
  if (top.is_discarded() || !top.is_object()) return std::nullopt;
  return PromoFile{Games(top, "android"), Games(top, "iOS")};
}

std::string SaveValues::GetAppID() {
  return Store().GetString(gameID);
}
void SaveValues::SaveAppID(std::string_view id) {
  Store().SetString(gameID, id);
  Store().CommitIfChanged();
}
std::string SaveValues::GetURL() {
  return Store().GetString(gameUrlID);
}
void SaveValues::SaveURL(std::string_view url) {
  Store().SetString(gameUrlID, url);
  Store().CommitIfChanged();
}
bool SaveValues::IsLinkStored() {
  return Store().HasKey(gameUrlID);
}
int SaveValues::GetPromoShownCount() {
  return Store().GetInt(ShownKey());
}
void SaveValues::IncrementPromoShownCount() {
  Store().SetInt(ShownKey(), GetPromoShownCount() + 1);
  Store().CommitIfChanged();
}
bool SaveValues::WasPromoClicked() {
  return Store().HasKey(ClickedKey()) && Store().GetInt(ClickedKey()) == 1;
}
void SaveValues::PromoCLicked() {
  Store().SetInt(ClickedKey(), 1);
  Store().CommitIfChanged();
}

// Drops the shown and clicked marks of the android games, the list the selection scans, so that
// games already clicked can come round again.
void SaveValues::ClearPromoData(const PromoFile& file) {
  for (const Game& game : file.android) Store().DeleteKey(std::string(promoShown) + game.appID);
  for (const Game& game : file.android) Store().DeleteKey(std::string(promoClicked) + game.appID);
  ClearSelection();
}

void SaveValues::ClearSelection() {
  Store().DeleteKey(gameID);
  Store().DeleteKey(gameUrlID);
}

bool SaveValues::IsTextureDownloaded() {
  return DataFiles::Exists(promoImageName);
}

void SaveValues::SavePromoTexture(const Texture2D& picture) {
  // Lets an earlier write finish first, so two workers do not write the same file; this can block
  // the caller for a moment.
  Wait(PendingPopupWrite());
  PendingPopupWrite() =
      EncodeAndWrite(promoImageName, picture, [](bool) { CrossPromoManager::loaded = true; });
}

void SaveValues::SaveButtonTexture(const Texture2D& picture) {
  Wait(PendingButtonWrite());
  // A failed write has its log line from the encoder or the file layer.
  PendingButtonWrite() = EncodeAndWrite(promoButtonImageName, picture, {});
}

std::shared_ptr<Sprite> SaveValues::LoadPopUpSprite() {
  // Makes sure a picture that was just saved is complete on disk before it is read.
  Wait(PendingPopupWrite());
  return LoadSprite(promoImageName);
}

std::shared_ptr<Sprite> SaveValues::LoadButtonSprite() {
  Wait(PendingButtonWrite());
  return LoadSprite(promoButtonImageName);
}

void SaveValues::WaitForWrites() {
  Wait(PendingPopupWrite());
  Wait(PendingButtonWrite());
}

bool FileLoader::IsPictureLinkAllowed(std::string_view link) {
  const std::optional<UrlParts> parts = ParseUrl(link);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  // Plain http only to this device, judged by the host the address really names: in
  // "http://localhost:80@other.example/" the host is other.example.
  return parts->scheme == "http" &&
         (parts->host == "127.0.0.1" || parts->host == "localhost" || parts->host == "[::1]");
}

// Adds the campaign values to a store link. With no parameters set the link returns unchanged;
// otherwise the five keys must be present, though an empty value adds nothing. The first addition
// begins with "&", so the link must already carry a query: "...?id=a" with utm_source "vex" and
// the rest empty gives "...?id=a&utm_source=vex".
std::optional<std::string> FileLoader::AppendUtmParameters(const std::string& link) {
  const std::string& parameters = AdSettings::Current().CrossPromoUrlParameters;
  std::string result = link;
  if (!parameters.empty()) {
    const auto values = JsonRecord::ReadTextMap(parameters);
    if (!values) return std::nullopt;
    for (const auto& [key, separator] : kCampaign) {
      const auto found = values->find(key);
      if (found == values->end()) return std::nullopt;
      if (!found->second.empty()) result += separator + PercentEncoded(found->second);
    }
  }
  Log::Info("Promotion link: {}", result);
  return result;
}

void FileLoader::LoadCrossPromo(Callback callback) {
  error_.reset();
  CompleteMethod = std::move(callback);
  StartRoutine(LoadFiles());
}

Routine FileLoader::LoadFiles() {
  const std::string& data = AdSettings::Current().CrossPromoData;
  CrossPromoManager* manager = CrossPromoManager::instance;
  // The manager is needed from here on: ReadFileContent dereferences it without a test of its own.
  if (data.empty() || !manager) co_return;
  std::optional<PromoFile> file = PromoFile::Parse(data);
  if (!file) {
    // The placeholder only means that the remote values have not arrived, so it is not worth a
    // warning.
    if (data != AdSettings::kPlaceholder) Log::Warning("Promotion: the description is no JSON");
    co_return;
  }
  manager->promoFile = std::move(*file);
  const auto pictures = ReadFileContent(manager->promoFile);
  if (!pictures) co_return;
  // The button picture loads alongside and is not awaited: completion depends on the popup picture
  // alone, and a button error that comes later is not in the reported one.
  StartRoutine(LoadImage(pictures->second, true));
  co_await LoadImage(pictures->first, false);
  CrossPromoManager::loaded = true;
  // The member is emptied before the call, so the callback runs once and may itself start another
  // load.
  if (Callback done = std::exchange(CompleteMethod, nullptr)) done(error_);
}

// Finds the game to promote and returns its popup and button picture links. If A and B may each be
// shown twice, A is chosen until its count is 2, then B; once B is used up too, the counters are
// cleared and A is chosen again.
std::optional<std::pair<std::string, std::string>> FileLoader::ReadFileContent(
    const PromoFile& file) {
  const std::vector<Game>& games = file.android;
  const std::string& ownId = Device::ApplicationIdentifier();
  bool restarted = false;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Game& game = games[i];
    // Passes over unfilled entries and the running app itself.
    if (game.appID.empty() || game.appID == AdSettings::kPlaceholder || game.appID == ownId) {
      continue;
    }
    // Must come before the next test, whose two counters are looked up under the stored id.
    SaveValues::SaveAppID(game.appID);
    // With noOfTimesToShow at 3, counts 0, 1 and 2 pass and 3 does not.
    if (!SaveValues::WasPromoClicked() && SaveValues::GetPromoShownCount() < game.noOfTimesToShow) {
      const std::optional<std::string> link = AppendUtmParameters(game.storeLink);
      // The campaign parameters are common to the list, so another game would fail in the same
      // way.
      if (!link) break;
      SaveValues::SaveURL(*link);
      CrossPromoManager& manager = *CrossPromoManager::instance;
      manager.nrOfTimesToShow = game.noOfTimesToShow;
      manager.doNotShowAfterImageClick = game.doNotShowAfterClick;
      manager.allowMultipleDisplaysPerSession = game.allowMultipleDisplaysPerSession;
      return std::pair{game.imageLink, game.buttonImageLink};
    }
    if (i + 1 == games.size()) {
      // Only one restart: with limits of 0, for instance, no game would qualify even after
      // clearing, and the scan would not end.
      if (restarted) break;
      restarted = true;
      SaveValues::ClearPromoData(file);
      i = static_cast<std::size_t>(-1);  // the scan starts again at the first entry
    }
  }
  // Nothing selected: no stale link may stand for a game the rotation has passed.
  if (!error_) error_ = kReadFailure;
  SaveValues::ClearSelection();
  return std::nullopt;
}

// The address is taken by value because the routine suspends, and the button's load can outlive
// the caller's strings.
Routine FileLoader::LoadImage(std::string address, bool button) {
  if (!IsPictureLinkAllowed(address)) {
    // Only the first 80 characters are kept, so a very long link cannot flood the log.
    error_ = fmt::format("picture link refused: {}", address.substr(0, 80));
    Log::Warning("Promotion: {}", *error_);
    co_return;
  }
  WebRequestLimits limits;
  // Caps the download, since the size of the remote file is not known beforehand.
  limits.maxBodyBytes = kMaxPictureBytes;
  std::shared_ptr<TextureRequest> request = TextureRequest::Get(address, limits);
  co_await request;
  if (request->Result() != WebResult::Success) {
    error_ = fmt::format("picture download failed: {}", request->Error());
    Log::Warning("Promotion: {}", *error_);
    co_return;
  }
  // A request can succeed and still deliver no picture; without this test the save below would
  // dereference null.
  if (!request->Texture()) {
    error_ = kNoPicture;
    Log::Warning("Promotion: {}", kNoPicture);
    co_return;
  }
  if (button) {
    SaveValues::SaveButtonTexture(*request->Texture());
  } else {
    SaveValues::SavePromoTexture(*request->Texture());
  }
}

}  // namespace vex::CrossPromo
