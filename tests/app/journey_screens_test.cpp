#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/services/ad_overlay_screen.hpp"
#include "engine/ui/image.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/presentation_texts.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

using testing::Journey;

constexpr const char* kMenuOffline = "MenuCanvas/NoInternetPanel";
constexpr const char* kMenuRetry = "MenuCanvas/NoInternetPanel/NoInternetBox/Retry";
constexpr const char* kRaceOffline = "DrivingHudCanvas/NoInternetPanel";

// Without a connection the menu stops behind the no-connection screen; a Retry that still finds
// none keeps it, one that finds the network lets the player go on.
TEST_F(Journey, OfflineTheMenuWaitsBehindTheNoConnectionScreenUntilARetryFindsTheNetwork) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  SetOnline(false);
  ASSERT_TRUE(StepUntil([] { return Shows(kMenuOffline); }, 3.f, "the no-connection screen"));
  EXPECT_TRUE(Draws("NO INTERNET CONNECTION"));
  EXPECT_FALSE(Tap("MenuCanvas/HomePanel/PlayButton"));  // the screen covers the menu

  ASSERT_TRUE(Tap(kMenuRetry));
  EXPECT_TRUE(Draws("CHECKING"));
  EXPECT_FALSE(Shows(kMenuRetry));
  StepSeconds(3.2f);
  EXPECT_TRUE(Shows(kMenuOffline));
  EXPECT_TRUE(Tappable(kMenuRetry));

  SetOnline(true);
  ASSERT_TRUE(Tap(kMenuRetry));
  StepSeconds(3.7f);
  EXPECT_FALSE(Shows(kMenuOffline));
  ASSERT_TRUE(Tap("MenuCanvas/HomePanel/PlayButton"));
  EXPECT_TRUE(Shows("MenuCanvas/ModeSelectPanel"));
}

// A launch with no connection goes on to the menu, where the no-connection screen waits over
// it; once the network is back a retry lets the player in.
TEST_F(Journey, AnOfflineLaunchReachesTheMenuBehindTheNoConnectionScreen) {
  ReturningPlayer();
  SetOnline(false);
  Launch();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == scene_index::kMenu; }, 20.f, "the menu"));
  ASSERT_TRUE(StepUntil([] { return Shows(kMenuOffline); }, 5.f, "the no-connection screen"));
  EXPECT_TRUE(Draws("NO INTERNET CONNECTION"));
  EXPECT_FALSE(AdShown());
  EXPECT_FALSE(Tappable("MenuCanvas/HomePanel/PlayButton")) << "the screen covers the menu";
  SetOnline(true);
  ASSERT_TRUE(Tap(kMenuRetry));
  StepSeconds(3.7f);
  EXPECT_FALSE(Shows(kMenuOffline));
  ASSERT_TRUE(WaitForMenu());
  EXPECT_TRUE(Tappable("MenuCanvas/HomePanel/PlayButton"));
}

// Losing the connection mid-race pauses the run under the screen; its close button hides it and
// leaves the player on the pause panel.
TEST_F(Journey, OfflineMidRaceTheRunPausesUnderTheNoConnectionScreen) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::CarrierMode));
  SetOnline(false);
  ASSERT_TRUE(StepUntil([] { return Shows(kRaceOffline); }, 3.f, "the no-connection screen"));
  EXPECT_TRUE(Draws("NO INTERNET CONNECTION"));
  ASSERT_TRUE(Tap(std::string(kRaceOffline) + "/NoInternetBox/Close"));
  EXPECT_FALSE(Shows(kRaceOffline));
  EXPECT_TRUE(Shows("DrivingHudCanvas/PausePanel"));
}

// HOME on the results of an endless run arms the endless interstitial; the menu shows it when
// the player arrives there, once.
TEST_F(Journey, TheMenuShowsTheInterstitialTheEndlessResultsArmed) {
  ReturningPlayer();
  WriteServiceFile("remote_config.json", R"({"Result2other_Endless": "1_1"})");
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  StepSeconds(1.f);
  Crash();
  ASSERT_TRUE(StepUntil([] { return Tappable("DrivingHudCanvas/ContinuePanel/NoThanks"); }, 5.f,
                        "the revive offer"));
  ASSERT_TRUE(Tap("DrivingHudCanvas/ContinuePanel/NoThanks"));
  constexpr const char* kHome = "DrivingHudCanvas/LevelCompletePanel/ResultButtons/ResultHome";
  ASSERT_TRUE(StepUntil([] { return Tappable(kHome) && !Shows("DrivingHudCanvas/InputBlocker"); },
                        10.f, "the results"));
  WriteServiceFile("ad_server.json", "{}");  // from here on the network fills
  ASSERT_TRUE(Tap(kHome));
  EXPECT_EQ(AdOverlayScreen::Root(), nullptr) << "nothing shows on the results";
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == scene_index::kMenu; }, 10.f, "the menu"));
  EXPECT_TRUE(StepUntil([] { return AdOverlayScreen::Root() != nullptr; }, 5.f, "an interstitial"));
}

// A button that asks for a rewarded ad reports its press under its own name.
TEST_F(Journey, ARewardedAdButtonReportsItsPress) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  StepSeconds(1.f);
  Crash();
  constexpr const char* kReviveAd = "DrivingHudCanvas/ContinuePanel/ReviveAdButton";
  ASSERT_TRUE(StepUntil([] { return Tappable(kReviveAd); }, 5.f, "the revive offer"));
  ASSERT_TRUE(Tap(kReviveAd));
  const std::vector<std::string> events = AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "ReviveAdButton"), events.end());
}

// The home panel's nitro button opens the nitro shop, where a charge costs one gold.
TEST_F(Journey, TheWalletsNitroButtonOpensTheNitroShop) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetGold(5);
  NitroStock::Instance().Change(-NitroStock::kMax);
  ASSERT_TRUE(Tap("MenuCanvas/HomePanel/NitroButton"));
  ASSERT_TRUE(Tap("MenuCanvas/NitroShopPanel/OneCard"));
  EXPECT_EQ(NitroStock::Instance().Count(), 1);
  EXPECT_EQ(PlayerProgress::Instance().GetGold(), 4);
  ASSERT_TRUE(Tap("MenuCanvas/NitroShopPanel/Close"));
  Settle();
  EXPECT_TRUE(Tap("MenuCanvas/HomePanel/PlayButton")) << "the shop is out of the way";
}

// A gold car the player cannot pay sends them from the garage to the nitro shop, where the gold
// they have buys charges; closing the shop brings the garage back with its buy button.
TEST_F(Journey, AGoldCarShortOfGoldOpensTheNitroShopFromTheGarage) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  const std::vector<std::string>& roster = LevelCatalog::Instance().Cars();
  const auto gold = std::ranges::find_if(roster, [](const std::string& car) {
    return CarRecord::Find(car)->currency == CurrencyType::Gold;
  });
  ASSERT_NE(gold, roster.end());
  const CarRecord& car = *CarRecord::Find(*gold);
  PlayerProgress::Instance().SetGold(car.GetPrice());  // a gold car needs more than its price
  NitroStock::Instance().Change(-NitroStock::kMax);
  ASSERT_TRUE(Tap(PathTo("GarageButton")));
  for (auto at = roster.begin(); at != gold; ++at) ASSERT_TRUE(Tap(PathTo("NextCar")));
  ASSERT_TRUE(Tap(PathTo("BuyButton")));
  Settle();
  EXPECT_FALSE(car.IsOwned());
  constexpr const char* kShop = "MenuCanvas/NitroShopPanel";
  ASSERT_TRUE(Shows(kShop));
  EXPECT_NEAR(ScreenX(kShop), 960.f, 1.f) << "the shop is in";
  ASSERT_TRUE(Tap(std::string(kShop) + "/OneCard"));
  EXPECT_EQ(NitroStock::Instance().Count(), 1);
  StepSeconds(1.f);
  EXPECT_EQ(TextAt("MenuCanvas/Wallet/Gold/Figure"), std::to_string(car.GetPrice() - 1))
      << "the wallet shows the gold the charge took";
  ASSERT_TRUE(Tap(std::string(kShop) + "/Close"));
  Settle();
  EXPECT_TRUE(Tappable(PathTo("BuyButton"))) << "back in the garage";
}

// The button under the cash offers the ad's cash reward; a watched ad pays it, and its coins fly
// from the button to the cash counter.
TEST_F(Journey, AWatchedCashAdPaysTheCashTheButtonOffers) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  constexpr const char* kOffer = "MenuCanvas/Wallet/FreeCashButton";
  EXPECT_EQ(TextAt(std::string(kOffer) + "/Label"), "1000 $");
  const int before = PlayerProgress::Instance().GetCoins();
  WriteServiceFile("ad_server.json", "{}");
  ASSERT_TRUE(Tap(kOffer));
  ASSERT_TRUE(StepUntil([] { return Tappable("Ad Overlay/Ad/Close"); }, 5.f, "the ad"));
  ASSERT_TRUE(StepUntil([] { return !Shows("Ad Overlay"); }, 7.f, "the end of the ad"));
  const auto coinsAt = [](const char* path) {
    const std::vector<std::string> shown = ShownChildren(path);
    return std::count_if(shown.begin(), shown.end(),
                         [](const std::string& name) { return name.rfind("Coin", 0) == 0; });
  };
  ASSERT_TRUE(StepUntil([&] { return coinsAt(kOffer) == 10; }, 3.f, "ten coins at the button"));
  ASSERT_TRUE(StepUntil([&] { return coinsAt("MenuCanvas") > 0; }, 3.f, "the coins flying"));
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), before + 1000);
  StepSeconds(2.f);
  EXPECT_TRUE(Draws(std::to_string(before + 1000)));
}

constexpr const char* kRoadExtras = "MenuCanvas/SelectWayPanel/Extras";

// The road selection sells the extras for cash: one the player can pay, then one too dear,
// which brings the notice instead, naming the cash; a full tank with no gold names the gold.
TEST_F(Journey, TheRoadSelectionSellsExtrasForCash) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetCoins(5000);
  PlayerProgress::Instance().SetGold(0);
  for (const char* button :
       {"HomePanel/PlayButton", "ModeSelectPanel/CareerMode", "DayNightSelectPanel/Morning"}) {
    ASSERT_TRUE(Tap(std::string("MenuCanvas/") + button)) << button;
  }
  ASSERT_TRUE(Tap(std::string(kRoadExtras) + "/Extra1"));
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 1000);
  EXPECT_EQ(TextAt("MenuCanvas/Wallet/Cash/Figure"), "1000");
  ASSERT_TRUE(Tap(std::string(kRoadExtras) + "/Extra2"));
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 1000);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shows("MenuCanvas/NoticePanel"));
  EXPECT_TRUE(Draws("NOT ENOUGH CASH"));
  EXPECT_FALSE(Draws("NOT ENOUGH GOLD"));
  ASSERT_TRUE(Tap("MenuCanvas/NoticePanel/NoticeOk"));
  Settle();
  EXPECT_FALSE(Shows("MenuCanvas/NoticePanel"));
  ASSERT_TRUE(Tap(std::string(kRoadExtras) + "/FullNitro"));
  StepSeconds(0.5f);
  EXPECT_TRUE(Draws("NOT ENOUGH GOLD"));
  EXPECT_FALSE(Draws("NOT ENOUGH CASH"));
}

// One gold buys a full nitro tank for the next run, even with no canister in stock.
TEST_F(Journey, AFullNitroTankBoughtOnTheRoadSelectionFillsTheNextRun) {
  for (const bool buy : {false, true}) {
    SCOPED_TRACE(buy ? "bought" : "not bought");
    ReturningPlayer();
    ASSERT_TRUE(LaunchToMenu());
    PlayerProgress::Instance().SetGold(1);
    NitroStock::Instance().Change(-NitroStock::kMax);
    for (const char* button :
         {"HomePanel/PlayButton", "ModeSelectPanel/CareerMode", "DayNightSelectPanel/Morning"}) {
      ASSERT_TRUE(Tap(std::string("MenuCanvas/") + button)) << button;
    }
    if (buy) {
      ASSERT_TRUE(Tap(std::string(kRoadExtras) + "/FullNitro"));
      EXPECT_EQ(TextAt("MenuCanvas/Wallet/Gold/Figure"), "0");
    }
    ASSERT_TRUE(Tap("MenuCanvas/SelectWayPanel/OneWay"));
    ASSERT_TRUE(WaitForRacing());
    const Image* gauge = At("DrivingHudCanvas/NitroButton/NitroGauge")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(gauge->FillAmount(), buy ? 1.f : 0.f);
  }
}

// The race's nitro offer is up when the run starts; its button adds a charge and the card goes
// for the rest of the run.
TEST_F(Journey, TheRacesNitroOfferAddsAChargeAndGoes) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::CarrierMode));
  const int before = NitroStock::Instance().Count();
  constexpr const char* kAccept = "DrivingHudCanvas/NitroOfferPanel/NitroOfferCard/Accept";
  ASSERT_TRUE(Tap(kAccept));
  EXPECT_FALSE(Tappable(kAccept)) << "one press only";
  StepSeconds(1.5f);
  EXPECT_EQ(NitroStock::Instance().Count(), before + 1);
  EXPECT_FALSE(Shows("DrivingHudCanvas/NitroOfferPanel"));
  // Pressed while the countdown ends, the offer leaves the nitro button in place.
  EXPECT_TRUE(Shows("DrivingHudCanvas/NitroButton"));
  EXPECT_EQ(TextAt("DrivingHudCanvas/NitroButton/NitroCount"), std::to_string(before + 1));
}

constexpr const char* kPoints = "DrivingHudCanvas/LevelCompletePanel/ResultGroup/PointsFigure";

// The results count the run's points up from 0 to what the run scored.
TEST_F(Journey, TheResultsCountThePointsUp) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  InputFeed::KeyDown(KeyCode::UpArrow);
  StepSeconds(8.f);
  InputFeed::KeyUp(KeyCode::UpArrow);
  Crash();
  ASSERT_TRUE(StepUntil([] { return Tappable("DrivingHudCanvas/ContinuePanel/NoThanks"); }, 5.f,
                        "the revive offer"));
  // The offer's countdown runs while the run's pulsing buttons keep the screen from settling.
  ASSERT_TRUE(TapAtOnce("DrivingHudCanvas/ContinuePanel/NoThanks"));
  const int points = CoreManager::Find()->Points();
  ASSERT_GT(points, 0);
  const auto shown = [] { return TextAt(kPoints); };
  ASSERT_TRUE(StepUntil([&] { return shown() != "<none>"; }, 5.f, "the results"));
  const std::string first = shown();
  EXPECT_LT(std::stoi(first), points) << "the count starts low";
  EXPECT_TRUE(StepUntil([&] { return shown() == std::to_string(points); }, 3.f, "the full count"));
}

// On the open road the player car's paint takes the sky's reflection of the stretch it drives.
TEST_F(Journey, ThePlayerCarMirrorsTheRoadStretchItDrives) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::CarrierMode));
  StepSeconds(0.5f);
  CarLighting* lighting = nullptr;
  for (CarLighting* candidate : FindObjectsOfType<CarLighting>()) {
    if (candidate->GetGameObject().GetComponent<PlayerCar>()) lighting = candidate;
  }
  ASSERT_NE(lighting, nullptr);
  const std::shared_ptr<Cubemap> mirrored = lighting->bodyRenderer->GetMaterial()->GetCubemap(
      Texts::Get(PresentationTexts::kReflectionCubemapProperty));
  ASSERT_NE(mirrored, nullptr) << "no reflection zone over the road";
  EXPECT_EQ(mirrored->Name(), "Road/Sky");
}

// The driving controls as a player uses them: the throttle pedal speeds the car up, the lights
// button lights its lamp and puts it out, and the pause button mutes the race under the pause
// panel until it goes on.
TEST_F(Journey, TheDrivingControlsActOnTheRun) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::FREEWorld));
  const std::string pedal = "DrivingHudCanvas/Layout" +
                            std::to_string(DrivingSettings::ControlValue()) + "/Normal/Throttle";
  ASSERT_TRUE(Hold(pedal, 3.f));
  EXPECT_GT(std::stoi(TextAt("DrivingHudCanvas/Speedometer/Speed")), 30)
      << "the pedal held for three seconds";

  const auto lamp = [] { return At("DrivingHudCanvas/Lights")->GetComponent<Image>()->GetColor(); };
  const Color off = lamp();
  ASSERT_TRUE(Tap("DrivingHudCanvas/Lights"));
  EXPECT_FALSE(lamp() == off) << "the lamp lights";
  ASSERT_TRUE(Tap("DrivingHudCanvas/Lights"));
  EXPECT_TRUE(lamp() == off);

  ASSERT_TRUE(Tap("DrivingHudCanvas/Pause"));
  EXPECT_TRUE(Shows("DrivingHudCanvas/PausePanel"));
  EXPECT_EQ(AudioListener::Volume(), 0.f) << "the race is silent while paused";
  ASSERT_TRUE(TapAtOnce("DrivingHudCanvas/PausePanel/Continue"));
  EXPECT_FALSE(Shows("DrivingHudCanvas/PausePanel"));
  EXPECT_EQ(AudioListener::Volume(), 1.f);
}

// The pause settings open by their tabs, one page at a time; each switch of the advanced page
// lights its lamp when turned on and puts it out when turned off; the close button slides the
// panel away and the run goes on, and the next pause shows the panel where it was.
TEST_F(Journey, ThePauseSettingsOpenByTabAndCloseIntoTheRun) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  const std::string pause = "DrivingHudCanvas/PausePanel/";
  ASSERT_TRUE(Tap("DrivingHudCanvas/Pause"));
  const char* pages[] = {"GeneralSlots", "ControlSlots", "AdvancedSlots"};
  EXPECT_TRUE(Shows(pause + pages[0])) << "the pause opens on the general page";
  for (const int tab : {1, 0, 2}) {
    const char* tabs[] = {"GeneralTab", "ControlTab", "AdvancedTab"};
    ASSERT_TRUE(Tap(pause + tabs[tab]));
    for (int page = 0; page < 3; ++page) {
      EXPECT_EQ(Shows(pause + pages[page]), page == tab) << tabs[tab] << ": " << pages[page];
    }
    EXPECT_FALSE(Tappable(pause + tabs[tab])) << "the open tab takes no tap";
  }
  for (const std::string name : {"Mirrors", "Blood", "FloatingDashboard"}) {
    const std::string button = pause + "AdvancedSlots/Looks/" + name;
    const bool on = Shows(button + "/" + name + "On");
    EXPECT_NE(Shows(button + "/" + name + "Off"), on) << name << ": one lamp at a time";
    for (const bool expected : {!on, on}) {
      ASSERT_TRUE(Tap(button));
      EXPECT_EQ(Shows(button + "/" + name + "On"), expected) << name;
      EXPECT_EQ(Shows(button + "/" + name + "Off"), !expected) << name;
    }
  }

  ASSERT_TRUE(Tap(pause + "Close"));
  StepSeconds(0.6f);
  EXPECT_FALSE(Shows("DrivingHudCanvas/PausePanel"));
  ASSERT_TRUE(WaitForRacing()) << "the run goes on";
  ASSERT_TRUE(Tap("DrivingHudCanvas/Pause"));
  EXPECT_NEAR(ScreenX("DrivingHudCanvas/PausePanel"), 960.f, 1.f);
}

}  // namespace
}  // namespace vex
