// Costs of the presentation state that runs every frame: tweens restarted on the same target,
// dynamic mesh rebuilds (tyre marks) and UI hit tests.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace vex {
namespace {

// `panels` UI panels, each moved by a 0.1 s tween started anew every frame, as the run manager
// does with its results panel; the frame loop runs them.
void BM_TweenRestartedEveryFrame(benchmark::State& state) {
  const int panels = static_cast<int>(state.range(0));
  Runtime runtime;
  std::vector<RectTransform*> rects;
  for (int i = 0; i < panels; ++i)
    rects.push_back(&RectTransform::Require(*GameObject::Create("panel")));
  const auto restart = [&] {
    for (RectTransform* rect : rects) Tweens::AnchorPosY(*rect, 50.f, 0.1f).ReplaceOthers();
  };
  for (int warm = 0; warm < 5; ++warm) {
    restart();
    runtime.Step();
  }
  long startAllocations = 0;
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    const long beforeStart = bench::AllocationCount();
    restart();
    startAllocations += bench::AllocationCount() - beforeStart;
    runtime.Step();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["tween_start_allocs_per_frame"] = static_cast<double>(startAllocations) / frames;
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / frames;
  // The benchmark runs this function several times: each run starts from an empty scene.
  for (RectTransform* rect : rects) Object::DestroyImmediate(&rect->GetGameObject());
}
BENCHMARK(BM_TweenRestartedEveryFrame)->Arg(1)->Arg(50);

// A tyre-mark strip of `quads` quads rebuilt in the order the game uses every frame.
void BM_DynamicMeshRebuild(benchmark::State& state) {
  const auto quads = static_cast<std::size_t>(state.range(0));
  Mesh marks("tyre marks");
  marks.MarkDynamic();
  std::vector<Vector3> vertices(quads * 4, Vector3{1, 0, 2});
  std::vector<Vector3> normals(quads * 4, Vector3::Up());
  std::vector<Vector4> tangents(quads * 4, Vector4{1, 0, 0, -1});
  std::vector<Color> colors(quads * 4, Color{0, 0, 0, 0.5f});
  std::vector<Vector2> uv(quads * 4);
  std::vector<int> triangles;
  for (std::size_t q = 0; q < quads; ++q) {
    const int v = static_cast<int>(q * 4);
    for (const int i : {v, v + 1, v + 2, v, v + 2, v + 3}) triangles.push_back(i);
  }
  const auto rebuild = [&] {
    marks.Clear();
    marks.SetVertices(vertices);
    marks.SetNormals(normals);
    marks.SetTangents(tangents);
    marks.SetTriangles(triangles);
    marks.SetColors(colors);
    marks.SetUv(uv);
  };
  rebuild();
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    rebuild();
    benchmark::DoNotOptimize(marks.GetBounds());
  }
  state.counters["allocs_per_rebuild"] = static_cast<double>(bench::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_DynamicMeshRebuild)->Arg(256)->Arg(1024);

// The topmost element under a finger on a canvas of `elements` images.
void BM_UiHitTest(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  Runtime runtime;
  Screen::SetResolution(1920, 1080);
  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < elements; ++i) {
    GameObject* element = GameObject::Create("element", &canvas->GetTransform());
    RectTransform& rect = RectTransform::Require(*element);
    rect.SetSizeDelta({60, 60});
    rect.SetAnchoredPosition(
        {static_cast<float>(i % 20) * 80.f - 760.f, static_cast<float>(i / 20) * 80.f - 400.f});
    element->AddComponent<Image>();
  }
  UiRaycast::TopmostAt({10, 10});
  const long before = bench::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(UiRaycast::TopmostAt({960, 540}));
  state.counters["allocs_per_hit_test"] = static_cast<double>(bench::AllocationCount() - before) /
                                          static_cast<double>(state.iterations());
  Object::DestroyImmediate(canvas);
}
BENCHMARK(BM_UiHitTest)->Arg(50)->Arg(200);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
