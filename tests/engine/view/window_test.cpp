#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/scene_pass.hpp"
#include "engine/view/view.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/temp_dir.hpp"

// SDL keeps a D-Bus connection for the life of the process on X11; what D-Bus holds there is
// not the game's to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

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

  // A camera clearing to the sky draws its background colour when there is no skybox.
  camera->SetClearFlags(CameraClearFlags::Skybox);
  ExpectColor(PixelAt(10, kHeight - 10), kSky, "no skybox: the background colour");
}

// The skybox's sky fills what the world leaves: its tint overhead, the fog's colour at the
// horizon (the middle row of a level camera), whatever the camera's background colour.
TEST_F(WindowScene, ACameraClearingToTheSkyDrawsTheSkyboxGradient) {
  const Color tint{0.1f, 0.3f, 0.9f};
  const Color fog{0.8f, 0.7f, 0.6f};
  auto sky = Material::Create("Skybox/Procedural");
  sky->SetColor("_SkyTint", tint);
  RenderSettings::SetSkybox(sky);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(fog);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(50);  // beyond the box
  camera->SetClearFlags(CameraClearFlags::Skybox);
  ExpectColor(PixelAt(kWidth / 4, kHeight / 2), fog, "the horizon");
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), kBoxColor, "the box before the sky");
  auto glass = Material::Create("Unlit/Color");
  glass->SetMainColor({kBoxColor.r, kBoxColor.g, kBoxColor.b, 0.5f});
  GameObject::Find("box")->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), Color::Lerp(fog, kBoxColor, 0.5f),
              "a transparent box over the sky");
  const Rgb top = PixelAt(kWidth / 2, kHeight - 1);
  EXPECT_LT(top.r, 120) << "towards the tint overhead";
  EXPECT_GT(top.b, 200);
  EXPECT_LT(PixelAt(kWidth / 2, 0).r, fog.r * 255 - 20) << "the ground below is darker";

  // Looking straight up shows the tint itself; a solid-colour camera still shows its colour.
  camera->GetTransform().SetRotation(Quaternion::Euler(-90, 0, 0));
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), tint, "the zenith");
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), kSky, "a solid colour ignores the sky");
}

// A lens flare glows where its lamp stands in front of the camera; nothing shows of one behind
// the camera or dimmed to nothing, and what stands before the lamp hides its centre.
TEST_F(WindowScene, LensFlaresGlowAtTheirLampsInFront) {
  GameObject* box = GameObject::Find("box");
  box->SetActive(false);
  GameObject* lamp = GameObject::Create("lamp");
  auto* flare = lamp->AddComponent<LensFlare>();
  flare->SetColor({1, 0.9f, 0.8f});
  // Pixels near white: the box, the background and the button have none.
  const auto brightPixels = [this] {
    runtime.Step();
    const auto pixels = View::ReadFrame();
    int bright = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
      bright += pixels[i] > 220 && pixels[i + 1] > 200 && pixels[i + 2] > 190 ? 1 : 0;
    return bright;
  };
  const Vector3 front{1.5f, 0.5f, 0};
  lamp->GetTransform().SetPosition(front);
  const Vector3 onScreen = camera->WorldToScreenPoint(front);
  const Rgb centre = PixelAt(Mathf::RoundToInt(onScreen.x), Mathf::RoundToInt(onScreen.y));
  EXPECT_GT(centre.r, 240);
  EXPECT_GT(centre.g, 220);
  const int glow = brightPixels();
  EXPECT_GT(glow, 100) << "a glow, not a dot";
  EXPECT_LT(glow, kWidth * kHeight / 8) << "not the whole view";

  struct Case {
    const char* what;
    Vector3 at;
    float brightness;
  };
  for (const Case& c :
       {Case{"behind the camera", {1.5f, 0.5f, -8}, 1.f}, Case{"dimmed to nothing", front, 0.f}}) {
    lamp->GetTransform().SetPosition(c.at);
    flare->SetBrightness(c.brightness);
    EXPECT_EQ(brightPixels(), 0) << c.what;
  }
  flare->SetBrightness(1.f);
  flare->SetEnabled(false);
  lamp->GetTransform().SetPosition(front);
  EXPECT_EQ(brightPixels(), 0) << "switched off";

  flare->SetEnabled(true);
  box->SetActive(true);
  lamp->GetTransform().SetPosition({0, 0, 3});  // straight behind the box
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), kBoxColor, "the box before the lamp");
}

// The sun's flare stands infinitely far, opposite the way it faces, over the sky.
TEST_F(WindowScene, TheSunsFlareGlowsWhereTheSunIs) {
  GameObject::Find("box")->SetActive(false);
  GameObject* sun = GameObject::Create("sun flare");
  sun->GetTransform().SetPosition({0, -1000, 0});  // where the object stands does not matter
  sun->GetTransform().SetRotation(Quaternion::Euler(10, 200, 0));  // shining back and down
  sun->AddComponent<LensFlare>()->SetDirectional(true);
  const Vector3 towardSun = -sun->GetTransform().Forward();
  const Vector3 onScreen =
      camera->WorldToScreenPoint(camera->GetTransform().GetPosition() + towardSun * 100.f);
  ASSERT_GT(onScreen.z, 0.f);
  const Rgb centre = PixelAt(Mathf::RoundToInt(onScreen.x), Mathf::RoundToInt(onScreen.y));
  EXPECT_GT(centre.r, 240);
  EXPECT_GT(centre.g, 240);
}

// A text in the world draws its letters in its colour where it stands before the camera, and a
// larger character size draws larger letters.
TEST_F(WindowScene, WorldTextsDrawWhereTheyStand) {
  GameObject::Find("box")->SetActive(false);
  GameObject* sign = GameObject::Create("sign");
  sign->GetTransform().SetPosition({-2, -1, 0});
  auto* text = sign->AddComponent<TextMesh>();
  text->SetText("888");
  text->SetColor({1, 1, 0});
  text->SetCharacterSize(0.5f);
  // The yellow pixels of the next frame and how far they spread from the text's place.
  struct Spread {
    int count = 0;
    int farthest = 0;
  };
  const Vector3 onScreen = camera->WorldToScreenPoint(sign->GetTransform().GetPosition());
  const auto yellow = [&] {
    runtime.Step();
    const auto pixels = View::ReadFrame();
    Spread spread;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t at = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        if (pixels[at] < 200 || pixels[at + 1] < 200 || pixels[at + 2] > 90) continue;
        ++spread.count;
        const int reach = std::max(std::abs(x - static_cast<int>(onScreen.x)),
                                   std::abs(y - static_cast<int>(onScreen.y)));
        spread.farthest = std::max(spread.farthest, reach);
      }
    }
    return spread;
  };
  const Spread small = yellow();
  EXPECT_GT(small.count, 100) << "the letters are drawn";
  // Half a metre of letters at five metres: about 28 pixels tall, 50 wide for three digits.
  EXPECT_LT(small.farthest, 45) << "around the text's place";
  text->SetCharacterSize(1.f);
  const Spread large = yellow();
  EXPECT_GT(large.count, small.count * 5 / 2);
  EXPECT_GT(large.farthest, small.farthest);
  sign->SetActive(false);
  EXPECT_EQ(yellow().count, 0) << "an inactive text is not drawn";
}

// A lit surface takes the colour of the lamps near it; with more lamps than the shader takes,
// the ones nearest the camera are kept.
TEST_F(WindowScene, LampsLightTheNearestSurfaces) {
  RenderSettings::SetAmbientIntensity(0.f);
  GameObject* box = GameObject::Find("box");
  auto white = Material::Create("Standard");
  white->SetMainColor(Color::White());
  box->GetComponent<MeshRenderer>()->SetSharedMaterial(white);
  EXPECT_LT(PixelAt(kWidth / 2, kHeight / 2).r, 10) << "no light, no ambient: black";

  const auto lamp = [](const char* name, Vector3 at, Color color) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(at);
    Light* light = object->AddComponent<Light>();
    light->SetType(LightType::Point);
    light->SetColor(color);
    light->SetRange(10.f);
    return light;
  };
  for (int i = 0; i < ScenePass::kMaxLights; ++i)
    lamp("far lamp", {static_cast<float>(i) * 50.f, 0, 500}, Color::Blue());
  lamp("near lamp", {0, 0, -2}, Color::Red());
  const Rgb lit = PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_GT(lit.r, 120);
  EXPECT_LT(lit.g, 10);
  EXPECT_LT(lit.b, 10) << "the far lamps are out of reach";
}

// A material's opacity fades its surface over what lies behind; at 0 nothing is drawn.
TEST_F(WindowScene, AFadedSurfaceShowsWhatIsBehindIt) {
  GameObject* veil = GameObject::Create("veil");
  veil->GetTransform().SetPosition({0, 0, -1});
  veil->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Box({1, 1, 0.1f}));
  auto material = Material::Create("Unlit/Color");
  material->SetMainColor(Color::White());
  veil->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), Color::White(), "an opaque veil");
  material->SetFloat("_Opacity", 0.25f);
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), Color::Lerp(kBoxColor, Color::White(), 0.25f),
              "a quarter of the veil over the box");
  material->SetFloat("_Opacity", 0.f);
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), kBoxColor, "no veil");
}

// A line renderer draws a strip of its width along its points, in its material's colour, over
// the box where it passes in front of it; disabled, it draws nothing.
TEST_F(WindowScene, ALineRendererDrawsAStripAlongItsPoints) {
  const Color yellow{1.f, 0.9f, 0.f};
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  const Vector3 corner{0, 1.2f, -1};
  line->SetPositions({{-2.5f, 1.2f, -1}, corner, {0, -0.2f, -1}});
  line->SetWidth(0.2f);
  auto material = Material::Create("Unlit/Color");
  material->SetMainColor(yellow);
  line->SetSharedMaterial(material);
  const auto at = [this](const Vector3& world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return std::pair{Mathf::RoundToInt(p.x), Mathf::RoundToInt(p.y)};
  };
  const auto [alongX, alongY] = at({-1.5f, 1.2f, -1});
  const auto [overBoxX, overBoxY] = at({0, 0.1f, -1});
  const auto [offX, offY] = at({-1.5f, 1.6f, -1});
  ExpectColor(PixelAt(alongX, alongY), yellow, "along the first segment");
  ExpectColor(PixelAt(overBoxX, overBoxY), yellow, "the second segment in front of the box");
  ExpectColor(PixelAt(offX, offY), kSky, "beside the line, twice its width away");
  line->SetEnabled(false);
  ExpectColor(PixelAt(alongX, alongY), kSky, "a disabled line");
  ExpectColor(PixelAt(overBoxX, overBoxY), kBoxColor, "the box again");
}

// A trail draws where its object has been, fading towards its oldest end, and is gone once its
// points have lived their time.
TEST_F(WindowScene, ATrailFollowsItsMovingObjectAndFadesOut) {
  const Color cyan{0.f, 1.f, 1.f};
  GameObject* exhaust = GameObject::Create("exhaust");
  auto* trail = exhaust->AddComponent<TrailRenderer>();
  trail->SetTime(1.f);
  trail->SetWidth(0.3f);
  auto material = Material::Create("Unlit/Color");
  material->SetMainColor(cyan);
  trail->SetSharedMaterial(material);
  const float y = -1.2f;
  const Vector3 oldEnd{-1.5f, y, 0}, newEnd{1.5f, y, 0};
  const auto pixelAt = [this](const Vector3& world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return PixelAt(Mathf::RoundToInt(p.x), Mathf::RoundToInt(p.y));
  };
  exhaust->GetTransform().SetPosition({-2.f, y, 0});
  ExpectColor(pixelAt(oldEnd), kSky, "nothing before the object moves");
  for (float x = -2.f; x <= 2.f; x += 0.15f) {
    exhaust->GetTransform().SetPosition({x, y, 0});
    runtime.Step();
  }
  const Rgb older = pixelAt(oldEnd);
  const Rgb newer = pixelAt(newEnd);
  EXPECT_GT(older.g, kSky.g * 255 + 40) << "the trail along the way the object went";
  EXPECT_GT(newer.g, older.g + 40) << "the newest part is the most opaque";
  ExpectColor(pixelAt({0, y + 0.5f, 0}), kSky, "beside the trail");
  runtime.RunFrames(70);  // more than a second standing still
  ExpectColor(pixelAt(newEnd), kSky, "the trail has faded away");
}

// A picture shows its sprite's pixels under its tint, also when untextured pictures follow it.
TEST_F(WindowScene, ImagesShowTheirSpritesTinted) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {255, 128, 0, 255});
  }
  Transform& canvas = GameObject::Find("Canvas")->GetTransform();
  const auto place = [&](const char* name, Vector2 at) {
    GameObject* object = GameObject::Create(name, &canvas);
    RectTransform& rect = RectTransform::Require(*object);
    rect.SetSizeDelta({160, 160});
    rect.SetAnchoredPosition(at);
    return object->AddComponent<Image>();
  };
  place("picture", {-400, 0})->SetSprite(Sprite::Whole(texture));
  place("tinted picture", {-200, 0})->SetSprite(Sprite::Whole(texture));
  GameObject::Find("tinted picture")->GetComponent<Image>()->SetColor({1, 0, 1});
  place("plain", {200, 0})->SetColor({0, 0, 0});
  // 160 canvas units are 80 pixels; the pictures sit 200 and 100 pixels left of the middle.
  ExpectColor(PixelAt(kWidth / 2 - 200, kHeight / 2), {1, 128 / 255.f, 0}, "the sprite");
  ExpectColor(PixelAt(kWidth / 2 - 100, kHeight / 2), {1, 0, 0}, "the sprite under a magenta tint");
  ExpectColor(PixelAt(kWidth / 2 + 100, kHeight / 2), {0, 0, 0}, "the plain picture after them");
}

// A scroll view shows its content only inside its viewport.
TEST_F(WindowScene, AScrollViewShowsItsContentOnlyInItsViewport) {
  Transform& canvas = GameObject::Find("Canvas")->GetTransform();
  GameObject* view = GameObject::Create("car list", &canvas);
  RectTransform::Require(*view).SetSizeDelta({400, 200});  // 200 x 100 pixels in the middle
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* strip = GameObject::Create("strip", &view->GetTransform());
  RectTransform& content = RectTransform::Require(*strip);
  content.SetSizeDelta({1200, 200});  // three times as wide as the view
  strip->AddComponent<Image>()->SetColor({1, 1, 0});
  scroll->SetContent(&content);
  GameObject::Find("box")->SetActive(false);
  ExpectColor(PixelAt(kWidth / 2 + 90, kHeight / 2), {1, 1, 0}, "inside the viewport");
  ExpectColor(PixelAt(kWidth / 2 + 110, kHeight / 2), kSky, "past the viewport's edge");
  ExpectColor(PixelAt(kWidth - 60, 35), kButtonColor, "what is outside the view still draws");
}

// A text draws its letters in its colour inside its rectangle, and nothing around it.
TEST_F(WindowScene, TextsDrawInTheirFontAndColour) {
  GameObject* label = GameObject::Create("label", &GameObject::Find("Canvas")->GetTransform());
  RectTransform& rect = RectTransform::Require(*label);
  rect.SetSizeDelta({400, 80});
  rect.SetAnchoredPosition({0, 0});  // the middle of the screen: 200 x 40 pixels
  auto* text = label->AddComponent<Text>();
  text->SetText("WWWW");
  text->SetFontSize(60);
  text->SetColor(Color::White());
  text->SetAlignment(Text::Alignment::Center);
  GameObject::Find("box")->SetActive(false);
  runtime.Step();
  const auto pixels = View::ReadFrame();
  int white = 0, whiteOutside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t at = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
      if (pixels[at] < 240 || pixels[at + 1] < 240 || pixels[at + 2] < 240) continue;
      const bool inside = std::abs(x - kWidth / 2) <= 100 && std::abs(y - kHeight / 2) <= 20;
      ++(inside ? white : whiteOutside);
    }
  }
  EXPECT_GT(white, 300) << "the letters are drawn";
  EXPECT_EQ(whiteOutside, 0);
}

// What the window system says reaches the application: focus, minimise as pause, and closing
// the window as the quit the game saves on.
TEST_F(WindowScene, WindowEventsReachTheApplication) {
  const auto push = [](Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  };
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  runtime.Step();
  EXPECT_FALSE(Application::IsFocused());
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  runtime.Step();
  EXPECT_TRUE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  runtime.Step();
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Application::IsQuitRequested());
  push(SDL_QUIT);
  runtime.Step();
  EXPECT_TRUE(Application::IsQuitRequested());
}

// Cars that share their meshes draw in one call per mesh, each in its own paint and place.
TEST_F(WindowScene, ObjectsSharingAMeshDrawAsOneCallInTheirOwnColours) {
  GameObject::Find("box")->SetActive(false);
  runtime.Step();
  const int callsWithoutCars = View::LastFrame().drawCalls;
  const auto body = PrimitiveMeshes::Box({0.5f, 0.5f, 0.5f});
  const Color paints[] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    GameObject* car = GameObject::Create("car");
    car->GetTransform().SetPosition({-2.f + 2.f * static_cast<float>(i), 0, 0});
    car->AddComponent<MeshFilter>()->SetSharedMesh(body);
    auto paint = Material::Create("Unlit/Color");
    paint->SetMainColor(paints[i]);
    car->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
  }
  // Three units apart at five in front of a 60-degree camera: 2 / (5 tan 30) of half the width.
  const int step =
      static_cast<int>(2.f / (5.f * std::tan(30.f * Mathf::Deg2Rad)) * (kHeight / 2.f));
  ExpectColor(PixelAt(kWidth / 2 - step, kHeight / 2), paints[0], "the left car");
  ExpectColor(PixelAt(kWidth / 2, kHeight / 2), paints[1], "the middle car");
  ExpectColor(PixelAt(kWidth / 2 + step, kHeight / 2), paints[2], "the right car");
  EXPECT_EQ(View::LastFrame().drawCalls, callsWithoutCars + 1);
  EXPECT_EQ(View::LastFrame().instances, 3);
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

// Ctrl and a drag put a second finger opposite the first; Ctrl and the wheel pinch; comma and
// full stop tilt the phone.
TEST_F(WindowScene, TwoFingerGesturesAndTiltFromTheKeyboardAndMouse) {
  SDL_SetModState(KMOD_LCTRL);
  PushMouse(SDL_MOUSEMOTION, 300, 150);
  PushMouse(SDL_MOUSEBUTTONDOWN, 300, 150);
  runtime.Step();
  PushMouse(SDL_MOUSEMOTION, 340, 150);
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{340, 150}));
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{260, 150})) << "mirrored about the press";
  PushMouse(SDL_MOUSEBUTTONUP, 340, 150);
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2.f;
  SDL_PushEvent(&wheel);
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  const float spread = Input::GetTouch(1).position.x - Input::GetTouch(0).position.x;
  SDL_PushEvent(&wheel);
  runtime.Step();
  EXPECT_GT(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, spread)
      << "the wheel up spreads the fingers";
  SDL_SetModState(KMOD_NONE);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_COMMA;
  SDL_PushEvent(&key);
  runtime.Step();
  EXPECT_LT(Input::Acceleration().x, -0.5f) << "tipped to the left";
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  runtime.Step();
  EXPECT_EQ(Input::Acceleration().x, 0.f);
}

// The world bend pushes what is far from the eye aside by the square of its distance: a box 60 m
// ahead moves well to the right, the box 5 m ahead hardly moves, and the value comes back off.
TEST_F(WindowScene, TheWorldBendCurvesTheFarWorldAndLeavesTheNearOne) {
  GameObject* far = GameObject::Create("far box");
  far->GetTransform().SetPosition({0, 0, 55});
  far->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Box({4, 4, 4}));
  auto green = Material::Create("Unlit/Color");
  green->SetMainColor({0.1f, 0.9f, 0.1f});
  far->AddComponent<MeshRenderer>()->SetSharedMaterial(green);
  // The mean column of the red or the green pixels above the button's rows.
  const auto centre = [this](bool red) {
    runtime.Step();
    const auto pixels = View::ReadFrame();
    double sum = 0;
    int count = 0;
    const std::size_t above =
        static_cast<std::size_t>(Screen::Width() * (Screen::Height() - 80)) * 4;
    for (std::size_t i = 0; i < above; i += 4) {
      const bool isRed = pixels[i] > 200 && pixels[i + 1] < 60;
      const bool isGreen = pixels[i + 1] > 200 && pixels[i] < 60;
      if (red ? isRed : isGreen) {
        sum += static_cast<double>((i / 4) % static_cast<std::size_t>(Screen::Width()));
        ++count;
      }
    }
    return count ? sum / count : -1.0;
  };
  GameObject::Find("box")->GetTransform().SetPosition({-1.5f, 0, 0});
  const double nearStraight = centre(true), farStraight = centre(false);
  ASSERT_GT(nearStraight, 0);
  ASSERT_GT(farStraight, 0);
  Shader::SetGlobalFloat("_HorizontalBend", 3.f);
  EXPECT_GT(centre(false) - farStraight, 12) << "the far box moves right";
  EXPECT_NEAR(centre(true), nearStraight, 3) << "the near box stays";
  Shader::SetGlobalFloat("_HorizontalBend", 0.f);
  Shader::SetGlobalFloat("_VerticalBend", -0.04f);
  EXPECT_NEAR(centre(false), farStraight, 1) << "straight again, sideways";
  Shader::SetGlobalFloat("_VerticalBend", 0.f);
  EXPECT_NEAR(centre(false), farStraight, 1);
}

// A lamp's material glows by its strength: in its emission colour, or its own colour without one.
TEST_F(WindowScene, ALampGlowsByItsEmissionStrength) {
  auto lamp = Material::Create("Standard");
  lamp->SetMainColor({0.3f, 0.02f, 0.02f});
  GameObject::Find("box")->GetComponent<MeshRenderer>()->SetSharedMaterial(lamp);
  RenderSettings::SetAmbientSkyColor(Color::Black());
  RenderSettings::SetAmbientEquatorColor(Color::Black());
  RenderSettings::SetAmbientGroundColor(Color::Black());
  lamp->SetFloat("_EmissionStrength", 0.f);
  EXPECT_LT(PixelAt(kWidth / 2, kHeight / 2).r, 20) << "off, in the dark";
  lamp->SetFloat("_EmissionStrength", 2.f);
  EXPECT_GT(PixelAt(kWidth / 2, kHeight / 2).r, 140) << "lit in its own red";
  lamp->SetColor("_EmissionColor", {0, 0, 0.4f});
  const Rgb blue = PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_GT(blue.b, 190) << "lit in its emission colour, times the strength";
  EXPECT_LT(blue.r, 20);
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
  // SDL keeps the video driver of an earlier window for the process: the check runs in a new one.
  if (!testing::InFreshProcess()) {
    EXPECT_EQ(testing::RunCurrentTestInFreshProcess(), 0);
    return;
  }
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(View::Open());
  EXPECT_FALSE(View::IsOpen());
  Runtime runtime;
  runtime.Step();  // the frame loop runs without the window
}

TEST(WindowOpen, WithoutASoundDeviceTheGamePlaysSilent) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Runtime runtime;
  EXPECT_TRUE(View::Open({.width = 320, .height = 160}));
  runtime.RunFrames(3);
  EXPECT_EQ(View::LastFrame().cameras, 0);
  View::Close();
}

}  // namespace
}  // namespace vex
