/*
 * Switches the renderers of a replayed car and, for a GHOST, tints a shared material by the
 * distance to the player's car. InitGhost collects the renderers, hides them and links to the
 * ReplayPlayer, so it has to run before PlayGhost, SetRecording or JumpToSample can have an
 * effect. PlayGhost hands over the recording, starts playback and shows the car; showing a GHOST
 * starts FadeLoop, which calls FadeStep and sleeps for the pause that step chose. Hiding it stops
 * the loop.
 */
#include "game/data/replay/ghost_car.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/data/replay/replay_texts.hpp"

namespace vex {
namespace {

// Squared distances (m²) to the player's car: transparent below the first, at the full ghost
// colour from the second; beyond the last the distance is looked at only twice a second.
constexpr float kTransparentWithin = 3.0f;
// Being squared, 80 stands for about 8.9 m and the 400 below for 20 m.
constexpr float kFadedInAt = 80.0f;
constexpr float kNearbyWithin = 400.0f;

}  // namespace

void GhostCar::Start() {
  if (!initialised_) InitGhost();
}

void GhostCar::InitGhost() {
  renderers_.clear();
  for (Renderer* renderer : GetGameObject().GetComponentsInChildren<Renderer>(true)) {
    renderers_.emplace_back(renderer);
  }
  if (mode == GhostMode::GHOST) {
    // The fade works on the first renderer's material, so it reaches the parts that share it and
    // no others.
    ghostMaterial_ = renderers_.empty() ? nullptr : renderers_.front()->SharedMaterial();
    SetGhostAlpha(0.0f);
  }
  SetGhostVisible(false);
  player_ = Ref<ReplayPlayer>(GetGameObject().GetComponent<ReplayPlayer>());
  // The listener is added on the first call only, so the ReplayPlayer must be on the object by
  // then.
  if (ReplayPlayer* player = player_.Get(); player && !initialised_) {
    player->playbackFinished.Add(this, [this] {
      if (finished.ListenerCount() == 0) return;
      // Stopped before finished is raised, so that a listener can start playback again at once:
      // StartPlayback refuses while playing.
      if (ReplayPlayer* p = player_.Get()) p->StopPlayback();
      finished.Raise();
    });
  }
  initialised_ = true;
}

void GhostCar::PlayGhost(bool fromStart, std::shared_ptr<ReplayRecording> recording) {
  ReplayPlayer* player = player_.Get();
  if (!player) return;
  player->SetRecording(std::move(recording));
  // A refused start, for instance while already playing, leaves the visibility as it is.
  if (player->StartPlayback(fromStart)) SetGhostVisible(true);
}

void GhostCar::SetRecording(std::shared_ptr<ReplayRecording> recording) {
  if (ReplayPlayer* player = player_.Get()) player->SetRecording(std::move(recording));
}

void GhostCar::JumpToSample(int index) {
  if (ReplayPlayer* player = player_.Get()) player->JumpToSample(index);
}

void GhostCar::SetGhostAlpha(float alpha) {
  if (mode != GhostMode::GHOST || !ghostMaterial_) return;
  const std::string& property = Texts::Get(ReplayTexts::kGhostColourProperty);
  Color colour = ghostMaterial_->GetColor(property);
  colour.a = alpha;
  ghostMaterial_->SetColor(property, colour);
}

void GhostCar::SetGhostVisible(bool on) {
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer) renderer->SetEnabled(on);
  }
  if (mode == GhostMode::REPLAY) return;
  if (!on) {
    fadeLoopRunning_ = false;
    StopRoutine(fadeLoop_);
  } else if (!fadeLoopRunning_) {
    // Set before the loop starts, because FadeLoop tests it first; it also keeps a second call
    // from starting another loop.
    fadeLoopRunning_ = true;
    fadeLoop_ = StartRoutine(FadeLoop());
  }
  visible_ = on;
}

void GhostCar::FadeStep(float& pause) {
  const Transform* car = playerCar.Get();
  // Without a player's car the distance counts as 400, which is not below the last limit, so the
  // longest pause of 0.5 s applies.
  const float s =
      car ? (car->GetPosition() - GetTransform().GetPosition()).SqrMagnitude() : kNearbyWithin;
  if (s < kTransparentWithin) {
    if (ghostMaterial_) {
      SetGhostAlpha(0.0f);
      wait_ = 0.03f;
      pause = 0.03f;
    } else {
      pause = wait_;
    }
  } else if (s < kFadedInAt) {
    if (ghostMaterial_) {
      // Alpha is set straight from the distance, while red, green and blue move by k of the
      // difference still left. At 41.5 m², k is 38.5 / 77 = 0.5, and the default ghost colour
      // gives an alpha of 0.25.
      const float k =
          std::clamp((s - kTransparentWithin) / (kFadedInAt - kTransparentWithin), 0.0f, 1.0f);
      const std::string& property = Texts::Get(ReplayTexts::kGhostColourProperty);
      Color colour = ghostMaterial_->GetColor(property);
      colour.r += k * (ghostColour.r - colour.r);
      colour.g += k * (ghostColour.g - colour.g);
      colour.b += k * (ghostColour.b - colour.b);
      colour.a = k * ghostColour.a;
      ghostMaterial_->SetColor(property, colour);
    }
    wait_ = 0.05f;
    pause = 0.05f;
  } else if (s < kNearbyWithin) {
    wait_ = 0.2f;
    pause = 0.2f;
  } else {
    wait_ = 0.5f;
    pause = 0.5f;
  }
}

Routine GhostCar::FadeLoop() {
  while (fadeLoopRunning_) {
    float pause = wait_;
    FadeStep(pause);
    co_await WaitSeconds{pause};
  }
}

}  // namespace vex
