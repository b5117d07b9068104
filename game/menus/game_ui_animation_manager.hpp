#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/race/common/run_neighbours.hpp"

namespace vex {

class Button;
class ButtonUIClick;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class SoundEffectsPlayer;
class Sprite;
class Text;

// The driving scene's panel animations: the level-complete panel at the end of a run, the pause
// panel's settings tabs and its closing slide, the nitro hint when the start countdown ends,
// and the lights button, whose colour follows the lights (switched on at the start of evening
// and midnight runs). The end and pause panels animate in real time, as the run is paused.
class GameUIAnimationManager : public Behaviour, public RunPanels {
 public:
  static constexpr float kFirstWait = 1.f;
  static constexpr float kSlotWait = 0.1f;
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kSlotStagger = 0.05f;
  static constexpr float kSlotStartScale = 1.2f;
  static constexpr float kPanelAwayX = -2000.f;
  static constexpr float kHintAwayX = 2000.f;
  static constexpr float kHintShownSeconds = 3.f;  // game time

  Ref<SoundEffectsPlayer> soundPlayer;
  // The end-of-run car pop-up; any component that offers the car-availability operations.
  Ref<Component> carAvailableManager;
  Ref<GameObject> emptyPanel;
  Ref<Image> fadeImage;
  Ref<GameObject> levelCompletePanel;
  std::vector<Ref<GameObject>> levelSlots;
  Ref<Button> restartBtn;
  Ref<Button> continueBtn;
  Ref<CanvasGroup> restartButton;
  Ref<CanvasGroup> resultGroup;
  Ref<GameObject> standardResult;
  Ref<GameObject> offerFollowUp;
  Ref<Text> RewardSlottext;
  Ref<Text> carrierText;

  Ref<RectTransform> pausePanel;
  std::vector<Ref<Button>> tabButtons;
  std::vector<Ref<Image>> tabButtonImages;
  std::shared_ptr<Sprite> tabOnSprite;
  std::shared_ptr<Sprite> tabOffSprite;
  std::vector<Ref<Text>> tabTitleTexts;
  Color tabTitleTextOnColor = Color::White();
  Color tabTitleTextOffColor{0.6f, 0.6f, 0.6f, 1.f};
  std::vector<Ref<GameObject>> tabSlots;
  std::vector<Ref<CanvasGroup>> pauseGeneralSlots;
  std::vector<Ref<CanvasGroup>> pauseControlSlots;
  std::vector<Ref<CanvasGroup>> pauseAdvanceSlots;

  Ref<GameObject> nitroButton;
  Ref<RectTransform> nitroToster;
  Ref<Image> lightButtonImage;
  Color lightsOnColor{1.f, 0.85f, 0.2f, 1.f};
  Color lightsOffColor = Color::White();
  Ref<ButtonUIClick> forwarder;

  void ShowLevelComplete() override;
  // 0 general, 1 controls, 2 advanced.
  void OnTabButtonClick(int tab);
  void OnSettingPanelClose();
  // Run by the start countdown when it ends.
  Routine NitroHintRoutine();
  void PlayNitroHint() override;
  void OnLightButtonClicked();
  void ToggleLights() override { OnLightButtonClicked(); }

  int CurrentTab() const { return currentTab_; }
  RectTransform* NitroRect() const { return nitroRect_.Get(); }

  static void RegisterHandlers();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Routine LevelComplete();
  Routine RevealSlots(std::vector<Ref<CanvasGroup>> slots);
  Routine ClosePausePanel();
  void AskForCarOffer();

  int currentTab_ = 0;
  Ref<RectTransform> nitroRect_;
};

}  // namespace vex
