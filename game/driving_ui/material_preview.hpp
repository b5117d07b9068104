#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"

namespace vex {

class Material;
class Renderer;

// A tester's overlay for any scene: steps through a list of materials and puts the chosen one
// on a set of objects (to compare road or car paints). It draws on the debug overlay every frame
// while enabled: a caption naming the current material, a switch between previous/next buttons
// and a list of every material in two columns.
class MaterialPreview : public Behaviour {
 public:
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Ref<Renderer>> targets;

  int Current() const { return current_; }
  bool ListMode() const { return listMode_; }

  // Where the controls stand on a W x H screen, in pixels from the top left. The list puts the
  // first half of the materials (rounded down) at the left edge and the rest at the right.
  static Rect CaptionRect(float w, float h);
  static Rect SwitchRect(float w, float h);
  static Rect PreviousRect(float w, float h);
  static Rect NextRect(float w, float h);
  static Rect ListButtonRect(int index, int count, float w);

 protected:
  void Update() override;

 private:
  void Select(int index);
  void Apply() const;

  bool listMode_ = false;
  int current_ = 0;
};

}  // namespace vex
