#include "app/scenes/garage_scene.hpp"

#include <memory>
#include <string>

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/sound_bank.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/showroom_camera.hpp"
#include "game/garage/car_available_garage.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/car_ratings.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/garage_car_spawner.hpp"
#include "game/garage/performance_rating.hpp"
#include "game/garage/scene_load_button.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/timed_self_hide.hpp"
#include "game/garage/version_label.hpp"
#include "game/garage/visibility_gated_animators.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/car_slot_item.hpp"
#include "game/menus/car_slot_list.hpp"
#include "game/menus/garage_menu_link.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Vector2 kSlotSize{150, 150};
constexpr float kSlotGap = 170.f;
constexpr Color kShineColor{1, 1, 1, 0.35f};
constexpr Color kBorderColor{1, 0.85f, 0.2f, 1};
constexpr Color kBadgeColor{0.9f, 0.1f, 0.1f, 1};
constexpr float kMaxZoom = 80.f;
constexpr float kMinZoom = 10.f;
constexpr float kShowroomZoom = 50.f;  // the showroom view's field of view
// Where the browser's parts stand when shown, from the edge they slide from (the navigation
// moves them to these same places).
// The strip stands on the bottom edge; above it the side buttons on the left edge, the buy and
// race buttons on the right edge and an arrow under each. (Slots scrolled beyond the strip's
// view still take touches, so nothing else stands in the strip's row.)
constexpr float kSlotStripY = 180.f, kSlotStripWidth = 1400.f;
constexpr float kPreviousShownX = 161.f, kNextShownX = -141.f, kArrowY = -145.f;
constexpr Vector2 kArrow{200, 90};
constexpr float kSideHolderX = 191.f;
constexpr Vector2 kSideButton{300, 100};
constexpr float kSideTopY = 300.f, kSideGap = 115.f;
constexpr float kButtonRowY = 0.f;
constexpr float kLockX = -560.f;

// The display rating the browser shows for a car before the workshop has measured it: its
// factory rating on the 1.2-fold display scale.
int DefaultRating(int position) {
  return RoundHalfEven(CarRatings::Base(position) *
                       static_cast<double>(PerformanceRating::kDisplayFactor));
}

GameObject* Named(std::string_view key, Transform* parent = nullptr) {
  return GameObject::Create(Texts::Get(key), parent);
}

struct Rigs {
  GarageCamAnims* moves = nullptr;
};

// The showroom around the car: the floor, a key light from above the camera, and two lamp
// columns that light the car's flanks; their glow plays only while the garage camera sees them.
void BuildShowroom(Transform& carRig) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientSkyColor({0.36f, 0.37f, 0.42f, 1});
  auto floorPaint = Material::Create("Garage/Floor", "floor");
  floorPaint->SetMainColor({0.32f, 0.33f, 0.36f, 1});
  GameObject* floor = GameObject::Create("Floor", &carRig);
  floor->GetTransform().SetPosition({-1, -0.01f, 2.5f});
  floor->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Cylinder(3.5f, 0.02f, 32));
  floor->AddComponent<MeshRenderer>()->SetSharedMaterial(floorPaint);

  GameObject* key = GameObject::Create("ShowroomKeyLight", &carRig);
  key->GetTransform().SetRotation(Quaternion::Euler(40, 20, 0));  // from behind the camera
  Light* keyLight = key->AddComponent<Light>();
  keyLight->SetType(LightType::Directional);
  keyLight->SetColor({1, 0.97f, 0.92f, 1});
  keyLight->SetIntensity(1.1f);

  auto glow = std::make_shared<AnimatorController>("ShowroomLamp");
  glow->AddState({"Glow", AnimationClip{"Glow", 2.f, true}});
  auto lampPaint = Material::Create("Garage/Lamp", "lamp");
  lampPaint->SetMainColor({0.9f, 0.88f, 0.8f, 1});
  lampPaint->SetColor("_EmissionColor", {0.85f, 0.8f, 0.65f, 1});
  for (float side : {-1.f, 1.f}) {
    GameObject* lamp = GameObject::Create("ShowroomLamp", &carRig);
    lamp->GetTransform().SetPosition({-1 + side * 3.2f, 1.2f, 4.5f});
    lamp->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Cylinder(0.12f, 2.4f, 12));
    lamp->AddComponent<MeshRenderer>()->SetSharedMaterial(lampPaint);
    Light* light = lamp->AddComponent<Light>();
    light->SetType(LightType::Point);
    light->SetColor({1, 0.92f, 0.8f, 1});
    light->SetIntensity(1.2f);
    light->SetRange(9.f);
    auto* animator = lamp->AddComponent<Animator>();
    animator->SetController(glow);
    lamp->AddComponent<VisibilityGatedAnimators>()->animators.emplace_back(animator);
  }
}

// The 3D half: the holder the display models are made under and the camera rig that orbits
// them, with the moves of the garage views.
Rigs BuildRigs(GameObject& root) {
  GameObject* carRig = Named(GarageBrowserTexts::kCarRigName);
  BuildShowroom(carRig->GetTransform());
  GameObject* holder = Named(GarageBrowserTexts::kCarHolderName, &carRig->GetTransform());
  auto* spawner = holder->AddComponent<GarageCarSpawner>();
  spawner->holder = Ref<Transform>(&holder->GetTransform());

  GameObject* rig = Named(GarageBrowserTexts::kCameraRigName);
  rig->GetTransform().SetPositionAndRotation({-1, -0.2f, -0.9f}, Quaternion::Euler(0, 170, 0));
  auto* orbit = rig->AddComponent<VEXCamTouchControl>();
  orbit->active = true;
  // The lens looks back over the rig's pivot at the car, which stands 3.4 m beyond it, close
  // enough that the car fills a good part of the view. Its mount holds that turn: the zoom's
  // moves straighten the lens's own rotation.
  GameObject* mount = GameObject::Create("CameraMount", &rig->GetTransform());
  mount->GetTransform().SetLocalPosition({0, 1.0f, 1.2f});
  mount->GetTransform().SetLocalEulerAngles({10, 180, 0});
  GameObject* lens = Named(GarageBrowserTexts::kCameraName, &mount->GetTransform());
  auto* camera = lens->AddComponent<Camera>();
  auto* zoom = lens->AddComponent<VEXCamTouchPostion>();
  zoom->minZoom = kMinZoom;
  zoom->maxZoom = kMaxZoom;
  zoom->zoom = kShowroomZoom;
  zoom->cam.emplace_back(camera);

  Rigs rigs;
  rigs.moves = root.AddComponent<GarageCamAnims>();
  rigs.moves->cameraTouchMovementControl = Ref<VEXCamTouchControl>(orbit);
  rigs.moves->cameraMovement = Ref<VEXCamTouchPostion>(zoom);
  return rigs;
}

// The strip of 23 car slots: each slot with its lock, owned mark, border, shine, arrow, upgrade
// badge and rating, and a slot item that reports taps to the list.
void BuildSlotStrip(GameObject& panel, CarWorkshopHandle& browser, CarSlotList& list,
                    UIAnimationManager* nav) {
  // The strip stands on the bottom edge; the navigation slides it down and out for a tab.
  GameObject* viewport = AddMark("CarSlotsView", panel, {0, 0}, {kSlotStripWidth, 220}, kLockColor);
  PlaceOnEdge(*viewport, {0.5f, 0}, {0.5f, 0.5f}, {0, kSlotStripY});
  if (nav) nav->carSlotHolder = viewport;
  auto* scroll = viewport->AddComponent<ScrollRect>();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  const int count = static_cast<int>(LevelCatalog::Instance().Cars().size());
  GameObject* content =
      AddHolder("Content", *viewport, {0, 0}, {kSlotGap * static_cast<float>(count), 200});
  RectTransform& strip = *RectTransform::Of(*content);
  scroll->SetViewport(RectTransform::Of(*viewport));
  scroll->SetContent(&strip);
  browser.scrollbar = Ref<ScrollRect>(scroll);

  GameObject* marker = AddMark("SlotMarker", *content, {0, -95}, {150, 10}, kBorderColor);
  list.selectionMarker = std::make_unique<PanelFade>(marker);

  const float first = -kSlotGap * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const std::string& car = LevelCatalog::Instance().Cars()[static_cast<std::size_t>(i)];
    const Vector2 at{first + kSlotGap * static_cast<float>(i), 0};
    GameObject* slot = AddHolder("Slot" + std::to_string(i), *content, at, kSlotSize);
    if (nav) nav->carSlotCanvas.emplace_back(slot);
    // The chosen car's frame lies behind its card, so that it rings it without hiding it.
    GameObject* border =
        AddMark("Border", *slot, {0, 0}, kSlotSize + Vector2{16, 16}, kBorderColor);
    GameObject* face = AddMark("Face", *slot, {0, 0}, kSlotSize, kButtonColor, Touches::Catch);
    auto* item = face->AddComponent<CarSlotItem>();
    item->slotList = Ref<CarSlotList>(&list);
    item->carId = car;
    item->index = i;
    list.Register(*item);
    // The tapped car's rating goes up under its name with the car.
    const std::string index = std::to_string(i);
    MakeButton(*face, {{&browser, "GarageCarPrValue", index.c_str()}});
    // The name across the card's middle, clear of the badges in its top corners.
    AddText("Name", *face, {0, 0}, car, 22);
    browser.slotImage.emplace_back(RectTransform::Of(*face));
    browser.prText.emplace_back(AddText("Rating", *face, {0, -45}, "", 28));
    browser.borderImages.emplace_back(border);
    browser.shinyImages.emplace_back(AddMark("Shine", *face, {0, 0}, kSlotSize, kShineColor));
    browser.lockImages.emplace_back(AddMark("Lock", *face, {50, 50}, {40, 40}, kLockColor));
    browser.lockSlotImages.emplace_back(AddMark("Locked", *face, {0, 0}, kSlotSize, kLockColor));
    browser.unlockImages.emplace_back(AddMark("Owned", *face, {50, 50}, {40, 40}, kBorderColor));
    browser.arrowImage.emplace_back(AddMark("Arrow", *slot, {0, 110}, {40, 30}, kBorderColor));
    // Shown by the browser for an owned car with an upgrade the player can pay for.
    GameObject* upgrade = AddMark("Upgrade", *face, {-55, 55}, {30, 30}, kBadgeColor);
    upgrade->SetActive(false);
    browser.upgradeIcons.emplace_back(upgrade);
    browser.carNameList.push_back(car);
    browser.CarPrValue.push_back(DefaultRating(i));
  }
}

// The view buttons down the left edge: each fades and slides with the car's state, moves the
// camera to its view and opens its workshop tab. The navigation slides their holder out while
// a tab is open.
void BuildSideButtons(GameObject& panel, CarWorkshopHandle& browser, GarageCamAnims& moves,
                      UIAnimationManager* nav) {
  GameObject* holder = AddHolder("UpgradeButtons", panel, {0, 0}, {380, 700});
  PlaceOnEdge(*holder, {0, 0.5f}, {0.5f, 0.5f}, {kSideHolderX, 0});
  if (nav) nav->upgradeButtons = holder;
  const char* names[] = {"UpgradeButton", "PaintButton", "RimsButton", "CustomizeButton"};
  const char* labels[] = {"UPGRADE", "PAINT", "RIMS", "CUSTOMIZE"};
  const char* views[] = {"UpgradeAnim", "ColorAnim", "RimsAnim", "CustomizeAnim"};
  const char* tabs[] = {"0", "1", "2", "3"};
  for (int i = 0; i < 4; ++i) {
    Button* button =
        AddButton(names[i], *holder, {0, 0}, kSideButton, labels[i], {{&moves, views[i]}});
    GameObject& object = button->GetGameObject();
    PlaceOnEdge(object, {0, 0.5f}, {0.5f, 0.5f},
                {CarWorkshopHandle::kSideShownX, kSideTopY - kSideGap * static_cast<float>(i)});
    if (i == 0) button->OnClick().Bind(browser, "SelectCarForUpgrade");
    if (nav) {
      button->OnClick().Bind(*nav, "OpenTab", tabs[i]);
      nav->upgradeButtonRects.emplace_back(&object);
    }
    browser.garageSideButtonsRects.emplace_back(RectTransform::Of(object));
    browser.garageSideButtonsCG.emplace_back(object.AddComponent<CanvasGroup>());
  }
  // The upgrade hint sits on the upgrade button's corner.
  GameObject& upgrade = browser.garageSideButtonsRects.front()->GetGameObject();
  browser.upgradeButtonNotificationIcon =
      Ref<GameObject>(AddMark("UpgradeBadge", upgrade, {135, 45}, {40, 40}, kBadgeColor));
}

void BuildGaragePanel(MenuParts& m, GameObject& panel, CarWorkshopHandle& browser,
                      CarSlotList& list, GarageCamAnims& moves) {
  // The name once, over its own shadow; the rating under it.
  Text* shadow = AddText("CarNameShadow", panel, {4, 436}, "", 64);
  shadow->SetColor({0, 0, 0, 0.6f});
  browser.garageCarNameText[1] = Ref<Text>(shadow);
  browser.garageCarNameText[0] = Ref<Text>(AddText("CarName", panel, {0, 440}, "", 64));
  browser.garagePrText = Ref<Text>(AddCounter("Rating", panel, {0, 340}, "RATING"));
  browser.noOfCarOwnedText = Ref<Text>(AddText("OwnedCount", panel, {600, 440}, "", 48));
  // The arrows stand on the side edges, the buy and race buttons on the right edge: the browser
  // and the navigation slide them in and out from there.
  Button* previous =
      AddButton("PreviousCar", panel, {0, 0}, kArrow, "<", {{&browser, "OnPrevCarClicked"}});
  PlaceOnEdge(previous->GetGameObject(), {0, 0.5f}, {0.5f, 0.5f}, {kPreviousShownX, kArrowY});
  Button* next = AddButton("NextCar", panel, {0, 0}, kArrow, ">", {{&browser, "OnNextCarClicked"}});
  PlaceOnEdge(next->GetGameObject(), {1, 0.5f}, {0.5f, 0.5f}, {kNextShownX, kArrowY});

  // The purchase itself belongs to the workshop screen, which binds its handler to this button.
  Button* buy = AddButton("BuyButton", panel, {0, 0}, kWideButton, "BUY", {});
  // It waits off the screen until a locked car is shown; the first car shown is the player's.
  PlaceOnEdge(buy->GetGameObject(), {1, 0.5f}, {0.5f, 0.5f},
              {CarWorkshopHandle::kOwnedBuyX, kButtonRowY});
  buy->GetGameObject().SetActive(false);
  browser.buyButton = Ref<RectTransform>(RectTransform::Of(buy->GetGameObject()));
  GameObject* lock = AddMark("LockImage", panel, {0, 0}, {80, 80}, kLockColor);
  PlaceOnEdge(*lock, {1, 0.5f}, {0.5f, 0.5f}, {kLockX, kButtonRowY});
  lock->SetActive(false);
  browser.lockImg = Ref<RectTransform>(RectTransform::Of(*lock));
  // In the home menu the race button goes on to the mode selection; the display scene has no
  // race of its own and goes back to the home menu for one.
  Button* race = AddButton("RaceButton", panel, {0, 0}, kWideButton, "RACE", {});
  PlaceOnEdge(race->GetGameObject(), {1, 0.5f}, {0.5f, 0.5f},
              {CarWorkshopHandle::kButtonX, kButtonRowY});
  if (m.nav) {
    race->OnClick().Bind(*m.nav, "OnModeSelectionOpen");
    race->OnClick().Bind(*m.home, "AD_Garage2Mode");
    // The mode selection's back button then goes back to the garage, and says so.
    race->OnClick().Bind(*m.home, "InGarage", "true");
    m.nav->previous = &previous->GetGameObject();
    m.nav->next = &next->GetGameObject();
    m.nav->raceButtonGarage = &race->GetGameObject();
    // Leaving the garage while a locked car is shown brings the player's own car back.
    if (Transform* back = panel.GetTransform().Find("Back")) {
      if (auto* button = back->GetGameObject().GetComponent<Button>()) {
        button->OnClick().Bind(browser, "OnBackButtonClicked");
      }
    }
  } else {
    auto* loader = race->GetGameObject().AddComponent<SceneLoadButton>();
    loader->sceneName = Texts::Get(DataTexts::kMenuScene);
    race->OnClick().Bind(*loader, "OnClick");
  }
  browser.raceButton = Ref<RectTransform>(RectTransform::Of(race->GetGameObject()));
  Button* view =
      AddButton("ShowroomView", panel, {0, 0}, kSmallButton, "VIEW", {{&moves, "GarageAnim"}});
  PlaceOnEdge(view->GetGameObject(), {1, 0.5f}, {0.5f, 0.5f}, {-140, 360});

  BuildSideButtons(panel, browser, moves, m.nav);
  BuildSlotStrip(panel, browser, list, m.nav);

  auto* version = panel.AddComponent<VersionLabel>();
  version->label = Ref<Text>(AddText("Version", panel, {760, -500}, "", 24));
}

}  // namespace

void BuildGarage(MenuParts& m) {
  GameObject* panel = m.nav ? m.nav->garage.Get() : nullptr;
  if (!panel) panel = AddPanel(Texts::Get(GarageBrowserTexts::kGarageRootName), *m.canvas, true);
  // The showroom shows through the garage panel, and a drag on it turns the car.
  if (Image* backdrop = panel->GetComponent<Image>()) {
    backdrop->SetColor({0, 0, 0, 0});
    backdrop->SetRaycastTarget(false);
  }
  const Rigs rigs = BuildRigs(*m.root);

  // The browser finds the slot list and the home menu on its own object.
  auto* list = m.root->AddComponent<CarSlotList>();
  auto* browser = m.root->AddComponent<CarWorkshopHandle>();
  if (SoundEffectsPlayer* sound = SoundEffectsPlayer::Find()) {
    browser->soundObject = Ref<GameObject>(&sound->GetGameObject());
  }
  BuildGaragePanel(m, *panel, *browser, *list, *rigs.moves);

  auto* handOff = m.root->AddComponent<CarAvailableGarage>();
  handOff->garageCamAnims = Ref<GarageCamAnims>(rigs.moves);
  handOff->garageManager = Ref<CarWorkshopHandle>(browser);
  if (m.nav) {
    // The navigation asks, as the garage opens, which car the browser shows and whether a
    // hand-off brought one.
    m.nav->currentCar = [browser] { return browser->CurrentIndex(); };
    m.nav->handOffCar = [] {
      return KeyValueStore::Instance().GetInt(Texts::Get(GarageBrowserTexts::kHandOffCarKey), -1);
    };
    auto* link = m.root->AddComponent<GarageMenuLink>();
    link->navigation = Ref<UIAnimationManager>(m.nav);
    handOff->uiAnimationManager = link;
  }
}

CarAvailableManager* BuildCarOfferPopup(GameObject& canvas, ButtonUIClick& forwarder) {
  // The pop-up's routines run on an object that stays active while the panel is hidden.
  GameObject* holder = AddHolder("CarOffer", canvas);
  auto* offer = holder->AddComponent<CarAvailableManager>();
  GameObject* panel = AddMark("CarOfferPanel", *holder, {0, 0}, {1100, 700}, kPanelColor);
  offer->uiEventForwarder = Ref<ButtonUIClick>(&forwarder);
  if (SoundEffectsPlayer* sound = SoundEffectsPlayer::Find()) {
    offer->soundObject = Ref<GameObject>(&sound->GetGameObject());
  }
  offer->UseCatalogPrices();
  const auto& cars = LevelCatalog::Instance().Cars();
  for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
    offer->nameList.push_back(cars[static_cast<std::size_t>(i)]);
    offer->maxPRList.push_back(CarRatings::Max(i));
  }
  offer->carAvailablePanel = Ref<RectTransform>(RectTransform::Of(*panel));
  offer->QutoeTitleText = Ref<Text>(AddText("Title", *panel, {0, 280}, "", 56));
  offer->titleText = Ref<Text>(AddText("UpgradeTitle", *panel, {0, 210}, "", 36));
  GameObject* card = AddMark("Card", *panel, {0, 20}, {700, 300}, kLockColor);
  offer->carAvailableImage = Ref<CanvasGroup>(card->AddComponent<CanvasGroup>());
  offer->carImage = Ref<Image>(
      AddMark("CarImage", *card, {0, 40}, {300, 160}, kButtonColor)->GetComponent<Image>());
  offer->carName = Ref<Text>(AddText("CarName", *card, {0, -100}, "", 40));
  Text* congrats = AddText("Congrats", *panel, {0, -170}, "", 40);
  offer->congratsText = Ref<GameObject>(&congrats->GetGameObject());
  offer->congratstitleText = Ref<Text>(congrats);
  Button* go =
      AddButton("GoToGarage", *panel, {-200, -280}, kWideButton, "", {{offer, "GoToGarage"}});
  offer->unlockButton = Ref<Image>(go->GetGameObject().GetComponent<Image>());
  offer->buttonQuoteText = Ref<Text>(&LabelOf(*go));
  offer->buttonText = Ref<Text>(AddText("ButtonText", *panel, {-200, -350}, "", 28));
  AddButton("CloseOffer", *panel, {280, -280}, kSmallButton, "LATER", {{offer, "Close"}});
  panel->SetActive(false);
  return offer;
}

void BuildDisplayScene(Scene& /*scene*/) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  SoundBank::Equip(*GameObject::Create("Sound")->AddComponent<SoundEffectsPlayer>());

  GameObject* canvas = GameObject::Create("DisplayCanvas");
  MakeCanvas(*canvas);

  MenuParts m;
  m.canvas = canvas;
  m.root = GameObject::Create(Texts::Get(GarageBrowserTexts::kGarageRootName));
  BuildGarage(m);

  GameObject* back = AddMark("DisplayControls", *canvas, {}, {}, {0, 0, 0, 0});
  Stretch(*back);
  auto* loader = back->AddComponent<SceneLoadButton>();
  loader->sceneName = Texts::Get(DataTexts::kMenuScene);
  AddButton("BackToMenu", *back, {-800, 440}, kSmallButton, "MENU", {{loader, "OnClick"}});
  Text* hint = AddText("DragHint", *back, {0, 300}, "DRAG TO TURN THE CAR", 40);
  hint->GetGameObject().AddComponent<TimedSelfHide>();
}

}  // namespace vex
