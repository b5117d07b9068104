/*
 * Drives the running game for tests: it finds objects by path, feeds touches in, steps frames and
 * reads back what is shown. Every path lookup goes through At, and Tap and Hold both end in Press,
 * which sends the touch only if the target is topmost at its screen position. Time passes only
 * when the runtime is stepped, so waits are counted in frames rather than by the wall clock. Much
 * of the state used here, such as the data path, connection, touch feed and scenes, is reached
 * through static calls and not held by the fixture, so SetUp puts it in place before a journey
 * starts.
 */
#include "tests/app/journey.hpp"

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/analytics_log.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex::testing {
namespace {

// Must equal the frameTime given to runtime_ in the header: StepSeconds and StepUntil turn seconds
// into frames with it, and waits would run short or long if the two differed.
constexpr float kFrameSeconds = 1.f / 60.f;
// The one touch id in use, shared by Press and by the cancel in TearDown.
constexpr int kFinger = 0;

// The names are views into `path`, so they last only as long as the caller's string. "A/B" gives A
// and B, "A/" gives just A, and an empty path gives no names.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    names.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

GameObject* RootNamed(std::string_view name) {
  for (Scene* scene : Scene::Loaded()) {
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (root->GetName() == name) return root;
    }
  }
  return nullptr;
}

// The object itself counts as within, so a hit on a button's own graphic passes as well as one on
// its label.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->GetParent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

void Journey::SetUp() {
  // Set before anything is written, so that the ad server settings below land in the temporary
  // folder.
  Application::SetPersistentDataPath(data_.Path());
  Application::SetHeadless(true);
  SetOnline(true);
  // The stand-in network fills no ad unless a journey asks for one, so that nothing covers the
  // screens by chance.
  WriteServiceFile("ad_server.json", R"({"mode": "no_fill"})");
  RegisterGameContent();
  Screen::SetResolution(1920, 1080);
}

void Journey::TearDown() {
  InputFeed::TouchCancel(kFinger);
}

void Journey::ReturningPlayer() {
  // The claim counts as today's because the present local time is stored for it, under a key
  // looked up in the table of texts.
  KeyValueStore::Instance().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey),
                                      LocalDateTime::Now().ToInvariantString());
  VexMainSelectControl::MarkControlChosen();
}

void Journey::SetOnline(bool online) {
  Reachability::SetOverride(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable);
}

void Journey::WriteServiceFile(const char* file, const std::string& json) {
  // A failed write leaves only this function, before the reload; the calling journey runs on with
  // the failure recorded.
  ASSERT_TRUE(DataFiles::WriteAllText(file, json)) << file;
  LocalAdServer::Instance().Reload();
}

void Journey::Launch() {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kLaunch)) << "the launch scene";
}

::testing::AssertionResult Journey::LaunchToMenu() {
  if (!SceneManager::LoadSceneNow(scene_index::kLaunch)) {
    return ::testing::AssertionFailure() << "the launch scene did not load";
  }
  // Up to 40 s for the menu scene to become active, then up to 20 s more in WaitForMenu for it to
  // take touches. The first wait that fails gives its own message.
  auto menu = StepUntil([] { return ActiveScene() == scene_index::kMenu; }, 40.f, "the menu");
  if (!menu) return menu;
  return WaitForMenu();
}

void Journey::LoadScene(int buildIndex) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(buildIndex)) << buildIndex;
}

::testing::AssertionResult Journey::WaitForMenu() {
  return StepUntil(
      [] {
        const HomeManager* home = HomeManager::Instance();
        return ActiveScene() == scene_index::kMenu && home && home->IsInteractive();
      },
      20.f, "the home menu taking touches");
}

::testing::AssertionResult Journey::WaitForRacing() {
  return StepUntil(
      [] {
        const CoreManager* run = CoreManager::Find();
        return IsRaceScene(ActiveScene()) && run && run->IsRacing();
      },
      20.f, "a racing run");
}

::testing::AssertionResult Journey::DriveNow(GameMode mode) {
  // Chosen before the scene loads, so that the run starts in this mode. If the load fails, its
  // assertion leaves only LoadScene, and the wait below still runs and reports that no run came.
  LevelCatalog::Instance().SetCurrentMode(mode);
  LoadScene(scene_index::kFirstDriving);
  return WaitForRacing();
}

void Journey::Crash() {
  if (CoreManager* run = CoreManager::Find(); run && run->Car()) {
    // Raises the car's collision event directly, so no obstacle or speed is needed. Without a run
    // or a car nothing happens.
    run->Car()->Collided().Raise(Vector3::Zero(), {}, true);
  }
}

void Journey::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) runtime_.Step();
}

void Journey::StepSeconds(float seconds) {
  // Rounds to the nearest frame, so that a quotient just under a whole number loses none: 0.5 s is
  // 30 frames, and 0 s is none.
  Step(static_cast<int>(seconds / kFrameSeconds + 0.5f));
}

::testing::AssertionResult Journey::StepUntil(const std::function<bool()>& done, float maxSeconds,
                                              std::string_view what) {
  const int frames = static_cast<int>(maxSeconds / kFrameSeconds);
  // The condition is asked before each step, so one that already holds costs no frame. The `<=`
  // asks once more after the last counted frame, and lets a wait of 0 s still ask once.
  for (int frame = 0; frame <= frames; ++frame) {
    if (done()) return ::testing::AssertionSuccess();
    runtime_.Step();
  }
  return ::testing::AssertionFailure() << "no " << what << " within " << maxSeconds << " s";
}

// Gives up quietly after 240 frames, 4 s of game time, so a tween that loops for ever delays a tap
// but does not fail it. A scene without a UIAnimationManager counts as unblocked.
void Journey::Settle() {
  for (int frame = 0; frame < 240; ++frame) {
    const auto* nav = FindObjectOfType<UIAnimationManager>();
    if (!(nav && nav->IsInputBlocked()) && Tweens::ActiveCount() == 0) return;
    runtime_.Step();
  }
}

::testing::AssertionResult Journey::Tap(std::string_view path) {
  Settle();
  return TapAtOnce(path);
}

::testing::AssertionResult Journey::TapAtOnce(std::string_view path) {
  GameObject* object = At(path);
  if (!object) return ::testing::AssertionFailure() << "no object at " << path;
  if (!object->IsActiveInHierarchy()) return ::testing::AssertionFailure() << path << " is hidden";
  // The Button must sit on the object at `path` itself; one on a child or parent is not looked
  // for.
  const Button* button = object->GetComponent<Button>();
  if (!button) return ::testing::AssertionFailure() << path << " is no button";
  if (!button->IsInteractable()) {
    return ::testing::AssertionFailure() << path << " is not interactable";
  }
  return Press(*object, path, 0.f);
}

::testing::AssertionResult Journey::Hold(std::string_view path, float seconds) {
  Settle();
  // Unlike a tap, this asks for no Button component, so controls that react to the press itself
  // can be held too.
  GameObject* object = At(path);
  if (!object) return ::testing::AssertionFailure() << "no object at " << path;
  if (!object->IsActiveInHierarchy()) return ::testing::AssertionFailure() << path << " is hidden";
  return Press(*object, path, seconds);
}

::testing::AssertionResult Journey::Press(GameObject& object, std::string_view path,
                                          float seconds) {
  const Vector2 at = RectTransform::Of(object)->ScreenPosition();
  // The hit test stands in for the player's eye: whatever is drawn topmost at the target's
  // position must belong to the target. Otherwise no touch is sent, and the message names the path
  // of what covers it.
  if (const Graphic* top = UiRaycast::TopmostAt(at);
      !top || !IsWithin(&top->GetGameObject(), object)) {
    return ::testing::AssertionFailure()
           << path << " is covered by " << (top ? PathOf(top->GetGameObject()) : "nothing drawn");
  }
  InputFeed::TouchDown(kFinger, at);
  // The frame between down and up lets the game see the finger resting. A tap holds for this one
  // frame, while Hold for 0.5 s keeps the finger down for 31.
  runtime_.Step();
  StepSeconds(seconds);
  InputFeed::TouchUp(kFinger, at);
  runtime_.Step();
  runtime_.Step();
  return ::testing::AssertionSuccess();
}

namespace {

// The pointer leads into the overlay's own list of commands, so use it before the next step. The
// label must match whole.
const DebugDrawCommand* DialogButton(std::string_view label) {
  for (const DebugDrawCommand& command : DebugOverlay::Commands()) {
    if (command.kind == DebugDrawCommand::Kind::Button && command.text == label) return &command;
  }
  return nullptr;
}

}  // namespace

bool Journey::DialogOffers(std::string_view label) {
  return DialogButton(label) != nullptr;
}

::testing::AssertionResult Journey::TapDialog(std::string_view label) {
  const DebugDrawCommand* button = DialogButton(label);
  if (!button) return ::testing::AssertionFailure() << "no dialog offers " << label;
  // The middle of the button, worked out before any step: x 100 and width 40 give 120.
  const Vector2 at{button->rect.x + button->rect.width / 2,
                   button->rect.y + button->rect.height / 2};
  // Dialogs belong to the debug overlay, so the tap goes there and not through InputFeed, with no
  // frame between down and up.
  DebugOverlay::PointerDown(at);
  DebugOverlay::PointerUp(at);
  runtime_.Step();
  runtime_.Step();
  return ::testing::AssertionSuccess();
}

namespace {

// Searches depth first, a parent before its children and earlier children before later ones; this
// order decides which object PathTo finds when several share a name.
const GameObject* FindNamed(const GameObject& object, std::string_view name) {
  if (object.GetName() == name) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (const GameObject* found = FindNamed(*object.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

std::string Journey::PathTo(std::string_view name) {
  for (Scene* scene : Scene::Loaded()) {
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (const GameObject* found = FindNamed(*root, name)) return PathOf(*found);
    }
  }
  return {};
}

GameObject* Journey::At(std::string_view path) {
  const std::vector<std::string_view> names = SplitPath(path);
  if (names.empty()) return nullptr;
  GameObject* object = RootNamed(names.front());
  // For "A/B/C", A is sought among the roots, B under A and C under B. The first name not found
  // ends the walk with nullptr.
  for (std::size_t i = 1; object && i < names.size(); ++i) object = object->FindChild(names[i]);
  return object;
}

bool Journey::Shows(std::string_view path) {
  const GameObject* object = At(path);
  return object && object->IsActiveInHierarchy();
}

bool Journey::Tappable(std::string_view path) {
  const GameObject* object = At(path);
  const Button* button = object ? object->GetComponent<Button>() : nullptr;
  // The conditions TapAtOnce and Press check, asked about this moment only: nothing is settled,
  // stepped or touched.
  if (!button || !object->IsActiveInHierarchy() || !button->IsInteractable()) return false;
  const Graphic* top = UiRaycast::TopmostAt(RectTransform::Of(*object)->ScreenPosition());
  return top && IsWithin(&top->GetGameObject(), *object);
}

std::vector<std::string> Journey::ShownChildren(std::string_view path) {
  std::vector<std::string> names;
  if (const GameObject* parent = At(path); parent && parent->IsActiveInHierarchy()) {
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      const GameObject* child = parent->GetChild(i);
      // The parent is already known to be active in the hierarchy, so a child's own flag is enough
      // to tell that it shows. A hidden or missing parent gives an empty list.
      if (child->IsActiveSelf()) names.push_back(child->GetName());
    }
  }
  return names;
}

std::vector<std::string> Journey::DrawnTexts() {
  std::vector<Graphic*> graphics;
  UiRaycast::CollectDrawOrder(graphics);
  std::vector<std::string> texts;
  for (const Graphic* graphic : graphics) {
    const auto* text = dynamic_cast<const Text*>(graphic);
    // Empty texts and those faded out to zero alpha are skipped, since the player could not read
    // them.
    if (text && !text->GetText().empty() && graphic->VisibleAlpha() > 0.f) {
      texts.push_back(text->GetText());
    }
  }
  return texts;
}

bool Journey::Draws(std::string_view text) {
  for (const std::string& drawn : DrawnTexts()) {
    if (drawn == text) return true;
  }
  return false;
}

float Journey::ScreenX(std::string_view path) {
  const GameObject* object = At(path);
  const RectTransform* rect = object ? RectTransform::Of(*object) : nullptr;
  // A missing element gives 0, the same as one at the left edge, so check that it shows before
  // comparing positions.
  return rect ? rect->ScreenPosition().x : 0.f;
}

bool Journey::AdShown() {
  return Shows("Ad Overlay/Ad");
}

std::string Journey::TextAt(std::string_view path) {
  const GameObject* object = At(path);
  const Text* text = object ? object->GetComponent<Text>() : nullptr;
  return text && object->IsActiveInHierarchy() ? text->GetText() : "<none>";
}

int Journey::StoredInt(std::string_view key) {
  // A key missing from the table of texts is used as the storage key itself, so both kinds of name
  // work.
  return KeyValueStore::Instance().GetInt(Texts::Has(key) ? Texts::Get(key) : std::string(key));
}

std::vector<std::string> Journey::AnalyticsEvents() {
  std::vector<std::string> names;
  for (const AnalyticsRecord& record : AnalyticsLog::Find("main", "event")) {
    names.push_back(record.name);
  }
  return names;
}

std::string Journey::PathOf(const GameObject& object) {
  std::string path = object.GetName();
  for (const GameObject* up = object.GetParent(); up; up = up->GetParent()) {
    // Each ancestor's name goes in front, so C under B under A grows from "C" to "B/C" to "A/B/C".
    path = up->GetName() + "/" + path;
  }
  return path;
}

int Journey::ActiveScene() {
  return Scene::Active().GetBuildIndex();
}

}  // namespace vex::testing
