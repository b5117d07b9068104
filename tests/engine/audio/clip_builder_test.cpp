/*
 * Renders notes and noise into a ClipBuilder and checks the raw samples, at 22050 per second, so
 * that times turn directly into indexes. Loudness is judged by the peak of a half-open index
 * range, and pitch or brightness by how often the sign flips in it. Most checks read the builder's
 * own buffer; two go through Build to see the finished clip.
 */
#include "engine/audio/clip_builder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace vex {
namespace {

using Note = ClipBuilder::Note;
using Noise = ClipBuilder::Noise;
// With no attack, decay or release the level stays flat, so the checks on joins and whole periods
// see the bare waveform and not a fade.
constexpr ClipBuilder::Envelope kHeld{.attack = 0.f, .decay = 0.f, .release = 0.f};
constexpr float kRich[] = {1.f, 0.6f, 0.4f, 0.3f};

// Takes the largest absolute value in [from, to), and 0 for an empty range. The indexing is
// unchecked, so `to` must not exceed the size.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0.f;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    changes += (samples[i - 1] < 0.f) != (samples[i] < 0.f) ? 1 : 0;
  return changes;
}

TEST(ClipBuilder, AHeldNoteOfWholePeriodsLoopsFromZeroToZeroWithinRange) {
  // 110 Hz for half a second: 55 whole periods of each harmonic, far louder than the range.
  ClipBuilder builder(0.5f);
  builder.Add(Note{
      .seconds = 0.5f, .hertz = 110.f, .amplitude = 2.f, .partials = kRich, .envelope = kHeld});
  const auto clip = builder.Build("tone");
  const std::vector<float>& samples = clip->Samples();
  // 0.5 s at 22050 samples per second is 11025 samples.
  ASSERT_EQ(samples.size(), 11025u);
  EXPECT_NEAR(clip->Length(), 0.5f, 1e-6f);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_FLOAT_EQ(samples.front(), 0.f);
  EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 1.f) << "clamped, not wrapped";
  EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -1.f);
  // The sample after the last would be the first again: the last one lies one step short of
  // zero, as the second lies one step past it.
  EXPECT_NEAR(samples.back(), -samples[1], 1e-3f);
}

TEST(ClipBuilder, ANoteStartsWhereItIsPlacedSlidesAndDiesAwayToSilence) {
  ClipBuilder builder(0.6f);
  builder.Add(Note{.start = 0.1f,
                   .seconds = 0.4f,
                   .hertz = 300.f,
                   .endHertz = 900.f,
                   .amplitude = 0.8f,
                   .envelope = {.attack = 0.01f, .decay = 0.1f}});
  const std::vector<float>& samples = builder.Samples();
  // 0.6 s gives 13230 samples. The note covers 0.1 s to 0.5 s, which is index 2205 up to 11025.
  ASSERT_EQ(samples.size(), 13230u);
  EXPECT_EQ(Peak(samples, 0, 2205), 0.f) << "silent before its start";
  EXPECT_EQ(Peak(samples, 11025, samples.size()), 0.f) << "silent after its end";
  EXPECT_GT(Peak(samples, 2205, 4410), 0.5f);
  EXPECT_LT(Peak(samples, 8820, 11025), Peak(samples, 2205, 4410) * 0.3f) << "it decays";
  EXPECT_LT(std::fabs(samples[11024]), 1e-3f) << "its release ends it on silence";
  // The two windows are the first and last 0.1 s of the note. A straight slide would average about
  // 375 Hz in one and 825 Hz in the other, a ratio of 2.2, so a bound of 1.8 leaves room.
  // Multiplying before dividing keeps the whole-number arithmetic from rounding 1.8 down to 1.
  EXPECT_GT(SignChanges(samples, 8820, 11025), SignChanges(samples, 2205, 4410) * 18 / 10)
      << "its pitch rises";
}

TEST(ClipBuilder, ASoundRunningPastTheEndIsCutUnderItsReleaseAndHighPartialsAreLeftOut) {
  ClipBuilder builder(0.2f);
  // Its fourth harmonic would lie above half the sampling rate.
  builder.Add(Note{.start = 0.1f, .seconds = 1.f, .hertz = 3000.f, .partials = kRich});
  builder.Add(Noise{.start = 0.15f, .seconds = 1.f, .envelope = {.release = 0.01f}});
  const std::vector<float>& samples = builder.Samples();
  ASSERT_EQ(samples.size(), 4410u);
  EXPECT_LT(std::fabs(samples.back()), 0.02f);
  ClipBuilder threeHarmonics(0.2f);
  threeHarmonics.Add(
      Note{.start = 0.1f, .seconds = 1.f, .hertz = 3000.f, .partials = std::span(kRich, 3)});
  // The comparison starts with the note at 0.1 s and stops at index 3307, just before the noise
  // sets in at 0.15 s, because the second builder has no noise.
  for (std::size_t i = 2205; i < 3307; ++i)
    ASSERT_FLOAT_EQ(samples[i], threeHarmonics.Samples()[i]) << i;
}

TEST(ClipBuilder, NoiseRepeatsByItsSeedAndItsCornerDullsIt) {
  // Returns the samples by value, since the builder that owns them ends with the call.
  const auto noise = [](float cutoff, std::uint32_t seed) {
    ClipBuilder builder(0.5f);
    builder.Add(Noise{.seconds = 0.5f, .cutoff = cutoff, .seed = seed, .envelope = kHeld});
    return builder.Samples();
  };
  EXPECT_EQ(noise(2000.f, 4), noise(2000.f, 4));
  EXPECT_NE(noise(2000.f, 4), noise(2000.f, 5));
  const std::vector<float> dull = noise(300.f, 4);
  const std::vector<float> bright = noise(8000.f, 4);
  EXPECT_LT(SignChanges(dull, 0, dull.size()) * 2, SignChanges(bright, 0, bright.size()));
  // Made loud again after the filter: both peak in the same range.
  EXPECT_GT(Peak(dull, 0, dull.size()), 0.3f);
  EXPECT_LT(Peak(dull, 0, dull.size()), 2.f);
}

TEST(ClipBuilder, ASeamlessLoopJoinsItsEndToItsStartAndKeepsWholePeriods) {
  ClipBuilder noisy(1.1f);
  noisy.Add(Noise{.seconds = 1.1f, .cutoff = 400.f, .envelope = kHeld});
  // A copy, because MakeSeamless changes the builder and the old samples are needed to compare
  // against.
  const std::vector<float> unblended = noisy.Samples();
  const std::vector<float>& looped = noisy.MakeSeamless(0.1f).Samples();
  // 1.1 s is 24255 samples, and the 0.1 s blend uses up 2205 of them.
  ASSERT_EQ(looped.size(), 22050u);
  // The join reads on into what the sound had next: the start is the sound after the end.
  EXPECT_FLOAT_EQ(looped.front(), unblended[22050]);
  EXPECT_FLOAT_EQ(looped.back(), unblended[22049]);
  EXPECT_FLOAT_EQ(looped[3000], unblended[3000]) << "past the blend nothing changes";

  ClipBuilder tone(0.6f);
  // The loop keeps 0.5 s, which is 30 whole periods at 60 Hz. The blended tail therefore has the
  // same phase as the start, and mixing the two leaves the tone as it was.
  tone.Add(Note{.seconds = 0.6f, .hertz = 60.f, .partials = kRich, .envelope = kHeld});
  const std::vector<float> before = tone.Samples();
  tone.MakeSeamless(0.1f);
  for (std::size_t i = 0; i < tone.Samples().size(); i += 97)
    ASSERT_NEAR(tone.Samples()[i], before[i], 1e-4f) << i;
}

TEST(ClipBuilder, NormalizeBringsThePeakToTheGivenLevelAndLeavesSilenceSilent) {
  ClipBuilder builder(0.1f);
  builder.Add(Note{.seconds = 0.1f, .hertz = 440.f, .amplitude = 0.2f});
  builder.Normalize(0.8f);
  EXPECT_FLOAT_EQ(Peak(builder.Samples(), 0, builder.Samples().size()), 0.8f);
  ClipBuilder silence(0.1f);
  silence.Normalize(0.8f);
  EXPECT_EQ(Peak(silence.Samples(), 0, silence.Samples().size()), 0.f);
  // A length of zero still yields a clip, one with no samples.
  EXPECT_TRUE(ClipBuilder(0.f).Build("empty")->Samples().empty());
}

}  // namespace
}  // namespace vex
