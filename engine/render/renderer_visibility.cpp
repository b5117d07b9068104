#include "engine/render/renderer_visibility.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

bool RendererVisibility::Sees(const Camera& camera, const Renderer& renderer) {
  const Bounds bounds = renderer.GetBounds();
  const Vector3 low = bounds.Min();
  const Vector3 high = bounds.Max();
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, minZ = 1e30f, maxZ = -1e30f;
  bool behind = false;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                        corner & 4 ? high.z : low.z};
    const Vector3 view = camera.WorldToViewportPoint(point);
    minZ = std::min(minZ, view.z);
    maxZ = std::max(maxZ, view.z);
    if (view.z <= 0.f) {
      behind = true;  // its projection is mirrored: judge by depth alone
      continue;
    }
    minX = std::min(minX, view.x);
    maxX = std::max(maxX, view.x);
    minY = std::min(minY, view.y);
    maxY = std::max(maxY, view.y);
  }
  if (maxZ < camera.NearClipPlane() || minZ > camera.FarClipPlane()) return false;
  if (behind) return true;
  return maxX >= 0.f && minX <= 1.f && maxY >= 0.f && minY <= 1.f;
}

void RendererVisibility::SetVisible(Renderer& renderer, bool visible) {
  if (renderer.visible_ == visible) return;
  renderer.visible_ = visible;
  std::vector<Ref<Behaviour>> listeners;
  GameObject& object = renderer.GetGameObject();
  for (Behaviour* behaviour : object.GetComponents<Behaviour>()) listeners.emplace_back(behaviour);
  for (auto& listener : listeners) {
    if (Behaviour* alive = listener.Get()) {
      if (visible) {
        alive->OnBecameVisible();
      } else {
        alive->OnBecameInvisible();
      }
    }
  }
}

void RendererVisibility::OnDraw() {
  // Handlers may enable or disable renderers: walk a copy taken before any is called.
  walk_.assign(Renderer::AllEnabled().begin(), Renderer::AllEnabled().end());
  for (auto& ref : walk_) {
    Renderer* renderer = ref.Get();
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    bool seen = false;
    for (const Camera* camera : Camera::AllCameras()) {
      if (camera->IsActiveAndEnabled() && Sees(*camera, *renderer)) {
        seen = true;
        break;
      }
    }
    SetVisible(*renderer, seen);
  }
}

}  // namespace vex
