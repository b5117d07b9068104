/*
 * Runs the home menu and leads the player from it to a race. Start resets the visit, and BuildMenu
 * fills the panels behind a loading cover. SelectMode clears the time-of-day choice,
 * SelectDayNight makes it, and DirectionType goes no further without it. Level and road choices
 * end in RequestRaceLoad, which raises an event for its listeners, while a few direct loaders
 * change the scene at once. Notices and the garage pass through the Busy screen, which turns away
 * further openings.
 */
#include "game/menus/home_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/anim/tweens.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/sprite.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/cross_promo_data.hpp"
#include "game/ads/cross_promo_popup.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_menu_values.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/menu_ads.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/menus/ui_level_datainfo.hpp"
#include "game/race/results/completion_marks.hpp"

namespace vex {
namespace {

// Kept outside the object so that it outlives one menu: the level index and label carry over to
// the next visit, while Start clears the time-of-day choice.
struct ClassState {
  Ref<HomeManager> instance;
  int currentLevelIndex = 0;
  bool timeOfDayChosen = false;
  std::string selectedLevelLabel;
};

// Created on first use and not deleted. The registered reset assigns fresh values into the same
// object, so references handed out by State() stay valid.
ClassState& State() {
  static ClassState* state = [] {
    auto* created = new ClassState();
    StaticState::RegisterReset([created] { *created = ClassState(); });
    return created;
  }();
  return *state;
}

}  // namespace

using namespace home_menu;

HomeManager* HomeManager::Instance() {
  return State().instance.Get();
}
int HomeManager::CurrentLevelIndex() {
  return State().currentLevelIndex;
}
void HomeManager::SetCurrentLevelIndex(int index) {
  State().currentLevelIndex = index;
}
bool HomeManager::TimeOfDayChosen() {
  return State().timeOfDayChosen;
}
const std::string& HomeManager::SelectedLevelLabel() {
  return State().selectedLevelLabel;
}

void HomeManager::Awake() {
  SceneSingleton<HomeManager>::Awake();
  State().instance = Ref<HomeManager>(*this);
}

void HomeManager::OnDestroy() {
  // A newer menu may have registered itself before this one is destroyed, and its entry must stay.
  if (State().instance.Get() == this) State().instance = nullptr;
}

void HomeManager::Start() {
  // The choice is shared between visits; without this, the last visit's time of day would pass the
  // check in DirectionType.
  State().timeOfDayChosen = false;
  screen_ = MenuScreen::Home;
  MenuAds& ads = MenuAds::Hub();
  ads.SetFreeRevivesUsed(1);
  RefreshCrossPromoButton();
  // Allows crosspromeopenbtn one offer on this visit.
  offerPending_ = true;
  ads.HideBanner("MediumRectangle");
  const int completed = CompletedCareerLevels();
  Show(allClearedObject, completed >= kAllClearedFrom);
  Show(progressObject, completed < kAllClearedFrom);
  if (Text* percent = levelPercent.Get()) {
    percent->SetText(std::to_string(completed) + T(MenuTexts::kLevelPercentSuffix));
  }
  if (Image* fill = progressFillImage.Get()) {
    // The casts keep the division in floating point; in whole numbers the bar would stay empty
    // until the last level was cleared.
    fill->SetFillAmount(static_cast<float>(completed) / static_cast<float>(kCareerLevels));
  }
  AudioListener::SetVolume(1);
  StartRoutine(BuildMenu());
  HideRateUsOnceRated();
}

void HomeManager::HideRateUsOnceRated() {
  if (CompletionMarks::HasRated() != 1) return;
  Show(rateUsPopup, false);
  Show(rateUsEntry, false);
}

// The cross-promotion button shows the cached button picture of the promoted game, while the
// promotion is switched on.
void HomeManager::RefreshCrossPromoButton() {
  Button* button = crossPromoButton.Get();
  if (!button) return;
  if (auto* image = button->GetGameObject().GetComponent<Image>()) {
    image->SetSprite(CrossPromo::SaveValues::LoadButtonSprite());
  }
  button->GetGameObject().SetActive(AdSettings::Current().CrossPromoEnabled);
}

// The bottom buttons stand higher while the menu banner lies under them. The back key closes the
// pop-up that is open, the message pop-up first.
void HomeManager::Update() {
  MenuAds& ads = MenuAds::Hub();
  const bool menuBanner = ads.HasAdaptiveBanner() && ads.IsBannerEnabled("BannerMenu");
  LiftHomeButtons(menuBanner ? kHomeButtonBannerY : kHomeButtonY);

  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (MenuPopupA* message = MenuPopupA::Find(); message && message->IsShowing()) {
    message->CloseWithSound();
  } else if (MenuPopupB* popup = MenuPopupB::Find(); popup && popup->IsShowing()) {
    popup->CloseWithSound();
  }
}

// A new move starts only when the buttons' goal changes: a move already heading there goes on,
// so a steady frame starts no tween.
void HomeManager::LiftHomeButtons(float y) {
  RectTransform* rect = homebutton.Get();
  if (!rect || y == homeHeading_) return;
  homeHeading_ = y;
  // Ends the move in progress first, or two tweens would pull the same position towards different
  // goals.
  Tweens::Kill(*rect, TweenKind::Move);
  Tweens::AnchorPosY(*rect, y, kLiftSeconds);
}

// Raises the cover before its wait and refreshes the panels behind it, then opens mode select if
// the store asks for it. built_ is set last, because IsInteractive relies on it to tell that the
// panels are ready.
Routine HomeManager::BuildMenu() {
  Show(loadingPanel, true);
  if (Image* fill = loadingFillImage.Get()) fill->SetFillAmount(1);
  if (Text* text = loadingText.Get()) text->SetText(T(MenuTexts::kLoadingText));
  co_await WaitSeconds{kBuildDelaySeconds};
  if (UILevelDatainfo* info = levelDataInfo.Get()) info->RefreshLevelPanel();
  RefreshModeButtons();
  RefreshTimeOfDayButtons();
  Show(levelSelectPanel, false);
  ShowBanner();
  if (StoredInt(PauseTexts::kHomeReturnPanelKey, 0, kReturnToModeSelect) == kReturnToModeSelect) {
    MenuAds::Hub().ShowBanner("BannerModeSelect");
    Log::Info("{}", T(MenuTexts::kOpensAtModeSelect));
    Show(modeSelectPanel, true);
    // The request is used up here, so a later visit does not follow it again.
    Store().SetInt(T(PauseTexts::kHomeReturnPanelKey), 0);
  }
  Show(loadingPanel, false);
  if (Image* fill = loadingFillImage.Get()) fill->SetFillAmount(0);
  if (Text* text = loadingText.Get()) text->SetText(T(MenuTexts::kReadyText));
  // Does nothing if the earlier call went through, as bannerRequested_ is then set.
  ShowBanner();
  built_ = true;
}

// True only once the menu is built, no race load has been asked for and the loading cover is not
// visible. A menu without a cover object counts as uncovered.
bool HomeManager::IsInteractive() const {
  const GameObject* cover = loadingPanel.Get();
  return built_ && !loadRequestedOnce_ && !(cover && cover->IsActiveInHierarchy());
}

// A negative stored count reads as 0, so the bar and the level index taken from it do not fall
// below zero.
int HomeManager::CompletedCareerLevels() const {
  // The count the end of a run keeps, which the ad hub reads too.
  return std::max(KeyValueStore::Instance().GetInt(AdTexts::kCompletedCareerLevels), 0);
}

SoundEffectsPlayer* HomeManager::Sounds() const {
  return soundHost.Get();
}

void HomeManager::RefreshModeButtons() {
  unlockLooks_.RefreshModeButtons();
}

void HomeManager::RefreshTimeOfDayButtons() {
  unlockLooks_.RefreshTimeOfDayButtons();
}

void HomeManager::SelectMode(int index) {
  // A new mode undoes the time-of-day choice and its ticks, so the player has to pick again before
  // DirectionType goes on.
  State().timeOfDayChosen = false;
  for (const Ref<GameObject>& tick : selectTickImage) Show(tick, false);
  MenuManagerConnector* connector = menuManagerConnector.Get();
  // A mode's key moves to kChosen here and to kConfirmed in SelectDayNight. A confirmed key is
  // left alone, or choosing the mode again would set it back.
  const auto markChosen = [](std::string_view key) {
    if (StoredInt(key, 0, kConfirmed) != kConfirmed) Store().SetInt(T(key), kChosen);
  };
  switch (index) {
    case 0:
      if (connector) connector->SetCarrierMode();
      if (UILevelDatainfo* info = levelDataInfo.Get()) info->RefreshLevelPanel();
      break;
    case 1:
      if (connector) connector->SetEndlessMode();
      markChosen(MenuTexts::kEndlessChosenKey);
      break;
    case 2:
      if (connector) connector->SetTimedMode();
      markChosen(MenuTexts::kTimedChosenKey);
      break;
    default:
      break;
  }
}

void HomeManager::SelectDayNight(int index) {
  State().timeOfDayChosen = true;
  SoundManager::PlayButtonSound();
  // Only keys at kChosen move on. A player who taps endless, then timed, and then a time of day
  // confirms both modes.
  for (std::string_view key : {MenuTexts::kEndlessChosenKey, MenuTexts::kTimedChosenKey}) {
    if (StoredInt(key, 0, kConfirmed) == kChosen) Store().SetInt(T(key), kConfirmed);
  }
  PickRandomRoad();
  MenuManagerConnector* connector = menuManagerConnector.Get();
  if (index < 0 || index > 2) return;
  if (connector) {
    if (index == 0) connector->SetMorning();
    if (index == 1) connector->SetEvening();
    if (index == 2) connector->SetMidnight();
  }
  for (std::size_t i = 0; i < selectTickImage.size(); ++i) {
    // Exactly the tick at the chosen position is shown: index 1 shows the second and hides the
    // others.
    Show(selectTickImage[i], static_cast<int>(i) == index);
  }
  if (index == 1) Store().SetInt(T(MenuTexts::kEveningSeenKey), 1);
  if (index == 2) Store().SetInt(T(MenuTexts::kMidnightSeenKey), 1);
}

// Draws the road scene for the next race. 1 gives scene B, 2 the main road, and the other values,
// 0 and 3 among them, scene A, which is therefore the likeliest.
void HomeManager::PickRandomRoad() {
  MenuManagerConnector* connector = menuManagerConnector.Get();
  const int road = Random::Range(0, 4);
  if (!connector) return;
  if (road == 1) {
    connector->UseRoadSceneB();
  } else if (road == 2) {
    connector->UseMainRoadScene();
  } else {
    connector->UseRoadSceneA();
  }
}

// The last choice before a race. Without a time of day it shows a prompt and changes nothing;
// otherwise it sets the road type, where 1 is a single line and any other value a dual one, and
// starts the race for the current mode.
void HomeManager::DirectionType(int index) {
  if (!TimeOfDayChosen()) {
    MenuAds::Hub().ShowMessage(T(MenuTexts::kTimeOfDayPrompt));
    return;
  }
  MenuAds::Hub().ShowInterstitial("CarSelect2Game");
  if (MenuManagerConnector* connector = menuManagerConnector.Get()) {
    if (index == 1) {
      connector->SetSingleLineRoad();
    } else {
      connector->SetDualLineRoad();
    }
  }
  if (LevelCatalog::Instance().CurrentMode() == GameMode::CarrierMode) {
    // The number of cleared levels is also the index of the next one: 12 cleared levels give index
    // 12, which SelectLevel turns into level 13.
    SelectLevel(CompletedCareerLevels());
  } else {
    RequestRaceLoad();
  }
}

// Takes an index counted from 0 and stores the level by its number, counted from 1.
void HomeManager::SelectLevel(int index) {
  // Past the last career level there is no next one, so an index from 50 upwards is drawn instead;
  // a draw of 62 plays level 63.
  if (index >= kCareerLevels) index = Random::Range(50, 80);
  // A negative index stops here, before anything is stored or loaded.
  if (index < 0) return;
  const int number = index + 1;
  if (UILevelDatainfo* info = levelDataInfo.Get()) {
    info->SelectLevelWithSound(CareerTable::IdentifierOf(number));
  }
  State().selectedLevelLabel = T(MenuTexts::kLevelLabelPrefix) + std::to_string(number);
  // Reset so that a value kept for an earlier level is not carried over to this one.
  Store().SetInt(T(GarageTexts::kChosenLevelRatingKey), 0);
  Store().SetInt(T(MenuTexts::kSelectedLevelNumberKey), number);
  // Uses the label assigned above, so that assignment has to come first.
  MenuAds::Hub().LogButtonEvent(T(MenuTexts::kLevelEventPrefix) + SelectedLevelLabel());
  // Stays last, since listeners may begin loading as soon as the event is raised, and the
  // selection must be stored by then.
  RequestRaceLoad();
}

// Takes the level from the shared index instead of an argument: an index of 4 selects level 5.
void HomeManager::SelectUnlockedLevel() {
  if (UILevelDatainfo* info = levelDataInfo.Get()) {
    info->SelectLevelWithSound(CareerTable::IdentifierOf(CurrentLevelIndex() + 1));
  }
  RequestRaceLoad();
}

void HomeManager::OpenLevelSelect() {
  SoundManager::PlayButtonSound();
  if (UILevelDatainfo* info = levelDataInfo.Get()) info->RefreshLevelPanel();
  // Brought up to date before the panel appears, so that old button states are not seen.
  RefreshLevelButtons();
  MenuAds::Hub().ShowBanner("BannerLevelSelect");
  Show(modeSelectPanel, false);
  Show(levelSelectPanel, true);
}

// The levels up to the current one can be driven, the cleared ones again; the others are faint.
void HomeManager::RefreshLevelButtons() {
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    Button* button = levelButtons[i].Get();
    if (!button) continue;
    // With a current index of 4, buttons 0 to 4 can be pressed and those from 5 on are locked.
    const bool open = static_cast<int>(i) <= CurrentLevelIndex();
    button->SetInteractable(open);
    if (auto* plate = button->GetGameObject().GetComponent<Image>()) {
      plate->SetAlpha(open ? 1.f : kLockedLevelAlpha);
    }
  }
}

// Goes straight to the scene manager: no load event is raised and no progress callback is handed
// out, unlike in RequestRaceLoad.
void HomeManager::LoadSceneAtOnce(std::string_view nameKey) {
  SceneManager::LoadScene(T(nameKey));
}

void HomeManager::LoadMainRoad() {
  LoadSceneAtOnce(DataTexts::kEnvironment0);
}

void HomeManager::LoadMainRoadNight() {
  LoadSceneAtOnce(DataTexts::kNightScene0);
}

void HomeManager::LoadWinterNight() {
  LoadSceneAtOnce(MenuTexts::kWinterNightScene);
}

void HomeManager::CheatLevel() {
  const InputField* field = levelCheatField.Get();
  if (!field) return;
  const std::string& typed = field->GetText();
  int number = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
  // from_chars stops at the first character that is not part of the number, so the end is checked
  // too: "12a" reads as 12 but is refused. Empty text and a number too large for an int come back
  // as errors.
  if (error != std::errc() || end != typed.data() + typed.size()) {
    Log::Warning(fmt::runtime(T(MenuTexts::kCheatLevelNotANumber)), typed);
    return;
  }
  SelectLevel(number);
}

void HomeManager::CloseLevelSelect() {
  SoundManager::PlayButtonSound();
  Show(modeSelectPanel, true);
  Show(levelSelectPanel, false);
}

void HomeManager::RateusPopupOpen() {
  SoundManager::PlayMenuSound();
  // CloseRateUs shrinks the card to nothing, so without this reset a second opening would show no
  // card.
  if (GameObject* card = rateUsCard.Get()) card->GetTransform().SetLocalScale({1, 1, 1});
  // The pop-up component is preferred; the plain object is switched on only where no such
  // component is found.
  if (MenuPopupB* popup = MenuPopupB::Find()) {
    popup->Open();
  } else {
    Show(rateUsPopup, true);
  }
}

void HomeManager::RateusPopupclose() {
  SoundManager::PlayMenuSound();
  StartRoutine(CloseRateUs());
}

// The card shrinks away, and the pop-up closes while it does.
Routine HomeManager::CloseRateUs() {
  if (GameObject* card = rateUsCard.Get()) {
    Tweens::Scale(card->GetTransform(), 0.f, kRateUsShrinkSeconds);
  }
  co_await WaitSeconds{kRateUsCloseAfterSeconds};
  // Looked up after the wait instead of before it, as the pop-up may have gone in the meantime.
  if (MenuPopupB* popup = MenuPopupB::Find()) {
    popup->Close();
  } else {
    Show(rateUsPopup, false);
  }
}

void HomeManager::ShowBanner() {
  // Asks the hub once until HideBanner clears the mark. Without a hub the mark stays clear, so a
  // later call can still make the request.
  if (!MenuAds::HasHub() || bannerRequested_) return;
  MenuAds::Hub().ShowBanner("BannerMenu");
  bannerRequested_ = true;
}

void HomeManager::HideBanner() {
  // Clears the mark, so that the next ShowBanner asks the hub again.
  if (MenuAds::HasHub()) bannerRequested_ = false;
}

void HomeManager::OpenCrossPromoPopUp() {
  if (CrossPromo::CrossPromoManager* promo = CrossPromo::CrossPromoManager::instance) {
    promo->ShowCrossPromoOnClick();
  }
}

// The first return to the home screen of a visit offers the promoted game, when its turn has
// come; otherwise the more-games button stands in for a hidden cross-promotion button.
void HomeManager::crosspromeopenbtn() {
  if (!offerPending_) return;
  // Used up before the conditions are checked, so a visit gets one try whether or not the
  // promotion appears.
  offerPending_ = false;
  CrossPromo::CrossPromoManager* promo = CrossPromo::CrossPromoManager::instance;
  if (promo && promo->ConditionsAreMet()) {
    MenuAds::Hub().HideBanners();
    promo->DisplayCrossPromo();
    return;
  }
  const Button* promoButton = crossPromoButton.Get();
  // Active in the hierarchy means that a button under a hidden parent counts as not shown.
  const bool promoShown = promoButton && promoButton->GetGameObject().IsActiveInHierarchy();
  if (Reachability::IsReachable() && !promoShown) {
    if (Button* more = moreGame.Get()) {
      more->GetGameObject().SetActive(AdSettings::Current().MoreGamesEnabled);
    }
  }
}

void HomeManager::MoreGamelink() {
  const std::string link = MenuAds::Hub().MoreGamesLink();
  // An empty link from the hub is replaced by the fallback in the text table.
  UrlOpener::Open(link.empty() ? T(MenuTexts::kMoreGamesFallback) : link);
}

void HomeManager::ReportTransition(const std::string& transition) {
  if (MenuAds::HasHub()) MenuAds::Hub().ShowInterstitial(transition);
}

void HomeManager::AD_Mode2() {
  if (!MenuAds::HasHub()) return;
  // The mark serves once: the first call after the garage reports Mode2Garage, and the next one
  // Mode2Home.
  if (cameFromGarage_) {
    cameFromGarage_ = false;
    MenuAds::Hub().ShowInterstitial("Mode2Garage");
  } else {
    MenuAds::Hub().ShowInterstitial("Mode2Home");
  }
}

void HomeManager::RequestRaceLoad() {
  LoadingScreenManager* cover = loadingScreen.Get();
  // Set before the event, so a listener that asks IsInteractive already gets false.
  loadRequestedOnce_ = true;
  // Without a loading screen the listeners receive a default-constructed callback instead of the
  // cover's.
  loadRequested_.Raise(cover ? cover->ProgressCallback() : ProgressCallback());
}

// Currency counters.

void HomeManager::ShowCash(int amount, bool log, bool count, float duration) {
  if (log) Log::Info(fmt::runtime(T(MenuTexts::kCashLog)), log);
  if (Text* text = cashText.Get()) text->SetText(std::to_string(amount));
  if (count) StartRoutine(CountCoins(duration));
}

Routine HomeManager::CountCoins(float amount) {
  for (int tick = 0; tick < kCoinTicks; ++tick) {
    // Waits before each tick except the first, so three ticks would sound at 0, 0.1 and 0.2
    // seconds with no wait after the last.
    if (tick > 0) co_await WaitSeconds{0.1f};
    // Fetched anew for each tick, as the sound host may disappear during a wait.
    if (SoundEffectsPlayer* sounds = Sounds()) sounds->PlayCoinTick(amount);
  }
}

void HomeManager::ShowGold(int amount, bool /*flag*/, bool count, float duration) {
  // The new amount is shown at once; counting adds only the sound.
  if (Text* text = gemText.Get()) text->SetText(std::to_string(amount));
  if (count) {
    if (SoundEffectsPlayer* sounds = Sounds()) sounds->PlayCountSound(duration);
  }
}

// Notices and screens.

void HomeManager::OpenNotice(const std::string& text, int /*first*/, int /*second*/) {
  // Refused while a change of screen is under way. Otherwise Busy would be saved as the screen to
  // return to, and closing the notice would lead back to it.
  if (screen_ == MenuScreen::Busy) return;
  // The notice names what the purchase is short of; a caller that names nothing keeps the last.
  if (Text* label = noticeText.Get(); label && !text.empty()) label->SetText(text);
  SoundManager::PlayButtonSound();
  // A notice opened again (also while it closes) keeps the screen from before the first one.
  if (screen_ != MenuScreen::Notice) savedScreen_ = screen_;
  screen_ = MenuScreen::Busy;
  if (PanelFade* backdrop = noticeBackdrop.get()) backdrop->Show(kAnimationSeconds, 0, nullptr);
  if (PanelFade* panel = noticePanel.get()) {
    // The screen stays Busy until the fade calls back. Without a panel nothing would call back, so
    // the other branch sets the notice screen directly.
    panel->Show(kAnimationSeconds, 0, [this] { screen_ = MenuScreen::Notice; });
  } else {
    screen_ = MenuScreen::Notice;
  }
}

void HomeManager::CloseNotice() {
  if (PanelFade* backdrop = noticeBackdrop.get()) backdrop->Hide(kAnimationSeconds, 0, nullptr);
  // Runs when the panel has faded out, or at once without a panel. After a notice opened from
  // Home, Home is restored and CloseCurrentScreen returns immediately; after one opened from
  // another screen, that screen is closed as well.
  const auto closed = [this] {
    screen_ = savedScreen_;
    CloseCurrentScreen();
  };
  if (PanelFade* panel = noticePanel.get()) {
    panel->Hide(kAnimationSeconds, 0, closed);
  } else {
    closed();
  }
}

void HomeManager::CloseCurrentScreen() {
  if (screen_ == MenuScreen::Home) return;
  // Dropped before the event is raised, so an action that a listener sets during the event is
  // kept.
  pendingAction_ = nullptr;
  screenClosed_.Raise();
  screen_ = MenuScreen::Busy;
}

void HomeManager::RefreshUpgradeHint() {
  upgradeHint.Refresh(CarWorkshopHandle::hintCarIndex);
}

void HomeManager::EnterGarage() {
  MenuAds::Hub().ShowBanner("BannerGarage");
  pendingAction_ = nullptr;
  // The garage opens only from Home. A second press finds the screen Busy and stops here, so the
  // event is not raised twice.
  if (screen_ != MenuScreen::Home) return;
  screen_ = MenuScreen::Busy;
  garageEntered_.Raise();
  SoundManager::PlayButtonSound();
}

void HomeManager::SetCarOwned(const std::string& /*car*/, bool owned, Action then) {
  carOwned_ = owned;
  // The caller may pass an empty action, which must not be called.
  if (then) then();
}

void HomeManager::SetPendingAction(bool /*flag*/, Action action) {
  pendingAction_ = std::move(action);
}

// Events.

#define VEX_HOME_EVENT(Name, field, Handler)           \
  ListenerId HomeManager::Add##Name(Handler handler) { \
    return field.Add(std::move(handler));              \
  }                                                    \
  void HomeManager::Remove##Name(ListenerId id) {      \
    field.Remove(id);                                  \
  }

// Each line defines an Add and Remove pair over one event. Add returns the id that Remove needs,
// so a subscriber has to keep it for as long as it listens.
VEX_HOME_EVENT(LoadRequested, loadRequested_, std::function<void(ProgressCallback)>)
VEX_HOME_EVENT(GarageEntered, garageEntered_, Action)
VEX_HOME_EVENT(ConfirmRequested, confirmRequested_, std::function<void(Action)>)
VEX_HOME_EVENT(PanelOpened, panelOpened_, Action)
VEX_HOME_EVENT(ScreenClosed, screenClosed_, Action)
VEX_HOME_EVENT(TimeOfDayPicked, timeOfDayPicked_, std::function<void(int)>)
VEX_HOME_EVENT(LevelInfoRequested, levelInfoRequested_, Action)
VEX_HOME_EVENT(SelectionRefreshRequested, selectionRefreshRequested_, Action)
VEX_HOME_EVENT(HighScoresRequested, highScoresRequested_, Action)
VEX_HOME_EVENT(ExtrasRequested, extrasRequested_, Action)
VEX_HOME_EVENT(OptionAChanged, optionAChanged_, std::function<void(bool)>)
VEX_HOME_EVENT(OptionBChanged, optionBChanged_, std::function<void(bool)>)

#undef VEX_HOME_EVENT

void HomeManager::RegisterHandlers() {
  using H = HomeManager;
  // Buttons find a handler by these two strings, not by the C++ name. When a method is renamed,
  // its string must stay as it is unless the bindings change with it.
  HandlerRegistry::Register<H>("HomeManager", "SelectMode", &H::SelectMode);
  HandlerRegistry::Register<H>("HomeManager", "SelectDayNight", &H::SelectDayNight);
  HandlerRegistry::Register<H>("HomeManager", "DirectionType", &H::DirectionType);
  HandlerRegistry::Register<H>("HomeManager", "SelectLevel", &H::SelectLevel);
  HandlerRegistry::Register<H>("HomeManager", "SelectUnlockedLevel", &H::SelectUnlockedLevel);
  HandlerRegistry::Register<H>("HomeManager", "CloseLevelSelect", &H::CloseLevelSelect);
  HandlerRegistry::Register<H>("HomeManager", "OpenLevelSelect", &H::OpenLevelSelect);
  HandlerRegistry::Register<H>("HomeManager", "LoadMainRoad", &H::LoadMainRoad);
  HandlerRegistry::Register<H>("HomeManager", "LoadMainRoadNight", &H::LoadMainRoadNight);
  HandlerRegistry::Register<H>("HomeManager", "LoadWinterNight", &H::LoadWinterNight);
  HandlerRegistry::Register<H>("HomeManager", "CheatLevel", &H::CheatLevel);
  HandlerRegistry::Register<H>("HomeManager", "OpenCrossPromoPopUp", &H::OpenCrossPromoPopUp);
  HandlerRegistry::Register<H>("HomeManager", "crosspromeopenbtn", &H::crosspromeopenbtn);
  HandlerRegistry::Register<H>("HomeManager", "MoreGamelink", &H::MoreGamelink);
  HandlerRegistry::Register<H>("HomeManager", "RateusPopupOpen", &H::RateusPopupOpen);
  HandlerRegistry::Register<H>("HomeManager", "RateusPopupclose", &H::RateusPopupclose);
  HandlerRegistry::Register<H>("HomeManager", "ShowBanner", &H::ShowBanner);
  HandlerRegistry::Register<H>("HomeManager", "HideBanner", &H::HideBanner);
  HandlerRegistry::Register<H>("HomeManager", "AD_Mode2", &H::AD_Mode2);
  HandlerRegistry::Register<H>("HomeManager", "EnterGarage", &H::EnterGarage);
  HandlerRegistry::Register<H>("HomeManager", "CloseNotice", &H::CloseNotice);
  HandlerRegistry::Register("HomeManager", "InGarage",
                            [](Component& target, std::string_view argument) {
                              // Only the exact text "true" counts as true; "True", "1" and an
                              // empty argument all mean false.
                              static_cast<H&>(target).InGarage(argument == "true");
                            });
  // The daily-reward transitions report nothing.
  HandlerRegistry::Register("HomeManager", "AD_Home2DailyReward",
                            [](Component&, std::string_view) {});
  HandlerRegistry::Register("HomeManager", "AD_DailyReward2Home",
                            [](Component&, std::string_view) {});
  const std::pair<const char*, const char*> transitions[] = {
      {"AD_Home2Garage", "Home2Garage"},     {"AD_Garage2Home", "Garage2Home"},
      {"AD_Garage2Mode", "Garage2Mode"},     {"AD_Home2Mode", "Home2Mode"},
      {"AD_Home2Settings", "Home2Settings"}, {"AD_Settings2Home", "Settings2Home"},
      {"AD_Track2Mode", "Track2Mode"},       {"AD_Mode2Track", "Mode2Track"},
  };
  for (const auto& [member, transition] : transitions) {
    // Each handler owns its transition name as a string, which stays valid after the local table
    // is gone. AD_Home2Garage, for example, reports "Home2Garage" and ignores the button's
    // argument.
    HandlerRegistry::Register(
        "HomeManager", member,
        [transition = std::string(transition)](Component& target, std::string_view) {
          static_cast<H&>(target).ReportTransition(transition);
        });
  }
}

}  // namespace vex
