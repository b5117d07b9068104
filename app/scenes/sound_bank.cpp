/*
 * Synthesises the game's interface sounds and music in code and fits them to the sound effects
 * player. Blip, Chime and Beep cover the simple shapes, while the richer sounds lay their own
 * notes and noise into a ClipBuilder, which is then normalised to a chosen peak and built under a
 * name. Each SoundBank getter holds its clip in a function-local static, so it is made on the
 * first call and the same clip is returned from then on. Equip asks for them all, so whatever has
 * not been made by then is made there.
 */
#include "app/scenes/sound_bank.hpp"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_builder.hpp"
#include "engine/core/game_object.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/race/car/car_sound_bank.hpp"

namespace vex {
namespace {

using Note = ClipBuilder::Note;
using Noise = ClipBuilder::Noise;

// Pitches of the notes used, in hertz.
constexpr float kF2 = 87.31f, kG2 = 98.f, kA2 = 110.f, kC3 = 130.81f;
constexpr float kF3 = 174.61f, kG3 = 196.f, kA3 = 220.f, kB3 = 246.94f;
constexpr float kC4 = 261.63f, kD4 = 293.66f, kE4 = 329.63f, kF4 = 349.23f, kG4 = 392.f;
constexpr float kA4 = 440.f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kA5 = 880.f;
constexpr float kB5 = 987.77f, kC6 = 1046.5f, kE6 = 1318.51f, kG6 = 1567.98f, kC7 = 2093.f;

// Sounds whose every harmonic lies below 4 kHz are made at half the usual rate: the music
// above all, which is the longest and is made as the first menu opens.
constexpr int kLowRate = 11025;

// A plucked tone, a bell's tone and a bass's tone.
constexpr float kPluck[] = {1.f, 0.4f, 0.2f};
constexpr float kBell[] = {1.f, 0.35f, 0.2f};
constexpr float kBass[] = {1.f, 0.5f, 0.3f};

// Short blips: a tone struck and dying fast.
SoundBank::Clip Blip(const char* name, float hertz, float seconds, float peak) {
  // With a single note the amplitude of 0.7 does not decide the loudness; Normalize sets that from
  // peak. The decay scales with the length, so a click of 0.045 s decays over 0.0135 s and a coin
  // tick of 0.03 s over 0.009 s.
  ClipBuilder clip(seconds);
  clip.Add(Note{.seconds = seconds,
                .hertz = hertz,
                .amplitude = 0.7f,
                .partials = kPluck,
                .envelope = {.attack = 0.001f, .decay = seconds * 0.3f}});
  return clip.Normalize(peak).Build(name);
}

// Bell notes struck one after the other, each ringing on under the next.
SoundBank::Clip Chime(const char* name, std::initializer_list<float> pitches, float gap, float ring,
                      float peak) {
  // Each pitch after the first adds one gap, and the last note rings out in full. Purchase, with
  // three pitches, a gap of 0.08 and a ring of 0.35, lasts 0.16 + 0.35 = 0.51 s. The list must not
  // be empty, since the size is unsigned and taking one from zero wraps round.
  const float seconds = gap * static_cast<float>(pitches.size() - 1) + ring;
  ClipBuilder clip(seconds);
  float start = 0.f;
  for (const float hertz : pitches) {
    clip.Add(Note{.start = start,
                  .seconds = ring,
                  .hertz = hertz,
                  .amplitude = 0.5f,
                  .partials = kBell,
                  .envelope = {.attack = 0.003f, .decay = ring * 0.35f}});
    start += gap;
  }
  return clip.Normalize(peak).Build(name);
}

// A countdown beep: a steady tone with soft edges.
SoundBank::Clip Beep(const char* name, float hertz, float seconds) {
  // The attack and release are fixed times while the decay is 0.8 of the length, so a longer beep
  // holds its tone longer with the same soft edges: 0.2 s of decay for the 0.25 s beep, 0.4 s for
  // the 0.5 s one.
  ClipBuilder clip(seconds);
  clip.Add(Note{.seconds = seconds,
                .hertz = hertz,
                .amplitude = 0.6f,
                .partials = kPluck,
                .envelope = {.attack = 0.005f, .decay = seconds * 0.8f, .release = 0.03f}});
  return clip.Normalize(0.7f).Build(name);
}

}  // namespace

const SoundBank::Clip& SoundBank::Music() {
  // The lambda runs once, on the first call, and the language guards that step against a second
  // thread. Later calls return the same clip.
  static const Clip clip = [] {
    // I - vi - IV - V, a second each: the bass holds the root while the chord climbs in
    // eighths, and a soft tick marks the off-beats. Every note ends by the loop's end.
    struct Chord {
      // The root, played for the whole bar; the four notes climb over it, one per step.
      float bass;
      float notes[4];
    };
    constexpr Chord kChords[] = {{kC3, {kC4, kE4, kG4, kC5}},
                                 {kA2, {kA3, kC4, kE4, kA4}},
                                 {kF2, {kF3, kA3, kC4, kF4}},
                                 {kG2, {kG3, kB3, kD4, kG4}}};
    constexpr float kBar = 1.f;
    // A quarter of the bar, 0.25 s, because the bar has four steps. The fourth step of the third
    // bar starts at 2 + 0.75 = 2.75 s.
    constexpr float kEighth = kBar / 4.f;
    // Four bars of one second make a loop of 4 s. The chord table must keep four entries to fill
    // it exactly; the last note starts at 3.75 s and ends at 4 s.
    ClipBuilder clip(kBar * 4.f, kLowRate);
    float bar = 0.f;
    for (const Chord& chord : kChords) {
      clip.Add(Note{.start = bar,
                    .seconds = kBar,
                    .hertz = chord.bass,
                    .amplitude = 0.5f,
                    .partials = kBass,
                    .envelope = {.attack = 0.01f, .decay = 0.6f, .release = 0.02f}});
      for (int step = 0; step < 4; ++step) {
        const float at = bar + kEighth * static_cast<float>(step);
        clip.Add(Note{.start = at,
                      .seconds = kEighth,
                      .hertz = chord.notes[step],
                      .amplitude = 0.35f,
                      .partials = kPluck,
                      .envelope = {.attack = 0.004f, .decay = 0.15f, .release = 0.02f}});
        // Steps 1 and 3, so the ticks fall 0.25 s and 0.75 s into each bar. Their seeds are 2 and
        // 4, and they repeat in each bar because the seed depends on the step alone.
        if (step % 2 == 1) {
          clip.Add(Noise{.start = at,
                         .seconds = 0.04f,
                         .amplitude = 0.06f,
                         .cutoff = 9000.f,
                         .seed = static_cast<std::uint32_t>(step + 1),
                         .envelope = {.decay = 0.01f}});
        }
      }
      bar += kBar;
    }
    return clip.Normalize(0.6f).Build("Music");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::MusicSting() {
  static const Clip clip = [] {
    // The low rate is enough here: the highest note, C6 at 1046.5 Hz, has its third harmonic at
    // about 3140 Hz, below the 4 kHz limit.
    ClipBuilder clip(1.2f, kLowRate);
    clip.Add(Note{.seconds = 1.2f,
                  .hertz = kC3,
                  .amplitude = 0.5f,
                  .partials = kBass,
                  .envelope = {.attack = 0.01f, .decay = 0.5f}});
    // Three quick notes up to the octave, which rings on to the end.
    constexpr float kRising[] = {kC5, kE5, kG5, kC6};
    constexpr float kGap = 0.12f;
    for (int i = 0; i < 4; ++i) {
      const float start = kGap * static_cast<float>(i);
      // The last note starts at 0.36 s and gets the remaining 0.84 s, ending with the clip. The
      // others ring for 0.3 s, longer than the gap of 0.12 s, so they overlap. The decay follows
      // the ring, 0.42 s against 0.15 s.
      const float ring = i == 3 ? 1.2f - start : 0.3f;
      clip.Add(Note{.start = start,
                    .seconds = ring,
                    .hertz = kRising[i],
                    .amplitude = 0.4f,
                    .partials = kPluck,
                    .envelope = {.attack = 0.004f, .decay = ring * 0.5f}});
    }
    return clip.Normalize(0.6f).Build("MusicSting");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::Click() {
  static const Clip clip = Blip("Click", 1500.f, 0.045f, 0.6f);
  return clip;
}

const SoundBank::Clip& SoundBank::CoinTick() {
  static const Clip clip = Blip("CoinTick", 2800.f, 0.03f, 0.5f);
  return clip;
}

// Two notes 0.05 s apart with a ring of 0.1 s, 0.15 s in all.
const SoundBank::Clip& SoundBank::Menu() {
  static const Clip clip = Chime("Menu", {kA5, kE6}, 0.05f, 0.1f, 0.5f);
  return clip;
}

const SoundBank::Clip& SoundBank::Popup() {
  static const Clip clip = [] {
    ClipBuilder clip(0.14f);
    // One note gliding upwards from 520 to 880 Hz over the clip's whole length.
    clip.Add(Note{.seconds = 0.14f,
                  .hertz = 520.f,
                  .endHertz = 880.f,
                  .amplitude = 0.6f,
                  .partials = kPluck,
                  .envelope = {.attack = 0.003f, .decay = 0.06f}});
    return clip.Normalize(0.6f).Build("Popup");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::Purchase() {
  static const Clip clip = Chime("Purchase", {kC6, kE6, kG6}, 0.08f, 0.35f, 0.7f);
  return clip;
}

// Stays at the usual rate, as Chime does throughout: the third harmonic of C7 is near 6280 Hz, too
// high for kLowRate.
const SoundBank::Clip& SoundBank::Celebration() {
  static const Clip clip = Chime("Celebration", {kE6, kG6, kC7}, 0.09f, 0.45f, 0.7f);
  return clip;
}

const SoundBank::Clip& SoundBank::ResultA() {
  static const Clip clip = Chime("ResultA", {kG5, kC6}, 0.14f, 0.4f, 0.65f);
  return clip;
}

// As long as ResultA, 0.14 + 0.4 = 0.54 s, but starting lower and normalised to a slightly lower
// peak.
const SoundBank::Clip& SoundBank::ResultB() {
  static const Clip clip = Chime("ResultB", {kC5, kG5}, 0.14f, 0.4f, 0.6f);
  return clip;
}

// Four notes need three gaps, so it lasts 0.3 + 0.5 = 0.8 s.
const SoundBank::Clip& SoundBank::ResultPanel() {
  static const Clip clip = Chime("ResultPanel", {kC5, kE5, kG5, kC6}, 0.1f, 0.5f, 0.65f);
  return clip;
}

const SoundBank::Clip& SoundBank::HomeMenu() {
  static const Clip clip = [] {
    ClipBuilder clip(0.6f, kLowRate);
    // The three notes have no start of their own and sound together as a chord. Their amplitudes
    // add up, and Normalize then brings the sum to the 0.5 peak.
    for (const float hertz : {kC5, kE5, kG5}) {
      clip.Add(Note{.seconds = 0.6f,
                    .hertz = hertz,
                    .amplitude = 0.3f,
                    .partials = kPluck,
                    .envelope = {.attack = 0.05f, .decay = 0.25f, .release = 0.05f}});
    }
    return clip.Normalize(0.5f).Build("HomeMenu");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::Count() {
  static const Clip clip = [] {
    // One tick, faded out well before the loop's end: looping, it ticks 14 times a second.
    ClipBuilder clip(0.07f);
    // Takes 0.02 s of the 0.07 s, so 0.05 s of silence separates the ticks. Changing the clip's
    // length changes the ticking rate.
    clip.Add(Note{.seconds = 0.02f,
                  .hertz = 2200.f,
                  .amplitude = 0.6f,
                  .envelope = {.attack = 0.001f, .decay = 0.006f}});
    return clip.Normalize(0.45f).Build("Count");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::EngineUpgrade() {
  static const Clip clip = [] {
    ClipBuilder clip(0.9f);
    // A low tone that sweeps up to three times its pitch, 70 to 210 Hz, in 0.65 s.
    clip.Add(Note{.seconds = 0.65f,
                  .hertz = 70.f,
                  .endHertz = 210.f,
                  .amplitude = 0.6f,
                  .partials = kBass,
                  .envelope = {.attack = 0.02f, .decay = 0.5f, .release = 0.08f}});
    // The bell enters 0.1 s before the sweep ends, so the two overlap, and it stops with the clip:
    // 0.55 + 0.35 = 0.9 s.
    clip.Add(Note{.start = 0.55f,
                  .seconds = 0.35f,
                  .hertz = kG6,
                  .amplitude = 0.3f,
                  .partials = kBell,
                  .envelope = {.decay = 0.12f}});
    return clip.Normalize(0.8f).Build("EngineUpgrade");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::BrakeUpgrade() {
  static const Clip clip = [] {
    ClipBuilder clip(0.7f);
    // Three layers: a short falling thump, a hiss that starts with it and grows duller as its
    // cutoff drops from 6000 to 2500 Hz, and a bell from 0.35 s. The hiss lasts until 0.4 s, so
    // the bell begins under its tail and ends with the clip at 0.7 s.
    clip.Add(Note{.seconds = 0.1f,
                  .hertz = 150.f,
                  .endHertz = 90.f,
                  .amplitude = 0.5f,
                  .partials = kBass,
                  .envelope = {.decay = 0.03f}});
    clip.Add(Noise{.seconds = 0.4f,
                   .amplitude = 0.5f,
                   .cutoff = 6000.f,
                   .endCutoff = 2500.f,
                   .seed = 71,
                   .envelope = {.attack = 0.005f, .decay = 0.1f}});
    clip.Add(Note{.start = 0.35f,
                  .seconds = 0.35f,
                  .hertz = kE6,
                  .amplitude = 0.3f,
                  .partials = kBell,
                  .envelope = {.decay = 0.12f}});
    return clip.Normalize(0.75f).Build("BrakeUpgrade");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::LowTime() {
  static const Clip clip = [] {
    // One beep and a rest: looping, it pulses twice a second.
    ClipBuilder clip(0.5f);
    // Sounds for 0.12 s and leaves 0.38 s of rest; the pulse rate comes from the clip's 0.5 s
    // length, not from this note.
    clip.Add(Note{.seconds = 0.12f,
                  .hertz = kB5,
                  .amplitude = 0.6f,
                  .partials = kPluck,
                  .envelope = {.attack = 0.003f, .decay = 0.05f, .release = 0.01f}});
    return clip.Normalize(0.6f).Build("LowTime");
  }();
  return clip;
}

const SoundBank::Clip& SoundBank::CountdownBeep() {
  static const Clip clip = Beep("CountdownBeep", kE5, 0.25f);
  return clip;
}

// An octave above the counting beep and twice as long, which sets the last step apart.
const SoundBank::Clip& SoundBank::CountdownGo() {
  static const Clip clip = Beep("CountdownGo", kE6, 0.5f);
  return clip;
}

// Fills the player's slots from one table: each row pairs a source name with the slot to fill, the
// clip it plays and whether it loops. A new sound needs a row here and a slot on the player.
void SoundBank::Equip(SoundEffectsPlayer& player) {
  const struct {
    const char* name;
    Ref<AudioSource>* slot;
    // A reference is enough because the getters return clips that outlive this call.
    const Clip& clip;
    bool loop;
  } sources[] = {
      {"Music", &player.music, Music(), true},
      {"SecondMusic", &player.secondMusic, MusicSting(), false},
      {"Click", &player.click, Click(), false},
      {"Popup", &player.popup, Popup(), false},
      {"Purchase", &player.purchase, Purchase(), false},
      {"CoinTick", &player.coinTick, CoinTick(), false},
      {"Count", &player.count, Count(), true},
      {"ResultA", &player.resultA, ResultA(), false},
      {"ResultB", &player.resultB, ResultB(), false},
      {"Menu", &player.menu, Menu(), false},
      {"ResultPanel", &player.resultPanel, ResultPanel(), false},
      {"Celebration", &player.buyTween, Celebration(), false},
      {"EngineUpgrade", &player.engineUpgrade, EngineUpgrade(), false},
      {"BrakeUpgrade", &player.brakeUpgrade, BrakeUpgrade(), false},
      {"LowTime", &player.loop, LowTime(), true},
      {"CountdownStep1", &player.countdownStep1, CountdownBeep(), false},
      {"CountdownStep2", &player.countdownStep2, CountdownBeep(), false},
      {"CountdownStep3", &player.countdownStep3, CountdownGo(), false},
      {"HomeMenu", &player.homeMenu, HomeMenu(), false},
  };
  // The names are bound by position, so they must follow the order of the struct's members. Both
  // counting steps share one clip but get a source each.
  for (const auto& [name, slot, clip, loop] : sources) {
    *slot = AudioSource::CreateOn(player.GetGameObject(), name, clip, loop);
  }
  // The car's clips are handed over as two sets and get no source from the table above.
  player.carClipsA = CarSoundBank::CrashClips();
  player.carClipsB = CarSoundBank::KnockAwayClips();
}

}  // namespace vex
