/*
 * Carries the run's events to the driving screen's panels, gauges, sounds and meters. UIHandler
 * keeps little state of its own: it looks up the target, through a scene reference or a search,
 * and skips the work if the target is absent. Callbacks from the run are called at once, after a
 * timed wait, or handed on to the end-of-run panels. ShowCallout feeds two helpers: CalloutQueue,
 * which shows labels in rotation, and UIOverButton, which slides the combo meter in and out and
 * follows a RunTimer.
 */
#include "game/driving_ui/ui_handler.hpp"

#include <fmt/format.h>

#include "engine/anim/tweens.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/control_layouts.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/garage/sound_effects.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/common/run_timer.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "game/race/results/objective_display.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* held = object.Get()) held->SetActive(shown);
}

// Returns zero when effects are switched off, so the caller needs just one number for both
// settings.
float EffectsVolume() {
  const PlayerProgress& progress = PlayerProgress::Instance();
  return progress.GetSoundEffectsOn() ? progress.GetSoundEffectLevel() : 0.f;
}

}  // namespace

// The event is created on the first call, so callers don't depend on the order in which static
// objects are initialised.
Event<>& UIHandler::ReleaseAllButtons() {
  static Event<> releaseAll;
  return releaseAll;
}

namespace {

// Listeners go with the world they listened in.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { UIHandler::ReleaseAllButtons().Clear(); });
  return true;
}();

}  // namespace

void UIHandler::Awake() {
  SceneSingleton<UIHandler>::Awake();
  // The listener volume isn't tied to this object; setting it here lifts a mute left by
  // SoundOffPasue.
  AudioListener::SetVolume(1.f);
  effectsVolume_ = EffectsVolume();
  effectsChanged_ =
      SettingsEvents::soundEffectsChanged.Add(this, [this] { effectsVolume_ = EffectsVolume(); });
}

// The scene sets the sound source after creating the screen.
void UIHandler::Start() {
  // Without a sound source soundPlayer_ stays null, and the methods that play sounds do nothing.
  if (GameObject* source = soundSource.Get()) {
    soundPlayer_ = source->GetComponent<SoundEffects>();
    if (GameEndManager* results = GameEndManager::Current()) {
      results->soundListener = source->GetComponent<EndScreenSounds>();
    }
  }
  HideObjectiveNotices(0, nullptr);
}

void UIHandler::OnDestroy() {
  // The listener captures this, so it must not stay registered once the screen is gone.
  SettingsEvents::soundEffectsChanged.Remove(effectsChanged_);
}

// Opening the panel doesn't mute the game; SoundOffPasue does that as a handler of its own.
void UIHandler::OpenPause() {
  Show(pausePanel, true);
  Show(nitroStore, true);
  PlayButtonSound();
}

// Sound is back and both panels are hidden before the callback runs, so whatever it opens or plays
// isn't undone here.
void UIHandler::ClosePauseThen(const Action& then) {
  AudioListener::SetVolume(1.f);
  Show(pausePanel, false);
  Show(nitroStore, false);
  if (then) then();
}

// The warning sound has this one owner: the screen turns it on inside the warning window and off
// outside it, every frame, at the player's effects volume.
void UIHandler::UpdateLowTimeWarning(float limit, float remaining) {
  // Both ends are excluded: with a limit of 10, the warning is off at 10, on at 9.9 and off again
  // at 0.
  const bool warn = remaining > 0.f && remaining < limit;
  // Comes before the early return so that a volume changed during a warning still reaches the
  // loop. The colours below are written only when the warning turns on or off.
  if (soundPlayer_) soundPlayer_->SetLoopSound(warn, effectsVolume_);
  if (warn == warningShown_) return;
  warningShown_ = warn;
  const Color& colour = warn ? RunColours::timerWarning : RunColours::timerNormal;
  if (Text* text = timeText.Get()) text->SetColor(colour);
  if (Text* text = timePFText.Get()) text->SetColor(colour);
}

void UIHandler::Reset() {
  if (UIOverButton* meter = combo.Get()) meter->Hide();
}

void UIHandler::ShowCallout(int /*unused*/, const std::string& text, int comboCount,
                            RunTimer* comboTimer) {
  if (CalloutQueue* queue = callouts.Get()) queue->Show(text);
  if (UIOverButton* meter = combo.Get()) meter->SetCombo(comboCount, comboTimer);
}

// Only a career run has an objective to announce; the caller goes on in every mode.
void UIHandler::ShowMainObjective(int /*unused*/, const Action& then) {
  if (LevelCatalog::Instance().CurrentMode() == GameMode::CarrierMode) {
    if (auto* objective = FindObjectOfType<UIGameObjectiveInfo>()) {
      objective->ShowObjectiveIntro(StepTime * 1.5f, kObjectiveIntroB, kObjectiveHoldSeconds);
    }
  }
  if (then) then();
}

void UIHandler::SetOutsideView(bool outside) {
  // Remembered even when the scene has no objective display, since IsOutsideView reports it.
  outsideView_ = outside;
  if (auto* objective = FindObjectOfType<UIGameObjectiveInfo>())
    objective->SetCompactLayout(outside);
}

void UIHandler::HideObjectiveNotices(int /*unused*/, const Action& /*ignored*/) {
  if (auto* objective = FindObjectOfType<UIGameObjectiveInfo>()) objective->HideObjectivePopups();
}

// Held touch buttons are released before the results appear. The callback goes to the
// GameEndManager along with two times of 0.18 * 0.7 = 0.126.
void UIHandler::ShowEndScreen(int result, int b, int c, Action then) {
  ReleaseAllButtons().Raise();
  if (RunPanels* panels = RunPanels::Hub()) panels->ShowLevelComplete();
  if (GameEndManager* end = GameEndManager::Current()) {
    end->ShowResults(result, StepTime * 0.7f, StepTime * 0.7f, b, c, std::move(then));
  }
}

void UIHandler::ShowEndBonus(const std::string& text, float first, float delay) {
  if (GameEndManager* end = GameEndManager::Current()) end->ShowGoldBonusText(text, first, delay);
}

void UIHandler::ShowContinueOffer(bool timeUp, int price, bool notEnoughGold, Action first,
                                  Action declined, Action revived) {
  GameEnd* end = FindObjectOfType<GameEnd>();
  if (!end) {
    if (declined) declined();  // a scene without an end screen can't offer a revive
    return;
  }
  // Calling an empty std::function throws, so first and revived are wrapped into actions that can
  // be called even when empty. declined is passed on as it came.
  const auto skipEmpty = [](Action action) {
    return [action = std::move(action)] {
      if (action) action();
    };
  };
  end->OfferContinue(timeUp, price, notEnoughGold, skipEmpty(std::move(first)), std::move(declined),
                     skipEmpty(std::move(revived)));
}

void UIHandler::CloseContinueOffer(Action then, int a, int /*c*/) {
  if (GameEnd* end = FindObjectOfType<GameEnd>()) {
    end->CloseContinuePanel(std::move(then), a);
  } else if (then) {
    // With no end screen there is no panel to close, and the caller still has to go on.
    then();
  }
}

// The object is activated first because ClearCrashEffect leaves it inactive.
void UIHandler::FadeIn(Image* image) {
  if (!image) return;
  image->GetGameObject().SetActive(true);
  Tweens::Fade(*image, kCrashOpacity, StepTime);
}

void UIHandler::PlayCrashEffect(Action then) {
  FadeIn(glassBrakeImage.Get());
  if (PlayerProgress::Instance().GetShowBlood()) FadeIn(bloodScreenImage.Get());
  // ExtraTime is 0, so the callback comes after 0.18 seconds, the length of the fade.
  StartRoutine(CallAfter(StepTime + ExtraTime, std::move(then)));
}

// The overlays vanish at once; only the callback waits.
void UIHandler::ClearCrashEffect(float /*unused*/, float wait, Action then) {
  if (Image* image = glassBrakeImage.Get()) image->GetGameObject().SetActive(false);
  if (Image* image = bloodScreenImage.Get()) image->GetGameObject().SetActive(false);
  StartRoutine(CallAfter(wait, std::move(then)));
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's object.
Routine UIHandler::CallAfter(float seconds, Action then) {
  co_await WaitSeconds{seconds};
  if (then) then();
}

// The run passes 0 for the interior view and 1 for the others; both show the second indicator.
void UIHandler::SetViewIndicator(int /*flag*/) {
  Show(viewIndicatorA, false);
  Show(viewIndicatorB, true);
}

// The two gauges use the values differently: the large one gives third to range A and second to
// range B, while the small one gives second to range A and doesn't use third. The small gauge's
// maxValue is read after SetTopValue has run.
void UIHandler::SetRevRange(float maxRevs, float second, float third) {
  if (VEX_RmpControl* gauge = revGauge.Get()) {
    gauge->SetTopValue(maxRevs, 0.f, 0.f, 0.f, 0.f);
    gauge->SetRangeA(third, 5000.f, 10000.f, 0.5f, 0.122f);
    gauge->SetRangeB(second, 5000.f, 10000.f, 1.f, 0.265f);
  }
  if (VEX_RmpControl* gauge = revGaugeSmall.Get()) {
    gauge->SetTopValue(maxRevs, 0.f, 0.f, 0.f, 0.f);
    gauge->SetRangeA(second, 0.f, gauge->maxValue, 1.f, 0.f);
  }
}

void UIHandler::ShowModeCounters() {
  switch (LevelCatalog::Instance().CurrentMode()) {
    case GameMode::CarrierMode:
    case GameMode::EndlessMode:
      Show(timeImage, false);
      Show(distanceImage, true);
      Show(scoreImage, true);
      break;
    case GameMode::FREEWorld:
      Show(timeImage, false);
      Show(distanceImage, true);
      Show(scoreImage, false);
      break;
    // Leaves timeImage as the scene has it, where the modes above hide it.
    case GameMode::TimedMode:
      Show(distanceImage, true);
      Show(scoreImage, true);
      break;
    default:
      break;
  }
}

void UIHandler::ShowControlLayout(int controlValue) {
  if (ControlLayouts* layouts = controlLayouts.Get()) layouts->ShowLayout(controlValue);
}

void UIHandler::SetAutomaticGear(bool automatic) {
  if (ControlLayouts* layouts = controlLayouts.Get()) layouts->SetAutomaticGear(automatic);
}

void UIHandler::PlaceFloatingDashboard(float x, float y, float scale) {
  for (const Ref<Transform>& part : dashboardParts) {
    if (Transform* transform = part.Get()) {
      transform->SetLocalPosition({x, y, 0.f});
      transform->SetLocalScale({scale, scale, scale});
    }
  }
}

void UIHandler::PlayButtonSound() {
  if (soundPlayer_) soundPlayer_->PlayButtonSound();
}

void UIHandler::SoundOffPasue() {
  const CoreManager* core = CoreManager::Find();
  // Mutes only while the run is racing; ClosePauseThen brings the volume back.
  if (core && core->IsRacing()) AudioListener::SetVolume(0.f);
}

void UIHandler::PlayOneShot(float amount) {
  if (soundPlayer_) soundPlayer_->PlayCoinTick(amount);
}

void CalloutQueue::Show(const std::string& text) {
  if (slots.empty()) return;
  const int slot = nextSlot_;
  // Advances before the exit for a missing label, so an empty slot costs one callout and the next
  // call moves on. Three slots run 0, 1, 2, 0.
  nextSlot_ = (slot + 1) % static_cast<int>(slots.size());
  // The previous label stops growing where it is and stays until its slot comes round again.
  if (Transform* previous = animating_.Get()) Tweens::Kill(*previous);
  GameObject* label = slots[slot].Get();
  if (!label) {
    Log::Error("{}", fmt::format(fmt::runtime(Texts::Get(DrivingUiTexts::kMissingCallout)), slot));
    return;
  }
  label->SetActive(true);
  // texts may be shorter than slots; a label without an entry appears with the text it already
  // has.
  if (slot < static_cast<int>(texts.size())) {
    if (Text* shown = texts[slot].Get()) shown->SetText(text);
  }
  Transform& transform = label->GetTransform();
  const Vector3 own = transform.GetLocalScale();
  // The label starts at 2.75 times the scale it has now and shrinks back to that in 0.4 seconds.
  transform.SetLocalScale(own * kStartScale);
  animating_ = &transform;
  // The callback holds Refs and checks them when it runs, because the queue or the label may be
  // gone by then.
  const Ref<CalloutQueue> self(this);
  const Ref<GameObject> held(label);
  Tweens::Scale(transform, own, kScaleTime).OnComplete([self, held] {
    if (CalloutQueue* queue = self.Get()) {
      // Cleared so that the next Show has no finished animation to kill. The one-second hold
      // starts only now, once the label has reached its final size.
      queue->animating_ = nullptr;
      queue->StartRoutine(queue->HideAfterHold(held));
    }
  });
}

Routine CalloutQueue::HideAfterHold(Ref<GameObject> slot) {
  co_await WaitRealSeconds{kHoldTime};
  if (GameObject* label = slot.Get()) label->SetActive(false);
}

void UIOverButton::SetCombo(int count, RunTimer* timer) {
  // The first timer given is kept for good and later ones are ignored, so finished gets a single
  // listener. This comes before the count check, so a count of 1 already connects the timer.
  if (!source_ && timer) {
    source_ = timer;
    timer->finished.Add(this, [this] { Hide(); });
  }
  // A single event is no combo; the meter appears from 2.
  if (count < 2) {
    Hide();
    return;
  }
  if (Text* text = comboText.Get()) text->SetText(fmt::format("{}", count));
  active_ = true;
  // A completed Hide leaves the object inactive, so it is switched on before sliding.
  // ReplaceOthers lets this slide take over from a hide still under way.
  GetGameObject().SetActive(true);
  if (RectTransform* rect = combo.Get()) Tweens::AnchorPosX(*rect, 0.f, slideTime).ReplaceOthers();
}

// active_ drops at once, which stops the fill updates, but the object stays on for the 0.1-second
// slide out and is switched off at its end.
void UIOverButton::Hide() {
  active_ = false;
  RectTransform* rect = combo.Get();
  if (!rect) return;
  const Ref<UIOverButton> self(this);
  Tweens::AnchorPosX(*rect, kHiddenX, slideTime * 0.5f).ReplaceOthers().OnComplete([self] {
    UIOverButton* meter = self.Get();
    if (!meter) return;
    if (Text* text = meter->comboText.Get()) {
      text->SetText(Texts::Get(DrivingUiTexts::kComboPlaceholder));
    }
    meter->GetGameObject().SetActive(false);
  });
}

void UIOverButton::Update() {
  if (!active_ || !source_) return;
  // The duration check avoids a division by zero. With 1 second left of 4 the fill is 0.25.
  if (Image* fill = comboFillImage.Get(); fill && source_->Duration() > 0.f) {
    fill->SetFillAmount(source_->Remaining() / source_->Duration());
  }
}

// Scene controls find these handlers by the strings, so the spelling, SoundOffPasue included, must
// match what the scenes use.
void UIHandler::RegisterHandlers() {
  HandlerRegistry::Register<UIHandler>("UIHandler", "PlayButtonSound", &UIHandler::PlayButtonSound);
  HandlerRegistry::Register<UIHandler>("UIHandler", "SoundOffPasue", &UIHandler::SoundOffPasue);
}

}  // namespace vex
