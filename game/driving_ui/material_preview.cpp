/*
 * Draws a debug overlay for trying materials on a set of renderers. Update draws the controls and
 * handles their clicks in one pass: previous and next buttons or, with the toggle on, a button per
 * material. A click goes through Select, which stores the index in current_ and has Apply hand
 * that material to the targets.
 */
#include "game/driving_ui/material_preview.hpp"

#include <string>

#include "engine/core/text_table.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/debug_overlay.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"

namespace vex {
namespace {

constexpr Color kListButtonColour{1.f, 0.75f, 0.5f, 1.f};

// A list may hold an empty slot; it shows as a material without a name.
std::string NameOf(const std::shared_ptr<Material>& material) {
  return material ? material->Name() : std::string();
}

}  // namespace

Rect MaterialPreview::CaptionRect(float w, float /*h*/) {
  return {w / 2.f - 75.f, 10.f, 200.f, 30.f};
}

Rect MaterialPreview::SwitchRect(float w, float h) {
  return {w / 2.f - 50.f, h - 30.f, 200.f, 30.f};
}

Rect MaterialPreview::PreviousRect(float /*w*/, float /*h*/) {
  return {5.f, 5.f, 50.f, 30.f};
}

Rect MaterialPreview::NextRect(float w, float /*h*/) {
  return {w - 55.f, 5.f, 50.f, 30.f};
}

// The first half of the list runs down the left edge and the rest down the right. Of 5 entries, 0
// and 1 stand left and 2 to 4 right; index 3 is in row 1, at y 40.
Rect MaterialPreview::ListButtonRect(int index, int count, float w) {
  const int left = count / 2;
  const bool inLeft = index < left;
  const int row = inLeft ? index : index - left;
  return {inLeft ? 10.f : w - 120.f, 10.f + 30.f * static_cast<float>(row), 110.f, 20.f};
}

void MaterialPreview::Update() {
  const auto w = static_cast<float>(Screen::Width());
  const auto h = static_cast<float>(Screen::Height());
  const int count = static_cast<int>(materials.size());
  // The list may have been shortened since the last pick.
  if (current_ >= count) current_ = 0;
  // The overlay's colour is shared state, so it is saved here and put back at the end, or later
  // drawing would take on the tint.
  const Color before = DebugOverlay::GetColor();
  DebugOverlay::SetColor(Color::White());
  const std::string name = count > 0 ? NameOf(materials[current_]) : std::string();
  DebugOverlay::Label(CaptionRect(w, h), Texts::Get(DrivingUiTexts::kMaterialCaption) + name);
  listMode_ = DebugOverlay::Toggle(SwitchRect(w, h), listMode_,
                                   Texts::Get(DrivingUiTexts::kMaterialListSwitch));
  if (listMode_) {
    DebugOverlay::SetColor(kListButtonColour);
    for (int i = 0; i < count; ++i) {
      if (DebugOverlay::Button(ListButtonRect(i, count, w), NameOf(materials[i]))) Select(i);
    }
  } else {
    // With an empty list the steps have nothing to go to.
    const bool previous =
        DebugOverlay::Button(PreviousRect(w, h), Texts::Get(DrivingUiTexts::kMaterialPrevious));
    const bool next =
        DebugOverlay::Button(NextRect(w, h), Texts::Get(DrivingUiTexts::kMaterialNext));
    // The steps wrap round: with 3 materials, previous from 0 goes to 2 and next from 2 goes to 0.
    if (count > 0 && previous) Select(current_ == 0 ? count - 1 : current_ - 1);
    if (count > 0 && next) Select(current_ + 1 >= count ? 0 : current_ + 1);
  }
  DebugOverlay::SetColor(before);
}

// The index must lie within the list, because Apply uses it unchecked; the calls in Update ensure
// that.
void MaterialPreview::Select(int index) {
  current_ = index;
  Apply();
}

void MaterialPreview::Apply() const {
  const std::shared_ptr<Material>& material = materials[static_cast<std::size_t>(current_)];
  // An empty slot of the list leaves the targets as they are.
  if (!material) return;
  for (const Ref<Renderer>& target : targets) {
    if (Renderer* renderer = target.Get()) renderer->SetSharedMaterial(material);
  }
}

}  // namespace vex
