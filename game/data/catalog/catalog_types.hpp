#pragma once

namespace vex {

// The selections of a run, stored as these integers; 0 is no member.
enum class GameMode : int {
  None = 0,
  CarrierMode = 1,
  EndlessMode = 2,
  TimedMode = 3,
  FREEWorld = 4
};
enum class TimeOfDay : int { None = 0, Morning = 1, Evening = 2, Midnight = 3 };
enum class LaneLayout : int { None = 0, SingleLine = 1, DualLine = 2 };

// What a career level asks of the run.
enum class ObjectiveType : int {
  Checkpoint = 0,
  TimeLimit = 1,
  OvertakeChallenge = 2,
  PointZone = 3
};

// The currency a car is priced in.
enum class CurrencyType : int { Coin = 0, Gold = 1 };

}  // namespace vex
