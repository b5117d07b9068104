/*
 * Drives the cross promotion from its description to the pop-up, with a web server on this machine
 * handing out the pictures. Describe writes the list of promoted games into the settings, Load
 * runs one FileLoader over it and answers the selected game, and the manager and the pop-up then
 * work from what SaveValues has stored. Show counts, the link and the pictures persist between
 * loads within a test, so the order of the Load and IncrementPromoShownCount calls decides what is
 * selected next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/image_conversion.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/services/device.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/time/time.hpp"
#include "game/ads/cross_promo_popup.hpp"
#include "game/ads/no_internet.hpp"
#include "tests/engine/net/local_web_server.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

using namespace CrossPromo;

// The pixels have the same value in every picture, so tests tell the pictures apart by width: 4
// for the first pop-up picture and 6 for the new one.
std::string Png(int width, int height) {
  const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(width, height, rgba);
  return std::string(png.begin(), png.end());
}

class CrossPromoTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The handler keeps its own copy of the body, because it answers requests long after this
    // call's parameter is gone.
    auto serve = [this](const char* path, std::string body) {
      server.Server().Get(path, [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "image/png");
      });
    };
    serve("/popup.png", Png(4, 2));
    serve("/popup-new.png", Png(6, 2));
    serve("/button.png", Png(2, 2));
    // This answer claims to be a PNG but cannot be decoded, while the next one is 1024 bytes over
    // the loader's size limit. No route exists for /missing.png, which gives the third kind of
    // failure.
    serve("/broken.png", "not a picture at all");
    serve("/huge.png", std::string(FileLoader::kMaxPictureBytes + 1024, 'x'));
    server.Start();
    GoTo(kMenu);
    manager = GameObject::Create("Promo")->AddComponent<CrossPromoManager>();
  }

  // The extra text goes directly behind the last value, so it must bring its own leading comma.
  std::string Entry(const std::string& id, int times, const std::string& picture = "/popup.png",
                    const std::string& extra = "") {
    return R"({"appID": ")" + id + R"(", "storeLink": "market://details?id=)" + id +
           R"(", "imageLink": ")" + server.Url(picture) + R"(", "buttonImageLink": ")" +
           server.Url("/button.png") + R"(", "noOfTimesToShow": )" + std::to_string(times) + extra +
           "}";
  }

  // Replaces the whole list; the order of the entries is the order of the rotation. The next Load
  // picks the change up.
  void Describe(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    AdSettings::Current().CrossPromoData = R"({"android": [)" + list + "]}";
  }

  // One load; answers the selected game, empty when nothing was selected.
  std::string Load() {
    // A fresh loader is used for each load. It is destroyed before this method returns, so its
    // callback cannot outlive the local it refers to.
    FileLoader& loader = *manager->GetGameObject().AddComponent<FileLoader>();
    bool done = false;
    loader.LoadCrossPromo([&](std::optional<std::string> e) {
      done = true;
      error = e;
    });
    // An unreadable description shows up in loader.Error() and ends the loop at once, so such a
    // load does not use up the 6000 frames.
    for (int frame = 0; frame < 6000 && !done && loader.Error() != FileLoader::kReadFailure;
         ++frame) {
      runtime.Step();
      // Real time for the download's worker: up to 30 s over the 6000 frames on a busy machine
      // (with the whole sanitized suite running beside it, 10 s were once not enough).
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The pictures are written in the background; without this wait a test could look for them too
    // early.
    SaveValues::WaitForWrites();
    if (!error) error = loader.Error();
    Object::DestroyImmediate(&loader);
    // The stored link decides whether a game was selected, because an app ID on its own may be
    // left from an earlier load.
    return SaveValues::IsLinkStored() ? SaveValues::GetAppID() : std::string();
  }

  LocalWebServer server;
  CrossPromoManager* manager = nullptr;
  std::optional<std::string> error;
};

TEST_F(CrossPromoTest, TheRotationPromotesEachGameUntilItsLimitThenStartsAgain) {
  Describe({Entry("game.a", 2), Entry("game.b", 1)});
  std::vector<std::string> selected;
  for (int display = 0; display < 4; ++display) {
    selected.push_back(Load());
    // Stands for one display. After two of them game.a is at its limit of 2, after the third
    // game.b is at its limit of 1, and the fourth load starts again with game.a.
    SaveValues::IncrementPromoShownCount();
  }
  EXPECT_EQ(selected, (std::vector<std::string>{"game.a", "game.a", "game.b", "game.a"}));
  EXPECT_EQ(manager->nrOfTimesToShow, 2);
}

TEST_F(CrossPromoTest, WithTheGamesOwnEntryLastAnExhaustedListSelectsNothingAndLeavesNoLink) {
  // The running game's own entry is never promoted here. At the end of the list it also stops the
  // restart, so once game.a has had its one show nothing is left to select.
  Describe({Entry("game.a", 1), Entry(Device::ApplicationIdentifier(), 5)});
  EXPECT_EQ(Load(), "game.a");
  SaveValues::IncrementPromoShownCount();
  EXPECT_EQ(Load(), "") << "no stale link for a game that has had its shows";
  EXPECT_FALSE(manager->ConditionsAreMet());
  // Counts are kept per game, and the stored app ID chooses which one is read.
  SaveValues::SaveAppID("game.a");
  EXPECT_EQ(SaveValues::GetPromoShownCount(), 1) << "the counts are not cleared";

  // Limits of 0 are used up even after a restart, so the selection must give up instead of going
  // round the list again.
  Describe({Entry("game.a", 0), Entry("game.b", 0)});
  EXPECT_EQ(Load(), "") << "nothing to show after one restart";
}

TEST_F(CrossPromoTest, CampaignValuesArePercentEncodedAndAllFiveKeysAreNeeded) {
  Describe({Entry("game.a", 3)});
  // The five keys are present but two are empty, and the empty ones are left out of the link. A
  // space becomes %20, & becomes %26 and = becomes %3D, so the campaign text cannot split into
  // further parameters.
  AdSettings::Current().CrossPromoUrlParameters =
      R"({"utm_source": "vex road", "utm_medium": "", "utm_campaign": "a&b=c",
          "utm_term": "", "utm_content": "x"})";
  ASSERT_EQ(Load(), "game.a");
  EXPECT_EQ(SaveValues::GetURL(),
            "market://details?id=game.a&utm_source=vex%20road&utm_campaign=a%26b%3Dc"
            "&utm_content=x");
  AdSettings::Current().CrossPromoUrlParameters = R"({"utm_source": "x"})";
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(error, std::string(FileLoader::kReadFailure));
}

TEST_F(CrossPromoTest, ABrokenOrOversizedPictureKeepsTheCachedOne) {
  Describe({Entry("game.a", 5)});
  ASSERT_EQ(Load(), "game.a");
  ASSERT_TRUE(SaveValues::IsTextureDownloaded());
  ASSERT_NE(SaveValues::LoadPopUpSprite(), nullptr);
  EXPECT_EQ(SaveValues::LoadPopUpSprite()->Texture()->Width(), 4);
  EXPECT_NE(SaveValues::LoadButtonSprite(), nullptr);

  for (const char* bad : {"/broken.png", "/huge.png", "/missing.png"}) {
    SCOPED_TRACE(bad);
    // The game is still selected when its picture fails; the failure shows in the error, and the
    // width of 4 proves that the cached file was not overwritten.
    Describe({Entry("game.a", 5, bad)});
    EXPECT_EQ(Load(), "game.a");
    EXPECT_TRUE(error.has_value());
    ASSERT_NE(SaveValues::LoadPopUpSprite(), nullptr);
    EXPECT_EQ(SaveValues::LoadPopUpSprite()->Texture()->Width(), 4) << "the earlier picture";
  }
  Describe({Entry("game.a", 5, "/popup-new.png")});
  Load();
  EXPECT_EQ(SaveValues::LoadPopUpSprite()->Texture()->Width(), 6);

  // Plain http is accepted for this machine alone, with the host compared regardless of case. A
  // name that merely begins with the loopback digits is another host, and https still needs a host
  // after the slashes.
  const std::pair<std::string, bool> links[] = {
      {"https://cdn.example/p.png", true},
      {server.Url("/p.png"), true},
      {"http://LocalHost/p.png", true},
      {"http://[::1]:8080/p.png", true},
      {"http://cdn.example/p.png", false},
      {"http://127.0.0.1.example/p.png", false},
      {"http://localhost:80@evil.example/p.png", false},  // the host is evil.example
      {"http://127.0.0.1@evil.example/p.png", false},
      {"file:///etc/passwd", false},
      {"https://", false},
  };
  for (const auto& [link, allowed] : links) {
    EXPECT_EQ(FileLoader::IsPictureLinkAllowed(link), allowed) << link;
  }
}

TEST_F(CrossPromoTest, ThePopUpComesOnEveryNthChanceWithinItsLimits) {
  AdSettings::Current().CrossPromoEnabled = true;
  AdSettings::Current().CrossPromoEvery = 2;
  // Without this flag the three displays below could not happen in one session.
  Describe({Entry("game.a", 3, "/popup.png", R"(, "allowMultipleDisplaysPerSession": true)")});
  ASSERT_EQ(Load(), "game.a");
  std::vector<bool> chances;
  for (int chance = 0; chance < 8; ++chance) {
    const bool shown = manager->ConditionsAreMet();
    chances.push_back(shown);
    if (shown) {
      manager->DisplayCrossPromo();
      CrossPromoPopupView::instance->ClosePopup();
      // Gives the pop-up time to finish closing before the next chance is tried.
      runtime.RunSeconds(0.7f);
    }
  }
  // Shown on every second chance until the game's three shows are used up.
  EXPECT_EQ(chances, (std::vector<bool>{false, true, false, true, false, true, false, false}));

  manager->nrOfTimesToShow = 0;
  manager->allowMultipleDisplaysPerSession = false;
  manager->doNotShowAfterImageClick = true;
  SaveValues::PromoCLicked();
  // Two chances in a row cover a whole interval of 2, so one of them would be due; the click
  // recorded above is what keeps both from showing.
  EXPECT_FALSE(manager->ConditionsAreMet());
  EXPECT_FALSE(manager->ConditionsAreMet());
}

TEST_F(CrossPromoTest, ThePopUpHoldsTheGameAndTheNoConnectionScreenCannotUnfreezeIt) {
  MakeHub();
  Describe({Entry("game.a", 3)});
  ASSERT_EQ(Load(), "game.a");
  // This is the scale that must come back at the very end, after two holders have set 0 in turn.
  Time::SetTimeScale(0.5f);
  manager->ShowCrossPromoOnClick();
  runtime.Step();
  ASSERT_NE(CrossPromoPopupView::instance, nullptr);
  // The served picture is 4 by 2 pixels, hence 2.
  EXPECT_FLOAT_EQ(CrossPromoPopupView::instance->AspectRatio(), 2.f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);

  // The connection drops while the pop-up is open: the screen closes it and holds the game.
  GameObject* panel = GameObject::Create("Panel");
  NoInternet& screen = *GameObject::Create("NoInternet")->AddComponent<NoInternet>();
  screen.noInternetPanel = panel;
  screen.CheckInternetDelay();
  Reachability::SetOverride(NetworkReachability::NotReachable);
  runtime.RunSeconds(1.1f);
  ASSERT_TRUE(screen.PanelShown());
  // The second wait lets the pop-up finish closing. Its close must not bring back 0.5 while the
  // panel is still up.
  runtime.RunSeconds(1.f);
  EXPECT_EQ(CrossPromoPopupView::instance, nullptr);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f) << "the panel still holds the game";

  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  screen.OnRetry();
  // The time scale is 0 during this wait, so the retry has to count in unscaled time.
  runtime.RunSeconds(3.6f);
  EXPECT_FALSE(screen.PanelShown());
  EXPECT_FALSE(panel->IsActiveSelf()) << "the panel closed although the game stood still";
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(CrossPromoTest, APressOnThePictureOpensTheStoreAndMarksTheGame) {
  Describe({Entry("game.a", 3)});
  ASSERT_EQ(Load(), "game.a");
  manager->ShowCrossPromoOnClick();
  runtime.Step();
  CrossPromoPopupView::instance->OpenURL();
  EXPECT_EQ(UrlOpener::Opened().back(), "market://details?id=game.a");
  EXPECT_TRUE(SaveValues::WasPromoClicked());
  // Opening the store switches the app-open ad off through this static flag.
  EXPECT_FALSE(AdAndAnalyticsManager::AppOpenAllowed);
  runtime.RunSeconds(0.7f);
  EXPECT_EQ(CrossPromoPopupView::instance, nullptr);
  EXPECT_FALSE(AdAndAnalyticsManager::AppOpenAllowed) << "destroyed before its second passed";
}

}  // namespace
}  // namespace vex::testing
