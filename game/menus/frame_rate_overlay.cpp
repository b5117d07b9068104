#include "game/menus/frame_rate_overlay.hpp"

#include <fmt/format.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/menu_texts.hpp"

namespace vex {

Color FrameRateOverlay::ColorFor(float average) {
  if (average >= kSmoothFrom) return {0, 1, 0, 1};
  if (average <= kStutterUpTo) return {1, 235.f / 255.f, 4.f / 255.f, 1};
  return {1, 0, 0, 1};
}

void FrameRateOverlay::Awake() {
  Scene::DontDestroyOnLoad(GetGameObject());
}

void FrameRateOverlay::Start() {
  Application::SetTargetFrameRate(kTargetFrameRate);
  StartRoutine(Measure());
}

void FrameRateOverlay::Update() {
  // One over the real frame time: the same as the time scale over the scaled frame time, but
  // also a number while the game is frozen.
  const float frameTime = Time::UnscaledDeltaTime();
  if (frameTime <= 0) return;
  ++frameCount_;
  rateSum_ += 1 / frameTime;
}

Routine FrameRateOverlay::Measure() {
  for (;;) {
    // No frame counted yet (the first pass runs at once) is no reading: the label waits.
    if (frameCount_ > 0) {
      const float average = rateSum_ / static_cast<float>(frameCount_);
      labelText_ = fmt::format("{:.{}f}{}", average, kDecimalsRange.Clamp(decimals),
                               Texts::Get(MenuTexts::kFrameRateSuffix));
      textColor_ = ColorFor(average);
    }
    rateSum_ = 0;
    frameCount_ = 0;
    co_await WaitSeconds{updateInterval};
  }
}

RectTransform* FrameRateOverlay::Window() const {
  return window_.Get();
}

void FrameRateOverlay::LateUpdate() {
  Draw();
}

void FrameRateOverlay::Draw() {
  if (!window_) {
    // The window and its label style are made on the first draw.
    GetGameObject().AddComponent<Canvas>()->SetSortingOrder(1000);
    GameObject* window =
        GameObject::Create(Texts::Get(MenuTexts::kFrameRateTitle), &GetGameObject().GetTransform());
    RectTransform& rect = RectTransform::Require(*window);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    window->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    GameObject* labelObject = GameObject::Create("Label", &window->GetTransform());
    RectTransform& labelRect = RectTransform::Require(*labelObject);
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    Text* label = labelObject->AddComponent<Text>();
    label->SetFontSize(kFontSize);
    label->SetAlignment(Text::Alignment::Center);
    label->SetRaycastTarget(false);
    window_ = &rect;
    label_ = label;
  }
  window_->SetSizeDelta({windowRect.width, windowRect.height});
  window_->SetAnchoredPosition({windowRect.x, -windowRect.y});
  if (Text* label = label_.Get()) {
    label->SetText(labelText_);
    label->SetColor(colorByRate ? textColor_ : Color::White());
  }
}

void FrameRateOverlay::OnDrag(PointerEventData& data) {
  if (!draggable) return;
  // Screen positions grow upward; the window's are measured down from the top.
  const float maxX = Mathf::Max(0.f, static_cast<float>(Screen::Width()) - windowRect.width);
  const float maxY = Mathf::Max(0.f, static_cast<float>(Screen::Height()) - windowRect.height);
  windowRect.x = Mathf::Clamp(windowRect.x + data.delta.x, 0.f, maxX);
  windowRect.y = Mathf::Clamp(windowRect.y - data.delta.y, 0.f, maxY);
}

}  // namespace vex
