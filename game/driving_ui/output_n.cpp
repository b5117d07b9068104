/*
 * Binds a HUD channel to one named member of a component on the same object and converts each
 * delivered value to the kind that member takes. Start resolves the member and registers with the
 * channels only if it was found. Later deliveries go through the stored member's setter, and
 * number formatting shares one fixed buffer per receiver.
 */
#include "game/driving_ui/output_n.hpp"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"
#include "game/driving_ui/hud_channels.hpp"

namespace vex {
namespace {

// Decimals asked for by a number format: "0" -> 0, "0.00" -> 2, "F1" / "N1" -> 1; -1 for the
// shortest form (an empty format) or a format we do not know.
int DecimalsOf(std::string_view format) {
  // Negative results are markers: -1 asks for the shortest form, and -2 means an unknown format,
  // which Resolve warns about. FormatNumber prints both the same way.
  if (format.empty()) return -1;
  if (format == "0") return 0;
  if (format.starts_with("0.") && format.find_first_not_of('0', 2) == std::string_view::npos) {
    // The two characters of "0." are not decimals, so "0.00" has length 4 and gives 2.
    return static_cast<int>(format.size() - 2);
  }
  if ((format[0] == 'F' || format[0] == 'N' || format[0] == 'f' || format[0] == 'n')) {
    if (format.size() == 1) return 2;
    int decimals = -1;
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    // The whole rest of the format must parse, so "F1x" is refused, as is "F12" for exceeding 9.
    if (error == std::errc() && end == format.data() + format.size() && decimals <= 9) {
      return decimals;
    }
  }
  return -2;
}

}  // namespace

void OutputN::Start() {
  Resolve();
  if (IsBound()) HudChannels::GetOrCreate().Register(*this);
}

void OutputN::Resolve() {
  const std::string& member = PropertyName.empty() ? MethodName : PropertyName;
  GameObject* object = &GetGameObject();
  for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
    Component* candidate = object->GetComponentAt(i);
    // The first component with a matching type name wins, even if it lacks the member; later ones
    // of that type are not tried.
    if (ShortTypeName(typeid(*candidate)) != componentName) continue;
    mComponent = Ref<Component>(candidate);
    mOutputMember = HandlerRegistry::FindMember(componentName, member);
    break;
  }
  if (!IsBound()) {
    Log::Warning("HUD receiver {}: no member {} of a {} on its object; it shows nothing",
                 object->GetName(), member, componentName);
  }
  if (DecimalsOf(stringFormat) == -2) {
    Log::Warning("HUD receiver {}: unknown number format \"{}\"; numbers show in full",
                 object->GetName(), stringFormat);
  }
}

std::string_view OutputN::FormatNumber(double value) {
  const int decimals = DecimalsOf(stringFormat);
  // The precision is passed as an argument: 3.14159 with "0.00" and prefix "s" gives "3.14s". In
  // the shortest form the cast back to float matters, since 0.1f widened to double would print its
  // long binary tail.
  const auto written = decimals >= 0 ? fmt::format_to_n(formatted_, sizeof formatted_, "{:.{}f}{}",
                                                        value, decimals, prefix)
                                     : fmt::format_to_n(formatted_, sizeof formatted_, "{}{}",
                                                        static_cast<float>(value), prefix);
  // format_to_n reports the untruncated length, so it is capped at the buffer size. The view
  // points into formatted_ and holds only until the next number is formatted.
  return std::string_view(formatted_, std::min(written.size, sizeof formatted_));
}

void OutputN::DeliverNumber(double value) {
  if (!IsBound()) return;
  MemberValue delivered;
  switch (mOutputMember->kind) {
    case MemberKind::Text:
      delivered.text = FormatNumber(value);
      break;
    case MemberKind::Bool:
      delivered.flag = value != 0.0;
      break;
    default:
      delivered.number = value;
      break;
  }
  mOutputMember->set(*mComponent, delivered);
}

void OutputN::DeliverFloat(float value) {
  DeliverNumber(value);
}

void OutputN::DeliverInt(int value) {
  DeliverNumber(value);
}

void OutputN::DeliverText(std::string_view value) {
  if (!IsBound()) return;
  // A text reaches only a member that takes text or nothing.
  if (mOutputMember->kind != MemberKind::Text && mOutputMember->kind != MemberKind::None) return;
  mOutputMember->set(*mComponent, MemberValue{.text = value});
}

void OutputN::DeliverBool(bool value) {
  if (!IsBound()) return;
  // Number and flag are both filled, so numeric and boolean members need no case of their own;
  // only text does.
  MemberValue delivered{.number = value ? 1.0 : 0.0, .flag = value, .text = {}};
  if (mOutputMember->kind == MemberKind::Text) delivered.text = value ? "True" : "False";
  mOutputMember->set(*mComponent, delivered);
}

void OutputN::DeliverNothing() {
  if (IsBound()) mOutputMember->set(*mComponent, MemberValue{.text = MethodArg});
}

}  // namespace vex
