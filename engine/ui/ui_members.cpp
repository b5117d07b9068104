/*
 * Pairs each widget type and member name with the setter that applies the value; scene bindings
 * must use exactly these strings.
 */
#include "engine/ui/ui_members.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace vex {

void RegisterUiMembers() {
  HandlerRegistry::RegisterMember<Text>("Text", "text", &Text::SetText);
  HandlerRegistry::RegisterMember<Image>("Image", "fillAmount", &Image::SetFillAmount);
  HandlerRegistry::RegisterMember<Slider>("Slider", "value", &Slider::SetValue);
}

}  // namespace vex
