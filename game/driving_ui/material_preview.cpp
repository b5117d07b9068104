#include "game/driving_ui/material_preview.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"

namespace vex {
namespace {

constexpr Color kListButtonColour{1.f, 0.75f, 0.5f, 1.f};
constexpr int kOverlaySortOrder = 1000;

}  // namespace

MaterialPreview::Rect MaterialPreview::CaptionRect(float w, float /*h*/) {
  return {w / 2.f - 75.f, 10.f, 200.f, 30.f};
}
MaterialPreview::Rect MaterialPreview::SwitchRect(float w, float h) {
  return {w / 2.f - 50.f, h - 30.f, 200.f, 30.f};
}
MaterialPreview::Rect MaterialPreview::PreviousRect(float /*w*/, float /*h*/) {
  return {5.f, 5.f, 50.f, 30.f};
}
MaterialPreview::Rect MaterialPreview::NextRect(float w, float /*h*/) {
  return {w - 55.f, 5.f, 50.f, 30.f};
}

std::vector<MaterialPreview::ListButton> MaterialPreview::ListLayout(int count, float w,
                                                                     float /*h*/) {
  std::vector<ListButton> buttons;
  const int left = count / 2;
  for (int i = 0; i < count; ++i) {
    const bool inLeft = i < left;
    const int row = inLeft ? i : i - left;
    buttons.push_back({{inLeft ? 10.f : w - 120.f, 10.f + 30.f * row, 110.f, 20.f}, i});
  }
  return buttons;
}

void MaterialPreview::Previous() {
  if (materials.empty()) return;
  Select(current_ == 0 ? static_cast<int>(materials.size()) - 1 : current_ - 1);
}

void MaterialPreview::Next() {
  if (materials.empty()) return;
  Select(current_ + 1 >= static_cast<int>(materials.size()) ? 0 : current_ + 1);
}

void MaterialPreview::Select(int index) {
  if (index < 0 || index >= static_cast<int>(materials.size())) return;
  current_ = index;
  Apply();
  if (GameObject* overlay = overlay_.Get()) {
    if (Transform* caption = overlay->GetTransform().Find("Caption")) {
      if (Text* text = caption->GetGameObject().GetComponent<Text>()) {
        text->SetText(Texts::Get(DrivingUiTexts::kMaterialCaption) + materials[index]->Name());
      }
    }
  }
}

void MaterialPreview::SetListMode(bool on) {
  listMode_ = on;
}

void MaterialPreview::Apply() {
  for (const Ref<Renderer>& target : targets) {
    if (Renderer* renderer = target.Get()) renderer->SetSharedMaterial(materials[current_]);
  }
}

void MaterialPreview::Start() {
  GameObject* overlay =
      GameObject::Create("MaterialPreviewOverlay", &GetGameObject().GetTransform());
  overlay->AddComponent<Canvas>()->SetSortingOrder(kOverlaySortOrder);
  overlay_ = overlay;
}

// The overlay is drawn anew when the screen size or the mode changes.
void MaterialPreview::Update() {
  if (Screen::Width() == builtWidth_ && Screen::Height() == builtHeight_ &&
      listMode_ == builtListMode_) {
    return;
  }
  Rebuild();
}

GameObject* MaterialPreview::Control(const std::string& name, const Rect& rect,
                                     const std::string& label) {
  GameObject* control = GameObject::Create(name, &overlay_->GetTransform());
  RectTransform& place = RectTransform::Require(*control);
  place.SetAnchorMin({0.f, 1.f});
  place.SetAnchorMax({0.f, 1.f});
  place.SetPivot({0.f, 1.f});
  place.SetSizeDelta({rect.width, rect.height});
  place.SetAnchoredPosition({rect.x, -rect.y});
  Text* text = control->AddComponent<Text>();
  text->SetText(label);
  text->SetColor(Color::White());
  return control;
}

void MaterialPreview::Rebuild() {
  GameObject* overlay = overlay_.Get();
  if (!overlay) return;
  while (overlay->GetTransform().ChildCount() > 0) {
    GameObject* child = &overlay->GetTransform().GetChild(0)->GetGameObject();
    child->GetTransform().SetParent(nullptr);
    GameObject::Destroy(child);
  }
  builtWidth_ = Screen::Width();
  builtHeight_ = Screen::Height();
  builtListMode_ = listMode_;
  const auto w = static_cast<float>(builtWidth_), h = static_cast<float>(builtHeight_);
  using namespace DrivingUiTexts;
  const std::string name = materials.empty() ? std::string() : materials[current_]->Name();
  Control("Caption", CaptionRect(w, h), Texts::Get(kMaterialCaption) + name);
  const auto button = [this](GameObject* control, Color colour, std::function<void()> click) {
    Image* face = GameObject::Create("Face", &control->GetTransform())->AddComponent<Image>();
    RectTransform& place = RectTransform::Require(face->GetGameObject());
    place.SetAnchorMin({0.f, 0.f});
    place.SetAnchorMax({1.f, 1.f});
    place.SetSizeDelta({});
    face->SetColor(colour);
    control->AddComponent<Button>()->OnClick().AddListener(this, std::move(click));
  };
  button(Control("ListSwitch", SwitchRect(w, h), Texts::Get(kMaterialListSwitch)), Color::White(),
         [this] { SetListMode(!listMode_); });
  if (listMode_) {
    for (const ListButton& entry : ListLayout(static_cast<int>(materials.size()), w, h)) {
      button(Control("Material" + std::to_string(entry.material), entry.rect,
                     materials[entry.material]->Name()),
             kListButtonColour, [this, index = entry.material] { Select(index); });
    }
    return;
  }
  button(Control("Previous", PreviousRect(w, h), Texts::Get(kMaterialPrevious)), Color::White(),
         [this] { Previous(); });
  button(Control("Next", NextRect(w, h), Texts::Get(kMaterialNext)), Color::White(),
         [this] { Next(); });
}

}  // namespace vex
