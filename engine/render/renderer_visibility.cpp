#include "engine/render/renderer_visibility.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scratch_list.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

bool RendererVisibility::Sees(const Camera& camera, const Renderer& renderer) {
  return Sees(View{Camera::Projector(camera), camera.NearClipPlane(), camera.FarClipPlane()},
              renderer);
}

bool RendererVisibility::Sees(const View& view, const Renderer& renderer) {
  const Bounds bounds = renderer.GetBounds();
  const Camera::Projector& projector = view.projector;
  const Vector3 centre = projector.ToLocal(bounds.center);
  const Vector3 extents = bounds.extents;
  const Vector3 edgeX = projector.LocalDirection(Vector3{extents.x, 0.f, 0.f});
  const Vector3 edgeY = projector.LocalDirection(Vector3{0.f, extents.y, 0.f});
  const Vector3 edgeZ = projector.LocalDirection(Vector3{0.f, 0.f, extents.z});
  // Most of a road lies behind the camera or past its far plane: the corners' depths are the
  // centre's give or take the edges' reach along the view, and a box wholly out of the depth
  // range needs no corner projected. The slack covers the corners' own rounding.
  const float reach = std::fabs(edgeX.z) + std::fabs(edgeY.z) + std::fabs(edgeZ.z);
  const float slack = 1e-4f * (1.f + std::fabs(centre.z) + reach);
  if (centre.z + reach + slack < view.nearPlane || centre.z - reach - slack > view.farPlane) {
    return false;
  }
  // A box whose centre is in view is seen: its corners' depths lie on both sides of the centre's,
  // and their projections around the centre's (a projection keeps what lies between points in
  // front of the camera between their images).
  constexpr float kInside = 1e-4f;
  if (centre.z >= view.nearPlane + slack && centre.z <= view.farPlane - slack) {
    const Vector3 middle = projector.LocalToViewport(centre);
    if (middle.x >= kInside && middle.x <= 1.f - kInside && middle.y >= kInside &&
        middle.y <= 1.f - kInside) {
      return true;
    }
  }
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, minZ = 1e30f, maxZ = -1e30f;
  bool behind = false;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local = centre + (corner & 1 ? edgeX : -edgeX) + (corner & 2 ? edgeY : -edgeY) +
                          (corner & 4 ? edgeZ : -edgeZ);
    const Vector3 projected = projector.LocalToViewport(local);
    minZ = std::min(minZ, projected.z);
    maxZ = std::max(maxZ, projected.z);
    if (projected.z <= 0.f) {
      behind = true;  // its projection is mirrored: judge by depth alone
      continue;
    }
    minX = std::min(minX, projected.x);
    maxX = std::max(maxX, projected.x);
    minY = std::min(minY, projected.y);
    maxY = std::max(maxY, projected.y);
  }
  if (maxZ < view.nearPlane || minZ > view.farPlane) return false;
  if (behind) return true;
  return maxX >= 0.f && minX <= 1.f && maxY >= 0.f && minY <= 1.f;
}

void RendererVisibility::SetVisible(Renderer& renderer, bool visible) {
  if (renderer.visible_ == visible) return;
  renderer.visible_ = visible;
  // Handlers may add or remove components; a renderer switched off by a handler of another one
  // comes back here, so the list is a borrowed one of its own.
  ScratchList<Ref<Behaviour>> listeners;
  GameObject& object = renderer.GetGameObject();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i)))
      listeners->emplace_back(behaviour);
  }
  for (auto& listener : *listeners) {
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
  // Handlers of one renderer may move a camera or switch one off: the views of the frame are
  // taken before any is called, as the list of renderers is.
  views_.clear();
  for (const Camera* camera : Camera::AllCameras()) {
    if (camera->IsActiveAndEnabled())
      views_.push_back(
          {Camera::Projector(*camera), camera->NearClipPlane(), camera->FarClipPlane()});
  }
  // Without a camera one walk leaves every renderer unseen, and only a walk with a camera makes
  // one seen (a new renderer starts unseen): until a camera is on again there is nothing to tell.
  if (views_.empty() && noneSeen_) return;
  // Handlers may enable or disable renderers: walk a copy taken before any is called.
  const std::vector<Renderer*>& enabled = Renderer::AllEnabled();
  // Room grows by doubling: the count of renderers creeps up as the road fills, and an exact fit
  // would allocate at each new high.
  if (walk_.capacity() < enabled.size()) walk_.reserve(enabled.size() * 2);
  walk_.assign(enabled.begin(), enabled.end());
  for (auto& ref : walk_) {
    Renderer* renderer = ref.Get();
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    bool seen = false;
    for (const View& view : views_) {
      if (Sees(view, *renderer)) {
        seen = true;
        break;
      }
    }
    SetVisible(*renderer, seen);
  }
  noneSeen_ = views_.empty();
}

}  // namespace vex
