#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/net/image_conversion.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/ui/image.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/app/journey.hpp"
#include "tests/engine/net/local_web_server.hpp"

namespace vex {
namespace {

using testing::Journey;
using namespace testing::screens;

constexpr const char* kPrompt = "PICK A TIME OF DAY FIRST";
constexpr const char* kMessageClose = "MenuCanvas/MessagePanel/MessageBox/MessageClose";

std::string In(const char* panel, const char* child) {
  return std::string(panel) + "/" + child;
}

// In the consent region the first launch asks before anything else; the answer lets the game
// go on to the home menu.
TEST_F(Journey, AFirstLaunchInTheConsentRegionAsksAndItsAnswerOpensTheMenu) {
  WriteServiceFile("consent.json", R"({"region": "eea", "formAnswer": "wait"})");
  ReturningPlayer();
  Launch();
  ASSERT_TRUE(StepUntil([] { return DialogOffers("Consent"); }, 10.f, "the consent form"));
  StepSeconds(5.f);
  EXPECT_NE(ActiveScene(), scene_index::kMenu) << "the menu waits for the answer";
  ASSERT_TRUE(TapDialog("Consent"));
  ASSERT_TRUE(WaitForMenu());
  EXPECT_TRUE(Shows(kHome));
  EXPECT_FALSE(DialogOffers("Consent"));
}

// The road is chosen on the time-of-day screen, under the times; a road tapped before a time
// asks for the time first and starts nothing. A new mode asks for the time again.
TEST_F(Journey, TheRoadAsksForATimeOfDayFirst) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap(In(kHome, "PlayButton")));
  ASSERT_TRUE(Tap(In(kModes, "CareerMode")));
  EXPECT_TRUE(Shows(kTimes));
  EXPECT_TRUE(Shows(kRoads)) << "the road comes with the times of day";
  ASSERT_TRUE(Tap(In(kRoads, "OneWay")));
  StepSeconds(0.5f);
  EXPECT_TRUE(Draws(kPrompt));
  ASSERT_TRUE(Tap(kMessageClose));
  EXPECT_FALSE(Draws(kPrompt));
  EXPECT_EQ(ActiveScene(), scene_index::kMenu);

  // A time of day, then back to the modes and a new one: the time is asked again.
  ASSERT_TRUE(Tap(In(kTimes, "Morning")));
  EXPECT_TRUE(Shows(In(kTimes, "Morning/Tick")));
  ASSERT_TRUE(Tap(In(kTimes, "Back")));
  Settle();
  EXPECT_FALSE(Shows(kTimes));
  EXPECT_FALSE(Shows(kRoads));
  ASSERT_TRUE(Tap(In(kModes, "CareerMode")));
  ASSERT_TRUE(Tap(In(kRoads, "TwoWay")));
  StepSeconds(0.5f);
  EXPECT_TRUE(Draws(kPrompt));
  ASSERT_TRUE(Tap(kMessageClose));

  // With a time picked the road starts the run.
  ASSERT_TRUE(Tap(In(kTimes, "Morning")));
  ASSERT_TRUE(Tap(In(kRoads, "TwoWay")));
  ASSERT_TRUE(WaitForRacing());
  EXPECT_EQ(LevelCatalog::Instance().CurrentLaneLayout(), LaneLayout::DualLine);
}

// A new player finds the day's reward offered at launch; CLAIM pays it and the calendar goes.
TEST_F(Journey, TheDaysRewardIsClaimedFromTheCalendarThatOpensAtLaunch) {
  ASSERT_TRUE(LaunchToMenu());
  const int cash = PlayerProgress::Instance().GetCoins();
  const std::string claim = PathTo("Claim");
  ASSERT_TRUE(StepUntil([&] { return Tappable(claim); }, 3.f, "the calendar's CLAIM"));
  EXPECT_EQ(TextAt(PathTo("Day1") + "/Status"), "CLAIM TODAY") << "today's box says so";
  EXPECT_EQ(TextAt(PathTo("Day2") + "/Status"), "LOCKED");
  ASSERT_TRUE(Tap(claim));
  StepSeconds(3.f);
  EXPECT_GT(PlayerProgress::Instance().GetCoins(), cash);
  EXPECT_TRUE(Draws(std::to_string(PlayerProgress::Instance().GetCoins())));
  EXPECT_FALSE(Shows("MenuCanvas/DailyRewardsPanel"));
  EXPECT_TRUE(Tappable(In(kHome, "PlayButton")));
}

// The settings screen keeps what the player chose: closed and opened again it shows the choice.
TEST_F(Journey, ASettingChosenIsShownWhenTheSettingsOpenAgain) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  const std::string general = "MenuCanvas/SettingPanel/SlotsGENERAL";
  ASSERT_TRUE(Tap(PathTo("SettingsButton")));
  ASSERT_TRUE(Tap(general + "/Imperial"));
  EXPECT_TRUE(Shows(general + "/ImperialShown"));
  ASSERT_TRUE(Tap("MenuCanvas/SettingPanel/Close"));
  Settle();
  EXPECT_FALSE(Shows("MenuCanvas/SettingPanel"));
  EXPECT_TRUE(Tappable(In(kHome, "PlayButton")));
  ASSERT_TRUE(Tap(PathTo("SettingsButton")));
  Settle();
  EXPECT_TRUE(Shows(general + "/ImperialShown"));
  EXPECT_FALSE(Shows(general + "/MetricShown"));
}

// A picture of `width` by `height` pixels, as the promotion's server sends it.
std::string Png(int width, int height) {
  const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(width, height, rgba);
  return {png.begin(), png.end()};
}

// From a cold launch the remote values name a promoted game; its pictures come down, its button
// shows on the home panel and opens the pop-up, whose picture leads to the game's store page.
TEST_F(Journey, ACrossPromotionFromAColdLaunchLeadsToThePromotedGame) {
  testing::LocalWebServer server;
  for (const auto& [path, body] :
       {std::pair{"/promo.png", Png(8, 4)}, {"/button.png", Png(2, 2)}}) {
    server.Server().Get(path, [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "image/png");
    });
  }
  server.Start();
  const nlohmann::json promotion{{"android",
                                  {{{"name", "Other"},
                                    {"appID", "game.other"},
                                    {"storeLink", "https://play.example/game.other"},
                                    {"imageLink", server.Url("/promo.png")},
                                    {"buttonImageLink", server.Url("/button.png")},
                                    {"noOfTimesToShow", 3}}}}};
  const nlohmann::json remote{{"cross_promo", "1_1"}, {"cross_promo_data", promotion.dump()}};
  WriteServiceFile("remote_config.json", remote.dump());
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());

  const std::string button = In(kHome, "CrossPromoButton");
  ASSERT_TRUE(StepUntil([&] { return Shows(button); }, 10.f, "the promotion's button"));
  ASSERT_TRUE(Tap(button));
  const std::string picture = "CrossPromoPopup/Card/PromoPicture";
  ASSERT_TRUE(StepUntil([&] { return Shows(picture); }, 2.f, "the pop-up"));
  const Image* shown = At(picture)->GetComponent<Image>();
  ASSERT_NE(shown->GetSprite(), nullptr);
  EXPECT_EQ(shown->GetSprite()->Texture()->Width(), 8) << "the promoted game's picture";
  ASSERT_TRUE(Tap(picture));
  ASSERT_FALSE(UrlOpener::Opened().empty());
  EXPECT_TRUE(UrlOpener::Opened().back().starts_with("https://play.example/game.other"))
      << UrlOpener::Opened().back();
}

// RATE US opens its pop-up; rating opens the store page, thanks the player, and the entry is
// gone once the thanks are closed.
TEST_F(Journey, RatingTheGameOpensTheStoreAndRetiresTheRateUsEntry) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap(In(kHome, "RateUsButton")));
  const std::string rate = PathTo("RateNow");
  ASSERT_FALSE(rate.empty());
  ASSERT_TRUE(Tap(rate));
  ASSERT_FALSE(UrlOpener::Opened().empty());
  Settle();
  EXPECT_TRUE(Draws("THANK YOU!"));
  ASSERT_TRUE(Tap(PathTo("ThanksClose")));
  Settle();
  EXPECT_FALSE(Shows(In(kHome, "RateUsButton")));
}

// The second car of the garage is for sale: with the cash it is bought, short of it nothing
// changes.
TEST_F(Journey, ACarIsBoughtWithTheMoneyForItAndShortOfItNothingIsSpent) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  const std::vector<std::string>& roster = LevelCatalog::Instance().Cars();
  const int price = CarRecord::Find(roster[1])->GetPrice();
  struct Case {
    const char* what;
    int cash;
    bool bought;
  };
  for (const Case& c :
       {Case{"short of cash", price - 1, false}, Case{"with the cash", price, true}}) {
    SCOPED_TRACE(c.what);
    PlayerProgress::Instance().SetCoins(c.cash);
    ASSERT_TRUE(LaunchToMenu());
    ASSERT_TRUE(Tap(PathTo("GarageButton")));
    ASSERT_TRUE(Tap(PathTo("NextCar")));
    ASSERT_TRUE(Tap(PathTo("BuyButton")));
    Settle();
    EXPECT_EQ(CarRecord::Find(roster[1])->IsOwned(), c.bought);
    const int left = c.bought ? c.cash - price : c.cash;
    EXPECT_EQ(PlayerProgress::Instance().GetCoins(), left);
    EXPECT_TRUE(Draws(std::to_string(left))) << "the wallet shows the balance";
  }
}

// Leaving the garage while a locked car is shown brings the player's own car back: the next
// visit shows its name and the race button, not the locked car's buy button.
TEST_F(Journey, LeavingTheGarageOnALockedCarBringsTheOwnCarBack) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap(PathTo("GarageButton")));
  const std::string name = PathTo("CarName");
  const std::string own = TextAt(name);
  ASSERT_TRUE(Tap(PathTo("NextCar")));
  Settle();
  ASSERT_NE(TextAt(name), own);
  ASSERT_TRUE(Shows(PathTo("BuyButton")));
  ASSERT_TRUE(Tap("MenuCanvas/GaragePanel/Back"));
  ASSERT_TRUE(Tap(PathTo("GarageButton")));
  Settle();
  EXPECT_EQ(TextAt(name), own);
  EXPECT_TRUE(Shows(PathTo("RaceButton")));
  EXPECT_FALSE(Shows(PathTo("BuyButton")));
}

// A car tapped on the garage's strip shows its rating under its name, as its slot does.
TEST_F(Journey, ACarTappedOnTheGaragesStripShowsItsRating) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap(PathTo("GarageButton")));
  const std::string rating = "MenuCanvas/GaragePanel/Rating/Figure";
  for (const char* slot : {"Slot2", "Slot1"}) {
    const std::string face = PathTo(slot) + "/Face";
    ASSERT_TRUE(Tap(face));
    Settle();
    ASSERT_TRUE(Shows(rating));
    EXPECT_EQ(TextAt(rating), TextAt(face + "/Rating")) << slot;
  }
}

// In the garage the upgrade tab raises the engine a level for its price, and the paint tab
// buys a body colour that the car then wears.
TEST_F(Journey, TheGarageUpgradesTheEngineAndPaintsTheBody) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetCoins(100000);
  PlayerProgress::Instance().SetGold(1000);
  const CarRecord& car = *CarRecord::Find(LevelCatalog::Instance().Cars()[0]);
  const int engine = car.GetEngineLevel();
  ASSERT_TRUE(Tap(PathTo("GarageButton")));
  ASSERT_TRUE(Tap(PathTo("UpgradeButton")));
  ASSERT_TRUE(Tap(PathTo("EngineRow")));
  const int cash = PlayerProgress::Instance().GetCoins();
  ASSERT_TRUE(Tap(PathTo("EngineDetail") + "/Upgrade"));
  EXPECT_GT(car.GetEngineLevel(), engine) << "the engine gains its next step";
  EXPECT_LT(PlayerProgress::Instance().GetCoins(), cash);
  ASSERT_TRUE(Tap(PathTo("TabBack")));

  ASSERT_TRUE(Tap(PathTo("PaintButton")));
  const int colour = car.GetBodyColorIndex();
  const std::string swatch = PathTo("Body4");
  ASSERT_FALSE(swatch.empty());
  ASSERT_TRUE(Tap(swatch));
  ASSERT_TRUE(Tap(PathTo("BuyBody")));
  EXPECT_NE(car.GetBodyColorIndex(), colour);
  ASSERT_TRUE(Tap(PathTo("TabBack")));
  EXPECT_EQ(car.GetBodyColorIndex(), 3) << "a bought colour stays when the tab closes";
}

}  // namespace
}  // namespace vex
