#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class CanvasGroup;
class Text;

// Shows each text announced through the package's informer event on its panel for a few
// seconds; a new text restarts the time.
class TORV_UI_Informer : public TORV_UIComponent {
 public:
  // The known informer, else the first one in the scene (or none).
  static TORV_UI_Informer* Instance();

  void ShowMessage(const std::string& text);

  Ref<Text> messageText;  // its object may carry an animator, played from the start per text
  Ref<CanvasGroup> panel;
  float displayTime = 3.f;
  float timer = 0.f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Subscription onInformer_;
  static inline Ref<TORV_UI_Informer> instance;
};

// Writes the package's one fixed text into its text element when enabled.
class TORV_UI_FixedText : public TORV_UIComponent {
 public:
  Ref<Text> text;

 protected:
  void OnEnable() override;
};

}  // namespace vex
