#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/race/results/end_screen_sounds.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class Routine;

// The results panel that closes every run: the coin breakdown of the run result, the time bonus
// of the modes without levels, and the doubling of the reward after a watched ad.
class GameEndManager : public Behaviour, public AdResultsScreen, public RunEndScreens {
 public:
  // Scene fields: the confetti of a completed level, and the rate-the-game panel.
  std::vector<Ref<GameObject>> confettiList;
  Ref<GameObject> ratePanel;
  // The panel's texts and buttons; a missing one is left alone.
  Ref<Text> titleText;
  Ref<Text> titleText1;
  Color titleOnColor{1.f, 0.85f, 0.2f, 1.f};
  Ref<Text> levelText;
  Ref<Text> carrierModeBonusText;
  Ref<Text> distanceMeterText;
  Ref<Text> speedingMeterText;
  Ref<Text> closeOvertakeText;
  Ref<Text> oppositeLineText;
  Ref<Text> oppositeLinePFText;
  Ref<Text> distanceMeterMoneyText;
  Ref<Text> speedingMeterMoneyText;
  Ref<Text> closeOvertakeMoneyText;
  Ref<Text> oppositeLineMoneyText;
  Ref<Text> missionCompletedMoneyText;
  Ref<Text> totalMoneyEarnedText;
  Ref<Text> cashDoublerText;
  // The run's points, from the run manager.
  Ref<Text> pointsText;
  Ref<GameObject> carrrierContinueButton;
  Ref<GameObject> restartButton;
  Ref<GameObject> TimeOutPanel;
  // The double-reward offer, gone once it is taken.
  Ref<GameObject> doubleOffer;
  // The scene's sound player, handed over by the driving screen when the scene starts; without
  // one the cues below are silent.
  Ref<EndScreenSounds> soundListener;
  // The confetti falls this long after the results open, for as long again.
  static constexpr float kConfettiSeconds = 3.f;

  static GameEndManager* Current();
  static bool& WinCelebrated();

  void ShowResults(int first, float ignoredA, float ignoredB, int flagA, int flagB,
                   std::function<void()> onDone);
  // The time bonus of a run that lasted `seconds` of scaled scene time.
  static int TimeBonus(float seconds);
  // Doubles the run's coins once per results display; answers whether it did.
  bool DoubleRewards() override;
  // Writes the level's gold bonus and plays the bonus cue `delaySeconds` of real time later.
  void ShowGoldBonusText(const std::string& text, float ignored, float delaySeconds);
  void CueBonus();
  void CueWin() override;
  void CueResults();
  // The rate panel's refusal: closes it half a second later and shows the results banners.
  void FalseRateUs();
  // Registers the handlers above by name for the scene builders' buttons.
  static void RegisterHandlers();

  bool IsShown() const { return shown_; }
  bool WonShown() const override { return wonShown_; }
  int TimeBonusPaid() const { return timeBonus_; }
  const std::string& GoldBonusText() const { return goldBonusText_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The first win of a career level: marks it and counts it among the levels won. Answers
  // whether this was the first.
  bool MarkFirstWin(int levelNumber);
  void ShowTitles(bool won);
  // The breakdown texts of the run result; the time bonus is paid before the totals are written.
  void FillBreakdown();
  void RateOrContinue();
  void ShowWinBanners();
  Routine Confetti();
  Routine CloseRatePanel();
  Routine BonusCueAfter(float delaySeconds);

  float elapsedSceneSeconds_ = 0.f;
  bool shown_ = false;
  bool wonShown_ = false;
  bool doubled_ = false;
  int timeBonus_ = 0;
  std::string goldBonusText_;
};

}  // namespace vex
