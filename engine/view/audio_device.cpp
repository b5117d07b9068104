/*
 * Opens a stereo float output and feeds it by pushing: Pump measures what is still queued, mixes
 * just the shortfall and appends it. Open starts SDL's audio subsystem, and either its own failure
 * path or the destructor ends it, which keeps starts and stops balanced.
 */
#include "engine/view/audio_device.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace vex {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("no sound ({}): the game plays silent", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued from the main thread, once per frame
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device == 0) {
    Log::Warning("no sound device ({}): the game plays silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused; without this the queue would fill and never play.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device));
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Pump() {
  constexpr int kFrameBytes = 2 * sizeof(float);
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes;
  // Counted in stereo frames of 8 bytes: with 1024 queued, 2646 - 1024 = 1622 frames are mixed, as
  // 3244 floats.
  const int wanted = static_cast<int>(kAhead * kRate) - queued;
  if (wanted <= 0) return;
  buffer_.resize(static_cast<std::size_t>(std::min(wanted, kRate / 4)) * 2);
  mixer_.Mix(buffer_);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace vex
