/*
 * Draws the state of AdOverlay as a tree of UI objects and sends the player's taps back to it.
 * Attach brings the system up, and from then on OnFrameBegin compares the current view with the
 * tree each frame: it builds the tree when an ad has appeared, updates the bar and close button,
 * and destroys the tree when the ad has gone. No ad state is kept here, only references to the
 * objects that change.
 */
#include "engine/services/ad_overlay_screen.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vex {
namespace {

// A child of `parent` stretched between two anchor points, inset by `inset` pixels on each side.
GameObject& Stretched(const char* name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 inset = {}) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  RectTransform& rect = RectTransform::Require(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  // The size delta is relative to the anchored area, so an inset of 10 gives -20, which takes 10
  // pixels off each side.
  rect.SetSizeDelta({-2 * inset.x, -2 * inset.y});
  rect.SetAnchoredPosition({0, 0});
  return *object;
}

Text& Caption(GameObject& parent, const char* name, std::string text, int size, Vector2 anchorMin,
              Vector2 anchorMax) {
  Text* caption = Stretched(name, parent, anchorMin, anchorMax).AddComponent<Text>();
  caption->SetText(std::move(text));
  caption->SetFontSize(size);
  caption->SetAlignment(Text::Alignment::Center);
  caption->SetColor(Color::White());
  // Captions lie over the ad area and the close button, so they must not catch the taps meant for
  // those.
  caption->SetRaycastTarget(false);
  return *caption;
}

}  // namespace

void AdOverlayScreen::Attach() {
  EngineSystems::Get<AdOverlayScreen>();
}

// Uses TryGet, so asking for the root before any ad was attached gives null.
GameObject* AdOverlayScreen::Root() {
  auto* screen = EngineSystems::TryGet<AdOverlayScreen>();
  return screen ? screen->root_.Get() : nullptr;
}

void AdOverlayScreen::OnFrameBegin() {
  const AdOverlay::View* ad = AdOverlay::Current();
  if (!ad) {
    if (GameObject* root = root_.Get()) Object::DestroyImmediate(root);
    return;
  }
  if (!root_) Build();
  // After 2 of 5 seconds the bar is 0.4 full; a zero length counts as full and avoids a division
  // by zero.
  if (Image* bar = progress_.Get())
    bar->SetFillAmount(ad->lengthSeconds > 0 ? ad->elapsedSeconds / ad->lengthSeconds : 1.f);
  // Touches the active state only when it differs from the view, not on every frame.
  if (GameObject* close = closeButton_.Get();
      close && close->IsActiveSelf() != ad->closeButtonShown) {
    close->SetActive(ad->closeButtonShown);
  }
}

// Needs a current ad, which OnFrameBegin has checked before calling.
void AdOverlayScreen::Build() {
  const AdOverlay::View& ad = *AdOverlay::Current();
  GameObject* root = GameObject::Create("Ad Overlay");
  Scene::DontDestroyOnLoad(*root);
  RectTransform::Require(*root);
  root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  // The overlay must take taps even in a scene that has no event system of its own.
  if (!EventSystem::Current())
    GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<EventSystem>();

  GameObject& area = Stretched("Ad", *root, {0, 0}, {1, 1});
  Image* backdrop = area.AddComponent<Image>();
  backdrop->SetColor(Color(0.1f, 0.1f, 0.1f, 0.97f));
  area.AddComponent<Button>()->OnClick().AddListener([] { AdOverlay::PressAd(); });

  Caption(area, "Title", fmt::format("Test ad ({})", ad.format), 32, {0, 0.5f}, {1, 0.62f});
  Caption(area, "Unit", ad.adUnitId, 18, {0, 0.44f}, {1, 0.5f});

  // The anchors are fractions of the ad area: the bar spans 20% to 80% of its width and is 2% of
  // its height.
  GameObject& track = Stretched("Progress", area, {0.2f, 0.36f}, {0.8f, 0.38f});
  Image* bar = track.AddComponent<Image>();
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  bar->SetFillAmount(0.f);
  bar->SetRaycastTarget(false);

  // Drawn after the ad area, so it is the topmost target in its corner.
  GameObject* close = GameObject::Create("Close", &area.GetTransform());
  RectTransform& closeRect = RectTransform::Require(*close);
  // Anchors and pivot share one corner, so the 64 by 64 button keeps a 16 pixel margin there at
  // any screen size.
  closeRect.SetAnchors({1, 1}, {1, 1});
  closeRect.SetPivot({1, 1});
  closeRect.SetSizeDelta({64, 64});
  closeRect.SetAnchoredPosition({-16, -16});
  close->AddComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.3f, 1));
  close->AddComponent<Button>()->OnClick().AddListener([] { AdOverlay::PressClose(); });
  Caption(*close, "X", "X", 28, {0, 0}, {1, 1});
  close->SetActive(ad.closeButtonShown);

  root_ = root;
  progress_ = bar;
  closeButton_ = close;
}

}  // namespace vex
