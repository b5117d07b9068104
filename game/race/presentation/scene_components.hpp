#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

class Routine;
class Texture2D;

// The scene's gesture input: raw touch and mouse events arrive at these entry points. It keeps
// the last event of each kind and counts them; recognising gestures from them is left to its
// listeners.
class GestureKit {
 public:
  enum class Entry {
    TouchDown,
    TouchUp,
    Touch,
    FirstButtonDown,
    FirstButtonUp,
    FirstButton,
    SecondButtonDown,
    SecondButtonUp,
    SecondButton,
  };
  static void Feed(Entry entry, const Vector2& position);
  static int Count(Entry entry);
  static Vector2 LastPosition(Entry entry);
  static void Reset();
  static inline Event<Entry, Vector2> received;
};

// Feeds the gesture kit every frame: the touches when there are any, else the two mouse buttons.
class PointerInputPump : public Behaviour {
 protected:
  void Update() override;
};

// Turns its object about its own forward axis, in degrees per second.
class SpinAboutForward : public Behaviour {
 public:
  float speed = 1.0f;

 protected:
  void Update() override;
};

// Turns its object downward about its own up axis, in degrees per second.
class SpinAboutDown : public Behaviour {
 public:
  float speed = 10.0f;

 protected:
  void Update() override;
};

// Fades its material's alpha with the distance to the main camera, checked at a pace that
// slows with distance.
class DistanceAlphaFade : public Behaviour {
 public:
  // The alpha at a squared distance, with the distances squared as they are once running.
  static float AlphaAt(float squaredDistance, float nearSquared, float farSquared, float nearAlpha,
                       float farAlpha);

  float nearAlpha = 0.025f;
  float farAlpha = 0.2f;
  float nearDistance = 10.0f;
  float farDistance = 120.0f;
  float cutoffDistance = 200.0f;

 protected:
  void Start() override;

 private:
  Routine Fade();
  void SetAlpha(float alpha);

  std::vector<Renderer*> renderers_;
  std::shared_ptr<Material> material_;
  Ref<Transform> camera_;
};

// Watches a transform's roll and tells once when it has stayed beyond a limit for a while.
class RollWatchdog {
 public:
  RollWatchdog(Behaviour& host, Transform* watched, float holdTime, float maxRoll,
               std::function<void()> onRolled);
  void SetWatched(Transform* watched) { watched_ = Ref<Transform>(watched); }
  Event<> onRolled;

 private:
  Routine Check();

  Ref<Transform> watched_;
  float holdTime_;
  float maxRoll_;
  float countdown_;
  bool fired_ = false;
};

// Watches a body's speed and tells once when it has stayed below a minimum for a while.
class StallWatchdog {
 public:
  StallWatchdog(Behaviour& host, float minSpeed, float stallTime, float watchTime,
                std::function<void()> onStalled);
  void Stop() { stopRequested_ = true; }
  Event<> onStalled;

 private:
  Routine Watch();

  Ref<Behaviour> host_;
  float minSpeed_;
  float stallTime_;
  float watchTime_;
  bool stopRequested_ = false;
};

// Data kept with a car template for the editor; nothing reads it.
class CarRigData : public Behaviour {
 public:
  Ref<Transform> first;
  Ref<Transform> second;
  std::array<float, 5> numbers{10.0f, 3.5f, 3.0f, 3.8f, 0.0f};
};

// Reflection textures kept with a scene; nothing reads them.
class ReflectionTextureSet : public Behaviour {
 public:
  std::array<std::shared_ptr<Cubemap>, 7> cubemaps;
  std::array<std::shared_ptr<Texture2D>, 6> textures;
};

enum class CaptureFace { Right, Left, Top, Bottom, Front, Back };

// Settings for capturing a cube face in the editor; in a running game it removes its object.
class CubeFaceCapture : public Behaviour {
 public:
  Color background{0.192f, 0.302f, 0.475f, 0.02f};
  float distance = 1000.0f;
  int width = 32;
  int height = 32;
  CaptureFace face = CaptureFace::Right;

 protected:
  void Start() override;
};

// Marks where a cubemap was taken, for the editor.
class CubemapMarker : public Behaviour {
 public:
  std::array<bool, 4> flags{true, true, true, false};
  int size = 32;
  std::shared_ptr<Cubemap> cubemap;
};

// Marks an object.
class SceneTag : public Behaviour {};

}  // namespace vex
