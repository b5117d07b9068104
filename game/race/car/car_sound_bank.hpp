#pragma once

#include <memory>
#include <vector>

namespace vex {

class AudioClip;

// The player car's sounds, synthesised until recorded ones come: each clip is made on its first
// use and shared by every car after. The loops (engine layers, nitro, skid, scrape, horn, wind)
// join their ends without a seam, so that a source's pitch can drive them for as long as it
// plays.
class CarSoundBank {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  // The engine's three layers: harmonic tones of whole periods, a rumble at idle, a growl under
  // throttle and a bright whine high in the revs.
  static const Clip& EngineLow();
  static const Clip& EngineThrottle();
  static const Clip& EngineHigh();
  // A gearbox clunk.
  static const Clip& Shift();
  // The nitro's rising whoosh, its roaring loop and its falling sigh.
  static const Clip& NitroStart();
  static const Clip& NitroLoop();
  static const Clip& NitroEnd();
  // The tyres' squeal, looping.
  static const Clip& Skid();
  // A dull thud of a bump.
  static const Clip& Impact();
  // Metal grinding along a rail, looping.
  static const Clip& Scrape();
  // The rush of a car passing close by.
  static const Clip& Overtake();
  // A two-tone car horn, looping while held.
  static const Clip& Horn();
  // Air rushing past, looping.
  static const Clip& Wind();
  // The tyres' low rumble as they roll on a surface, looping.
  static const Clip& Rolling();
  // The crash sounds the car picks from at random: for a crash, and for a car knocked away
  // while boosting. Neither list is empty.
  static const std::vector<Clip>& CrashClips();
  static const std::vector<Clip>& KnockAwayClips();
};

}  // namespace vex
