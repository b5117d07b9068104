// Costs of the math the physics step and per-frame updates lean on.
#include <benchmark/benchmark.h>

#include "engine/math/animation_curve.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/number_text.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/smooth_damp.hpp"

namespace vex {
namespace {

// Each rotation takes the previous result as input, so the iterations form a dependency chain and
// cannot overlap. A rotation keeps the vector's length, so v stays in range however long the run
// is.
void BM_QuaternionRotateVector(benchmark::State& state) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  Vector3 v{1, 2, 3};
  for (auto _ : state) {
    v = q * v;
    // Without this the compiler could drop the unused result and time an empty loop.
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_QuaternionEulerRoundTrip(benchmark::State& state) {
  Vector3 angles{10, 20, 30};
  for (auto _ : state) {
    angles = Quaternion::Euler(angles).EulerAngles();
    benchmark::DoNotOptimize(angles);
  }
}
BENCHMARK(BM_QuaternionEulerRoundTrip);

void BM_MatrixTrsInverse(benchmark::State& state) {
  const Quaternion rotation = Quaternion::Euler(10, 20, 30);
  for (auto _ : state) {
    // Built inside the loop, so the figure covers composing the matrix as well as inverting it.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {1, 2, 1});
    benchmark::DoNotOptimize(m.Inverse());
  }
}
BENCHMARK(BM_MatrixTrsInverse);

void BM_MatrixMultiply(benchmark::State& state) {
  const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
  Matrix4x4 b = Matrix4x4::Identity();
  for (auto _ : state) {
    b = a * b;
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixGetRotation(benchmark::State& state) {
  // Built once outside the loop, so only the extraction is timed.
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 200, 30), {1, 2, 1});
  for (auto _ : state) benchmark::DoNotOptimize(m.GetRotation());
}
BENCHMARK(BM_MatrixGetRotation);

// A torque-curve sized curve, evaluated across its range as the engine step does.
void BM_CurveEvaluate(benchmark::State& state) {
  const AnimationCurve torque{
      {750, 0.8f}, {2000, 0.9f}, {4500, 1.0f}, {6000, 0.95f}, {7000, 0.85f}};
  float rpm = 0.0f;
  for (auto _ : state) {
    // Sweeps 0, 37, 74 and so on up to 8029, then restarts at 0: 218 values, of which 49 fall
    // outside the keys at 750 and 7000.
    rpm = rpm > 8000.0f ? 0.0f : rpm + 37.0f;
    benchmark::DoNotOptimize(torque.Evaluate(rpm));
  }
}
BENCHMARK(BM_CurveEvaluate);

void BM_SmoothDamp(benchmark::State& state) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (auto _ : state) {
    // Value and velocity carry over between iterations, so long runs mostly time the motion
    // settled near 1000.
    value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_SmoothDamp);

void BM_FormatFloat(benchmark::State& state) {
  float value = 0.1f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatFloat(value));
    // Changes the number to format: 0.1, 0.47, 0.84.
    value += 0.37f;
  }
}
BENCHMARK(BM_FormatFloat);

}  // namespace
}  // namespace vex
// Defines main, so it must stand outside the namespaces.
BENCHMARK_MAIN();
