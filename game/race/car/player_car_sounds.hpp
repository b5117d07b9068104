#pragma once

namespace vex {

class PlayerCar;

// The player car's own sounds: impacts, crashes, knocking cars away, overtakes, the horn, the
// rail's scrape and the wind. It plays them on the car's sources at the sound-effects level of
// the settings.
class PlayerCarSounds {
 public:
  explicit PlayerCarSounds(PlayerCar& car) : car_(car) {}

  // Follows the sound-effects setting: below its audible level the sources are switched off.
  void ApplySoundLevel();
  // An impact of `strength`, once until the car is clear again (`Rearm`); with `openWindow` the
  // camera's bump feel follows. Held back while a revive's blink runs.
  void PlayImpact(float strength, bool openWindow);
  void Rearm() { impactReady = true; }
  void PlayCrash(float strength);
  void PlayKnockAway();
  void PlayOvertake(bool rightSide);
  void SetHorn(bool on);
  void ScrapeStep(float s);
  void StopScrape();
  void WindStep();
  // The run's end routines quieten the shifts, crashes and impacts.
  void SetImpactVolumes(float volume);

  // Tuning values.
  float impactVolume = 1.0f;
  float crashVolume = 1.0f;
  float scrapeVolume = 1.0f;
  float overtakeVolume = 1.0f;
  float hornVolume = 1.0f;
  float windSpeedLow = 0.0f;
  float windSpeedHigh = 70.0f;
  float windVolumeLow = 1.0f;
  float windVolumeHigh = 1.0f;
  float windPitchLow = 1.0f;
  float windPitchHigh = 1.3f;

  float sfxLevel = 1.0f;
  bool impactReady = true;
  // The last impact's strength, which the camera's bump feel follows.
  float lastImpactStrength = 0.0f;

 private:
  PlayerCar& car_;
};

}  // namespace vex
