/*
 * Runs a number from start to end as a routine on the text element, one step per frame. The step
 * is worked out once at the beginning, so the count's real length follows the later frame rate.
 * Passing the end snaps the number to the exact end value and raises the completion event.
 */
#include "game/data/scene/counting_number.hpp"

#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/scene/scene_utility.hpp"

namespace vex {

std::shared_ptr<CountingNumber> CountingNumber::Create(std::string name, Text& text,
                                                       NumberFormat format, float start, float end,
                                                       float duration, Completion completion,
                                                       std::string prefix) {
  std::shared_ptr<CountingNumber> count(new CountingNumber());
  count->name_ = std::move(name);
  count->text_ = &text;
  count->start_ = start;
  count->end_ = end;
  count->current_ = start;
  count->ascending_ = start < end;
  count->prefix_ = std::move(prefix);
  count->Show(NumberFormat::INTEGER);
  // Added before Begin, which raises the event at once when start equals end; a listener added
  // after Create returns would miss that.
  if (completion) count->completed_.Add(std::move(completion));
  count->running_ = true;
  count->format_ = format;
  count->Begin(duration);
  return count;
}

void CountingNumber::Begin(float duration) {
  // The whole count uses the frame time of the frame it starts in.
  const float frameTime = Time::UnscaledDeltaTime();
  const bool paced = duration > 0 && Time::TimeScale() > 0 && frameTime > 0;
  // From 0 to 100 over 2 s at 0.02 s a frame, the step is 100 / (2 / 0.02) = 1. Without a usable
  // duration or frame time the step is the whole distance, which also avoids dividing by zero.
  step_ = paced ? (end_ - start_) / (duration / frameTime) : end_ - start_;
  if (step_ == 0) {
    completed_.Raise();
    return;
  }
  if (Text* text = text_.Get()) text->StartRoutine(Count(shared_from_this()));
}

// The routine holds the count, so the count lives as long as its routine runs.
Routine CountingNumber::Count(std::shared_ptr<CountingNumber> self) {
  while (self->running_ && Time::TimeScale() != 0) {
    self->current_ += self->step_;
    if (self->PassedEnd()) {
      self->Finish();
      co_return;
    }
    self->Show(self->format_);
    co_await NextFrame{};
  }
}

void CountingNumber::Finish() {
  running_ = false;
  // The last step can overshoot: with step 3 and end 10 the count goes 3, 6, 9, 12, and is set
  // back to 10 here.
  current_ = end_;
  Show(format_);
  completed_.Raise();
}

void CountingNumber::Show(NumberFormat format) {
  Text* text = text_.Get();
  if (!text) return;
  std::string shown;
  switch (format) {
    case NumberFormat::METER_FORMAT:
      shown = FormatFloatFixed(current_, 0) + Texts::Get(DataTexts::kMetreSuffix);
      break;
    case NumberFormat::INTEGER:
      shown = FormatFloatFixed(current_, 0);
      break;
    case NumberFormat::ONE_DECIMAL_DIGIT:
      shown = FormatFloatFixed(current_, 1);
      break;
    case NumberFormat::TWO_DECIMAL_DIGIT:
      shown = FormatFloatFixed(current_, 2);
      break;
    case NumberFormat::TIME_FORMAT:
      shown = SceneUtility::Instance().FormatRaceTime(current_);
      break;
  }
  text->SetText(prefix_ + shown);
}

}  // namespace vex
