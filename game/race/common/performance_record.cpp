/*
 * Orders the two series of distance times by metres and writes them out as text. One sorted slot
 * list, built on first use, maps a mark index to an array and a place in it. MarksAscending,
 * TimeAtMark and WriteTable all go through that list, so an index means the same mark in each.
 */
#include "game/race/common/performance_record.hpp"

#include <algorithm>
#include <span>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "engine/storage/file_io.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {

namespace {

// Mark distances and, for each, whether it belongs to the 800 m series and its index there.
struct MarkSlot {
  int metres;
  bool of800;
  int index;
};

// The second loop skips the multiples of 800 that the first has already added: 4000, 8000, 12000,
// 16000 and 20000 drop out, leaving 15. With the 25 others they fill the array exactly, so the
// header's counts and these loops must change together.
std::array<MarkSlot, PerformanceRecord::kMarkCount> BuildSlots() {
  std::array<MarkSlot, PerformanceRecord::kMarkCount> slots{};
  int count = 0;
  for (int i = 1; i <= PerformanceRecord::kMarksOf800; ++i) slots[count++] = {800 * i, true, i - 1};
  int index1000 = 0;
  for (int i = 1; i <= 20; ++i) {
    if ((1000 * i) % 800 != 0) slots[count++] = {1000 * i, false, index1000++};
  }
  std::sort(slots.begin(), slots.end(),
            [](const MarkSlot& a, const MarkSlot& b) { return a.metres < b.metres; });
  return slots;
}

const std::array<MarkSlot, PerformanceRecord::kMarkCount>& Slots() {
  static const auto slots = BuildSlots();
  return slots;
}

}  // namespace

const std::array<int, PerformanceRecord::kMarkCount>& PerformanceRecord::MarksAscending() {
  static const auto marks = [] {
    std::array<int, kMarkCount> result{};
    for (int i = 0; i < kMarkCount; ++i) result[i] = Slots()[i].metres;
    return result;
  }();
  return marks;
}

// The order starts 800, 1000, 1600, 2000, so index 3 reads timesAt1000[1]. The index must lie in
// 0..kMarkCount - 1.
float& PerformanceRecord::TimeAtMark(int markIndex) {
  const MarkSlot& slot = Slots()[markIndex];
  return slot.of800 ? timesAt800[slot.index] : timesAt1000[slot.index];
}

float PerformanceRecord::TimeAtMark(int markIndex) const {
  return const_cast<PerformanceRecord*>(this)->TimeAtMark(markIndex);
}

bool PerformanceRecord::WriteTable(const std::string& path) const {
  std::string text;
  // A text that does not parse as a number falls back to 2 decimals.
  const int decimals =
      std::clamp(ParseInt(Texts::Get(RaceTexts::kTableDecimals)).value_or(2), 0, 10);
  for (int i = 0; i < kMarkCount; ++i) {
    const int metres = Slots()[i].metres;
    if (metres == 1000) continue;  // the table leaves out the first kilometre
    text += FormatPlaceholders(Texts::Get(RaceTexts::kTableMarkLabel), {FormatInt(metres)});
    text += FormatFloatFixed(TimeAtMark(i), decimals);
    text += Texts::Get(RaceTexts::kTableUnit);
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (!FileIo::WriteAll(FileLocation::Of(path), std::span(bytes, text.size()))) {
    Log::Warning("Performance table: could not write {}", path);
    return false;
  }
  return true;
}

}  // namespace vex
