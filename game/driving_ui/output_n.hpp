#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/ref.hpp"
#include "game/driving_ui/hud_channel.hpp"

namespace vex {

// A HUD value receiver: listens on one channel and passes each value to a named member of a
// component on its own object (a text, a gauge, an image fill), converting it to what the member
// takes. Numbers shown as text use `stringFormat` ("0", "0.0", "F2", ...; empty for the shortest
// form) followed by `prefix`.
class OutputN : public Behaviour {
 public:
  // Set by the scene builder.
  HudChannel channel = HudChannel::ZERO;
  std::string componentName;  // class name of the target component on this object
  std::string PropertyName;   // the member to set; when empty, MethodName is called
  std::string MethodName;
  std::string MethodArg;  // text handed to a method that takes no value
  std::string stringFormat;
  std::string prefix;

  void DeliverFloat(float value);
  void DeliverInt(int value);
  void DeliverText(std::string_view value);
  void DeliverBool(bool value);
  void DeliverNothing();

  // True once the target member was found.
  bool IsBound() const { return mComponent && mOutputMember != nullptr; }

 protected:
  void Start() override;

 private:
  void Resolve();
  void DeliverNumber(double value);
  std::string_view FormatNumber(double value);

  Ref<Component> mComponent;
  const BoundMember* mOutputMember = nullptr;
  char formatted_[48] = {};
};

}  // namespace vex
