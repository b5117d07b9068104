/*
 * Flattens the canvas layers into one back-to-front list of graphics and answers pointer hits by
 * walking that list backwards, so hit order is the exact reverse of draw order. The list is
 * rebuilt for each query in static scratch vectors, so queries must not overlap or run on several
 * threads.
 */
#include "engine/ui/ui_raycast.hpp"

#include "engine/core/component_cast.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace vex {
namespace {

void CollectLayer(const GameObject& node, std::vector<Graphic*>& out, bool isLayerRoot) {
  if (!node.IsActiveInHierarchy()) return;
  // The root is exempt: a canvas that sorts on its own would otherwise skip itself when its own
  // layer is collected.
  if (!isLayerRoot) {
    // A canvas that sorts on its own is a layer of its own.
    const Canvas* canvas = FirstComponent<Canvas>(node);
    if (canvas && canvas->IsEnabled() && canvas->OverrideSorting()) return;
  }
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    if (Graphic* graphic = ComponentCast<Graphic>(node.GetComponentAt(i))) out.push_back(graphic);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectLayer(*node.GetChild(i), out, false);
}

std::vector<Canvas*>& LayerScratch() {
  static std::vector<Canvas*> layers;
  return layers;
}

std::vector<Graphic*>& GraphicScratch() {
  static std::vector<Graphic*> graphics;
  return graphics;
}

}  // namespace

void UiRaycast::CollectDrawOrder(std::vector<Graphic*>& out) {
  out.clear();
  std::vector<Canvas*>& layers = LayerScratch();
  Canvas::CollectLayers(layers);
  for (Canvas* layer : layers) CollectLayer(layer->GetGameObject(), out, true);
}

void UiRaycast::HitsAt(Vector2 screenPoint, std::vector<Graphic*>& out) {
  out.clear();
  std::vector<Graphic*>& graphics = GraphicScratch();
  CollectDrawOrder(graphics);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if ((*it)->IsHitBy(screenPoint)) out.push_back(*it);
  }
}

// Stops at the first hit from the end, so graphics beneath it are not tested.
Graphic* UiRaycast::TopmostAt(Vector2 screenPoint) {
  std::vector<Graphic*>& graphics = GraphicScratch();
  CollectDrawOrder(graphics);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if ((*it)->IsHitBy(screenPoint)) return *it;
  }
  return nullptr;
}

}  // namespace vex
