#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace vex {

class Text;

// How a counting number is written.
enum class NumberFormat : int {
  METER_FORMAT = 0,
  INTEGER = 1,
  ONE_DECIMAL_DIGIT = 2,
  TWO_DECIMAL_DIGIT = 3,
  TIME_FORMAT = 4,
};

// Counts a number on a text element from a start to an end value over a duration, rewriting the
// text every frame, then runs its completion listeners. The count runs on the text element and
// stops with it; the count keeps itself alive while it runs.
class CountingNumber : public std::enable_shared_from_this<CountingNumber> {
 public:
  using Completion = std::function<void()>;

  static std::shared_ptr<CountingNumber> Create(std::string name, Text& text, NumberFormat format,
                                                float start, float end, float duration,
                                                Completion completion,
                                                std::string prefix = std::string());

  const std::string& Name() const { return name_; }
  void AddCompletionListener(Completion listener) { completed_.Add(std::move(listener)); }
  bool IsRunning() const { return running_; }
  float Current() const { return current_; }

 private:
  CountingNumber() = default;
  void Begin(float duration);
  static Routine Count(std::shared_ptr<CountingNumber> self);
  void Show(NumberFormat format);
  bool PassedEnd() const { return ascending_ ? current_ >= end_ : current_ <= end_; }
  void Finish();

  std::string name_;
  Ref<Text> text_;
  float start_ = 0;
  float end_ = 0;
  float current_ = 0;
  bool ascending_ = false;
  bool running_ = false;
  float step_ = 0;
  std::string prefix_;
  NumberFormat format_ = NumberFormat::INTEGER;
  Event<> completed_;
};

}  // namespace vex
