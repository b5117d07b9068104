/*
 * Turns the bindings of an action into one value per frame and raises the callbacks when that
 * value changes. Paths are parsed into resolved_ when bindings or overrides change, so Evaluate
 * only reads them; bindings_, derivedIds_ and resolved_ run in parallel and must grow together.
 * Enable registers the action with InputActions, and Disable or destruction takes it out again.
 * Evaluate stores the new state before it raises anything, so a handler that reads the action gets
 * the current frame.
 */
#include "engine/input/input_action.hpp"

#include <cmath>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/input/ignore_case.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/input/input_action_map.hpp"
#include "engine/input/input_actions.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/rebinding_operation.hpp"

namespace vex {
namespace {

constexpr float kPressPoint = 0.5f;

std::uint64_t Fnv1a(std::string_view text, std::uint64_t seed) {
  std::uint64_t hash = seed;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// A GUID-shaped text derived from a name, so that content defined in code gets the same ids on
// every run.
std::string NameGuid(std::string_view name) {
  // Two seeds turn one name into 128 bits: the first hash fills the first 16 hex digits, the
  // second the other 16.
  const std::uint64_t high = Fnv1a(name, 0xcbf29ce484222325ULL);
  const std::uint64_t low = Fnv1a(name, 0x84222325cbf29ce4ULL);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                     high & 0xffff, low >> 48, low & 0xffffffffffffULL);
}

}  // namespace

float InputActionContext::ReadFloat() const {
  return action.ReadFloat();
}
Vector2 InputActionContext::ReadVector2() const {
  return action.ReadVector2();
}

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType)
    : name_(std::move(name)),
      type_(type),
      expectedControlType_(type == InputActionType::Button && expectedControlType.empty()
                               ? "Button"
                               : std::move(expectedControlType)) {
  DeriveIds();
}

InputAction::~InputAction() {
  InputActions::Unregister(*this);
}

void InputAction::SetMap(InputActionMap* map) {
  map_ = map;
  DeriveIds();
}

// The action "Steer" in the map "Drive" hashes "Drive/Steer", and its second binding
// "Drive/Steer#1". Binding ids given by the caller are kept, while a change of map changes the
// derived ones.
void InputAction::DeriveIds() {
  const std::string place = (map_ ? map_->Name() + "/" : std::string()) + name_;
  id_ = NameGuid(place);
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (derivedIds_[i]) bindings_[i].id = NameGuid(place + "#" + std::to_string(i));
  }
}

int InputAction::AddBinding(std::string path, std::string groups, std::string id) {
  InputBinding binding;
  binding.path = std::move(path);
  binding.groups = std::move(groups);
  binding.id = std::move(id);
  // Read before the move below empties the binding, and pushed alongside it because DeriveIds uses
  // one index for both.
  derivedIds_.push_back(binding.id.empty());
  bindings_.push_back(std::move(binding));
  DeriveIds();
  ResolvePaths();
  return static_cast<int>(bindings_.size()) - 1;
}

int InputAction::AddComposite(std::string kind, std::string id) {
  const int index = AddBinding(kind, "", std::move(id));
  bindings_[index].name = std::move(kind);
  bindings_[index].isComposite = true;
  // AddBinding resolved the paths before the composite flag was set, so they are resolved again to
  // leave this entry empty.
  ResolvePaths();
  return index;
}

// Must follow its composite directly: ReadComposite stops at the first binding that is not a part,
// and Evaluate skips parts that no composite has taken in.
int InputAction::AddCompositePart(std::string partName, std::string path, std::string id) {
  const int index = AddBinding(std::move(path), "", std::move(id));
  bindings_[index].name = std::move(partName);
  bindings_[index].isPartOfComposite = true;
  return index;
}

int InputAction::FindBinding(std::string_view id) const {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (EqualsIgnoringCase(bindings_[i].id, id)) return static_cast<int>(i);
  }
  return -1;
}

void InputAction::ResolvePaths() {
  resolved_.resize(bindings_.size());
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    resolved_[i] =
        bindings_[i].isComposite ? ControlPath{} : ControlPath::Parse(bindings_[i].EffectivePath());
  }
}

// Raises nothing itself; a control already held counts as newly pressed at the next Evaluate,
// since pressed_ starts out false.
void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  phase_ = InputActionPhase::Waiting;
  InputActions::Register(*this);
}

void InputAction::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  InputActions::Unregister(*this);
  const bool wasActive =
      phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  // Cleared before the callback, so a canceled handler reads zero and no press.
  value_ = {};
  pressed_ = pressedThisFrame_ = releasedThisFrame_ = false;
  if (wasActive) Raise(canceled, InputActionPhase::Canceled);
  phase_ = InputActionPhase::Disabled;
}

Vector2 InputAction::ReadComposite(std::size_t& index) const {
  const std::string& kind = bindings_[index].path;
  Vector2 result;
  ++index;
  for (; index < bindings_.size() && bindings_[index].isPartOfComposite; ++index) {
    const float value = resolved_[index].ReadFloat();
    const std::string& part = bindings_[index].name;
    // One-axis parts share x with left and right, so "positive" and "negative" held together give
    // 1 - 1 = 0; unknown part names add nothing.
    if (EqualsIgnoringCase(part, "positive") || EqualsIgnoringCase(part, "right")) {
      result.x += value;
    } else if (EqualsIgnoringCase(part, "negative") || EqualsIgnoringCase(part, "left")) {
      result.x -= value;
    } else if (EqualsIgnoringCase(part, "up")) {
      result.y += value;
    } else if (EqualsIgnoringCase(part, "down")) {
      result.y -= value;
    }
  }
  --index;  // the caller's loop steps past the last part
  // Up and right on keys sum to (1, 1) and are scaled back to length 1, about (0.71, 0.71), so
  // diagonals are no stronger; any other kind keeps just x.
  if (EqualsIgnoringCase(kind, "2DVector")) return Vector2::ClampMagnitude(result, 1.f);
  return {Mathf::Clamp(result.x, -1.f, 1.f), 0.f};
}

void InputAction::Evaluate() {
  Vector2 strongest;
  float strongestSize = 0.f;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Vector2 value;
    if (bindings_[i].isComposite) {
      value = ReadComposite(i);
    } else if (bindings_[i].isPartOfComposite) {
      continue;
    } else {
      value = resolved_[i].ReadVector2();
    }
    const float size = value.Magnitude();
    // Strictly greater, so the earlier binding wins a tie; bindings are compared by size and not
    // summed, so -1 from a composite beats 0.7 from a stick.
    if (size > strongestSize) {
      strongestSize = size;
      strongest = value;
    }
  }

  const Vector2 previous = value_;
  const bool wasPressed = pressed_;
  value_ = strongest;
  pressed_ = strongestSize >= kPressPoint;
  pressedThisFrame_ = pressed_ && !wasPressed;
  releasedThisFrame_ = !pressed_ && wasPressed;

  if (type_ == InputActionType::Button) {
    if (pressedThisFrame_) {
      phase_ = InputActionPhase::Started;
      Raise(started, InputActionPhase::Started);
      // Stays Performed until release, which is how Disable knows that a cancel is due.
      phase_ = InputActionPhase::Performed;
      Raise(performed, InputActionPhase::Performed);
    } else if (releasedThisFrame_) {
      phase_ = InputActionPhase::Canceled;
      Raise(canceled, InputActionPhase::Canceled);
      phase_ = InputActionPhase::Waiting;
    }
    return;
  }
  const bool active = strongestSize > 0.f;
  const bool wasActive = previous.SqrMagnitude() > 0.f;
  if (active && !wasActive) {
    phase_ = InputActionPhase::Started;
    Raise(started, InputActionPhase::Started);
  }
  // The frame that leaves zero performs as well as starts; for 0, 0.4, 0.4, 0.7, 0 the events are
  // started and performed, none, performed, canceled.
  if (active && !(value_ == previous && wasActive)) {
    phase_ = InputActionPhase::Performed;
    Raise(performed, InputActionPhase::Performed);
  } else if (!active && wasActive) {
    phase_ = InputActionPhase::Canceled;
    Raise(canceled, InputActionPhase::Canceled);
    phase_ = InputActionPhase::Waiting;
  }
}

void InputAction::Raise(Event<const InputActionContext&>& event, InputActionPhase phase) {
  // The phase is passed along because in Disable phase_ still holds the old one at this moment.
  event.Raise(InputActionContext{*this, phase});
}

void InputAction::NotifyBindingsChanged() {
  // Resolved first, so a listener that asks for the display string gets the new control.
  ResolvePaths();
  InputActionChange change;
  change.action = this;
  change.map = map_;
  change.asset = map_ ? map_->Asset() : nullptr;
  InputActions::OnActionChange().Raise(change);
}

void InputAction::ApplyBindingOverride(int index, std::string path) {
  if (!ValidIndex(index)) {
    Log::Warning("Input action {} has no binding {}; override ignored", name_, index);
    return;
  }
  bindings_[index].overridePath = std::move(path);
  NotifyBindingsChanged();
}

void InputAction::RemoveBindingOverride(int index) {
  if (!ValidIndex(index) || !bindings_[index].HasOverride()) return;
  bindings_[index].overridePath.clear();
  NotifyBindingsChanged();
}

void InputAction::RemoveAllBindingOverrides() {
  bool changed = false;
  for (auto& binding : bindings_) {
    // Collected before each clear, so that one notification covers all bindings and none is sent
    // when nothing was overridden.
    changed = changed || binding.HasOverride();
    binding.overridePath.clear();
  }
  if (changed) NotifyBindingsChanged();
}

std::string InputAction::GetBindingDisplayString(int index, std::string* deviceLayout,
                                                 std::string* controlPath) const {
  // Cleared up front so that each early return leaves them empty, whatever the caller passed in.
  if (deviceLayout) deviceLayout->clear();
  if (controlPath) controlPath->clear();
  if (!ValidIndex(index)) return "";
  if (bindings_[index].isComposite) {
    std::string text;
    for (std::size_t i = index + 1; i < bindings_.size() && bindings_[i].isPartOfComposite; ++i) {
      if (!text.empty()) text += '/';
      text += resolved_[i].DisplayName();
    }
    return text;
  }
  const ControlPath& path = resolved_[index];
  if (!path.IsValid()) return bindings_[index].EffectivePath();
  if (deviceLayout) {
    *deviceLayout = path.layout;
    const Gamepad* pad = InputState::Get().CurrentGamepad();
    // A "<Gamepad>" binding reports "DualSenseGamepadHID" while such a pad is connected, and
    // "Gamepad" with none.
    if (pad && InputLayouts::IsBasedOn(pad->Layout(), path.layout)) *deviceLayout = pad->Layout();
  }
  if (controlPath) *controlPath = path.control;
  return path.DisplayName();
}

std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int index) {
  return std::make_shared<RebindingOperation>(*this, index);
}

}  // namespace vex
