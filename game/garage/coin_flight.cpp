/*
 * Spawns reward coins as children of an origin, keeps a reference to each, and destroys them
 * together. Pop adds to the list that Clear empties, so one object stands for one flight.
 */
#include "game/garage/coin_flight.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"

namespace vex {

GameObject& CoinFlight::Pop(const GameObject& original, Transform& origin, int spread,
                            bool realtime) {
  GameObject* coin = Instantiate(original, &origin);
  coin->SetActive(true);
  Transform& t = coin->GetTransform();
  t.SetPosition(origin.GetPosition() + Vector3(static_cast<float>(Random::Range(-spread, spread)),
                                               static_cast<float>(Random::Range(-spread, spread)),
                                               0.f));
  // Zero scale must be set before the tween starts, because the tween grows from the current
  // scale.
  t.SetLocalScale(Vector3::Zero());
  Tweens::Scale(t, 1.f, kPopSeconds).SetEase(Ease::OutBack).SetRealtime(realtime);
  coins_.emplace_back(coin);
  return *coin;
}

void CoinFlight::Clear() {
  for (const Ref<GameObject>& ref : coins_) {
    if (GameObject* coin = ref.Get()) {
      // Hidden first, so the coin is out of sight whenever the destroy takes effect.
      coin->SetActive(false);
      Object::Destroy(coin);
    }
  }
  coins_.clear();
}

}  // namespace vex
