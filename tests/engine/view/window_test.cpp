#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/view/view.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 320;
const Color kSky{0.1f, 0.2f, 0.6f};
const Color kBoxColor{0.9f, 0.1f, 0.1f};
const Color kButtonColor{0.1f, 0.8f, 0.2f};

struct Rgb {
  int r, g, b;
};

// A camera looking at a red box in front of a blue background, and a green button in the
// bottom-right corner of a canvas laid out for 1280 x 640, in a real window.
class WindowScene : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(View::Open(
        {.width = kWidth, .height = kHeight, .fullscreen = false, .title = "window test"}));

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kSky);
    eye->GetTransform().SetPosition({0, 0, -5});

    GameObject* box = GameObject::Create("box");
    box->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Box({1, 1, 1}));
    auto material = Material::Create("Unlit/Color");
    material->SetMainColor(kBoxColor);
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 640});
    canvas->RefreshLayout();
    GameObject* buttonObject = GameObject::Create("Button", &root->GetTransform());
    RectTransform& rect = RectTransform::Require(*buttonObject);
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({-20, 20});
    buttonObject->AddComponent<Image>()->SetColor(kButtonColor);
    button = buttonObject->AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
    runtime.Step();
  }

  void TearDown() override { View::Close(); }

  // The pixel at (x, y) from the bottom-left of the next frame drawn.
  Rgb PixelAt(int x, int y) {
    runtime.Step();
    const auto pixels = View::ReadFrame();
    const std::size_t at =
        (static_cast<std::size_t>(Screen::Height() - 1 - y) * Screen::Width() + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }

  static void ExpectColor(Rgb pixel, const Color& color, const char* what) {
    EXPECT_NEAR(pixel.r, color.r * 255, 3) << what;
    EXPECT_NEAR(pixel.g, color.g * 255, 3) << what;
    EXPECT_NEAR(pixel.b, color.b * 255, 3) << what;
  }

  // A window event at a point from the bottom-left of the screen (SDL's run from the top-left).
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = Screen::Height() - y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = Screen::Height() - y;
    }
    SDL_PushEvent(&event);
  }

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  Camera* camera = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(WindowScene, AFrameShowsTheClearColourTheMeshAndTheButton) {
  ASSERT_EQ(Screen::Width(), kWidth);
  ExpectColor(PixelAt(10, kHeight - 10), kSky, "the camera's clear colour in a corner");
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), kBoxColor, "the box in the middle");
  // The canvas is half its reference size: the button is 100 x 50 pixels, 10 from the corner.
  ExpectColor(PixelAt(kWidth - 60, 35), kButtonColor, "inside the button");
  ExpectColor(PixelAt(kWidth - 120, 35), kSky, "left of the button");
  EXPECT_GE(View::LastFrame().drawCalls, 2);
  EXPECT_EQ(View::LastFrame().cameras, 1);

  // A camera clearing to the sky draws the ambient sky colour when there is no skybox.
  camera->SetClearFlags(CameraClearFlags::Skybox);
  EXPECT_NE(PixelAt(10, kHeight - 10).b, Rgb{}.b);
}

TEST_F(WindowScene, AClickOnTheButtonRunsItsHandler) {
  PushMouse(SDL_MOUSEMOTION, kWidth - 60, 35);
  PushMouse(SDL_MOUSEBUTTONDOWN, kWidth - 60, 35);
  runtime.Step();
  PushMouse(SDL_MOUSEBUTTONUP, kWidth - 60, 35);
  runtime.Step();
  EXPECT_EQ(clicks, 1);
  PushMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  runtime.Step();
  PushMouse(SDL_MOUSEBUTTONUP, 20, 20);
  runtime.Step();
  EXPECT_EQ(clicks, 1) << "a click beside the button is not on it";
}

TEST_F(WindowScene, KeysReachTheInput) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_UP;
  SDL_PushEvent(&event);
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  event.type = SDL_KEYUP;
  SDL_PushEvent(&event);
  runtime.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(WindowScene, AResizedWindowKeepsTheUiScaled) {
  View::Resize(960, 480);
  ASSERT_EQ(Screen::Width(), 960);
  ASSERT_EQ(Screen::Height(), 480);
  // Now three quarters of the reference size: 150 x 75 pixels, 15 from the corner.
  ExpectColor(PixelAt(960 - 15 - 140, 15 + 5), kButtonColor, "the button's far corner");
  ExpectColor(PixelAt(960 - 15 - 160, 15 + 5), kSky, "just left of the button");
  ExpectColor(PixelAt(480, 240), kBoxColor, "the box still in the middle");
}

TEST_F(WindowScene, AScreenshotIsAPngOfTheFrame) {
  const testing::TempDir folder;
  const auto file = folder.Path() / "shots" / "frame.png";
  View::RequestScreenshot(file);
  runtime.Step();
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST(WindowOpen, WithoutADisplayTheGameGoesOnHeadless) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(View::Open());
  EXPECT_FALSE(View::IsOpen());
  Runtime runtime;
  runtime.Step();  // the frame loop runs without the window
}

}  // namespace
}  // namespace vex
