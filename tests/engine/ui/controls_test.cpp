/*
 * Drives sliders, toggles, dropdowns, buttons and input fields through simulated touches, typed
 * text and direct setters, and compares the events they raise with the state they show. Listeners
 * append to vectors, so a missing, repeated or misplaced event changes the expected list. Input is
 * queued through InputFeed and takes effect when the scene's runtime steps. A recurring rule is
 * that a change event needs a real change of value, and that the WithoutNotify setters update the
 * look silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handler_registry.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_scene.hpp"

namespace vex {
namespace {

using testing::UiScene;

// A 200 px slider track across the middle of the screen with a fill and a handle.
struct SliderScene : UiScene {
  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
  // The values the slider announced, in order; silent changes leave no entry.
  std::vector<float> changes;

  SliderScene() {
    Image* track = Add<Image>("track", {0, 0}, {200, 20});
    slider = track->GetGameObject().AddComponent<Slider>();
    // The fill has no size of its own, so what it covers comes from the anchors the slider sets,
    // which is why the tests read AnchorMin and AnchorMax.
    fill = &Add<Image>("fill", track->GetGameObject(), {0, 0}, {0, 0})->GetRectTransform();
    handle = &Add<Image>("handle", track->GetGameObject(), {0, 0}, {20, 20})->GetRectTransform();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
  }
};

TEST(UiSlider, SetWithoutNotifyRaisesNothing) {
  SliderScene ui;
  // On a range of 0 to 10, the value 4 puts the end of the fill at 0.4 of the track.
  ui.slider->SetRange(0.f, 10.f);
  ui.slider->SetValueWithoutNotify(4.f);
  EXPECT_FLOAT_EQ(ui.slider->Value(), 4.f);
  EXPECT_TRUE(ui.changes.empty());
  EXPECT_FLOAT_EQ(ui.fill->AnchorMax().x, 0.4f) << "the look still follows the value";

  ui.slider->SetValue(4.f);
  EXPECT_TRUE(ui.changes.empty()) << "no change, no event";
  // 25 is clamped to 10 and announced; 10 is already whole, so the switch to whole numbers adds no
  // event; 3.6 is rounded to 4 and announced. That leaves {10, 4}.
  ui.slider->SetValue(25.f);
  ui.slider->SetWholeNumbers(true);
  ui.slider->SetValue(3.6f);
  EXPECT_EQ(ui.changes, (std::vector<float>{10.f, 4.f}));
  // The ends are swapped to 5 and 10, and the current value 4 is pulled up to the new minimum.
  ui.slider->SetRange(10.f, 5.f);
  EXPECT_FLOAT_EQ(ui.slider->MinValue(), 5.f) << "a reversed range is put right";
  EXPECT_FLOAT_EQ(ui.slider->Value(), 5.f);
}

TEST(UiSlider, APressAndDragAlongTheTrackSetTheValue) {
  SliderScene ui;
  // The track runs from x = -100 to 100, so -50 lies at 50 / 200 = 0.25 and the later 52 at 152 /
  // 200 = 0.76. The touch at 400 is clamped to 1. Each of the three frames changes the value,
  // hence three events.
  InputFeed::TouchDown(0, UiScene::At({-50, 0}));  // a quarter along the track
  ui.runtime.Step();
  EXPECT_FLOAT_EQ(ui.slider->Value(), 0.25f);
  InputFeed::TouchMove(0, UiScene::At({52, 30}));  // dragging away from the track still counts
  ui.runtime.Step();
  EXPECT_FLOAT_EQ(ui.slider->Value(), 0.76f);
  EXPECT_FLOAT_EQ(ui.handle->AnchorMin().x, 0.76f);
  InputFeed::TouchMove(0, UiScene::At({400, 0}));
  ui.runtime.Step();
  EXPECT_FLOAT_EQ(ui.slider->Value(), 1.f);
  EXPECT_EQ(ui.changes.size(), 3u);

  ui.slider->SetDirection(Slider::Direction::RightToLeft);
  // At value 1 the fill spans the whole track in either direction; only at 0.25 does the reversal
  // show, with the fill starting at 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(ui.fill->AnchorMin().x, 0.f);
  ui.slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(ui.fill->AnchorMin().x, 0.75f) << "a reversed slider fills from the right";
}

TEST(UiToggleAndDropdown, ValuesWithAndWithoutNotification) {
  UiScene ui;
  Image* box = ui.Add<Image>("box", {0, 0}, {50, 50});
  Image* check = UiScene::Add<Image>("check", box->GetGameObject(), {0, 0}, {40, 40});
  auto* toggle = box->GetGameObject().AddComponent<Toggle>();
  toggle->SetCheckGraphic(check);
  std::vector<bool> flips;
  toggle->OnValueChanged().AddListener([&](bool on) { flips.push_back(on); });
  // Sets a known off state without an entry in `flips`, so the tap below accounts for the single
  // `true`.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->IsEnabled());
  ui.Tap(UiScene::At({0, 0}));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->IsEnabled());
  EXPECT_EQ(flips, (std::vector<bool>{true}));

  Image* field = ui.Add<Image>("dropdown", {200, 0}, {150, 40});
  Text* caption = UiScene::Add<Text>("caption", field->GetGameObject(), {0, 0}, {150, 40});
  // The caption covers the whole field, so it is taken out of the raycast to let the tap land on
  // the field itself.
  caption->SetRaycastTarget(false);
  auto* dropdown = field->GetGameObject().AddComponent<Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions({"Low", "Medium", "High"});
  std::vector<int> values;
  std::vector<const Dropdown*> senders;
  dropdown->OnValueChanged().AddListener([&](int v) { values.push_back(v); });
  dropdown->OnChanged().AddListener([&](Dropdown& d) { senders.push_back(&d); });
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(caption->GetText(), "High");
  ui.Tap(UiScene::At({200, 0}));
  EXPECT_TRUE(dropdown->IsExpanded());
  // With three options, 7 is clamped to index 2. The list closes although the value stays the
  // same, and no event is raised.
  dropdown->Choose(7);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2) << "clamped to the last option, which it already had";
  // The only real change in this sequence, so both events fire once. The list is already closed
  // here; Choose works without it being open.
  dropdown->Choose(0);
  EXPECT_EQ(values, (std::vector<int>{0}));
  EXPECT_EQ(senders, (std::vector<const Dropdown*>{dropdown}));
  EXPECT_EQ(caption->GetText(), "Low");
  dropdown->ClearOptions();
  EXPECT_EQ(caption->GetText(), "");
}

// A screen handler reached by name, as scenes bind buttons.
class PauseScreen : public Behaviour {
 public:
  std::vector<std::string> calls;
  void Pause() { calls.push_back("pause"); }
};

TEST(UiButton, ClicksBoundByNameAreCopiedWithTheButtonButRunTimeOnesAreNot) {
  UiScene ui;
  // Bind below refers to the method by the name registered here, not by a pointer.
  HandlerRegistry::Register<PauseScreen>("PauseScreen", "Pause", &PauseScreen::Pause);
  auto* screen = GameObject::Create("pause")->AddComponent<PauseScreen>();
  Image* image = ui.Add<Image>("pause button", {0, 0}, {80, 80});
  auto* button = image->GetGameObject().AddComponent<Button>();
  button->OnClick().Bind(*screen, "Pause");
  int runTime = 0;
  button->OnClick().AddListener([&] { ++runTime; });
  ui.Tap(UiScene::At({0, 0}));
  EXPECT_EQ(screen->calls.size(), 1u);
  EXPECT_EQ(runTime, 1);

  // The copy is moved to x = 300, where it covers 260 to 340 and the original only -40 to 40, so
  // the second tap can reach the copy alone. `runTime` staying at 1 shows that the lambda was not
  // copied.
  GameObject* copy = Instantiate(image->GetGameObject(), &ui.canvas->GetTransform());
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
  ui.Tap(UiScene::At({300, 0}));
  EXPECT_EQ(screen->calls.size(), 2u) << "the copy keeps the bound call";
  EXPECT_EQ(runTime, 1);

  // Two calls were attached, one bound and one added at run time; only the latter is removed.
  button->OnClick().RemoveAllListeners();
  EXPECT_EQ(button->OnClick().ListenerCount(), 1u) << "bound calls stay";
}

TEST(UiImage, FillAndInputFieldValues) {
  UiScene ui;
  Image* gauge = ui.Add<Image>("gauge", {0, 0}, {100, 100});
  gauge->SetType(Image::Type::Filled);
  gauge->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.f);
  gauge->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.f);

  auto* field =
      ui.Add<Image>("field", {200, 0}, {100, 30})->GetGameObject().AddComponent<InputField>();
  std::vector<std::string> texts;
  field->OnValueChanged().AddListener([&](const std::string& t) { texts.push_back(t); });
  // The silent set makes "12" the current text, so setting it again is no change and "37" is the
  // only event.
  field->SetTextWithoutNotify("12");
  field->SetText("12");
  field->SetText("37");
  EXPECT_EQ(texts, (std::vector<std::string>{"37"}));
}

// A press on the field starts the edit; typed text, Backspace (by whole letters) and Enter
// work on it as on a phone's keyboard, and Enter or a press elsewhere ends the edit.
TEST(UiInputField, APressedFieldTakesTypedTextUntilEnterOrAPressElsewhere) {
  UiScene ui;
  Image* box = ui.Add<Image>("field", {200, 0}, {100, 30});
  auto* field = box->GetGameObject().AddComponent<InputField>();
  Text* hint = UiScene::Add<Text>("hint", box->GetGameObject(), {0, 0}, {100, 30});
  Text* typed = UiScene::Add<Text>("typed", box->GetGameObject(), {0, 0}, {100, 30});
  field->SetPlaceholder(hint);
  field->SetTextComponent(typed);
  std::vector<std::string> changes, ends;
  field->OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
  field->OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
  // Each call feeds its text and steps one frame, so the letters of one call are handled together.
  const auto type = [&](std::string_view text) {
    InputFeed::TypeText(text);
    ui.runtime.Step();
  };

  type("4");
  EXPECT_EQ(field->GetText(), "") << "text typed before the field is pressed is not its own";
  ui.Tap(UiScene::At({200, 0}));
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(InputField::Editing(), field);
  EXPECT_FALSE(hint->IsEnabled()) << "the placeholder makes way for the caret";
  type("1");
  // The text goes from "1" to "13", back to "1" and on to "12" within one frame, and only the
  // outcome "12" is announced.
  type("3\b2");
  // The text ends as it began, so no event is added. Removing a single byte would leave a stray C3
  // behind the "12".
  type("\xC3\xA9\b");  // one letter of two bytes, taken away whole
  EXPECT_EQ(field->GetText(), "12");
  // The bar is the caret: it appears in the shown text only, not in what GetText returns, and goes
  // when the edit ends.
  EXPECT_EQ(typed->GetText(), "12|");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));
  type("\n5");
  EXPECT_EQ(ends, (std::vector<std::string>{"12"})) << "Enter ends the edit";
  EXPECT_EQ(field->GetText(), "12") << "nothing after Enter is typed into it";
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(InputField::Editing(), nullptr);
  EXPECT_EQ(typed->GetText(), "12");

  ui.Tap(UiScene::At({200, 0}));
  type("\b\b");
  // The field is empty but still being edited, so the placeholder stays hidden until the press
  // elsewhere.
  EXPECT_TRUE(hint->IsEnabled() == false && field->GetText().empty());
  ui.Tap(UiScene::At({-300, 0}));  // nothing there
  EXPECT_EQ(ends, (std::vector<std::string>{"12", ""})) << "a press elsewhere ends the edit";
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(hint->IsEnabled()) << "an empty field names what it takes again";
  type("7");
  EXPECT_EQ(field->GetText(), "");

  ui.Tap(UiScene::At({200, 0}));
  // Deactivating ends the edit at once, without a frame being stepped and without OnEndEdit:
  // `ends` keeps its two entries.
  box->GetGameObject().SetActive(false);  // its panel closed mid-edit
  EXPECT_EQ(InputField::Editing(), nullptr) << "the keyboard goes with the field";
  EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
}  // namespace vex
