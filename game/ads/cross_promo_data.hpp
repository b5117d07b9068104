#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace vex {

class Sprite;
class Texture2D;

namespace CrossPromo {

// One promoted game of the promotion description.
struct Game {
  std::string name;
  std::string appID;
  std::string storeLink;
  std::string imageLink;
  std::string buttonImageLink;
  int noOfTimesToShow = 0;
  bool doNotShowAfterClick = true;
  bool allowMultipleDisplaysPerSession = false;
};

// The promotion description: only the android list is used.
struct PromoFile {
  std::vector<Game> android;
  std::vector<Game> iOS;

  // Nothing for a text that is no JSON object; members of the wrong type keep their defaults,
  // with one log line.
  static std::optional<PromoFile> Parse(std::string_view text);
};

// The stored promotion values and the cached pictures.
class SaveValues {
 public:
  static constexpr std::string_view gameID = "promo.gameID";
  static constexpr std::string_view gameUrlID = "promo.gameUrlID";
  static constexpr std::string_view promoShown = "promo.shown.";
  static constexpr std::string_view promoClicked = "promo.clicked.";
  static constexpr std::string_view promoImageName = "promo_popup.png";
  static constexpr std::string_view promoButtonImageName = "promo_button.png";

  static std::string GetAppID();
  static void SaveAppID(std::string_view id);
  static std::string GetURL();
  static void SaveURL(std::string_view url);
  static bool IsLinkStored();
  static int GetPromoShownCount();
  static void IncrementPromoShownCount();
  static bool WasPromoClicked();
  static void PromoCLicked();
  static void ClearPromoData(const PromoFile& file);
  // The no-selection marker: a selection that found nothing leaves no link to promote.
  static void ClearSelection();
  static bool IsTextureDownloaded();
  // Encoded and written off the main thread to a temporary file that replaces the cache in one
  // step; a new write waits for the one before, so a reader never sees half a picture.
  static void SavePromoTexture(const Texture2D& picture);
  static void SaveButtonTexture(const Texture2D& picture);
  static std::shared_ptr<Sprite> LoadPopUpSprite();
  static std::shared_ptr<Sprite> LoadButtonSprite();
  // Waits for the pop-up picture's write (tests, quitting).
  static void WaitForWrites();
};

// Reads the promotion description, selects one game in a rotation that remembers each game's
// shows and clicks, stores its link with the campaign parameters, and caches its two pictures.
class FileLoader : public Behaviour {
 public:
  // Pictures larger than this are refused.
  static constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
  static constexpr const char* kReadFailure = "the promotion could not be read";
  static constexpr const char* kNoPicture = "the download is no picture";

  using Callback = std::function<void(std::optional<std::string> error)>;

  void LoadCrossPromo(Callback callback);
  void LoadCrossPromoData(Callback callback) { LoadCrossPromo(std::move(callback)); }

  // The link with the campaign parameters appended, each value percent-encoded.
  static std::optional<std::string> AppendUtmParameters(const std::string& link);
  // Whether a remote picture address may be fetched: https, or plain http to this device.
  static bool IsPictureLinkAllowed(std::string_view link);

  const std::optional<std::string>& Error() const { return error_; }

 private:
  Routine LoadFiles();
  Routine LoadImage(std::string address, bool button);
  // The pop-up and button picture addresses of the selected game, or nothing.
  std::optional<std::pair<std::string, std::string>> ReadFileContent(const PromoFile& file);

  Callback CompleteMethod;
  std::optional<std::string> error_;
};

}  // namespace CrossPromo
}  // namespace vex
