/*
 * Synthesises the demo's sounds from notes and filtered noise, and hands them to the settings and
 * the ground table. Small builder functions each shape one kind of sound: engine loops, noisy
 * loops, pure tones, bursts, gear clacks and the engine start. Bank calls them all when it is
 * constructed, and Sounds keeps the single Bank that both Fill methods read. Loops must join end
 * to start, either by holding whole periods or by blending an extra tail, while one-shot sounds
 * simply die away.
 */
#include "game/vehicle_setup/demo/demo_sounds.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_builder.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

using Clip = std::shared_ptr<AudioClip>;
using Note = ClipBuilder::Note;
using Noise = ClipBuilder::Noise;
using Envelope = ClipBuilder::Envelope;

// A loop's parts sound level from its first sample to its last.
constexpr Envelope kHeld{.attack = 0.f, .decay = 0.f, .release = 0.f};
// Noisy loops are made this much longer than they last and their end is blended into their start.
constexpr float kBlend = 0.1f;
// Length in seconds of a noisy loop once its tail is blended in; the clip is first built 0.7 s
// long.
constexpr float kNoisyLoop = 0.6f;

// Under load: a firing beat of strong low harmonics with a rasp above.
constexpr float kPulling[] = {0.5f,  1.f,   0.45f, 0.8f,  0.3f,  0.55f, 0.2f,  0.35f,
                              0.15f, 0.25f, 0.1f,  0.18f, 0.08f, 0.12f, 0.06f, 0.09f};
// Coasting: the same beat, softer and duller.
constexpr float kCoasting[] = {1.f, 0.6f, 0.35f, 0.25f, 0.12f, 0.08f};
// Few, quickly falling partials, shared by the thumps, the knocks, the turbo and the tones under
// noisy loops.
constexpr float kRound[] = {1.f, 0.5f, 0.25f};
constexpr float kWhine[] = {1.f, 0.6f, 0.4f, 0.25f, 0.15f};

// Held tones loop over one second: their pitches are whole hertz, so it holds whole periods.
constexpr float kToneLoop = 1.f;

// One engine layer's loop at pitch 1; under load a low rush of intake noise joins it.
Clip EngineLoop(const char* name, float hertz, bool underLoad) {
  // A coasting loop is exactly one second, so 36 Hz fits 36 whole periods and the end meets the
  // start unaided. Noise never repeats, so a loaded loop is built 1.1 s long and the extra 0.1 s
  // is blended away.
  const float seconds = kToneLoop;
  ClipBuilder clip(seconds + (underLoad ? kBlend : 0.f));
  // The note is asked for 1.1 s in both cases, so it sounds right up to the clip's end. The
  // explicit span is needed because the two partial tables differ in length (16 and 6); as plain
  // arrays they would decay to pointers and lose their sizes.
  clip.Add(Note{.seconds = seconds + kBlend,
                .hertz = hertz,
                .amplitude = underLoad ? 0.6f : 0.45f,
                .partials = underLoad ? std::span<const float>(kPulling) : kCoasting,
                .envelope = kHeld});
  if (underLoad) {
    // The cutoff follows the layer's pitch: 36 Hz gives 288 Hz, 64 Hz gives 512 Hz. The pitch also
    // serves as the seed, so layers with different pitches get different noise, and the same noise
    // on every run.
    clip.Add(Noise{.seconds = seconds + kBlend,
                   .amplitude = 0.12f,
                   .cutoff = hertz * 8.f,
                   .seed = static_cast<std::uint32_t>(hertz),
                   .envelope = kHeld});
    clip.MakeSeamless(kBlend);
  }
  // Loaded loops peak at more than twice the level of coasting ones, so lifting off the throttle
  // is heard as a drop in volume too.
  return clip.Normalize(underLoad ? 0.75f : 0.35f).Build(name);
}

// Noise through a low-pass (and an optional held tone) as a seamless loop.
Clip NoisyLoop(const char* name, float cutoff, std::uint32_t seed, float amplitude,
               float hertz = 0.f, float toneAmplitude = 0.f) {
  // Room for the 0.6 s loop plus the 0.1 s tail that MakeSeamless folds into the start.
  ClipBuilder clip(kNoisyLoop + kBlend);
  clip.Add(Noise{.seconds = kNoisyLoop + kBlend,
                 .amplitude = amplitude,
                 .cutoff = cutoff,
                 .seed = seed,
                 .envelope = kHeld});
  // A pitch of 0, the default, means noise alone. Pick pitches with whole periods in 0.6 s, as the
  // bank does (20 Hz gives 12, 900 Hz gives 540), so that the tone is in phase with itself where
  // the tail is blended.
  if (hertz > 0.f) {
    clip.Add(Note{.seconds = kNoisyLoop + kBlend,
                  .hertz = hertz,
                  .amplitude = toneAmplitude,
                  .partials = kRound,
                  .envelope = kHeld});
  }
  return clip.MakeSeamless(kBlend).Normalize(0.7f).Build(name);
}

// A held tone.
Clip ToneLoop(const char* name, float hertz, std::span<const float> partials, float peak) {
  // No blending here: the pitch must be a whole number of hertz, or the loop would click at the
  // join.
  const float seconds = kToneLoop;
  ClipBuilder clip(seconds);
  clip.Add(Note{.seconds = seconds,
                .hertz = hertz,
                .amplitude = 0.5f,
                .partials = partials,
                .envelope = kHeld});
  return clip.Normalize(peak).Build(name);
}

// A burst of noise that dulls as it dies, over an optional falling thump.
Clip Burst(const char* name, float seconds, float cutoff, float endCutoff, std::uint32_t seed,
           float thump = 0.f) {
  ClipBuilder clip(seconds);
  if (thump > 0.f) {
    // The thump falls to 60% of its pitch, so 60 Hz ends at 36 Hz, and lasts 0.4 s at most; in
    // shorter bursts such as the 0.12 s pop it lasts as long as the clip.
    clip.Add(Note{.seconds = std::min(seconds, 0.4f),
                  .hertz = thump,
                  .endHertz = thump * 0.6f,
                  .amplitude = 0.8f,
                  .partials = kRound,
                  .envelope = {.decay = 0.1f}});
  }
  // The decay scales with the length, 0.3 s for a one-second crash, so short and long bursts die
  // away in the same proportion. The brief attack avoids a hard edge at the first sample.
  clip.Add(Noise{.seconds = seconds,
                 .amplitude = 0.7f,
                 .cutoff = cutoff,
                 .endCutoff = endCutoff,
                 .seed = seed,
                 .envelope = {.attack = 0.003f, .decay = seconds * 0.3f}});
  return clip.Normalize(0.9f).Build(name);
}

// The starter turning the engine over a few times, then the engine catching.
Clip EngineStartClip() {
  constexpr float kSeconds = 1.2f;
  ClipBuilder clip(kSeconds);
  for (int turn = 0; turn < 5; ++turn) {
    // Turns start every 0.12 s and last 0.1 s, leaving a small gap between them; the fifth starts
    // at 0.48 s and is over by 0.58 s, just before the engine catches.
    clip.Add(Note{.start = 0.12f * static_cast<float>(turn),
                  .seconds = 0.1f,
                  .hertz = 70.f,
                  .amplitude = 0.4f,
                  .partials = kCoasting,
                  .envelope = {.attack = 0.01f, .decay = 0.05f}});
  }
  // The catch fills the second half, from 0.6 s to 1.2 s, climbing from 30 Hz, the pitch of the
  // idle loops, to 45 Hz.
  clip.Add(Note{.start = 0.6f,
                .seconds = 0.6f,
                .hertz = 30.f,
                .endHertz = 45.f,
                .amplitude = 0.6f,
                .partials = kPulling,
                .envelope = {.attack = 0.03f, .decay = 0.4f, .release = 0.1f}});
  return clip.Normalize(0.8f).Build("EngineStart");
}

// A shift: the lever's clack.
Clip GearClip(const char* name, std::uint32_t seed, float knock) {
  ClipBuilder clip(0.15f);
  // The noise is the short click on top; the knock below it rings on to the clip's end, and its
  // pitch tells the two gear clips apart.
  clip.Add(Noise{.seconds = 0.08f,
                 .amplitude = 0.6f,
                 .cutoff = 3500.f,
                 .seed = seed,
                 .envelope = {.attack = 0.001f, .decay = 0.015f}});
  clip.Add(Note{.seconds = 0.15f,
                .hertz = knock,
                .amplitude = 0.4f,
                .partials = kRound,
                .envelope = {.attack = 0.001f, .decay = 0.03f}});
  return clip.Normalize(0.7f).Build(name);
}

// Each member's initialiser synthesises its clip, so constructing a Bank does all the work at
// once. The low, medium and high layers step by a ratio of 4 to 3 (36, 48, 64 Hz), with idle below
// them at 30 Hz, and each on and off pair shares one pitch so the two can be swapped without a
// jump. The seeds differ from clip to clip to keep the noises distinct. The order of skids must
// match the ground indices of the demo table.
struct Bank {
  Clip lowOn = EngineLoop("EngineLowOn", 36.f, true);
  Clip lowOff = EngineLoop("EngineLowOff", 36.f, false);
  Clip medOn = EngineLoop("EngineMedOn", 48.f, true);
  Clip medOff = EngineLoop("EngineMedOff", 48.f, false);
  Clip highOn = EngineLoop("EngineHighOn", 64.f, true);
  Clip highOff = EngineLoop("EngineHighOff", 64.f, false);
  Clip idleOn = EngineLoop("EngineIdleOn", 30.f, true);
  Clip idleOff = EngineLoop("EngineIdleOff", 30.f, false);
  Clip start = EngineStartClip();
  Clip reversing = ToneLoop("Reversing", 600.f, kWhine, 0.5f);
  Clip wind = NoisyLoop("Wind", 700.f, 41, 0.8f);
  Clip brake = NoisyLoop("Brake", 2500.f, 43, 0.5f, 1500.f, 0.15f);
  Clip deflate = Burst("Deflate", 1.2f, 6000.f, 900.f, 47);
  Clip inflate = Burst("Inflate", 0.5f, 5000.f, 3000.f, 53);
  Clip flat = NoisyLoop("Flat", 250.f, 59, 0.6f, 20.f, 0.6f);
  Clip nitro = NoisyLoop("Nitro", 3000.f, 61, 0.6f, 90.f, 0.2f);
  Clip turbo = ToneLoop("Turbo", 2400.f, kRound, 0.4f);
  std::vector<Clip> gears{GearClip("Gear1", 67, 180.f), GearClip("Gear2", 71, 220.f)};
  std::vector<Clip> crashes{Burst("Crash1", 1.f, 2800.f, 600.f, 73, 60.f),
                            Burst("Crash2", 0.8f, 3500.f, 800.f, 79, 75.f)};
  std::vector<Clip> blowOffs{Burst("BlowOff", 0.45f, 4000.f, 900.f, 83)};
  std::vector<Clip> pops{Burst("Pop1", 0.12f, 1800.f, 400.f, 89, 90.f),
                         Burst("Pop2", 0.15f, 1500.f, 350.f, 97, 70.f)};
  // By ground: a squeal on asphalt, rushes of torn grass, sand and gravel.
  std::vector<Clip> skids{NoisyLoop("SkidAsphalt", 3000.f, 101, 0.25f, 900.f, 0.35f),
                          NoisyLoop("SkidGrass", 900.f, 103, 0.7f),
                          NoisyLoop("SkidSand", 600.f, 107, 0.7f),
                          NoisyLoop("SkidGravel", 2200.f, 109, 0.7f, 120.f, 0.15f)};
};

// Built on the first call and kept for the rest of the run, so later fills reuse the same clips
// instead of synthesising them again.
const Bank& Sounds() {
  static const Bank bank;
  return bank;
}

}  // namespace

void TORV_DemoSounds::FillSettings(TORV_Settings& settings) {
  const Bank& bank = Sounds();
  settings.engineLowClipOn = bank.lowOn;
  settings.engineLowClipOff = bank.lowOff;
  settings.engineMedClipOn = bank.medOn;
  settings.engineMedClipOff = bank.medOff;
  settings.engineHighClipOn = bank.highOn;
  settings.engineHighClipOff = bank.highOff;
  settings.engineIdleClipOn = bank.idleOn;
  settings.engineIdleClipOff = bank.idleOff;
  settings.engineStartClip = bank.start;
  settings.reversingClip = bank.reversing;
  settings.windClip = bank.wind;
  settings.brakeClip = bank.brake;
  settings.wheelDeflateClip = bank.deflate;
  settings.wheelInflateClip = bank.inflate;
  settings.wheelFlatClip = bank.flat;
  settings.NOSClip = bank.nitro;
  settings.turboClip = bank.turbo;
  // From here on whole lists are assigned, not single clips; blowoutClip takes one as well,
  // despite its singular name, and its list holds one clip.
  settings.gearClips = bank.gears;
  settings.crashClips = bank.crashes;
  settings.blowoutClip = bank.blowOffs;
  settings.exhaustFlameClips = bank.pops;
}

void TORV_DemoSounds::FillGrounds(TORV_GroundMaterials& grounds) {
  const Bank& bank = Sounds();
  // Stops at the shorter of the two lists: a table with more than four rows keeps its own sound in
  // the extra rows, and a shorter one leaves the last skids unused.
  for (std::size_t i = 0; i < grounds.frictions.size() && i < bank.skids.size(); ++i) {
    grounds.frictions[i].groundSound = bank.skids[i];
  }
}

}  // namespace vex
