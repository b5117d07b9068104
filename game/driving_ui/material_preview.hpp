#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

class Material;
class Renderer;
class GameObject;

// A tester's overlay for any scene: steps through a list of materials and puts the chosen one
// on a set of objects (to compare road or car paints). A caption names the current material; a
// switch turns between previous/next buttons and a list of every material in two columns.
class MaterialPreview : public Behaviour {
 public:
  // A control's place in screen pixels, from the top left.
  struct Rect {
    float x, y, width, height;
  };
  struct ListButton {
    Rect rect;
    int material;
  };

  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Ref<Renderer>> targets;

  void Previous();
  void Next();
  void Select(int index);
  void SetListMode(bool on);

  int Current() const { return current_; }
  bool ListMode() const { return listMode_; }

  // The layout on a W x H screen: the caption, the mode switch, the two step buttons and, in
  // list mode, one button per material (the first half at the left edge, the rest at the right).
  static Rect CaptionRect(float w, float h);
  static Rect SwitchRect(float w, float h);
  static Rect PreviousRect(float w, float h);
  static Rect NextRect(float w, float h);
  static std::vector<ListButton> ListLayout(int count, float w, float h);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
  void Rebuild();
  GameObject* Control(const std::string& name, const Rect& rect, const std::string& label);

  bool listMode_ = false;
  int current_ = 0;
  Ref<GameObject> overlay_;
  int builtWidth_ = -1;
  int builtHeight_ = -1;
  bool builtListMode_ = false;
};

}  // namespace vex
