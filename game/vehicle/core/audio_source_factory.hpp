/*
 * Declares the static helpers that create vehicle audio sources and add frequency filters to them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace vex {

class AudioSource;
class GameObject;

// Makes the vehicle's sound sources: each on its own object under the owner's audio container,
// placed at the owner.
class TORV_AudioSourceFactory {
 public:
  // The mixer group and the clip may be null. Minimum and maximum distance both at 0 give a
  // non-spatial sound. With destroyAfterFinished the returned source lives for one clip length
  // only.
  static AudioSource* CreateAudioSource(std::shared_ptr<AudioMixerGroup> mixerGroup,
                                        GameObject& owner, const std::string& name,
                                        float minDistance, float maxDistance, float volume,
                                        std::shared_ptr<AudioClip> clip, bool loop, bool playNow,
                                        bool destroyAfterFinished);
  // The same without a mixer group.
  static AudioSource* CreateAudioSource(GameObject& owner, const std::string& name,
                                        float minDistance, float maxDistance, float volume,
                                        std::shared_ptr<AudioClip> clip, bool loop, bool playNow,
                                        bool destroyAfterFinished);
  // Both filters are added to the source's own object; a null source is ignored.
  static void AddHighPassFilter(AudioSource* source, float cutoffFrequency, int resonanceQ);
  static void AddLowPassFilter(AudioSource* source, float cutoffFrequency);
};

}  // namespace vex
