#include "app/scenes/material_preview_tool.hpp"

#include <vector>

#include "app/scenes/road_scenery.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/material_preview.hpp"
#include "game/race/road/road_segment.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// Under the HUD (10): the pause and the other screens cover the button as they cover the HUD.
constexpr int kSortingOrder = 9;
constexpr Vector2 kOpener{200, 64};
// Along the top edge, between the run's readouts at the left and the caption of the overlay
// in the middle, where no notice comes.
constexpr Vector2 kOpenerAnchor{0.5f, 1};
constexpr Vector2 kOpenerPivot{0.5f, 1};
constexpr Vector2 kOpenerOffset{-420, -12};
constexpr Color kOpenerColor{0.04f, 0.05f, 0.07f, 0.85f};
constexpr const char* kOpenLabel = "MATERIALS";
constexpr const char* kCloseLabel = "CLOSE";

// The drawn surface of every road segment, the pooled copies as well as the laid ones.
std::vector<Ref<Renderer>> RoadSurfaces() {
  std::vector<Ref<Renderer>> surfaces;
  for (const RoadSegment* segment : FindObjectsOfType<RoadSegment>(true)) {
    for (MeshRenderer* renderer :
         segment->GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
      if (renderer->GetGameObject().GetName() == kRoadSurfaceName) surfaces.emplace_back(renderer);
    }
  }
  return surfaces;
}

// The road paints a tester compares: the scene's own asphalt first, so that it can be picked
// again, then new and worn asphalt, concrete, and the red of a bus lane.
void AddRoadPaints(MaterialPreview& preview) {
  const std::vector<Ref<Renderer>> surfaces = RoadSurfaces();
  if (!surfaces.empty() && surfaces.front()->SharedMaterial()) {
    preview.materials.push_back(surfaces.front()->SharedMaterial());
  }
  preview.materials.push_back(SolidMaterial("Fresh asphalt", {0.08f, 0.08f, 0.09f, 1}));
  preview.materials.push_back(SolidMaterial("Worn asphalt", {0.4f, 0.39f, 0.37f, 1}));
  preview.materials.push_back(SolidMaterial("Concrete", {0.62f, 0.61f, 0.58f, 1}));
  preview.materials.push_back(SolidMaterial("Bus lane", {0.5f, 0.16f, 0.14f, 1}));
}

}  // namespace

void BuildMaterialPreviewTool() {
  if (!Device::IsDebugBuild()) return;
  GameObject* root = GameObject::Create("MaterialPreviewTool");
  MakeCanvas(*root, {.fit = Fit::Expand, .sortingOrder = kSortingOrder});

  auto* preview = root->AddComponent<MaterialPreview>();
  preview->SetEnabled(false);
  AddRoadPaints(*preview);

  Button* opener = AddButton("MaterialPreviewButton", *root, {0, 0}, kOpener, kOpenLabel, {},
                             {.face = kOpenerColor, .labelBox = kOpener, .fontSize = 30});
  PlaceOnEdge(opener->GetGameObject(), kOpenerAnchor, kOpenerPivot, kOpenerOffset);
  Text* label = &LabelOf(*opener);
  // The surfaces are found as the overlay opens: the road pools its copies once the run starts.
  opener->OnClick().AddListener(preview, [preview, label] {
    const bool open = !preview->IsEnabled();
    if (open) preview->targets = RoadSurfaces();
    preview->SetEnabled(open);
    label->SetText(open ? kCloseLabel : kOpenLabel);
  });
}

}  // namespace vex
