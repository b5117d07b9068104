/*
 * Feeds simulated fingers and mouse buttons into small UI scenes and checks which element hears
 * which event, and in what order. An event's target depends on draw order, canvas sorting, canvas
 * groups and raycast flags, so the early tests vary these one after another. The later ones
 * journal whole event sequences for drags, several pointers at once and elements destroyed in the
 * middle of a touch. Input takes effect when the runtime steps, so separate steps between feeds
 * decide which changes fall into the same frame. Positions are measured in pixels from the centre
 * of the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/pointer_hold.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "tests/engine/ui/ui_scene.hpp"

namespace vex {
namespace {

using testing::UiScene;

// Two overlapping buttons, "under" created first and "over" drawn above it, with a counter each.
struct OverlappingButtons : UiScene {
  Button* under;
  Button* over;
  std::vector<std::string> clicks;

  // "under" covers x from -50 to 50 and "over" from -10 to 90. A tap at 20 therefore hits both,
  // and one at -40 hits "under" alone.
  OverlappingButtons() {
    under = MakeButton("under", {0, 0});
    over = MakeButton("over", {40, 0});
  }
  Button* MakeButton(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
    Image* image = parent ? Add<Image>(name, *parent, position, {100, 100})
                          : Add<Image>(name, position, {100, 100});
    Button* button = image->GetGameObject().AddComponent<Button>();
    // `name` is copied into the listener, which outlives the parameter.
    button->OnClick().AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
};

TEST(UiPointerEvents, ATapReachesTheTopmostElementOnly) {
  OverlappingButtons ui;
  ui.Tap(UiScene::At({20, 0}));   // inside both
  ui.Tap(UiScene::At({-40, 0}));  // inside "under" only
  EXPECT_EQ(ui.clicks, (std::vector<std::string>{"over", "under"}));
}

TEST(UiPointerEvents, CanvasSortingOrderBeatsCreationOrder) {
  OverlappingButtons ui;
  Canvas* top = UiScene::NewCanvas("popup canvas", 5);
  // The popup covers x from -30 to 70, so the tap at 20 lies on all three buttons and sorting
  // alone decides: first 10 beats 5, then 5 beats 0.
  ui.MakeButton("popup", {20, 0}, &top->GetGameObject());
  ui.canvas->SetSortingOrder(10);  // the first canvas now draws last
  ui.Tap(UiScene::At({20, 0}));
  ui.canvas->SetSortingOrder(0);
  ui.Tap(UiScene::At({20, 0}));

  // A nested canvas that overrides the sorting leaves its parent's layer.
  GameObject* badge = GameObject::Create("badge", &ui.canvas->GetGameObject().GetTransform());
  Canvas* badgeCanvas = badge->AddComponent<Canvas>();
  // Without the override the badge would be sorted with its parent canvas, now at 0 and below the
  // popup. Its own 200 puts it above the popup's 5.
  badgeCanvas->SetOverrideSorting(true);
  badgeCanvas->SetSortingOrder(200);
  ui.MakeButton("badge button", {0, 0}, badge);
  ui.Tap(UiScene::At({20, 0}));
  EXPECT_EQ(ui.clicks, (std::vector<std::string>{"over", "popup", "badge button"}));

  std::vector<Graphic*> order;
  // The order runs from first drawn to last drawn: "under" and "over" on the canvas at 0, the
  // popup at 5, the badge button at 200. Hits are decided from the back of this list.
  UiRaycast::CollectDrawOrder(order);
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order.front()->GetGameObject().GetName(), "under");
  EXPECT_EQ(order.back()->GetGameObject().GetName(), "badge button");
}

TEST(UiPointerEvents, CanvasGroupsBlockLockOrLetThrough) {
  OverlappingButtons ui;
  auto* group = ui.over->GetGameObject().AddComponent<CanvasGroup>();

  group->SetInteractable(false);  // still takes the hit, but does nothing
  ui.Tap(UiScene::At({20, 0}));
  EXPECT_TRUE(ui.clicks.empty());

  group->SetInteractable(true);
  group->SetBlocksRaycasts(false);  // hits pass through to what lies below
  ui.Tap(UiScene::At({20, 0}));
  EXPECT_EQ(ui.clicks, (std::vector<std::string>{"under"}));

  // An input blocker on top swallows every tap.
  ui.clicks.clear();
  Image* blocker = ui.Add<Image>("blocker", {0, 0}, {1000, 500});
  ui.Tap(UiScene::At({-40, 0}));
  EXPECT_TRUE(ui.clicks.empty());
  // There are two separate ways to lift the blocker. The raycast flag is switched back on before
  // the object is deactivated, so the second tap passes because of the deactivation alone. Each
  // way lets one tap through.
  blocker->SetRaycastTarget(false);
  ui.Tap(UiScene::At({-40, 0}));
  blocker->SetRaycastTarget(true);
  blocker->GetGameObject().SetActive(false);
  ui.Tap(UiScene::At({-40, 0}));
  EXPECT_EQ(ui.clicks, (std::vector<std::string>{"under", "under"}));
}

TEST(UiPointerEvents, AClickNeedsPressAndReleaseOnTheSameElement) {
  OverlappingButtons ui;
  InputFeed::TouchDown(0, UiScene::At({-40, 0}));
  ui.runtime.Step();
  EXPECT_TRUE(ui.under->IsPressed());
  // The finger leaves the button and lifts over empty space, so the press ends without a click and
  // the button must not stay pressed.
  InputFeed::TouchMove(0, UiScene::At({300, 0}));
  ui.runtime.Step();
  InputFeed::TouchUp(0, UiScene::At({300, 0}));
  ui.runtime.Step();
  EXPECT_TRUE(ui.clicks.empty());
  EXPECT_FALSE(ui.under->IsPressed());

  ui.under->SetInteractable(false);
  // Press works without a pointer but still respects the interactable flag, so only "over" records
  // a click.
  ui.under->Press();
  ui.over->Press();
  EXPECT_EQ(ui.clicks, (std::vector<std::string>{"over"}));
}

TEST(UiPointerEvents, WithoutAnEventSystemNothingHappens) {
  OverlappingButtons ui;
  // Once disabled, the event system is no longer returned by Current, which is why the last check
  // expects null.
  EventSystem::Current()->SetEnabled(false);
  ui.Tap(UiScene::At({20, 0}));
  EXPECT_TRUE(ui.clicks.empty());
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

// Writes every pointer event of its element, with the delta it carried.
struct TriggerJournal {
  std::vector<std::string> lines;
  // The listeners keep `this`, so the journal must outlive the events of its trigger. The tag is
  // copied, while `name` may stay a pointer because it refers to string literals. Events of every
  // watched type go into one list, which preserves their order relative to each other.
  void Watch(EventTrigger& trigger, const std::string& tag) {
    const auto add = [&](EventTriggerType type, const char* name) {
      trigger.Add(type, [this, tag, name](PointerEventData& data) {
        lines.push_back(tag + "." + name);
        lastDelta = data.delta;
        lastPosition = data.position;
      });
    };
    add(EventTriggerType::PointerEnter, "enter");
    add(EventTriggerType::PointerExit, "exit");
    add(EventTriggerType::PointerDown, "down");
    add(EventTriggerType::PointerUp, "up");
    add(EventTriggerType::PointerClick, "click");
    add(EventTriggerType::BeginDrag, "begin");
    add(EventTriggerType::Drag, "drag");
    add(EventTriggerType::EndDrag, "end");
  }
  // Overwritten by each journaled event, whatever its type, so it must be read before the next one
  // arrives.
  Vector2 lastDelta;
  Vector2 lastPosition;
};

TEST(UiPointerEvents, PedalsStayHeldWhileAnotherFingerSteers) {
  UiScene ui;
  auto* pedal =
      ui.Add<Image>("pedal", {300, -100}, {120, 200})->GetGameObject().AddComponent<EventTrigger>();
  auto* wheel =
      ui.Add<Image>("wheel", {-300, 0}, {300, 300})->GetGameObject().AddComponent<EventTrigger>();
  TriggerJournal pedalEvents, wheelEvents;
  pedalEvents.Watch(*pedal, "pedal");
  wheelEvents.Watch(*wheel, "wheel");

  // Finger 0 goes down on the pedal and sends nothing more until the end, so further pedal lines
  // in between could only come from the other finger.
  InputFeed::TouchDown(0, UiScene::At({300, -100}));
  ui.runtime.Step();
  InputFeed::TouchDown(1, UiScene::At({-300, 50}));
  ui.runtime.Step();
  // The finger moves by (20, 10), about 22.4 px. Both the begin and the first drag event come from
  // this frame.
  InputFeed::TouchMove(1, UiScene::At({-280, 60}));  // 22 px: past the drag threshold
  ui.runtime.Step();
  InputFeed::TouchMove(1, UiScene::At({-270, 60}));
  ui.runtime.Step();
  // From x = -280 to -270 is 10; measured from the press at (-300, 50) it would be (30, 10). This
  // is checked before the finger lifts because later events overwrite the delta.
  EXPECT_EQ(wheelEvents.lastDelta, (Vector2{10, 0})) << "the delta since the last event";
  InputFeed::TouchUp(1, UiScene::At({-270, 60}));
  ui.runtime.Step();

  EXPECT_EQ(pedalEvents.lines, (std::vector<std::string>{"pedal.enter", "pedal.down"}))
      << "the pedal finger never lifted";
  // The click still comes after a drag here, because the element that was pressed is also the one
  // being dragged. The strip test below shows the other case, where the drag belongs to a parent.
  EXPECT_EQ(wheelEvents.lines,
            (std::vector<std::string>{"wheel.enter", "wheel.down", "wheel.begin", "wheel.drag",
                                      "wheel.drag", "wheel.up", "wheel.click", "wheel.end",
                                      "wheel.exit"}));

  InputFeed::TouchUp(0, UiScene::At({300, -100}));
  ui.runtime.Step();
  EXPECT_EQ(pedalEvents.lines.back(), "pedal.exit");
}

TEST(UiPointerEvents, DraggingAStripTakesThePressAwayFromTheButtonOnIt) {
  UiScene ui;
  Image* view = ui.Add<Image>("view", {0, 0}, {400, 100});
  auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
  Image* strip = UiScene::Add<Image>("strip", view->GetGameObject(), {0, 0}, {1200, 100});
  // With the pivot on its left edge, the strip's anchored x is where that edge lies from the
  // centre of the view. At -200 it meets the left edge of the 400 px view, which is scroll
  // position 0.
  strip->GetRectTransform().SetPivot({0, 0.5f});
  strip->GetRectTransform().SetAnchoredPosition({-200, 0});
  scroll->SetContent(&strip->GetRectTransform());
  scroll->SetVertical(false);
  Image* slot = UiScene::Add<Image>("slot", strip->GetGameObject(), {0, 0}, {100, 100});
  // Anchored to the strip's left edge, the slot moves with it and at the start covers x from -200
  // to -100, so the touch at -150 hits its centre.
  slot->GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  slot->GetRectTransform().SetAnchoredPosition({50, 0});
  int clicks = 0;
  slot->GetGameObject().AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.f);

  InputFeed::TouchDown(0, UiScene::At({-150, 0}));
  ui.runtime.Step();
  // The strip follows the finger 100 px to the left. It is 1200 px wide in a 400 px view, so it
  // has 800 px to travel, and 100 / 800 = 0.125.
  InputFeed::TouchMove(0, UiScene::At({-250, 0}));
  ui.runtime.Step();
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.125f);  // 100 of 800 px of room
  InputFeed::TouchMove(0, UiScene::At({-1500, 0}));  // the strip stops at its far end
  ui.runtime.Step();
  InputFeed::TouchUp(0, UiScene::At({-1500, 0}));
  ui.runtime.Step();
  // The press began on the button, but the scroll area above it in the hierarchy took over the
  // drag, so the release does not click.
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.f);

  scroll->SetHorizontalNormalizedPosition(0.5f);
  // Half of the 800 px of travel is 400, and -200 - 400 = -600.
  EXPECT_FLOAT_EQ(strip->GetRectTransform().AnchoredPosition().x, -600.f);
  // Scrolls back to the start so that the slot lies under x = -150 again for the tap.
  scroll->SetHorizontalNormalizedPosition(0.f);
  ui.Tap(UiScene::At({-150, 0}));
  EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

TEST(UiPointerEvents, AHandlerMayDestroyWhatWasTouchedAtOnce) {
  UiScene ui;
  Image* card = ui.Add<Image>("card", {0, 0}, {300, 200});
  Image* label = UiScene::Add<Image>("label", card->GetGameObject(), {0, 0}, {100, 50});
  TriggerJournal events;
  auto* trigger = card->GetGameObject().AddComponent<EventTrigger>();
  events.Watch(*trigger, "card");
  // Added after the journal's own listener for the same event. It destroys the label, the very
  // element the raycast hit, while the press is still being delivered, so the release and the exit
  // have to work without it.
  trigger->Add(EventTriggerType::PointerDown,
               [&](PointerEventData&) { Object::DestroyImmediate(&label->GetGameObject()); });
  ui.Tap(UiScene::At({0, 0}));  // on the label, which goes on the press
  EXPECT_EQ(GameObject::Find("label"), nullptr);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"card.enter", "card.down", "card.up",
                                                    "card.click", "card.exit"}))
      << "the card took the press and the release, and hears the finger leave";
}

TEST(UiPointerEvents, TheMouseHoversAndClicksLikeAFinger) {
  UiScene ui;
  auto* trigger =
      ui.Add<Image>("item", {0, 0}, {100, 100})->GetGameObject().AddComponent<EventTrigger>();
  TriggerJournal events;
  events.Watch(*trigger, "item");
  // Starts beside the item, so that the enter event comes from the following move.
  InputFeed::MouseMove(UiScene::At({300, 0}));
  ui.runtime.Step();
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject());
  InputFeed::MouseMove(UiScene::At({10, 10}));
  ui.runtime.Step();
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
  InputFeed::SetMouseButton(0, true);
  ui.runtime.Step();
  InputFeed::SetMouseButton(0, false);
  ui.runtime.Step();
  // The trigger hears down, up and click for this button as well, but no second enter, because the
  // pointer never left the item.
  InputFeed::SetMouseButton(1, true);  // the right button does not click a button, but is seen
  ui.runtime.Step();
  InputFeed::SetMouseButton(1, false);
  ui.runtime.Step();
  InputFeed::MouseMove(UiScene::At({300, 0}));
  ui.runtime.Step();
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"item.enter", "item.down", "item.up", "item.click",
                                      "item.down", "item.up", "item.click", "item.exit"}));
}

// The card hears the pointer leave even when the label under the pointer went first, and is
// not entered a second time when the pointer rests on it after the label goes.
TEST(UiPointerEvents, ParentsOfADestroyedHoveredElementHearThePointerLeave) {
  UiScene ui;
  Image* card = ui.Add<Image>("card", {0, 0}, {300, 200});
  TriggerJournal events;
  events.Watch(*card->GetGameObject().AddComponent<EventTrigger>(), "card");
  // Puts a new label on the centre of the card and moves the pointer onto it, so the card is
  // entered through its child.
  const auto hoverNewLabel = [&] {
    UiScene::Add<Image>("label", card->GetGameObject(), {0, 0}, {100, 50});
    InputFeed::MouseMove(UiScene::At({0, 0}));
    ui.runtime.Step();
  };
  hoverNewLabel();
  // No frame runs between the destruction and the move, so the hovered label is already gone when
  // the leave is worked out; the card must still get its exit.
  Object::DestroyImmediate(GameObject::Find("label"));
  InputFeed::MouseMove(UiScene::At({400, 0}));
  ui.runtime.Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"card.enter", "card.exit"}));

  events.lines.clear();
  hoverNewLabel();
  Object::DestroyImmediate(GameObject::Find("label"));
  // Stepping without a move makes the pointer's target change from the lost label to the card. The
  // card was already entered through the label, so no second enter may appear.
  ui.runtime.Step();  // the pointer now rests on the card itself
  InputFeed::MouseMove(UiScene::At({400, 0}));
  ui.runtime.Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"card.enter", "card.exit"}));
}

TEST(UiPointerEvents, PointerOverUiAnswersForTheFingerAskedAbout) {
  UiScene ui;
  ui.Add<Image>("button", {0, 0}, {100, 100});
  // Finger 4 rests on the button, which covers x from -50 to 50, while finger 5 lies beside it at
  // 300. Both are down in the same frame, so each answer must come from the finger's own state.
  InputFeed::TouchDown(4, UiScene::At({0, 0}));
  InputFeed::TouchDown(5, UiScene::At({300, 0}));
  ui.runtime.Step();
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(4));
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(5));
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(6)) << "no such finger";
}

// A finger with a negative id would take over the left mouse button's pointer: it is ignored.
TEST(UiPointerEvents, AFingerWithANegativeIdReachesNothing) {
  UiScene ui;
  auto* trigger =
      ui.Add<Image>("item", {0, 0}, {100, 100})->GetGameObject().AddComponent<EventTrigger>();
  TriggerJournal events;
  events.Watch(*trigger, "item");
  ui.Tap(UiScene::At({0, 0}), -1);
  EXPECT_TRUE(events.lines.empty());
  // The same tap with a valid id shows that the trigger does work, so the empty journal before it
  // is due to the id.
  ui.Tap(UiScene::At({0, 0}), 0);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"item.enter", "item.down", "item.up",
                                                    "item.click", "item.exit"}));
}

TEST(UiPointerHold, HeldUntilEveryPressingPointerLifts) {
  PointerHold hold;
  PointerEventData finger0;
  finger0.pointerId = 0;
  PointerEventData finger1 = finger0;
  finger1.pointerId = 1;
  PointerEventData mouse = finger0;
  mouse.pointerId = -1;
  PointerEventData stray = finger0;
  stray.pointerId = -7;

  // Press returns true only when it starts the hold and Release only when it ends it. Finger 0
  // starts it, finger 1 joins without a new start, and the hold ends when finger 1, the last one,
  // lifts. A repeated down is not counted twice, so one lift of finger 0 is enough.
  EXPECT_TRUE(hold.Press(finger0));
  EXPECT_FALSE(hold.Press(finger0)) << "a second down of the same finger";
  EXPECT_FALSE(hold.Press(finger1));
  EXPECT_FALSE(hold.Release(mouse)) << "the mouse never pressed";
  EXPECT_FALSE(hold.Release(finger0));
  EXPECT_TRUE(hold.IsHeld());
  EXPECT_TRUE(hold.Release(finger1));
  EXPECT_FALSE(hold.IsHeld());

  // The id -7 is refused and leaves nothing held, while -1, the mouse, is accepted although it is
  // negative too.
  EXPECT_FALSE(hold.Press(stray));
  EXPECT_FALSE(hold.IsHeld());
  EXPECT_TRUE(hold.Press(mouse));
  // Finger 0 is not among the pointers holding now, so its release must not end the mouse's hold.
  EXPECT_FALSE(hold.Release(finger0));
  EXPECT_TRUE(hold.Release(mouse));
}

}  // namespace
}  // namespace vex
