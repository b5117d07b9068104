/*
 * Each public method hands its pieces, fixed texts from the text table and formatted or given
 * values, to Join, which strings them together in the order listed. The language is asked anew on
 * every call, so a text composed after a language change follows the new setting, while one
 * already handed out stays as it was. No text is kept between calls.
 */
#include "game/data/texts/english_texts.hpp"

#include <initializer_list>

#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

namespace {

constexpr int kEnglish = 0;

// The texts and arguments in order, or nothing in another language.
std::string Join(bool english, std::initializer_list<std::string_view> parts) {
  std::string joined;
  // The caller has already looked up and formatted the parts by now; this check decides whether
  // they are used.
  if (!english) return joined;
  // The parts are views. Temporaries such as a FormatInt result live until the caller's whole
  // expression ends, which covers this loop, but a view must not be kept beyond it.
  for (std::string_view part : parts) joined += part;
  return joined;
}

const std::string& T(std::string_view key) {
  return Texts::Get(key);
}

}  // namespace

bool EnglishTexts::IsEnglish() {
  return PlayerProgress::Instance().GetLanguage() == kEnglish;
}

// Methods with a single text go through Join too, for its language check; there is nothing to put
// together.
std::string EnglishTexts::Level() const {
  return Join(IsEnglish(), {T(DataTexts::kEnLevel)});
}
std::string EnglishTexts::Completed() const {
  return Join(IsEnglish(), {T(DataTexts::kEnCompleted)});
}
std::string EnglishTexts::Upgrade() const {
  return Join(IsEnglish(), {T(DataTexts::kEnUpgrade)});
}
std::string EnglishTexts::ResultSuccessLabel() const {
  return Join(IsEnglish(), {T(DataTexts::kEnResultSuccess)});
}
std::string EnglishTexts::ResultFailLabel() const {
  return Join(IsEnglish(), {T(DataTexts::kEnResultFail)});
}
std::string EnglishTexts::GameOverTitle() const {
  return Join(IsEnglish(), {T(DataTexts::kEnGameOver)});
}
std::string EnglishTexts::TimeUpTitle() const {
  return Join(IsEnglish(), {T(DataTexts::kEnTimeUp)});
}
std::string EnglishTexts::EveningBonusLabel() const {
  return Join(IsEnglish(), {T(DataTexts::kEnEveningBonus)});
}
std::string EnglishTexts::MidnightBonusLabel() const {
  return Join(IsEnglish(), {T(DataTexts::kEnMidnightBonus)});
}
std::string EnglishTexts::ManualGearBonusLabel() const {
  return Join(IsEnglish(), {T(DataTexts::kEnManualGearBonus)});
}
std::string EnglishTexts::RewardCaption() const {
  return Join(IsEnglish(), {T(DataTexts::kEnRewardCaption)});
}

// The number stands between two fixed texts, so spaces around it have to be part of those table
// entries: Join adds no separators.
std::string EnglishTexts::LevelTitle(int number) const {
  return Join(IsEnglish(), {T(DataTexts::kEnLevelTitleOpen), FormatInt(number),
                            T(DataTexts::kEnLevelTitleClose)});
}

std::string EnglishTexts::CheckpointObjective() const {
  return Join(IsEnglish(), {T(DataTexts::kEnCheckpointObjective)});
}

// The distance is parsed just to choose the opening words; the text itself is inserted as given.
// "0.50" takes the short opening, "1.00" the full one.
std::string EnglishTexts::TimeLimitObjective(std::string_view distance, std::string_view unit,
                                             std::string_view seconds) const {
  const std::optional<float> parsed = ParseFloat(distance);
  // Testing `parsed` first keeps an unreadable distance from being dereferenced.
  const bool shortDrive = parsed && *parsed < 1.f;
  return Join(IsEnglish(),
              {T(shortDrive ? DataTexts::kEnTimeLimitOpenShort : DataTexts::kEnTimeLimitOpen),
               distance, T(DataTexts::kEnTimeLimitUnitGap), unit, T(DataTexts::kEnTimeLimitMiddle),
               seconds, T(DataTexts::kEnObjectiveClose)});
}

// The closing text is shared with the time-limit and point-zone objectives, so rewording it
// changes all three.
std::string EnglishTexts::OvertakeObjective(std::string_view count,
                                            std::string_view seconds) const {
  return Join(IsEnglish(), {T(DataTexts::kEnOvertakeOpen), count, T(DataTexts::kEnOvertakeMiddle),
                            seconds, T(DataTexts::kEnObjectiveClose)});
}

std::string EnglishTexts::PointZoneObjective(std::string_view count,
                                             std::string_view seconds) const {
  return Join(IsEnglish(), {T(DataTexts::kEnPointZoneOpen), count, T(DataTexts::kEnPointZoneMiddle),
                            seconds, T(DataTexts::kEnObjectiveClose)});
}

// Two fixed texts follow the opening before the number appears; the unit is a table entry of its
// own and does not vary with the number.
std::string EnglishTexts::LevelCountText(int number) const {
  return Join(IsEnglish(), {T(DataTexts::kEnLevelCountOpen), T(DataTexts::kEnLevelCountUnit),
                            T(DataTexts::kEnLevelCountMiddle), FormatInt(number),
                            T(DataTexts::kEnLevelCountClose)});
}

std::string EnglishTexts::MenuCaptionA() const {
  return Join(IsEnglish(), {T(DataTexts::kEnMenuCaptionA)});
}
std::string EnglishTexts::MenuCaptionB() const {
  return Join(IsEnglish(), {T(DataTexts::kEnMenuCaptionB)});
}
std::string EnglishTexts::UpgradeHintTitle() const {
  return Join(IsEnglish(), {T(DataTexts::kEnUpgradeHintTitle)});
}
// The line ends with the number, without a closing text.
std::string EnglishTexts::UpgradeHintLine(int requiredRating) const {
  return Join(IsEnglish(), {T(DataTexts::kEnUpgradeHintLine), FormatInt(requiredRating)});
}
std::string EnglishTexts::UpgradeHintButton() const {
  return Join(IsEnglish(), {T(DataTexts::kEnUpgradeHintButton)});
}

}  // namespace vex
