/*
 * Rescales a lens flare after each frame's updates, when the audio fade hub calls LateRefresh on
 * its registered listeners.
 */
#include "game/race/presentation/distance_lens_flare.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace vex {

void DistanceLensFlare::Awake() {
  if (flare) return;
  flare = Ref<LensFlare>(GetGameObject().GetComponent<LensFlare>());
  // Only a flare found on this object sets the base; one assigned beforehand keeps the configured
  // baseBrightness.
  if (flare) baseBrightness = flare->Brightness();
}

void DistanceLensFlare::Start() {
  AudioFadeHub::GetOrCreate().Register(*this, this);
}

void DistanceLensFlare::OnDestroy() {
  if (AudioFadeHub* hub = AudioFadeHub::Find()) hub->Unregister(*this);
}

void DistanceLensFlare::LateRefresh() {
  LensFlare* target = flare.Get();
  Camera* camera = Camera::Main();
  if (!active || !target || !camera) return;
  const float distance = std::clamp(
      Vector3::Distance(GetTransform().GetPosition(), camera->GetTransform().GetPosition()), 3.0f,
      1000.0f);
  // The base is reached at distance 4; at 100 the factor is 0.2.
  target->SetBrightness(2.0f / std::sqrt(distance) * baseBrightness);
}

}  // namespace vex
