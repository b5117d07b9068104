#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class Image;
class Text;
class Transform;

// The speedometer: the shown speed and gear, a needle and a fill against the full-scale speed
// of the player's car (stored by the garage). The newest one is the class-wide instance.
class SpeedDisplay : public Behaviour {
 public:
  static constexpr float kDefaultFullScale = 160.f;

  Ref<Text> speedText;
  Ref<Text> gearText;
  Ref<Transform> needle;
  Ref<Image> fillImage;
  float maxAngle = 270.f;
  float maxFill = 1.f;

  static SpeedDisplay* Instance() { return instance_.Get(); }

  void Show(float speed, const std::string& gear);

  int ShownSpeed() const { return shownSpeed_; }
  float FullScale() const { return fullScale_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline Ref<SpeedDisplay> instance_;
  float fullScale_ = kDefaultFullScale;
  int shownSpeed_ = 0;
  int textSpeed_ = -1;
};

}  // namespace vex
