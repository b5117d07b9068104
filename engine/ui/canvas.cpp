/*
 * Keeps a registry of enabled canvases and uses it to refit them when the screen resizes and to
 * list the layers in drawing order. Enabling a canvas registers it and fits it at once, which also
 * catches up on a resize it missed while disabled. Hierarchy questions are answered by walking up
 * the parents on each call, so nothing needs updating when an object moves.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {
namespace {

struct CanvasRegistry {
  // Raw pointers to enabled components: each one leaves in its OnDisable.
  std::vector<Canvas*> live;  // in the order they were enabled
  // Lets the first canvas to awake add the one resize listener that serves them all.
  bool screenHooked = false;
};

CanvasRegistry& Registry() {
  static CanvasRegistry* registry = [] {
    auto* created = new CanvasRegistry();  // outlives static teardown
    // The lambda reads the static pointer when it runs, so it must not run before this initialiser
    // has returned.
    StaticState::RegisterReset([] { registry->live.clear(); });
    return created;
  }();
  return *registry;
}

}  // namespace

int Canvas::SortingOrder() const {
  // A nested canvas without an override ignores its own number: set to 9 under a root with 5, it
  // answers 5. The recursion ends at the nearest canvas that starts a layer, at the latest the
  // root.
  if (StartsLayer()) return sortingOrder_;
  const GameObject* parent = GetGameObject().GetParent();
  const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return above ? above->SortingOrder() : sortingOrder_;
}

bool Canvas::IsRootCanvas() const {
  const GameObject* parent = GetGameObject().GetParent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (GameObject* node = GetGameObject().GetParent(); node; node = node->GetParent()) {
    // Keeps overwriting, so the topmost canvas wins, not the nearest; with none above, the canvas
    // itself is the answer.
    if (Canvas* above = node->GetComponent<Canvas>()) root = above;
  }
  return root;
}

void Canvas::Awake() {
  RectTransform::Require(GetGameObject());
  CanvasRegistry& registry = Registry();
  if (!registry.screenHooked) {
    registry.screenHooked = true;
    Screen::Resized().Add([] { RefreshAllRoots(); });
  }
}

void Canvas::OnEnable() {
  Registry().live.push_back(this);
  RefreshLayout();
}

void Canvas::OnDisable() {
  std::erase(Registry().live, this);
}

void Canvas::RefreshLayout() {
  if (!IsRootCanvas()) return;
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(width, height) : 1.f;
  RectTransform& rect = RectTransform::Require(GetGameObject());
  Transform& transform = GetTransform();
  transform.SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
  transform.SetLocalRotation(Quaternion::Identity());
  rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect.SetPivot({0.5f, 0.5f});
  // Dividing by the scale cancels the local scale above. A 1920 x 1080 screen at factor 2 gives a
  // 960 x 540 rectangle that still covers every pixel, with its centred pivot at (960, 540).
  rect.SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
  transform.SetLocalPosition({width * 0.5f, height * 0.5f, 0.f});
}

void Canvas::CollectLayers(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* canvas : Registry().live) {
    if (canvas->StartsLayer()) out.push_back(canvas);
  }
  // A total order (ties by creation), so the plain sort is stable and allocates nothing.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->GetInstanceId() < b->GetInstanceId();
  });
}

void Canvas::RefreshAllRoots() {
  // Nested canvases are in the list too; RefreshLayout returns early for them.
  for (Canvas* canvas : Registry().live) canvas->RefreshLayout();
}

}  // namespace vex
