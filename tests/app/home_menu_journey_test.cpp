// The home menu's own paths as a player walks them: the career's level selection, the developer's
// shortcuts, the cross-promotion, the locked and unlocking modes and the banner's room.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/cross_promo_data.hpp"
#include "game/ads/cross_promo_popup.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/pause_texts.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

constexpr const char* kHome = "MenuCanvas/HomePanel";
constexpr const char* kModes = "MenuCanvas/ModeSelectPanel";
constexpr const char* kLevels = "MenuCanvas/LevelSelectPanel";
constexpr const char* kEndless = "MenuCanvas/ModeSelectPanel/EndlessMode";
constexpr const char* kPopup = "CrossPromoPopup";

class HomeMenuJourney : public testing::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ReturningPlayer();
  }

  // The menu again after the career has cleared its first `count` levels.
  ::testing::AssertionResult MenuAfterLevels(int count) {
    for (int n = 1; n <= count; ++n) LevelDefinition::ByNumber(n)->SetCompleted(1);
    KeyValueStore::Instance().SetInt(AdTexts::kCompletedCareerLevels, count);
    LoadScene(scene_index::kMenu);
    return WaitForMenu();
  }

  static float AnchoredY(std::string_view path) {
    return RectTransform::Of(*At(path))->AnchoredPosition().y;
  }
  static Image* ImageAt(std::string_view path) { return At(path)->GetComponent<Image>(); }
};

// LEVELS on the mode selection opens the career's levels: those up to the current one open,
// BACK returns to the modes, and a level tapped is the one driven. The hub hears both ways.
TEST_F(HomeMenuJourney, TheLevelSelectionDrivesAReachedLevel) {
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(MenuAfterLevels(3));
  AdSettings& ads = AdSettings::Current();
  ads.Rule(AdTransition::Mode2Track).enabled = false;  // counted, never shown
  ads.Rule(AdTransition::Track2Mode).enabled = false;
  const AdAndAnalyticsManager& hub = *AdAndAnalyticsManager::Instance;

  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  ASSERT_TRUE(Tap(std::string(kModes) + "/CareerLevels"));
  EXPECT_TRUE(Shows(kLevels));
  EXPECT_FALSE(Shows(kModes));
  EXPECT_EQ(hub.TransitionCounter(AdTransition::Mode2Track), 1);
  EXPECT_EQ(TextAt(std::string(kLevels) + "/LevelNumber"), "04") << "the next level";
  for (int level = 1; level <= 4; ++level) {
    EXPECT_TRUE(Tappable(std::string(kLevels) + "/Levels/Level" + std::to_string(level)));
  }
  EXPECT_FALSE(Tappable(std::string(kLevels) + "/Levels/Level5"));

  ASSERT_TRUE(Tap(std::string(kLevels) + "/Close"));
  EXPECT_TRUE(Shows(kModes));
  EXPECT_FALSE(Shows(kLevels));
  EXPECT_EQ(hub.TransitionCounter(AdTransition::Track2Mode), 1);

  ASSERT_TRUE(Tap(std::string(kModes) + "/CareerLevels"));
  ASSERT_TRUE(Tap(std::string(kLevels) + "/Levels/Level2"));
  ASSERT_TRUE(WaitForRacing());
  EXPECT_EQ(StoredInt(MenuTexts::kSelectedLevelNumberKey), 2);
  EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), GameMode::CarrierMode);
}

// The developer's buttons drive a scene at once, without the loading cover, or the level typed;
// a field holding no number starts nothing, and the winter road the build lacks is not offered.
TEST_F(HomeMenuJourney, TheDeveloperShortcutsDriveAtOnce) {
  const std::string tools = std::string(kHome) + "/DeveloperTools";
  struct Case {
    const char* button;
    int scene;
  };
  for (const Case& c : {Case{"MainRoad", 2}, Case{"MainRoadNight", 3}}) {
    SCOPED_TRACE(c.button);
    LoadScene(scene_index::kMenu);
    ASSERT_TRUE(WaitForMenu());
    ASSERT_TRUE(Tap(tools + "/" + c.button));
    EXPECT_FALSE(Shows("MenuCanvas/LoadingScreen"));
    Step(2);
    EXPECT_EQ(ActiveScene(), c.scene);
  }
  LoadScene(scene_index::kMenu);
  ASSERT_TRUE(WaitForMenu());
  EXPECT_FALSE(Tappable(tools + "/WinterNight"));
  auto& field = *At(tools + "/LevelCheatField")->GetComponent<InputField>();
  field.SetText("7x");
  ASSERT_TRUE(Tap(tools + "/CheatLevel"));
  Step(2);
  EXPECT_FALSE(SceneManager::IsLoadPending());
  EXPECT_EQ(ActiveScene(), scene_index::kMenu);
  field.SetText("6");
  ASSERT_TRUE(Tap(tools + "/CheatLevel"));
  ASSERT_TRUE(WaitForRacing());
  EXPECT_EQ(StoredInt(MenuTexts::kSelectedLevelNumberKey), 7);
}

// With a promoted game cached, its button shows the cached picture and opens the pop-up; the
// first return home of a visit offers it, and the picture leads to the store. With the
// promotion off the more-games button stands in and opens the maker's games.
TEST_F(HomeMenuJourney, TheCrossPromotionShowsTheCachedGame) {
  using namespace CrossPromo;
  ASSERT_TRUE(LaunchToMenu());
  SaveValues::SaveAppID("game.other");
  SaveValues::SaveURL("https://play.example/game.other");
  SaveValues::SavePromoTexture(Texture2D(8, 4));
  SaveValues::SaveButtonTexture(Texture2D(2, 2));
  SaveValues::WaitForWrites();
  AdSettings& ads = AdSettings::Current();
  ads.CrossPromoEnabled = true;
  ads.CrossPromoEvery = 1;
  LoadScene(scene_index::kMenu);
  ASSERT_TRUE(WaitForMenu());
  CrossPromoManager::loaded = true;  // as the remote values' load leaves it

  const std::string promoButton = std::string(kHome) + "/CrossPromoButton";
  ASSERT_TRUE(Shows(promoButton));
  ASSERT_NE(ImageAt(promoButton)->GetSprite(), nullptr);
  EXPECT_EQ(ImageAt(promoButton)->GetSprite()->Texture()->Width(), 2);
  ASSERT_TRUE(Tap(promoButton));
  ASSERT_TRUE(Shows(kPopup));
  const std::string picture = std::string(kPopup) + "/Card/PromoPicture";
  ASSERT_NE(ImageAt(picture)->GetSprite(), nullptr);
  EXPECT_EQ(ImageAt(picture)->GetSprite()->Texture()->Width(), 8);
  EXPECT_EQ(Time::TimeScale(), 0.f) << "the game stands still behind the pop-up";
  EXPECT_FALSE(Tap(promoButton)) << "the pop-up covers the menu";
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Card/Close"));
  ASSERT_TRUE(StepUntil([] { return !At(kPopup); }, 2.f, "the pop-up's close"));
  EXPECT_GT(Time::TimeScale(), 0.f);

  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  ASSERT_TRUE(Tap(std::string(kModes) + "/Back"));
  ASSERT_TRUE(Shows(kPopup)) << "offered on the way home";
  ASSERT_TRUE(Tap(picture));
  EXPECT_EQ(UrlOpener::Opened().back(), "https://play.example/game.other");
  ASSERT_TRUE(StepUntil([] { return !At(kPopup); }, 2.f, "the pop-up's close"));
  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  ASSERT_TRUE(Tap(std::string(kModes) + "/Back"));
  EXPECT_FALSE(Shows(kPopup)) << "one offer a visit";

  ads.CrossPromoEnabled = false;
  ads.MoreGamesEnabled = true;
  LoadScene(scene_index::kMenu);
  ASSERT_TRUE(WaitForMenu());
  EXPECT_FALSE(Shows(promoButton));
  const std::string more = std::string(kHome) + "/MoreGames";
  EXPECT_FALSE(Shows(more));
  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  ASSERT_TRUE(Tap(std::string(kModes) + "/Back"));
  EXPECT_FALSE(Shows(kPopup));
  ASSERT_TRUE(Tap(more));
  EXPECT_EQ(UrlOpener::Opened().back(), Texts::Get(MenuTexts::kMoreGamesFallback));
}

// Locked modes and times of day wear their padlock and the plate naming the level that opens
// them; open ones their new-badge.
TEST_F(HomeMenuJourney, LockedChoicesShowThePadlockAndTheLevelThatOpensThem) {
  ASSERT_TRUE(LaunchToMenu());
  struct Choice {
    const char* path;
    const char* opensAt;
  };
  const Choice choices[] = {{kEndless, "LEVEL 6"},
                            {"MenuCanvas/ModeSelectPanel/TimedMode", "LEVEL 11"},
                            {"MenuCanvas/DayNightSelectPanel/Evening", "LEVEL 3"},
                            {"MenuCanvas/DayNightSelectPanel/Midnight", "LEVEL 5"}};
  ASSERT_TRUE(MenuAfterLevels(0));
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path;
    EXPECT_FALSE(Tappable(path));
    EXPECT_TRUE(At(path + "/Padlock")->IsActiveSelf());
    EXPECT_TRUE(At(path + "/LockBackdrop")->IsActiveSelf());
    EXPECT_EQ(At(path + "/UnlockPlate/Level")->GetComponent<Text>()->GetText(), c.opensAt);
    EXPECT_FALSE(At(path + "/NewBadge")->IsActiveSelf());
  }
  ASSERT_TRUE(MenuAfterLevels(11));
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path;
    EXPECT_FALSE(At(path + "/Padlock")->IsActiveSelf());
    EXPECT_FALSE(At(path + "/UnlockPlate")->IsActiveSelf());
    EXPECT_FALSE(At(path + "/LockBackdrop")->IsActiveSelf());
    EXPECT_TRUE(At(path + "/NewBadge")->IsActiveSelf());
  }
}

// The fifth cleared level opens the endless mode with its animation, once: the padlock drops
// away, the backdrop empties while the glow shows, the plate follows, and the new-badge comes
// a while after.
TEST_F(HomeMenuJourney, TheEndlessModeOpensWithItsUnlockAnimationOnce) {
  ASSERT_TRUE(LaunchToMenu());
  // Back from the fifth win with NEXT: the menu opens at the modes.
  KeyValueStore::Instance().SetInt(Texts::Get(PauseTexts::kHomeReturnPanelKey), 2);
  ASSERT_TRUE(MenuAfterLevels(5));
  ASSERT_TRUE(Shows(kModes));
  const std::string padlock = std::string(kEndless) + "/Padlock";
  const std::string glow = std::string(kModes) + "/EndlessUnlockGlow";
  Image& backdrop = *ImageAt(std::string(kEndless) + "/LockBackdrop");
  EXPECT_EQ(StoredInt(MenuTexts::kEndlessUnlockShownKey), 1);
  EXPECT_TRUE(Tappable(kEndless));
  EXPECT_TRUE(Shows(padlock));
  EXPECT_FALSE(Shows(glow));
  EXPECT_EQ(backdrop.FillAmount(), 1.f);
  const float padlockY = AnchoredY(padlock);

  ASSERT_TRUE(StepUntil([&] { return Shows(glow); }, 2.f, "the glow"));
  StepSeconds(0.3f);
  EXPECT_LT(AnchoredY(padlock), padlockY) << "dropping";
  EXPECT_GT(backdrop.FillAmount(), 0.f);
  EXPECT_LT(backdrop.FillAmount(), 1.f);
  ASSERT_TRUE(StepUntil([&] { return !Shows(padlock) && !Shows(glow); }, 1.f, "the drop's end"));
  EXPECT_EQ(backdrop.FillAmount(), 0.f);
  const auto plate = RectTransform::Of(*At(std::string(kEndless) + "/UnlockPlate"));
  EXPECT_EQ(plate->AnchoredPosition(), Vector2(257, -600));
  EXPECT_FALSE(Shows(std::string(kEndless) + "/NewBadge"));
  StepSeconds(3.5f);  // of the badge's 5 s of game time, which runs faster in the menu
  EXPECT_FALSE(Shows(std::string(kEndless) + "/NewBadge"));
  ASSERT_TRUE(
      StepUntil([&] { return Shows(std::string(kEndless) + "/NewBadge"); }, 1.5f, "the new-badge"));

  ASSERT_TRUE(MenuAfterLevels(5));
  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  StepSeconds(3.f);
  EXPECT_FALSE(Shows(padlock)) << "the unlock plays once";
  EXPECT_FALSE(Shows(glow));
  EXPECT_TRUE(Shows(std::string(kEndless) + "/NewBadge"));
}

// The home screen's bottom buttons stand higher while the menu banner lies under them.
TEST_F(HomeMenuJourney, TheBottomButtonsMakeRoomForTheMenuBanner) {
  ASSERT_TRUE(LaunchToMenu());
  WriteServiceFile("ad_server.json", R"({"mode": "fill"})");
  AdSettings::Current().Banner(BannerPlacement::BannerMenu) = true;
  LoadScene(scene_index::kMenu);
  ASSERT_TRUE(WaitForMenu());
  const std::string row = std::string(kHome) + "/BottomButtons";
  ASSERT_TRUE(
      StepUntil([] { return AdAndAnalyticsManager::Instance->HasBanner(BannerSize::Adaptive); },
                5.f, "the menu banner"));
  StepSeconds(0.5f);
  EXPECT_EQ(AnchoredY(row), 180.f);
  AdSettings::Current().Banner(BannerPlacement::BannerMenu) = false;
  StepSeconds(0.5f);
  EXPECT_EQ(AnchoredY(row), 80.f);
  EXPECT_TRUE(Tap(row + "/GarageButton"));
}

}  // namespace
}  // namespace vex
