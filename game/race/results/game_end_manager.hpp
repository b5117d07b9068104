#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The results panel that closes every run: the coin breakdown of the run result, the time bonus
// of the modes without levels, and the doubling of the reward after a watched ad.
class GameEndManager : public Behaviour {
 public:
  static GameEndManager* Current();
  static bool& WinCelebrated();

  void ShowResults(int first, float ignoredA, float ignoredB, int flagA, int flagB,
                   std::function<void()> onDone);
  // The time bonus of a run that lasted `seconds` of scaled scene time.
  static int TimeBonus(float seconds);
  // Doubles the run's coins once per results display; answers whether it did.
  bool DoubleRewards();
  void ShowGoldBonusText(const std::string& text, float ignored, float delaySeconds);

  bool IsShown() const { return shown_; }
  bool WonShown() const { return wonShown_; }
  int TimeBonusPaid() const { return timeBonus_; }
  const std::string& GoldBonusText() const { return goldBonusText_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float elapsedSceneSeconds_ = 0.f;
  bool shown_ = false;
  bool wonShown_ = false;
  bool doubled_ = false;
  int timeBonus_ = 0;
  std::string goldBonusText_;
};

}  // namespace vex
