/*
 * Shows announced messages on a timed panel and fills in a fixed text. ShowMessage sets the timer
 * and activates the panel; Update counts down and hides it.
 */
#include "game/vehicle_setup/ui/ui_informer.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"

namespace vex {

TORV_UI_Informer* TORV_UI_Informer::Instance() {
  // Searches the scene only while the cached reference is empty.
  if (!instance) instance = FindObjectOfType<TORV_UI_Informer>();
  return instance.Get();
}

void TORV_UI_Informer::ShowMessage(const std::string& text) {
  Text* message = messageText.Get();
  CanvasGroup* group = panel.Get();
  // Checked before the timer is set, so a message that cannot be shown changes nothing.
  if (!message || !group) return;
  timer = displayTime;
  group->GetGameObject().SetActive(true);
  if (Animator* animator = message->GetGameObject().GetComponent<Animator>()) animator->Play(0);
  message->SetText(text);
}

void TORV_UI_Informer::OnEnable() {
  onInformer_ = TORV_Events::onTORVUIInformer.Subscribe(
      [this](const std::string& text) { ShowMessage(text); });
}

void TORV_UI_Informer::OnDisable() {
  onInformer_ = {};
}

void TORV_UI_Informer::Update() {
  timer -= Time::DeltaTime();
  if (timer < 0.f) timer = 0.f;
  if (timer > 0.f) return;
  // Also hides a panel that was already active without a message, since the timer starts at 0.
  if (CanvasGroup* group = panel.Get(); group && group->GetGameObject().IsActiveSelf()) {
    group->GetGameObject().SetActive(false);
  }
}

void TORV_UI_FixedText::OnEnable() {
  if (!text) text = GetGameObject().GetComponent<Text>();
  if (Text* shown = text.Get()) {
    // Registered before the lookup below, so this element does not rely on another component
    // having done so.
    RegisterPackageTexts();
    // The format string comes from a table at run time, so fmt cannot check it during compilation;
    // a malformed one throws.
    shown->SetText(
        fmt::format(fmt::runtime(Texts::Get(PackageTexts::kFixedText)), TORV_Version::version));
  }
}

}  // namespace vex
