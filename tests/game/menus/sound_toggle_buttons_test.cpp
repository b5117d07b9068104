/*
 * Taps the effects and music toggles and follows a tap to the stored mute flag, the button's look,
 * the click sound and the resulting volume. Open loads a scene and builds the sound player, sound
 * manager, pause screen and settings screen; Button then creates a toggle wired to them. Open has
 * to come first, because the pointers Button passes on are null until then. In the driving scene
 * an effects tap works through the pause screen on the player, while in the menu the level goes to
 * listeners on the settings screen.
 */
#include "game/menus/sound_toggle_buttons.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// The two buttons with the scene's sound player, its sound manager, the pause screen and the
// settings screen, in the driving scene (build index 0) or the menu scene (1).
class SoundToggleButtonsTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The scenes build nothing themselves, so index and name are all that tells them apart. The
    // menu's name is taken from the text table to match the one the game uses.
    SceneManager::Register(0, "Road", [](Scene&) {});
    SceneManager::Register(1, Texts::Get(DataTexts::kMenuScene), [](Scene&) {});
  }

  void Open(int scene) {
    // A failed assertion here leaves Open but not the calling test, which would go on with null
    // pointers.
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
    player = GameObject::Create("Sounds")->AddComponent<SoundEffectsPlayer>();
    click = Source("click");
    player->click = click;
    player->music = Source("music");
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->soundController = player;
    pause = GameObject::Create("Pause")->AddComponent<PauseManager>();
    pause->soundPlayer = player;
    settings = GameObject::Create("Settings")->AddComponent<SettingsControl>();
    // The levels are recorded in the order they arrive, so a test can check the sequence as well
    // as the last value.
    settings->AddEffectsLevelChanged([this](float level) { effectsLevels.push_back(level); });
    settings->AddMusicLevelChanged([this](float level) { musicLevels.push_back(level); });
    runtime.Step();
  }

  // The fields are filled before the step, so the button's first frame already finds its icons,
  // image and screens and can show the stored state.
  template <class T>
  T& Button() {
    GameObject* object = GameObject::Create("Toggle");
    T* button = object->AddComponent<T>();
    button->onIcon = GameObject::Create("On", &object->GetTransform());
    button->offIcon = GameObject::Create("Off", &object->GetTransform());
    button->tintedImage = object->AddComponent<Image>();
    button->pauseScreen = pause;
    button->settingsScreen = settings;
    runtime.Step();
    return *button;
  }

  AudioSource* Source(const char* name) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    // The source must not start by itself, or IsPlaying would be true without a tap. The 2 s tone
    // is long enough to be still playing when it is checked right after one.
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip::Tone(name, 440.f, 2.f));
    return source;
  }
  static int Stored(std::string_view key) {
    // The default of -1 tells a key that was never stored from a stored 0.
    return KeyValueStore::Instance().GetInt(Texts::Get(key), -1);
  }
  // Both icons and the tint must agree. A false result therefore doesn't prove the off look, which
  // is why the effects test also checks the off icon.
  static bool ShowsOn(const SoundToggleButtonBase& button) {
    return button.onIcon->IsActiveSelf() && !button.offIcon->IsActiveSelf() &&
           button.tintedImage->GetColor() == button.onColor;
  }

  Runtime runtime;
  SoundEffectsPlayer* player = nullptr;
  AudioSource* click = nullptr;
  PauseManager* pause = nullptr;
  SettingsControl* settings = nullptr;
  std::vector<float> effectsLevels;
  std::vector<float> musicLevels;
};

TEST_F(SoundToggleButtonsTest, InTheDrivingSceneTheEffectsButtonGoesThroughThePauseScreen) {
  Open(0);
  int notices = 0;
  SettingsEvents::soundEffectsChanged.Add([&] { ++notices; });
  auto& button = Button<SoundToggleButton>();
  EXPECT_TRUE(ShowsOn(button));
  EXPECT_FLOAT_EQ(player->EffectsVolume(), 1);

  button.SoundOnClick();
  EXPECT_EQ(Stored(RaceTexts::kSoundMutedKey), 1);
  EXPECT_TRUE(SoundToggleButton::IsMuted());
  EXPECT_FALSE(ShowsOn(button));
  EXPECT_TRUE(button.offIcon->IsActiveSelf());
  EXPECT_FLOAT_EQ(player->EffectsVolume(), 0);
  EXPECT_FALSE(click->IsPlaying()) << "muting is silent";

  button.SoundOnClick();
  EXPECT_EQ(Stored(RaceTexts::kSoundMutedKey), 0);
  EXPECT_FLOAT_EQ(player->EffectsVolume(), 1);
  EXPECT_TRUE(click->IsPlaying()) << "the click comes once the effects are back on";
  // The listener was added before the button existed, so the total spans the button's first frame
  // as well as both taps.
  EXPECT_EQ(notices, 3);
  EXPECT_TRUE(effectsLevels.empty()) << "the settings screen is the menu's";
}

TEST_F(SoundToggleButtonsTest, AStoredTwoShowsOnAndATapStoresZeroWithAClick) {
  Open(0);
  // The value is stored before the button is created, since the button reads it when it starts. 1
  // is the value that shows as muted, but a tap turns any of the tested non-zero values into 0: 0
  // becomes 1, 1 becomes 0, and 2 becomes 0 as well.
  KeyValueStore::Instance().SetInt(Texts::Get(RaceTexts::kSoundMutedKey), 2);
  auto& button = Button<SoundToggleButton>();
  EXPECT_TRUE(ShowsOn(button));
  button.SoundOnClick();
  EXPECT_EQ(Stored(RaceTexts::kSoundMutedKey), 0);
  EXPECT_TRUE(ShowsOn(button));
  EXPECT_TRUE(click->IsPlaying());
}

TEST_F(SoundToggleButtonsTest, TheMusicButtonClicksBeforeItSwitches) {
  Open(0);
  auto& button = Button<MusicToggleButton>();
  EXPECT_TRUE(ShowsOn(button));
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetMusicLevel(), 1);

  button.MusicOnClick();
  // Unlike the effects button, which stays silent when it mutes, this one clicks in both
  // directions.
  EXPECT_TRUE(click->IsPlaying()) << "also when it mutes";
  EXPECT_EQ(Stored(MenuTexts::kMusicMutedKey), 1);
  EXPECT_FALSE(ShowsOn(button));
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetMusicLevel(), 0);
  EXPECT_FLOAT_EQ(player->MusicVolume(), 0);

  button.MusicOnClick();
  EXPECT_EQ(Stored(MenuTexts::kMusicMutedKey), 0);
  EXPECT_TRUE(ShowsOn(button));
  EXPECT_FLOAT_EQ(player->MusicVolume(), 1);
}

TEST_F(SoundToggleButtonsTest, InTheMenuTheButtonsReportToTheSettingsScreen) {
  Open(1);
  auto& sound = Button<SoundToggleButton>();
  auto& music = Button<MusicToggleButton>();
  sound.SoundOnClick();
  music.MusicOnClick();
  // The lists hold the level while still on, 1, followed by the 0 of the tap that mutes.
  EXPECT_EQ(effectsLevels, (std::vector<float>{1, 0}));
  EXPECT_EQ(musicLevels, (std::vector<float>{1, 0}));
  EXPECT_FLOAT_EQ(player->EffectsVolume(), 1) << "the pause screen is not asked in the menu";
}

}  // namespace
}  // namespace vex
