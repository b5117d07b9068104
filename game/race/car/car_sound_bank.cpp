#include "game/race/car/car_sound_bank.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_builder.hpp"

namespace vex {
namespace {

using Note = ClipBuilder::Note;
using Noise = ClipBuilder::Noise;
using Envelope = ClipBuilder::Envelope;

// A loop's parts play level from its first sample to its last.
constexpr Envelope kHeld{.attack = 0.f, .decay = 0.f, .release = 0.f};
// How much longer than its loop a noisy loop is made, to blend its end into its start.
constexpr float kBlend = 0.1f;
// The noisy loops last half a second: their tones are an even number of hertz, so that the loop
// holds whole periods of them.
constexpr float kLoop = 0.5f;

// A firing rumble: strong even harmonics over a weak fundamental, as a four-stroke's beat, and
// enough of them to be heard on a phone's small speaker.
constexpr float kRumble[] = {0.35f, 1.f,  0.3f,  0.75f, 0.2f,  0.45f, 0.12f, 0.3f,
                             0.08f, 0.2f, 0.06f, 0.14f, 0.05f, 0.1f,  0.04f, 0.07f};
// A growl: odd harmonics strong, as a throaty exhaust under load.
constexpr float kGrowl[] = {1.f,   0.3f, 0.8f, 0.25f, 0.6f,  0.2f,  0.45f,
                            0.15f, 0.3f, 0.1f, 0.2f,  0.07f, 0.12f, 0.05f};
// A whine: a bright, slowly falling series.
constexpr float kWhine[] = {1.f, 0.8f, 0.6f, 0.5f, 0.4f, 0.3f, 0.25f, 0.2f, 0.15f, 0.12f};
// A rounded tone of a few harmonics.
constexpr float kRound[] = {1.f, 0.5f, 0.25f};
// A horn's reedy tone, near a sawtooth.
constexpr float kReed[] = {1.f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f};

// An engine layer: a steady harmonic tone exactly `periods` of its fundamental long, so that
// the loop is seamless and costs almost nothing to make; its pitch and volume move with the
// engine.
CarSoundBank::Clip EngineLayer(const char* name, float hertz, int periods,
                               std::span<const float> partials) {
  const float seconds = static_cast<float>(periods) / hertz;
  ClipBuilder clip(seconds);
  clip.Add(Note{.seconds = seconds,
                .hertz = hertz,
                .amplitude = 0.6f,
                .partials = partials,
                .envelope = kHeld});
  return clip.Normalize(0.7f).Build(name);
}

// A crash: a low thump, a burst of breaking noise that dulls as it dies, debris after it and
// the ring of bent metal. The variants differ in their noise, pitch and length.
CarSoundBank::Clip Crash(const char* name, std::uint32_t seed, float thump, float seconds) {
  ClipBuilder clip(seconds);
  clip.Add(Note{.seconds = 0.4f,
                .hertz = thump,
                .endHertz = thump * 0.65f,
                .amplitude = 0.8f,
                .partials = kRound,
                .envelope = {.decay = 0.1f}});
  clip.Add(Noise{.seconds = seconds,
                 .amplitude = 0.8f,
                 .cutoff = 2800.f,
                 .endCutoff = 700.f,
                 .seed = seed,
                 .envelope = {.decay = seconds * 0.25f}});
  clip.Add(Noise{.start = 0.15f,
                 .seconds = 0.3f,
                 .amplitude = 0.3f,
                 .cutoff = 6000.f,
                 .seed = seed + 1,
                 .envelope = {.attack = 0.01f, .decay = 0.08f}});
  for (const float ring : {1730.f, 2470.f}) {
    clip.Add(Note{.seconds = 0.3f,
                  .hertz = ring * (thump / 60.f),
                  .amplitude = 0.1f,
                  .envelope = {.decay = 0.08f}});
  }
  return clip.Normalize(0.95f).Build(name);
}

// Knocking a car away: a sharp smack and one ring.
CarSoundBank::Clip KnockAway(const char* name, std::uint32_t seed, float ring) {
  ClipBuilder clip(0.45f);
  clip.Add(Noise{.seconds = 0.4f,
                 .amplitude = 0.8f,
                 .cutoff = 5000.f,
                 .endCutoff = 1500.f,
                 .seed = seed,
                 .envelope = {.decay = 0.07f}});
  clip.Add(Note{.seconds = 0.2f,
                .hertz = 120.f,
                .endHertz = 60.f,
                .amplitude = 0.6f,
                .partials = kRound,
                .envelope = {.decay = 0.05f}});
  clip.Add(Note{.seconds = 0.4f, .hertz = ring, .amplitude = 0.12f, .envelope = {.decay = 0.1f}});
  return clip.Normalize(0.9f).Build(name);
}

}  // namespace

const CarSoundBank::Clip& CarSoundBank::EngineLow() {
  static const Clip clip = EngineLayer("EngineLow", 30.f, 1, kRumble);  // 735 samples
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::EngineThrottle() {
  static const Clip clip = EngineLayer("EngineThrottle", 42.f, 1, kGrowl);  // 525 samples
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::EngineHigh() {
  static const Clip clip = EngineLayer("EngineHigh", 60.f, 2, kWhine);  // 735 samples
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Shift() {
  static const Clip clip = [] {
    ClipBuilder clip(0.14f);
    clip.Add(Note{.seconds = 0.12f,
                  .hertz = 110.f,
                  .endHertz = 70.f,
                  .amplitude = 0.7f,
                  .partials = kRound,
                  .envelope = {.decay = 0.035f}});
    clip.Add(Noise{.seconds = 0.06f,
                   .amplitude = 0.4f,
                   .cutoff = 2500.f,
                   .seed = 13,
                   .envelope = {.decay = 0.012f}});
    return clip.Normalize(0.8f).Build("Shift");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::NitroStart() {
  static const Clip clip = [] {
    ClipBuilder clip(0.7f);
    clip.Add(Noise{.seconds = 0.7f,
                   .amplitude = 0.6f,
                   .cutoff = 300.f,
                   .endCutoff = 7000.f,
                   .seed = 17,
                   .envelope = {.attack = 0.25f, .decay = 0.3f, .release = 0.05f}});
    clip.Add(Note{.seconds = 0.7f,
                  .hertz = 60.f,
                  .endHertz = 90.f,
                  .amplitude = 0.3f,
                  .partials = kRound,
                  .envelope = {.attack = 0.2f, .decay = 0.4f, .release = 0.05f}});
    return clip.Normalize(0.85f).Build("NitroStart");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::NitroLoop() {
  static const Clip clip = [] {
    ClipBuilder clip(kLoop + kBlend);
    clip.Add(Noise{.seconds = kLoop + kBlend,
                   .amplitude = 0.6f,
                   .cutoff = 2000.f,
                   .seed = 19,
                   .envelope = kHeld});
    clip.Add(Note{.seconds = kLoop + kBlend,
                  .hertz = 70.f,
                  .amplitude = 0.2f,
                  .partials = kRound,
                  .envelope = kHeld});
    return clip.MakeSeamless(kBlend).Normalize(0.7f).Build("NitroLoop");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::NitroEnd() {
  static const Clip clip = [] {
    ClipBuilder clip(0.5f);
    clip.Add(Noise{.seconds = 0.5f,
                   .amplitude = 0.6f,
                   .cutoff = 6000.f,
                   .endCutoff = 300.f,
                   .seed = 23,
                   .envelope = {.attack = 0.01f, .decay = 0.18f}});
    return clip.Normalize(0.75f).Build("NitroEnd");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Skid() {
  static const Clip clip = [] {
    // Two squeals 6 Hz apart beat into a wobble.
    ClipBuilder clip(kLoop + kBlend);
    for (const float hertz : {880.f, 886.f}) {
      clip.Add(Note{.seconds = kLoop + kBlend,
                    .hertz = hertz,
                    .amplitude = 0.35f,
                    .partials = kRound,
                    .envelope = kHeld});
    }
    clip.Add(Noise{.seconds = kLoop + kBlend,
                   .amplitude = 0.25f,
                   .cutoff = 3000.f,
                   .seed = 29,
                   .envelope = kHeld});
    return clip.MakeSeamless(kBlend).Normalize(0.7f).Build("Skid");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Impact() {
  static const Clip clip = [] {
    ClipBuilder clip(0.3f);
    clip.Add(Note{.seconds = 0.3f,
                  .hertz = 85.f,
                  .endHertz = 50.f,
                  .amplitude = 0.7f,
                  .partials = kRound,
                  .envelope = {.decay = 0.07f}});
    clip.Add(Noise{.seconds = 0.15f,
                   .amplitude = 0.5f,
                   .cutoff = 900.f,
                   .seed = 31,
                   .envelope = {.decay = 0.04f}});
    return clip.Normalize(0.9f).Build("Impact");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Scrape() {
  static const Clip clip = [] {
    ClipBuilder clip(kLoop + kBlend);
    clip.Add(Noise{.seconds = kLoop + kBlend,
                   .amplitude = 0.45f,
                   .cutoff = 7000.f,
                   .seed = 37,
                   .envelope = kHeld});
    clip.Add(Noise{.seconds = kLoop + kBlend,
                   .amplitude = 0.3f,
                   .cutoff = 1200.f,
                   .seed = 38,
                   .envelope = kHeld});
    // Unrelated pitches ring as metal does rather than as a note.
    for (const float ring : {1522.f, 3170.f}) {
      clip.Add(
          Note{.seconds = kLoop + kBlend, .hertz = ring, .amplitude = 0.08f, .envelope = kHeld});
    }
    return clip.MakeSeamless(kBlend).Normalize(0.6f).Build("Scrape");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Overtake() {
  static const Clip clip = [] {
    ClipBuilder clip(0.7f);
    clip.Add(Noise{.seconds = 0.7f,
                   .amplitude = 0.7f,
                   .cutoff = 700.f,
                   .endCutoff = 2600.f,
                   .seed = 41,
                   .envelope = {.attack = 0.3f, .decay = 0.15f, .release = 0.05f}});
    // The passing car's hum drops in pitch as it goes by.
    clip.Add(Note{.seconds = 0.7f,
                  .hertz = 220.f,
                  .endHertz = 170.f,
                  .amplitude = 0.2f,
                  .partials = kRound,
                  .envelope = {.attack = 0.3f, .decay = 0.2f, .release = 0.05f}});
    return clip.Normalize(0.7f).Build("Overtake");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Horn() {
  static const Clip clip = [] {
    // 400 and 500 Hz hold whole periods in half a second.
    ClipBuilder clip(0.5f);
    for (const float hertz : {400.f, 500.f}) {
      clip.Add(Note{.seconds = 0.5f,
                    .hertz = hertz,
                    .amplitude = 0.3f,
                    .partials = kReed,
                    .envelope = kHeld});
    }
    return clip.Normalize(0.7f).Build("Horn");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Wind() {
  static const Clip clip = [] {
    // Its rush lies low, so half the usual rate holds it.
    ClipBuilder clip(1.f + kBlend, 11025);
    clip.Add(Noise{.seconds = 1.f + kBlend,
                   .amplitude = 0.6f,
                   .cutoff = 450.f,
                   .seed = 43,
                   .envelope = kHeld});
    clip.Add(Noise{.seconds = 1.f + kBlend,
                   .amplitude = 0.15f,
                   .cutoff = 1800.f,
                   .seed = 44,
                   .envelope = kHeld});
    return clip.MakeSeamless(kBlend).Normalize(0.6f).Build("Wind");
  }();
  return clip;
}

const CarSoundBank::Clip& CarSoundBank::Rolling() {
  static const Clip clip = [] {
    // A deep rumble: half the usual rate holds it, as it does the wind.
    ClipBuilder clip(1.f + kBlend, 11025);
    clip.Add(Noise{.seconds = 1.f + kBlend,
                   .amplitude = 0.7f,
                   .cutoff = 180.f,
                   .seed = 45,
                   .envelope = kHeld});
    return clip.MakeSeamless(kBlend).Normalize(0.5f).Build("Rolling");
  }();
  return clip;
}

const std::vector<CarSoundBank::Clip>& CarSoundBank::CrashClips() {
  static const std::vector<Clip> clips = {
      Crash("CrashA", 47, 60.f, 0.9f),
      Crash("CrashB", 53, 70.f, 0.8f),
  };
  return clips;
}

const std::vector<CarSoundBank::Clip>& CarSoundBank::KnockAwayClips() {
  static const std::vector<Clip> clips = {
      KnockAway("KnockAwayA", 61, 1900.f),
      KnockAway("KnockAwayB", 67, 2350.f),
  };
  return clips;
}

}  // namespace vex
