#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "game/race/common/delayed_action.hpp"
#include "game/race/presentation/realtime_ticker.hpp"

namespace vex {

// A timed extra-life prompt: a fill bar empties in real time while the player accepts or
// declines; when the time runs out the time-out action runs.
class BonusLife : public Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr float kExtraTime = 0.18f;

  // Scene fields.
  Ref<GameObject> extraLifePanel;
  Ref<Image> fillImage;

  void Open(float duration, Action accept, Action decline, Action timeOut);
  void Close(const Action& action);
  void OnAcceptButtonClicked();
  void OnRejectButtonClicked();
  bool IsShowing() const { return extraLifePanel && extraLifePanel->IsActiveInHierarchy(); }

 protected:
  void Start() override;

 private:
  Action accept_;
  Action decline_;
  Action timeOut_;
  DelayedAction pendingTimeOut_;
  DelayedAction closeAfterAccept_;
  RealtimeTicker ticker_;
};

}  // namespace vex
