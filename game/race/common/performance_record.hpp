#pragma once

#include <array>
#include <string>

namespace vex {

// How a car accelerates, brakes and covers distance, as measured by the player car's simulated
// drag test. Times are seconds, the top speed km/h.
struct PerformanceRecord {
  // The distance marks: every multiple of 800 m and every other multiple of 1000 m up to 20 km.
  static constexpr int kMarksOf800 = 25;
  static constexpr int kMarksOf1000 = 15;
  static constexpr int kMarkCount = kMarksOf800 + kMarksOf1000;

  float accelerationTime50to150 = 0.0f;
  float accelerationTime48to152 = 0.0f;
  float brakingTime150to50 = 0.0f;
  float brakingTime152to48 = 0.0f;
  float topSpeed = 0.0f;
  int spareCount = 0;
  std::array<float, kMarksOf800> timesAt800{};    // 800 m, 1600 m, ... 20000 m
  std::array<float, kMarksOf1000> timesAt1000{};  // 1000 m, 2000 m, 3000 m, 5000 m, ... 19000 m

  // The marks in ascending distance (metres), and the time slot of each.
  static const std::array<int, kMarkCount>& MarksAscending();
  float& TimeAtMark(int markIndex);
  float TimeAtMark(int markIndex) const;

  // Writes the distance times as a small text table (every mark but 1000 m, ascending).
  // Answers false, after one log line, when the file cannot be written.
  bool WriteTable(const std::string& path) const;
};

}  // namespace vex
