/*
 * Polls pointer input into a shared gesture log, spins objects, fades a material by camera
 * distance and watches objects for rolling over or stalling. The pump calls GestureKit::Feed,
 * which records an event and then raises it to listeners. The fader and both watchdogs instead run
 * as routines started on a behaviour, each resuming after its own wait, and the watchdogs report
 * through their events.
 */
#include "game/race/presentation/scene_components.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/race/presentation/presentation_texts.hpp"

namespace vex {

namespace {
struct GestureLog {
  std::array<int, 9> counts{};
  std::array<Vector2, 9> positions{};
};
GestureLog& Gestures() {
  static GestureLog log;
  return log;
}

// The initialiser runs for its side effect of registering the reset. That reset also drops the
// listeners of received, while GestureKit::Reset clears the log and keeps them.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    Gestures() = GestureLog{};
    GestureKit::received.Clear();
  });
  return true;
}();

}  // namespace

// The log is updated before the event is raised, so a listener that calls Count or LastPosition
// already sees this event.
void GestureKit::Feed(Entry entry, const Vector2& position) {
  const auto index = static_cast<std::size_t>(entry);
  ++Gestures().counts[index];
  Gestures().positions[index] = position;
  received.Raise(entry, position);
}
int GestureKit::Count(Entry entry) {
  return Gestures().counts[static_cast<std::size_t>(entry)];
}
Vector2 GestureKit::LastPosition(Entry entry) {
  return Gestures().positions[static_cast<std::size_t>(entry)];
}
void GestureKit::Reset() {
  Gestures() = GestureLog{};
}

void PointerInputPump::Update() {
  using Entry = GestureKit::Entry;
  const int touches = Input::TouchCount();
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      const Touch touch = Input::GetTouch(i);
      Entry entry = Entry::Touch;
      if (touch.phase == TouchPhase::Began) entry = Entry::TouchDown;
      if (touch.phase == TouchPhase::Ended) entry = Entry::TouchUp;
      GestureKit::Feed(entry, touch.position);
    }
    return;
  }
  const Vector2 mouse = Input::MousePosition();
  const Entry buttons[2][3] = {
      {Entry::FirstButtonDown, Entry::FirstButtonUp, Entry::FirstButton},
      {Entry::SecondButtonDown, Entry::SecondButtonUp, Entry::SecondButton}};
  // Each button feeds at most one entry per frame, and a press or release wins over the held
  // state.
  for (int button = 0; button < 2; ++button) {
    if (Input::GetMouseButtonDown(button)) {
      GestureKit::Feed(buttons[button][0], mouse);
    } else if (Input::GetMouseButtonUp(button)) {
      GestureKit::Feed(buttons[button][1], mouse);
    } else if (Input::GetMouseButton(button)) {
      GestureKit::Feed(buttons[button][2], mouse);
    }
  }
}

void SpinAboutForward::Update() {
  Transform& transform = GetTransform();
  transform.Rotate(Vector3(0.0f, 0.0f, speed * Time::DeltaTime()), Transform::Space::Self);
}

void SpinAboutDown::Update() {
  GetTransform().Rotate(Vector3(0.0f, -speed * Time::DeltaTime(), 0.0f), Transform::Space::Self);
}

// Blends linearly in squared distance, which spares a square root. With near 10, far 120 and
// alphas 0.025 and 0.2, distance 60 gives 0.025 + 3500 / 14300 * 0.175, about 0.068. The division
// is reached only when nearSquared <= squaredDistance < farSquared, so its divisor is above zero.
float DistanceAlphaFade::AlphaAt(float squaredDistance, float nearSquared, float farSquared,
                                 float nearAlpha, float farAlpha) {
  if (squaredDistance < nearSquared) return nearAlpha;
  if (squaredDistance < farSquared) {
    return nearAlpha +
           (squaredDistance - nearSquared) / (farSquared - nearSquared) * (farAlpha - nearAlpha);
  }
  return farAlpha;
}

void DistanceAlphaFade::Start() {
  renderers_ = GetGameObject().GetComponentsInChildren<Renderer>(true);
  if (!renderers_.empty()) material_ = renderers_.front()->GetMaterial();
  if (Camera* camera = Camera::Main()) camera_ = Ref<Transform>(&camera->GetTransform());
  // Squared in place to match SqrMagnitude in Fade: 10, 120 and 200 become 100, 14400 and 40000.
  // Running this twice would square them again, and a distance written later must already be
  // squared.
  nearDistance *= nearDistance;
  farDistance *= farDistance;
  cutoffDistance *= cutoffDistance;
  StartRoutine(Fade());
}

void DistanceAlphaFade::SetAlpha(float alpha) {
  if (!material_) return;
  const std::string& property = Texts::Get(PresentationTexts::kFadeColourProperty);
  Color colour = material_->GetColor(property);
  colour.a = alpha;
  material_->SetColor(property, colour);
}

Routine DistanceAlphaFade::Fade() {
  co_await WaitSeconds{Random::Range(0.0f, 1.0f)};  // many faders spread their work
  while (true) {
    const Transform* camera = camera_.Get();
    if (!camera) {
      co_await WaitSeconds{0.5f};
      continue;
    }
    const float squared = (camera->GetPosition() - GetTransform().GetPosition()).SqrMagnitude();
    SetAlpha(AlphaAt(squared, nearDistance, farDistance, nearAlpha, farAlpha));
    float wait = 0.5f;
    if (squared < nearDistance) {
      wait = 0.03f;
    } else if (squared < farDistance) {
      wait = 0.05f;
    } else if (squared < cutoffDistance) {
      wait = 0.2f;
    }
    co_await WaitSeconds{wait};
  }
}

RollWatchdog::RollWatchdog(Behaviour& host, Transform* watched, float holdTime, float maxRoll,
                           std::function<void()> rolled)
    : watched_(watched), holdTime_(holdTime), maxRoll_(maxRoll), countdown_(holdTime) {
  if (rolled) onRolled.Add(std::move(rolled));
  host.StartRoutine(Check());
}

// Waits 0.2 seconds between checks and ends for good once the time scale is 0.001 or less. The
// countdown restarts whenever the roll is back within the limit: with a holdTime of 0.5 it goes
// 0.3, 0.1, -0.1 and fires on the third check in a row.
Routine RollWatchdog::Check() {
  while (Time::TimeScale() > 0.001f) {
    if (const Transform* watched = watched_.Get()) {
      // Folds the angle into -180 to 180, so 350 counts as a roll of -10.
      float roll = std::fmod(watched->GetEulerAngles().z, 360.0f);
      if (roll > 180.0f) roll -= 360.0f;
      if (roll <= -180.0f) roll += 360.0f;
      if (std::fabs(roll) > maxRoll_) {
        countdown_ -= 0.2f;
      } else {
        countdown_ = holdTime_;
        fired_ = false;
      }
      if (countdown_ < 0.0f && !fired_) {
        fired_ = true;
        onRolled.Raise();
      }
    }
    co_await WaitSeconds{0.2f};
  }
}

StallWatchdog::StallWatchdog(Behaviour& host, float minSpeed, float stallTime, float watchTime,
                             std::function<void()> stalled)
    : host_(&host), minSpeed_(minSpeed), stallTime_(stallTime), watchTime_(watchTime) {
  if (stalled) onStalled.Add(std::move(stalled));
  if (host.IsActiveAndEnabled()) host.StartRoutine(Watch());
}

// Runs frame by frame until a stall is reported, watchTime_ is used up, Stop was called or the
// time scale is 0; after any of these the watch is over.
Routine StallWatchdog::Watch() {
  float remaining = stallTime_;
  while (true) {
    if (Time::TimeScale() == 0.0f) co_return;
    const float dt = Time::DeltaTime();
    watchTime_ -= dt;
    if (watchTime_ < 0.0f || stopRequested_) co_return;
    float speed = 0.0f;
    if (const Behaviour* host = host_.Get()) {
      if (const auto* body = host->GetGameObject().GetComponent<Rigidbody>()) {
        speed = body->GetVelocity().Magnitude();
      }
    }
    if (speed < minSpeed_) {
      remaining -= dt;
    } else {
      // A single frame at or above minSpeed_ gives back the full stall time.
      remaining = stallTime_;
    }
    if (remaining < 0.0f) {
      onStalled.Raise();
      co_return;
    }
    co_await NextFrame{};
  }
}

void CubeFaceCapture::Start() {
  Object::Destroy(&GetGameObject());
}

}  // namespace vex
