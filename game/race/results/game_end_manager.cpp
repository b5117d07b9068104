/*
 * Presents a finished run and settles the rewards that depend on the results screen. ShowResults
 * takes its figures from the shared RunResult, which must be filled beforehand, then chooses
 * labels, ads and confetti by game mode and outcome and has FillBreakdown write the rows.
 * FillBreakdown can still raise the run's total by a time bonus, and DoubleRewards later pays out
 * that raised total, so the order matters. The sound cues go to soundListener and stay silent
 * without one.
 */
#include "game/race/results/game_end_manager.hpp"

#include <fmt/format.h>

#include "engine/core/handler_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/results/completion_marks.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/run/world_bend_animator.hpp"

namespace vex {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* held = text.Get()) held->SetText(value);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* held = object.Get()) held->SetActive(shown);
}

std::string Money(int amount) {
  return fmt::format("{}{}", amount, Texts::Get(RaceTexts::kResultMoneySuffix));
}

// The format comes from the text table, so fmt can't check it at compile time; it has to accept a
// single float, or fmt throws when the row is filled.
std::string Short(float value) {
  return fmt::format(fmt::runtime(Texts::Get(RaceTexts::kResultShortFormat)), value);
}

Ref<GameEndManager>& Latest() {
  static Ref<GameEndManager> latest;
  return latest;
}

}  // namespace

// The manager whose Awake ran last, or null before the first one and after a static reset.
GameEndManager* GameEndManager::Current() {
  return Latest().Get();
}

bool& GameEndManager::WinCelebrated() {
  static bool celebrated = false;
  return celebrated;
}

namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    Latest() = nullptr;
    GameEndManager::WinCelebrated() = false;
  });
  return true;
}();

}  // namespace

void GameEndManager::Awake() {
  Latest() = this;
  AdResultsScreen::BecomeCurrent();
  RunEndScreens::BecomeCurrent();
}

void GameEndManager::Start() {
  WinCelebrated() = false;
}

// Sums scaled frame time, which FillBreakdown turns into the time bonus of runs outside the
// career.
void GameEndManager::Update() {
  elapsedSceneSeconds_ += Time::DeltaTime();
}

// Longer runs fall into higher steps: 45 s gives 100 coins, 75 s gives 250, 600 s gives 500 and
// 1500 s gives 700. A time of zero or less gives nothing.
int GameEndManager::TimeBonus(float t) {
  if (t > 0.f && t < 60.f) return 100;
  if (t > 60.f && t < 300.f) return 250;
  if (t > 300.f && t < 1200.f) return 500;
  if (t > 1200.f) return 700;
  return 0;
}

// None of the arguments is used. Call it once for a run: outside the career, each call credits the
// time bonus to the player's coins and to the run's total again.
void GameEndManager::ShowResults(int /*first*/, float /*ignoredA*/, float /*ignoredB*/,
                                 int /*flagA*/, int /*flagB*/, std::function<void()> /*onDone*/) {
  RunResult& result = RunResult::Current();
  // These two flags guard DoubleRewards: it refuses until results have been shown, and then pays
  // once for this showing.
  shown_ = true;
  doubled_ = false;
  AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance;
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  switch (mode) {
    case GameMode::CarrierMode:
      SetText(levelText,
              fmt::format("{}{}", Texts::Get(RaceTexts::kResultLevelPrefix), result.levelNumber));
      break;
    case GameMode::EndlessMode:
      SetText(levelText, Texts::Get(RaceTexts::kResultEndlessLabel));
      break;
    case GameMode::TimedMode:
      SetText(levelText, Texts::Get(RaceTexts::kResultTimedLabel));
      Show(TimeOutPanel, true);
      break;
    default:
      SetText(levelText, Texts::Get(RaceTexts::kResultFreeLabel));
  }
  if (result.won) {
    WorldBendAnimator::RunHalted() = true;
    wonShown_ = true;
    // A win after a revive countdown that brought no revive gets neither confetti nor banners.
    if (!GameEnd::ReviveCountdownShown()) {
      // MarkFirstWin records the win as it tests for it, so this branch is taken once per level
      // number. RateOrContinue then looks after the ads and banners, while a repeated win shows
      // its banners directly.
      if (MarkFirstWin(result.levelNumber)) {
        RateOrContinue();
        KeyValueStore& store = KeyValueStore::Instance();
        store.SetInt(AdTexts::kCompletedCareerLevels,
                     store.GetInt(AdTexts::kCompletedCareerLevels) + 1);
      } else if (ads) {
        ads->HideBanners();
        ads->ShowBanner(BannerPlacement::BannerResult);
        ads->ShowBanner(BannerPlacement::Win_SqBan);
      }
      StartRoutine(Confetti());
    }
  } else if (ads) {
    ads->HideBanners();
    ads->ShowBanner(BannerPlacement::Fail_SqBan);
    ads->ShowBanner(BannerPlacement::BannerResult);
  }
  // These modes are played for a score, so the halt and the confetti don't depend on result.won.
  if (mode == GameMode::EndlessMode || mode == GameMode::TimedMode) {
    WorldBendAnimator::RunHalted() = true;
    StartRoutine(Confetti());
  } else if (!result.won && ads) {
    ads->ShowBanner(BannerPlacement::BannerResult);
  }
  // A career level counts once among the completed ones, whether this run won it or not.
  if (mode == GameMode::CarrierMode) {
    const std::string label = fmt::format("L{}", result.levelNumber);
    // MarkCompleted raises the count at each call, so this test is what keeps a replay from
    // counting twice: level 7 is stored as L7, and its second finish changes nothing.
    if (!CompletionMarks::IsMarked(label)) CompletionMarks::MarkCompleted(label);
  }
  ShowTitles(result.won);
  FillBreakdown();
  Show(carrrierContinueButton, result.won && mode == GameMode::CarrierMode);
  Show(restartButton, !result.won);
  Show(doubleOffer, true);
}

void GameEndManager::ShowTitles(bool won) {
  const RunResult& result = RunResult::Current();
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::EndlessMode || mode == GameMode::TimedMode) {
    const std::string& title = Texts::Get(RaceTexts::kResultScoreRunTitle);
    SetText(titleText, title);
    SetText(titleText1, title);
  } else {
    const std::string title =
        won ? fmt::format("{}{}", Texts::Get(RaceTexts::kResultWonPrefix), result.resultTitle)
            : result.resultTitle;
    SetText(titleText, title);
    SetText(titleText1, title);
  }
  if (Text* title = titleText.Get()) title->SetColor(won ? titleOnColor : Color::White());
}

void GameEndManager::FillBreakdown() {
  RunResult& result = RunResult::Current();
  PlayerProgress& progress = PlayerProgress::Instance();
  // Unit setting 1 shows miles, so 8 km become 5. Just the displayed number is converted; the
  // stored distance stays in kilometres.
  const float distance = progress.GetUnits() == 1 ? result.distanceKm / 1.6f : result.distanceKm;
  SetText(distanceMeterText,
          fmt::format(fmt::runtime(Texts::Get(RaceTexts::kResultDistanceFormat)), distance));
  SetText(speedingMeterText, Short(result.highSpeedSeconds));
  SetText(closeOvertakeText, std::to_string(result.overtakes));
  // The row shows its three texts together or not at all, and any time other than exactly zero is
  // enough for it.
  if (result.oppositeLaneSeconds != 0.f) {
    SetText(oppositeLinePFText, Texts::Get(RaceTexts::kResultOppositeLabel));
    SetText(oppositeLineText, Short(result.oppositeLaneSeconds));
    SetText(oppositeLineMoneyText, Money(result.oppositeLaneCoins));
  } else {
    // A row without its label stays empty: a dash on its own would say nothing.
    SetText(oppositeLineText, "");
    SetText(oppositeLinePFText, "");
    SetText(oppositeLineMoneyText, "");
  }
  SetText(distanceMeterMoneyText, Money(result.distanceCoins));
  SetText(speedingMeterMoneyText, Money(result.highSpeedCoins));
  SetText(closeOvertakeMoneyText, Money(result.overtakeCoins));
  if (const CoreManager* run = CoreManager::Find()) {
    SetText(pointsText, std::to_string(run->Points()));
  }
  timeBonus_ = 0;
  if (LevelCatalog::Instance().CurrentMode() == GameMode::CarrierMode) {
    if (result.missionCoins > 0) {
      SetText(missionCompletedMoneyText, Money(result.missionCoins));
    } else {
      // The bonus row says there is none; the line of the gold bonus, which has no label, goes.
      SetText(missionCompletedMoneyText, Texts::Get(RaceTexts::kResultPlaceholder));
      SetText(carrierModeBonusText, "");
    }
  } else {
    // The bonus must be added before the totals below are written. A run of 75 s with 400 coins
    // gets 250 more, so the total reads 650 and the doubler offers 1300. The saturating sums stop
    // at the integer limit instead of wrapping round.
    timeBonus_ = TimeBonus(elapsedSceneSeconds_);
    progress.SetCoins(Mathf::SaturatingAdd(progress.GetCoins(), timeBonus_));
    result.totalCoins = Mathf::SaturatingAdd(result.totalCoins, timeBonus_);
    SetText(missionCompletedMoneyText, Money(timeBonus_));
  }
  SetText(totalMoneyEarnedText, Money(result.totalCoins));
  SetText(cashDoublerText, Money(2 * result.totalCoins));
}

// Answers true for the first win of a level number and stores the marker under that level's own
// key, so later calls answer false, also in later sessions if the store is kept.
bool GameEndManager::MarkFirstWin(int levelNumber) {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string key = fmt::format("{}{}", Texts::Get(RaceTexts::kWonOncePrefix), levelNumber);
  const std::string& marker = Texts::Get(RaceTexts::kWonOnceMarker);
  if (store.GetString(key) == marker) return false;
  store.SetString(key, marker);
  return true;
}

// A player already marked as rated isn't asked again. If a request is due and the player never
// went to rate, the panel opens and the interstitial is left out. Otherwise the interstitial and
// the win banners follow at once.
void GameEndManager::RateOrContinue() {
  AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance;
  if (ads) ads->HideBanners();
  if (KeyValueStore::Instance().GetInt(AdTexts::kRated) == 1) {
    AdAndAnalyticsManager::RateUsDue = false;
  } else if (ads && ads->IsRateUsDue() && CompletionMarks::HasRated() == 0) {
    SoundManager::PlayButtonSound();
    if (ratePanel) ratePanel->SetActive(true);
    // The win banners wait for the panel: CloseRatePanel shows them once the player has refused.
    return;
  }
  if (ads) ads->ShowInterstitial(AdTransition::Play2Win_Levels);
  ShowWinBanners();
}

void GameEndManager::ShowWinBanners() {
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance) {
    ads->ShowBanner(BannerPlacement::Win_SqBan);
    ads->ShowBanner(BannerPlacement::BannerResult);
  }
}

// Clears the due flag, so the request doesn't come back until something sets it again. The panel
// itself closes half a second later.
void GameEndManager::FalseRateUs() {
  AdAndAnalyticsManager::RateUsDue = false;
  StartRoutine(CloseRatePanel());
  SoundManager::PlayButtonSound();
}

void GameEndManager::RegisterHandlers() {
  HandlerRegistry::Register<GameEndManager>("GameEndManager", "FalseRateUs",
                                            &GameEndManager::FalseRateUs);
}

Routine GameEndManager::CloseRatePanel() {
  co_await WaitRealSeconds{0.5f};
  if (ratePanel) ratePanel->SetActive(false);
  ShowWinBanners();
}

// Real time: the run is frozen while the results are up.
Routine GameEndManager::Confetti() {
  // The same constant serves twice, as the delay before the pieces appear and as the time they
  // stay on.
  co_await WaitRealSeconds{kConfettiSeconds};
  for (const Ref<GameObject>& piece : confettiList) {
    if (piece) piece->SetActive(true);
  }
  if (EndScreenSounds* sounds = soundListener.Get()) sounds->PlayCelebration();
  co_await WaitRealSeconds{kConfettiSeconds};
  for (const Ref<GameObject>& piece : confettiList) {
    if (piece) piece->SetActive(false);
  }
}

bool GameEndManager::DoubleRewards() {
  // The offer disappears once taken; a second reward callback must not pay again.
  if (!shown_ || doubled_) return false;
  doubled_ = true;
  RunResult& result = RunResult::Current();
  PlayerProgress& progress = PlayerProgress::Instance();
  // Pays the current total once more: with 650 coins the player's coins grow by 650, and the run's
  // total then becomes 1300. The payment and the currency report both need the single amount, so
  // they come before the total is doubled.
  progress.SetCoins(Mathf::SaturatingAdd(progress.GetCoins(), result.totalCoins));
  AdAndAnalyticsManager::EarnVirtualCurrency(
      Texts::Get(DataTexts::kCurrencyCoin), result.totalCoins, Texts::Get(RaceTexts::kCoinItemType),
      Texts::Get(RaceTexts::kDoubleRewardItem));
  result.totalCoins = Mathf::SaturatingMultiply(result.totalCoins, 2);
  SetText(totalMoneyEarnedText, std::to_string(result.totalCoins));
  Show(doubleOffer, false);
  return true;
}

// The text appears at once and just the sound waits for the delay. FillBreakdown blanks this line
// in a career run without mission coins, so a text set before it would be lost there.
void GameEndManager::ShowGoldBonusText(const std::string& text, float /*ignored*/,
                                       float delaySeconds) {
  goldBonusText_ = text;
  SetText(carrierModeBonusText, text + Texts::Get(RaceTexts::kResultBonusSuffix));
  StartRoutine(BonusCueAfter(delaySeconds));
}

// Real time: the bonus is credited while the run is frozen at its end.
Routine GameEndManager::BonusCueAfter(float delaySeconds) {
  co_await WaitRealSeconds{delaySeconds};
  CueBonus();
}

void GameEndManager::CueBonus() {
  if (EndScreenSounds* sounds = soundListener.Get()) sounds->PlayBonus();
}

void GameEndManager::CueWin() {
  if (EndScreenSounds* sounds = soundListener.Get()) sounds->PlayWin();
}

void GameEndManager::CueResults() {
  if (EndScreenSounds* sounds = soundListener.Get()) sounds->PlayResults();
}

}  // namespace vex
