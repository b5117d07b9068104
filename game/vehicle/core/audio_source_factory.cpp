/*
 * Builds configured audio sources for a vehicle and attaches filters to existing ones. Each source
 * gets its own object, parented to a container that is found by name under the owner or made on
 * first use, so later sources share it. The overload without a mixer group forwards to the full
 * one.
 */
#include "game/vehicle/core/audio_source_factory.hpp"

#include "engine/audio/audio_filter.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

AudioSource* TORV_AudioSourceFactory::CreateAudioSource(std::shared_ptr<AudioMixerGroup> mixerGroup,
                                                        GameObject& owner, const std::string& name,
                                                        float minDistance, float maxDistance,
                                                        float volume,
                                                        std::shared_ptr<AudioClip> clip, bool loop,
                                                        bool playNow, bool destroyAfterFinished) {
  // The container's name comes from the text table, so the texts are registered before the lookup
  // below.
  RegisterVehicleTexts();
  GameObject* object = GameObject::Create(name);
  const std::string& containerName = Texts::Get(VehicleTexts::kAudioContainerName);
  if (GameObject* container = owner.FindChild(containerName)) {
    object->GetTransform().SetParent(&container->GetTransform(), true);
  } else {
    GameObject* created = GameObject::Create(containerName, &owner.GetTransform());
    object->GetTransform().SetParent(&created->GetTransform(), false);
  }
  // The pose is set after parenting, so the source ends up at the owner wherever the container
  // stands.
  object->GetTransform().SetPosition(owner.GetTransform().GetPosition());
  object->GetTransform().SetRotation(owner.GetTransform().GetRotation());

  auto* source = object->AddComponent<AudioSource>();
  if (mixerGroup) source->SetOutputMixerGroup(std::move(mixerGroup));
  source->SetMinDistance(minDistance);
  source->SetMaxDistance(maxDistance);
  source->SetVolume(volume);
  // The length has to be read here: the next line moves the clip away, and the delayed destruction
  // still needs it. No clip counts as 0 seconds.
  const float length = clip ? clip->Length() : 0.f;
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  source->SetDopplerLevel(0.5f);
  source->SetIgnoreListenerPause(false);
  source->SetIgnoreListenerVolume(false);
  source->SetRolloffMode(AudioRolloffMode::Logarithmic);
  // Two zero distances ask for a flat sound that ignores position; any other pair, such as 5 and
  // 50, makes it fully spatial.
  source->SetSpatialBlend(minDistance == 0.f && maxDistance == 0.f ? 0.f : 1.f);
  source->SetPlayOnAwake(playNow);
  if (playNow) source->Play();
  // The whole object goes, not just the source, after one clip length: a 2 second clip is removed
  // after 2 seconds. The returned pointer must not be used beyond that.
  if (destroyAfterFinished) Object::Destroy(object, length);
  return source;
}

AudioSource* TORV_AudioSourceFactory::CreateAudioSource(GameObject& owner, const std::string& name,
                                                        float minDistance, float maxDistance,
                                                        float volume,
                                                        std::shared_ptr<AudioClip> clip, bool loop,
                                                        bool playNow, bool destroyAfterFinished) {
  return CreateAudioSource(nullptr, owner, name, minDistance, maxDistance, volume, std::move(clip),
                           loop, playNow, destroyAfterFinished);
}

void TORV_AudioSourceFactory::AddHighPassFilter(AudioSource* source, float cutoffFrequency,
                                                int resonanceQ) {
  // A null source is accepted and leaves nothing to do.
  if (!source) return;
  auto* filter = source->GetGameObject().AddComponent<AudioHighPassFilter>();
  filter->SetCutoffFrequency(cutoffFrequency);
  filter->SetResonanceQ(static_cast<float>(resonanceQ));
}

void TORV_AudioSourceFactory::AddLowPassFilter(AudioSource* source, float cutoffFrequency) {
  if (!source) return;
  source->GetGameObject().AddComponent<AudioLowPassFilter>()->SetCutoffFrequency(cutoffFrequency);
}

}  // namespace vex
