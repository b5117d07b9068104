/*
 * Checks input actions from the fed device event to the callback, and the ways a player's own
 * bindings replace the defaults. DrivingAsset builds an enabled set of actions and Journal records
 * their callbacks in order. The rebinding tests start an operation, feed a press and step the
 * Runtime, which completes or cancels it. An override lies on top of a binding's default path, so
 * removing it brings the default back. The last tests save overrides as text, load them into
 * another asset, and check the ids that mark the bindings.
 */
#include "engine/input/input_actions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/input/rebinding_operation.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

// The vehicle package's kind of asset: a button, a stick-or-keys steering value and a
// two-part composite.
struct DrivingAsset {
  // Owns the map and the actions that the pointers below refer to, so they are valid only as long
  // as it is.
  InputActionAsset asset{"Vehicle"};
  InputAction* nitro;
  InputAction* steer;
  InputAction* look;

  DrivingAsset() {
    InputActionMap& map = asset.AddMap("Driving");
    nitro = &map.AddAction("Nitro");
    nitro->AddBinding("<Keyboard>/f");
    nitro->AddBinding("<Gamepad>/buttonSouth");
    steer = &map.AddAction("Steer", InputActionType::Value, "Axis");
    // The composite takes binding index 0 and its parts 1 and 2. Display strings are asked of 0,
    // while rebinding and overrides address the parts.
    steer->AddComposite("1DAxis");
    steer->AddCompositePart("negative", "<Keyboard>/a");
    steer->AddCompositePart("positive", "<Keyboard>/d");
    look = &map.AddAction("Look", InputActionType::Value, "Vector2");
    look->AddBinding("<Gamepad>/rightStick");
    asset.Enable();
  }
};

// Watch hands out handlers that capture this, so a Journal must stay where it is once it watches
// an action.
struct Journal {
  std::vector<std::string> lines;
  void Watch(InputAction& action) {
    action.started.Add([this](const InputActionContext& c) { Note("started", c); });
    action.performed.Add([this](const InputActionContext& c) { Note("performed", c); });
    action.canceled.Add([this](const InputActionContext& c) { Note("canceled", c); });
  }
  void Note(const char* what, const InputActionContext& context) {
    lines.push_back(context.action.Name() + "." + what);
  }
};

TEST(InputActions, ButtonAndCompositeCallbacksFollowTheControls) {
  Runtime runtime;
  DrivingAsset driving;
  Journal journal;
  journal.Watch(*driving.nitro);
  journal.Watch(*driving.steer);

  InputFeed::KeyDown(KeyCode::F);
  InputFeed::KeyDown(KeyCode::D);
  runtime.Step();
  EXPECT_TRUE(driving.nitro->WasPressedThisFrame());
  EXPECT_FLOAT_EQ(driving.steer->ReadFloat(), 1.f);
  runtime.Step();
  InputFeed::KeyUp(KeyCode::F);
  // Negative and positive add up to 0, which cancels Steer although both keys are still held.
  InputFeed::KeyDown(KeyCode::A);  // both steering keys: the composite reads 0
  runtime.Step();
  EXPECT_FLOAT_EQ(driving.steer->ReadFloat(), 0.f);
  EXPECT_TRUE(driving.nitro->WasReleasedThisFrame());
  // The second step adds no line, since holding a control repeats nothing. Within a frame Nitro
  // comes before Steer, the order in which they were added to the map.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"Nitro.started", "Nitro.performed", "Steer.started",
                                      "Steer.performed", "Nitro.canceled", "Steer.canceled"}));

  journal.lines.clear();
  // Both actions are already cancelled at this point, so disabling them must not write a second
  // cancel.
  driving.asset.Disable();
  InputFeed::KeyDown(KeyCode::F);
  runtime.Step();
  EXPECT_TRUE(journal.lines.empty()) << "a disabled action reads nothing";
  EXPECT_FALSE(driving.nitro->IsPressed());
}

TEST(InputActions, DisablingAHeldActionCancelsIt) {
  Runtime runtime;
  DrivingAsset driving;
  Journal journal;
  journal.Watch(*driving.nitro);
  InputFeed::KeyDown(KeyCode::F);
  runtime.Step();
  driving.nitro->Disable();
  // No step follows Disable, so the cancel has to be sent from within that call.
  EXPECT_EQ(journal.lines.back(), "Nitro.canceled");
}

TEST(InputActions, GamepadControlsOnlyWorkWithAPadOfTheLayout) {
  Runtime runtime;
  DrivingAsset driving;
  InputFeed::SetGamepadButton(GamepadButton::South, 1.f);
  runtime.Step();
  EXPECT_FALSE(driving.nitro->IsPressed()) << "no pad connected";

  InputFeed::ConnectGamepad("DualShock4GamepadHID");
  // Fed again after connecting, so the test does not depend on what becomes of a press made
  // without a pad.
  InputFeed::SetGamepadButton(GamepadButton::South, 1.f);
  InputFeed::SetGamepadStick(GamepadStick::Right, {0.f, -2.f});
  runtime.Step();
  EXPECT_TRUE(driving.nitro->IsPressed()) << "a DualShock is a Gamepad";
  EXPECT_EQ(driving.look->ReadVector2(), (Vector2{0.f, -1.f})) << "sticks are clamped to 1";

  std::string layout, control;
  // Index 1 is the gamepad binding. The layout reported is that of the connected pad, not the
  // general one written in the path.
  EXPECT_EQ(driving.nitro->GetBindingDisplayString(1, &layout, &control), "Button South");
  EXPECT_EQ(layout, "DualShock4GamepadHID");
  EXPECT_EQ(control, "buttonSouth");
  EXPECT_EQ(driving.nitro->GetBindingDisplayString(0, &layout, &control), "F");
  EXPECT_EQ(layout, "Keyboard");
  EXPECT_EQ(driving.steer->GetBindingDisplayString(0, &layout), "A/D");
  // layout still held "Keyboard" from the call before, so this also proves that the string gets
  // cleared.
  EXPECT_TRUE(layout.empty()) << "a composite names no single device";
}

TEST(InputLayouts, LayoutsKnowWhatTheyAreBasedOn) {
  struct Case {
    const char* layout;
    const char* base;
    bool expected;
  };
  // A layout counts as based on itself, the relation reaches over several levels, and an unknown
  // name gives false instead of failing.
  for (const Case& c :
       {Case{"DualShock4GamepadHID", "Gamepad", true},
        Case{"DualShock4GamepadHID", "DualShockGamepad", true},
        Case{"XInputControllerWindows", "XInputController", true},
        Case{"XInputController", "DualShockGamepad", false}, Case{"Gamepad", "Gamepad", true},
        Case{"Keyboard", "Gamepad", false}, Case{"SomethingElse", "Gamepad", false}}) {
    EXPECT_EQ(InputLayouts::IsBasedOn(c.layout, c.base), c.expected) << c.layout << " / " << c.base;
  }
}

TEST(InputRebinding, APressedKeyBecomesTheOverrideAndTellsListeners) {
  Runtime runtime;
  DrivingAsset driving;
  int changes = 0;
  InputActions::OnActionChange().Add([&](const InputActionChange& change) {
    // Leaves out changes to other actions and those reported for an asset as a whole.
    if (change.action == driving.nitro) ++changes;
  });
  std::vector<std::string> done;
  // While the action is off, the presses fed below reach only the rebinding.
  driving.nitro->Disable();
  auto rebind = driving.nitro->PerformInteractiveRebinding(0);
  EXPECT_EQ(rebind->ExpectedControlType(), "Button");
  rebind
      ->OnComplete([&](RebindingOperation& op) { done.push_back("complete " + op.SelectedPath()); })
      .OnCancel([&](RebindingOperation&) { done.push_back("cancel"); });
  rebind->Start();

  // The operation expects a button, taken from the action's own type, so a stick pushed fully over
  // must not complete it.
  InputFeed::SetGamepadStick(GamepadStick::Left, {1, 0});  // not a button: ignored
  runtime.Step();
  EXPECT_TRUE(rebind->IsRunning());
  InputFeed::KeyDown(KeyCode::K);
  runtime.Step();
  EXPECT_EQ(done, (std::vector<std::string>{"complete <Keyboard>/k"}));
  EXPECT_EQ(driving.nitro->Bindings()[0].overridePath, "<Keyboard>/k");
  EXPECT_EQ(changes, 1);

  driving.nitro->Enable();
  // K is still down from being chosen. Letting it go for a frame gives the action a fresh press to
  // react to.
  InputFeed::KeyUp(KeyCode::K);
  runtime.Step();
  InputFeed::KeyDown(KeyCode::K);
  runtime.Step();
  EXPECT_TRUE(driving.nitro->IsPressed()) << "the new key drives the action";

  // Taking an override away is reported as a change too, hence the count of 2.
  driving.nitro->RemoveBindingOverride(0);
  EXPECT_EQ(driving.nitro->GetBindingDisplayString(0), "F");
  EXPECT_EQ(changes, 2);
}

TEST(InputRebinding, EscapeCancelAndDisposeLeaveTheBindingAlone) {
  Runtime runtime;
  DrivingAsset driving;
  std::vector<std::string> done;
  auto first = driving.nitro->PerformInteractiveRebinding(0);
  first->OnCancel([&](RebindingOperation&) { done.push_back("cancel"); });
  first->Start();
  // Nothing here sets up a cancel key: Escape cancels by default.
  InputFeed::KeyDown(KeyCode::Escape);
  runtime.Step();
  EXPECT_TRUE(first->IsCanceled());

  auto second = driving.nitro->PerformInteractiveRebinding(0);
  second->OnComplete([&](RebindingOperation&) { done.push_back("complete"); });
  second->OnCancel([&](RebindingOperation&) { done.push_back("cancel again"); });
  second->Start();
  // Dispose ends the listening, so the J fed next must neither complete the operation nor set an
  // override.
  second->Dispose();
  InputFeed::KeyDown(KeyCode::J);
  runtime.Step();
  EXPECT_EQ(done, (std::vector<std::string>{"cancel"})) << "dispose calls no handler";
  EXPECT_FALSE(driving.nitro->Bindings()[0].HasOverride());
}

TEST(InputRebinding, ANextPartStartedOnCompletionWaitsForTheNextPress) {
  Runtime runtime;
  DrivingAsset driving;
  // Held outside the handler so that the second operation lives on after the callback returns.
  std::shared_ptr<RebindingOperation> second;
  auto first = driving.steer->PerformInteractiveRebinding(1);
  // Steer is an Axis action, so a key press has to be asked for explicitly.
  first->WithExpectedControlType("Button");
  first->OnComplete([&](RebindingOperation&) {
    second = driving.steer->PerformInteractiveRebinding(2);
    second->WithExpectedControlType("Button");
    // This runs in the very step in which J went down. The new operation must take that press as
    // used, or both parts would end up on J.
    second->Start();
  });
  first->Start();
  InputFeed::KeyDown(KeyCode::J);
  runtime.Step();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsRunning()) << "the same press does not also bind the second part";
  InputFeed::KeyDown(KeyCode::L);
  runtime.Step();
  EXPECT_EQ(driving.steer->GetBindingDisplayString(0), "J/L");
}

TEST(InputBindingOverrides, SavedAsTextAndLoadedIntoAFreshAsset) {
  Runtime runtime;
  std::string saved;
  {
    // The scope destroys the source asset before the load, so the text alone has to carry the
    // overrides.
    DrivingAsset driving;
    driving.nitro->ApplyBindingOverride(0, "<Keyboard>/n");
    driving.steer->ApplyBindingOverride(2, "<Keyboard>/rightArrow");
    saved = driving.asset.SaveBindingOverridesAsJson();
  }
  DrivingAsset fresh;
  fresh.nitro->ApplyBindingOverride(1, "<Gamepad>/buttonNorth");  // removed by the load
  int assetChanges = 0;
  InputActions::OnActionChange().Add([&](const InputActionChange& change) {
    // A load is announced once for the asset, with no action named, however many bindings it
    // touches.
    if (!change.action && change.asset == &fresh.asset) ++assetChanges;
  });
  ASSERT_TRUE(fresh.asset.LoadBindingOverridesFromJson(saved));
  EXPECT_EQ(fresh.nitro->Bindings()[0].overridePath, "<Keyboard>/n");
  EXPECT_FALSE(fresh.nitro->Bindings()[1].HasOverride());
  EXPECT_EQ(fresh.steer->GetBindingDisplayString(0), "A/Right Arrow");
  EXPECT_EQ(assetChanges, 1);
}

TEST(InputBindingOverrides, UnreadableTextChangesNothing) {
  Runtime runtime;
  DrivingAsset driving;
  driving.nitro->ApplyBindingOverride(0, "<Keyboard>/n");
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // An empty text, broken JSON, a wrong top-level type and a wrong type for the list: each is
  // refused whole, with one log line.
  for (const char* text : {"", "{not json", "[1,2]", "{\"bindings\":3}"}) {
    EXPECT_FALSE(driving.asset.LoadBindingOverridesFromJson(text)) << text;
  }
  // The text is well formed, so loading succeeds, but one entry has an unknown id and the other
  // has none. Both are skipped with a line each, which makes 4 + 2 = 6.
  EXPECT_TRUE(driving.asset.LoadBindingOverridesFromJson(
      R"({"bindings":[{"id":"no-such-id","path":"<Keyboard>/x"},{"path":"<Keyboard>/y"}]})"));
  Log::RemoveSink(sink);
  EXPECT_EQ(lines.size(), 6u) << "one line per refused text or entry";
  EXPECT_FALSE(driving.nitro->Bindings()[0].HasOverride())
      << "a readable text replaces the overrides, even with nothing usable in it";
}

// Two assets built the same way must arrive at the same ids, because that is how saved overrides
// find their bindings in a fresh asset. Within one action the ids must differ, or FindBinding
// could not tell the bindings apart.
TEST(InputBindingIds, DerivedIdsAreStableAndDistinct) {
  DrivingAsset a;
  DrivingAsset b;
  EXPECT_EQ(a.nitro->Bindings()[0].id, b.nitro->Bindings()[0].id);
  EXPECT_NE(a.nitro->Bindings()[0].id, a.nitro->Bindings()[1].id);
  EXPECT_EQ(a.nitro->Bindings()[0].id.size(), 36u);
  EXPECT_EQ(a.nitro->FindBinding(a.nitro->Bindings()[1].id), 1);
  EXPECT_EQ(a.nitro->FindBinding("nothing"), -1);
}

}  // namespace
}  // namespace vex
