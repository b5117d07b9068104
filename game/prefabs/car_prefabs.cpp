/*
 * Builds the player's cars in code, and for each a separate model of just its four wheels. A
 * position of the car list picks a row of kValues, and CarBodyLook turns the same position and the
 * row's body size into the drawn shell. RegisterAll files two builders per car by name, while
 * Build makes a car at once; both ways reach BuildInto, so the cars come out alike. BuildInto
 * works through the car group by group, making child objects and pointing the components'
 * references at them, so an object must exist before a reference to it is set.
 */
#include "game/prefabs/car_prefabs.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/driving_ui/car_light_change.hpp"
#include "game/driving_ui/exhaust_fire.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_wheels_model.hpp"
#include "game/prefabs/car_body_look.hpp"
#include "game/race/car/car_sound_bank.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/car/engine_sound_layers.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/view_object_sets.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

namespace {

// Short forms that keep the two drive flags of each kValues row narrow enough to read as table
// columns.
constexpr bool F = false;
constexpr bool T = true;

// Top speeds run from about 175 km/h for the first car to 345 km/h for the last; drag and final
// drive are set so that each car tops out near 90 % of its rev limit in its highest gear.
constexpr std::array<CarPrefabValues, CarPrefabs::kCarCount> kValues{{
    {1150, 110, 6500, 4.488f, 0.7679f, 0.310f, 190, 0.80f, F, T, {1.78f, 1.42f, 4.05f}},
    {1172, 119, 7000, 4.659f, 0.7902f, 0.312f, 194, 0.81f, T, F, {1.80f, 1.40f, 4.10f}},
    {1194, 128, 7500, 4.820f, 0.8018f, 0.314f, 198, 0.82f, F, T, {1.82f, 1.38f, 4.15f}},
    {1216, 137, 6500, 4.040f, 0.6800f, 0.316f, 202, 0.83f, T, F, {1.82f, 1.40f, 4.20f}},
    {1238, 146, 7000, 4.214f, 0.6981f, 0.318f, 206, 0.84f, F, T, {1.84f, 1.36f, 4.25f}},
    {1260, 155, 7500, 4.379f, 0.7074f, 0.320f, 210, 0.85f, F, T, {1.84f, 1.34f, 4.30f}},
    {1282, 164, 6500, 3.686f, 0.5996f, 0.322f, 214, 0.86f, T, F, {1.86f, 1.38f, 4.35f}},
    {1304, 173, 7000, 3.859f, 0.6155f, 0.324f, 218, 0.87f, F, T, {1.86f, 1.32f, 4.40f}},
    {1326, 182, 7500, 4.024f, 0.6240f, 0.326f, 222, 0.88f, F, T, {1.88f, 1.30f, 4.42f}},
    {1348, 191, 6500, 3.398f, 0.5293f, 0.328f, 226, 0.89f, F, T, {1.88f, 1.34f, 4.45f}},
    {1370, 200, 7000, 3.569f, 0.5439f, 0.330f, 230, 0.90f, F, T, {1.90f, 1.30f, 4.48f}},
    {1392, 209, 7500, 3.733f, 0.5521f, 0.332f, 234, 0.91f, T, T, {1.90f, 1.28f, 4.50f}},
    {1414, 218, 6500, 3.161f, 0.4689f, 0.334f, 238, 0.92f, F, T, {1.92f, 1.32f, 4.52f}},
    {1436, 227, 7000, 3.328f, 0.4825f, 0.336f, 242, 0.93f, F, T, {1.92f, 1.28f, 4.55f}},
    {1458, 236, 7500, 3.489f, 0.4905f, 0.338f, 246, 0.94f, T, T, {1.94f, 1.26f, 4.58f}},
    {1480, 245, 6500, 2.961f, 0.4172f, 0.340f, 250, 0.95f, F, T, {1.94f, 1.30f, 4.60f}},
    {1502, 254, 7000, 3.125f, 0.4301f, 0.342f, 254, 0.96f, F, T, {1.96f, 1.26f, 4.62f}},
    {1524, 263, 7500, 3.283f, 0.4378f, 0.344f, 258, 0.97f, F, T, {1.96f, 1.24f, 4.65f}},
    {1546, 272, 6500, 2.791f, 0.3731f, 0.346f, 262, 0.98f, F, T, {1.98f, 1.28f, 4.68f}},
    {1568, 281, 7000, 2.951f, 0.3851f, 0.348f, 266, 0.99f, T, T, {1.98f, 1.24f, 4.70f}},
    {1590, 290, 7500, 3.105f, 0.3927f, 0.350f, 270, 1.00f, F, T, {2.00f, 1.22f, 4.72f}},
    {1612, 299, 6500, 2.644f, 0.3352f, 0.352f, 274, 1.01f, F, T, {2.00f, 1.20f, 4.75f}},
    {1634, 308, 7000, 2.800f, 0.3465f, 0.354f, 278, 1.02f, T, T, {2.02f, 1.18f, 4.80f}},
}};

// The torque curve's shape in 1000 rpm steps, as a share of the peak.
constexpr float kCurveShape[] = {0.35f, 0.55f, 0.7f, 0.82f, 0.92f, 0.98f, 1.0f, 0.97f, 0.9f, 0.8f};

// The position is relative to the parent, so whatever turns or moves the parent carries the child
// along. Callers rely on this for the pivots, the hubs and the cockpit.
GameObject* Child(const std::string& name, Transform& parent, const Vector3& localPosition) {
  GameObject* child = GameObject::Create(name, &parent);
  child->GetTransform().SetLocalPosition(localPosition);
  return child;
}

// Each source gets the same name, so the returned pointer is what tells them apart; the caller
// stores it in the component that plays the sound.
AudioSource* Sound(GameObject& holder, const std::shared_ptr<AudioClip>& clip, bool loop) {
  return AudioSource::CreateOn(holder, "Sound", clip, loop);
}

// The switched lamps: head and tail lamps lit through their own emission, a spot light ahead
// with two beams, back lights and a lens flare at each headlamp.
void AddLampSwitching(GameObject& car, GameObject& shell, const Vector3& size,
                      const CarBodyLook& look, const std::shared_ptr<Material>& lamp) {
  // The lights, beams and flares are placed by the collider's half length. The lamp shapes use the
  // look's noseZ and tailZ instead, because the drawn faces slope and stand elsewhere than the
  // box's ends at lamp height.
  const float halfLength = size.z / 2.0f;
  Transform& body = shell.GetTransform();
  // A pair of lamps at each end, where the body's faces stand at the lamps' height.
  const auto pair = [&size](const Vector3& lampSize) {
    // Leaves 0.12 between a lamp's outer edge and the side of the box. With a width of 1.78 and a
    // lamp 0.36 wide, x is 0.89 - 0.12 - 0.18 = 0.59, so the lamp reaches out to 0.77.
    const float x = size.x / 2.0f - 0.12f - lampSize.x / 2.0f;
    const PlacedMesh lamps[] = {{PrimitiveMeshes::Box(lampSize), Vector3(-x, 0.0f, 0.0f)},
                                {PrimitiveMeshes::Box(lampSize), Vector3(x, 0.0f, 0.0f)}};
    // Both lamps become one mesh on one object, because VEX_CarLightChange takes a single renderer
    // for the head pair and a single one for the tail pair.
    return CombineShapes(lamps, true);
  };
  // The tail lamps have a material of their own. The headlamps use the one passed in, which
  // CarLighting also holds, so what is done to the tail lamps' material leaves the headlamps
  // alone.
  auto tailLamp = Material::Create("Car/TailLamp", "tail lamp");
  tailLamp->SetMainColor(Color(0.55f, 0.05f, 0.04f, 1.0f));
  GameObject* tail = Child("TailLamps", body, Vector3(0.0f, look.lampHeight, look.tailZ - 0.02f));
  AddShape(*tail, pair(Vector3(0.36f, 0.12f, 0.05f)), tailLamp);
  GameObject* head = Child("HeadLamps", body, Vector3(0.0f, look.lampHeight, look.noseZ + 0.02f));
  AddShape(*head, pair(Vector3(0.34f, 0.12f, 0.05f)), lamp);
  // This light belongs to VEX_CarLightChange. The one named HeadLight, made in BuildInto, belongs
  // to CarLighting, so the two components do not drive the same light.
  GameObject* spot = Child("SpotLight", body, Vector3(0.0f, 0.2f, halfLength));
  Light* spotLight = spot->AddComponent<Light>();
  spotLight->SetType(LightType::Spot);
  auto* lights = car.AddComponent<VEX_CarLightChange>();
  lights->tailRenderer = Ref<Renderer>(tail->GetComponent<MeshRenderer>());
  lights->headRenderer = Ref<Renderer>(head->GetComponent<MeshRenderer>());
  lights->spotLight = Ref<Light>(spotLight);
  lights->beamA = Ref<GameObject>(Child("BeamLeft", body, Vector3(-0.6f, 0.0f, halfLength)));
  lights->beamB = Ref<GameObject>(Child("BeamRight", body, Vector3(0.6f, 0.0f, halfLength)));
  // Left comes first, so index 0 of backLights and of flares is the left side and index 1 the
  // right. The small offsets in z put them just outside the ends of the box.
  for (float x : {-0.6f, 0.6f}) {
    GameObject* back = Child("BackLight", body, Vector3(x, 0.1f, -halfLength - 0.01f));
    back->AddComponent<Light>()->SetColor(Color(1.0f, 0.1f, 0.05f, 1.0f));
    // The back lights start switched off, while the flare objects stay active from the start.
    back->SetActive(false);
    lights->backLights.emplace_back(back);
    GameObject* flare = Child("HeadFlare", body, Vector3(x, 0.0f, halfLength + 0.02f));
    LensFlare* lens = flare->AddComponent<LensFlare>();
    lens->SetBrightness(0.6f);
    lights->flares.emplace_back(lens);
  }
}

// Where a car's four wheels stand on its body, left to right and front to back.
struct WheelCorner {
  // Used as a prefix for the holder, hub, wheel and mark objects, for example FrontLeftHub.
  const char* name;
  float x;
  float z;
};
// The car and its wheels-only model both take their places from here, so the wheels stand alike in
// both. Callers index the result by number, so the order must stay front left, front right, rear
// left, rear right. The wheels are built 0.24 wide, so a centre 0.12 inside the body's side puts
// the tyre's outer face level with it. For a body 1.78 wide and 4.05 long the centres are at x =
// 0.77 and z = 1.225 either way, a wheelbase of 2.45.
std::array<WheelCorner, 4> WheelCorners(const CarPrefabValues& values) {
  const float halfWidth = values.bodySize.x / 2.0f;
  const float halfLength = values.bodySize.z / 2.0f;
  return {{{"FrontLeft", -halfWidth + 0.12f, halfLength - 0.8f},
           {"FrontRight", halfWidth - 0.12f, halfLength - 0.8f},
           {"RearLeft", -halfWidth + 0.12f, -halfLength + 0.8f},
           {"RearRight", halfWidth - 0.12f, -halfLength + 0.8f}}};
}

// The exhaust's light trails and flame while boosting, and its backfire flash.
void AddExhaustFire(GameObject& exhaust) {
  auto* fire = exhaust.AddComponent<VEXExhaustFire>();
  // Each name is paired with the address of the component's field, so the loop can make the object
  // and fill the field in one go. The three fields must share one type for this list to compile.
  for (auto [name, effect] : {std::pair{"Trails", &fire->trails}, std::pair{"Flame", &fire->boost},
                              std::pair{"Backfire", &fire->flash}}) {
    GameObject* part = Child(name, exhaust.GetTransform(), Vector3::Zero());
    part->AddComponent<ParticleSystem>();
    // Switched off until boosting or a backfire calls for it.
    part->SetActive(false);
    *effect = Ref<GameObject>(part);
  }
}

}  // namespace

// Rows stand in car list order, so the index is the list position. The table has static storage,
// so the reference stays good for the whole run.
const std::array<CarPrefabValues, CarPrefabs::kCarCount>& CarPrefabs::Values() {
  return kValues;
}

// Makes a car in the scene, named as in the car table. A position outside 0 to kCarCount - 1 gives
// a warning and nullptr, so callers must check the result.
GameObject* CarPrefabs::Build(int position, bool activate) {
  if (position < 0 || position >= kCarCount) {
    Log::Warning("Car prefabs: no car at list position {}", position);
    return nullptr;
  }
  GameObject* car = GameObject::Create(CarTable::Name(position));
  // Kept inactive while it is put together, so that a car with half its references unset is not
  // live in the scene. Without `activate` it is handed back still inactive, and the caller
  // switches it on once it is set up.
  car->SetActive(false);
  BuildInto(*car, position);
  if (activate) car->SetActive(true);
  return car;
}

void CarPrefabs::RegisterAll() {
  // Has to come before the loop, which looks up the wheels suffix through Texts::Get.
  RegisterGarageBrowserTexts();  // the wheels models' names
  for (int position = 0; position < kCarCount; ++position) {
    // The position is captured by value because the builder runs later, when the loop variable is
    // gone. The loop's bounds also keep it within the table, which BuildInto does not check
    // itself.
    Prefabs::Register(CarTable::Name(position),
                      [position](GameObject& root) { BuildInto(root, position); });
    Prefabs::Register(CarTable::Name(position) + Texts::Get(GarageBrowserTexts::kWheelsSuffix),
                      [position](GameObject& root) { BuildWheelsModel(root, position); });
  }
}

// Fills `root` with the four wheels alone, at the places they have on the car. The position must
// be a valid index of kValues; it is not checked here.
void CarPrefabs::BuildWheelsModel(GameObject& root, int position) {
  const CarPrefabValues& values = kValues[position];
  const float r = values.wheelRadius;
  auto rim = Material::Create("Car/Rim", "rim");
  auto tyre = SolidMaterial("Car/Tyre", Color(0.05f, 0.05f, 0.05f, 1.0f));
  const auto wheelMesh = CarBodyLook::Wheel(r, 0.24f);
  std::array<Transform*, 4> hubs{};
  const std::array<WheelCorner, 4> places = WheelCorners(values);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string name = places[i].name;
    // Raised by the wheel's radius, so the tyres touch y = 0 of the root.
    GameObject* holder =
        Child(name + "Holder", root.GetTransform(), Vector3(places[i].x, r, places[i].z));
    GameObject* hub = Child(name + "Hub", holder->GetTransform(), Vector3::Zero());
    // The wheel mesh has two sub-meshes, so the one material given to AddShape is replaced by a
    // list in sub-mesh order: tyre first, then rim.
    AddShape(*hub, wheelMesh, tyre).SetSharedMaterials({tyre, rim});
    hubs[i] = &hub->GetTransform();
  }
  auto* model = root.AddComponent<GarageWheelsModel>();
  // The indices follow the order of WheelCorners: 0 and 1 are the front pair, 2 and 3 the rear
  // pair, left before right in each.
  model->frontWheelA = Ref<Transform>(hubs[0]);
  model->frontWheelB = Ref<Transform>(hubs[1]);
  model->rearWheelA = Ref<Transform>(hubs[2]);
  model->rearWheelB = Ref<Transform>(hubs[3]);
}

// Builds the whole car under an object made by the caller, either Build or the prefab system. The
// position must be a valid index of kValues. The root's origin lies at road level in the middle of
// the car, with the front towards +z and the left side at negative x.
void CarPrefabs::BuildInto(GameObject& rootObject, int position) {
  GameObject* car = &rootObject;
  const CarPrefabValues& values = kValues[position];
  const Vector3 size = values.bodySize;
  const float halfWidth = size.x / 2.0f;
  const float halfLength = size.z / 2.0f;
  const float r = values.wheelRadius;

  Transform& root = car->GetTransform();
  car->SetLayer(PhysicsLayers::kPlayerIndex);
  // Kinematic, so forces and collisions do not push the car about; its movement has to be set by
  // code.
  car->AddComponent<Rigidbody>()->SetKinematic(true);

  // The paint, rim and lamp materials go both to the drawn shapes and to CarTuning or CarLighting.
  // The shapes and the component must hold the same object, or recolouring through the component
  // would not show on the car.
  auto paint = Material::Create("Car/Body", "paint");
  auto rim = Material::Create("Car/Rim", "rim");
  auto lamp = Material::Create("Car/Lamp", "lamp");
  auto dark = Material::Create("Car/Interior", "interior");
  auto glass = SolidMaterial("Car/Glass", Color(0.1f, 0.14f, 0.2f, 1.0f));
  auto trim = SolidMaterial("Car/Trim", Color(0.07f, 0.07f, 0.08f, 1.0f));
  auto tyre = SolidMaterial("Car/Tyre", Color(0.05f, 0.05f, 0.05f, 1.0f));

  // Child 0 holds the anchors, child 1 is the body, child 2 the exhaust. The body holds the box
  // collider, which stays square to the road for the contact rays, and the visible shell on the
  // pivots that turn for steering and body motion. Hiding the body hides both.
  GameObject* anchors = Child("Anchors", root, Vector3::Zero());
  // The exhaust, the tyre marks, the sounds and the sparks hang from the root and not from here,
  // so hiding the body does not hide them.
  GameObject* bodyObject = Child("Body", root, Vector3::Zero());
  GameObject* exhaust = Child("Exhaust", root, Vector3(0.4f, 0.3f, -halfLength));
  // Puts the underside of the box 0.1 below the height of the wheel centres. With a radius of 0.31
  // and a height of 1.42 the centre is at 0.92, so the box runs from 0.21 up to 1.63. Collider and
  // shell share this centre, which is also the point CarBodyLook measures its heights from.
  const Vector3 shellCentre(0.0f, r + size.y / 2.0f - 0.1f, 0.0f);
  GameObject* colliderObject = Child("Collider", bodyObject->GetTransform(), shellCentre);
  BoxCollider* collider = colliderObject->AddComponent<BoxCollider>();
  collider->SetSize(size);
  // The pivots nest yaw, pitch, roll, each with its origin at road level, so the body leans about
  // the road and not about its own centre. The wheels hang from the yaw pivot: they turn with the
  // car's steering but stay level when the body pitches or rolls.
  GameObject* yaw = Child("Yaw", bodyObject->GetTransform(), Vector3::Zero());
  GameObject* pitch = Child("Pitch", yaw->GetTransform(), Vector3::Zero());
  GameObject* roll = Child("Roll", pitch->GetTransform(), Vector3::Zero());
  GameObject* shell = Child("Shell", roll->GetTransform(), shellCentre);
  const CarBodyLook look = CarBodyLook::Build(CarBodyLook::ClassOf(position), size);
  // The order must match the sub-meshes of the body: paint, glass, trim.
  AddShape(*shell, look.body, paint).SetSharedMaterials({paint, glass, trim});

  CarTuning* tuning = car->AddComponent<CarTuning>();
  // This is the visible shell and not the Body object, so what the tuning does to it leaves the
  // collider as it is.
  tuning->body = Ref<Transform>(&shell->GetTransform());
  tuning->mass = values.mass;
  tuning->wheelRadius = r;
  tuning->baseDrag = values.drag;
  tuning->baseBraking = values.braking;
  tuning->baseGrip = values.grip;
  tuning->paintMaterial = paint;
  tuning->rimMaterial = rim;
  tuning->bodyRenderers.push_back(Ref<MeshRenderer>(shell->GetComponent<MeshRenderer>()));

  WheelEffects* wheels = car->AddComponent<WheelEffects>();
  wheels->frontDriven = values.frontDriven;
  wheels->rearDriven = values.rearDriven;
  const auto wheelMesh = CarBodyLook::Wheel(r, 0.24f);
  const std::array<WheelCorner, 4> places = WheelCorners(values);
  // Ties each corner to the fields it fills in two components: the hub in CarTuning, the wheel and
  // the mark point in WheelEffects. In the front mark names, negative and positive are the sign of
  // x, so negative is the left.
  const struct {
    const WheelCorner& place;
    Ref<Transform>* hub;
    Ref<Transform>* wheel;
    Ref<Transform>* mark;
  } corners[] = {
      {places[0], &tuning->frontLeftHub, &wheels->frontLeftWheel, &wheels->frontNegativeMarkPoint},
      {places[1], &tuning->frontRightHub, &wheels->frontRightWheel,
       &wheels->frontPositiveMarkPoint},
      {places[2], &tuning->rearLeftHub, &wheels->rearLeftWheel, &wheels->rearLeftMarkPoint},
      {places[3], &tuning->rearRightHub, &wheels->rearRightWheel, &wheels->rearRightMarkPoint},
  };
  for (const auto& corner : corners) {
    // Camber tilts and shifts the hub about its holder at the wheel's place.
    const std::string name = corner.place.name;
    GameObject* holder =
        Child(name + "Holder", yaw->GetTransform(), Vector3(corner.place.x, r, corner.place.z));
    // Hub and wheel are separate objects so that CarTuning can set camber on the one and
    // WheelEffects can move the other without overwriting each other's rotation.
    GameObject* hub = Child(name + "Hub", holder->GetTransform(), Vector3::Zero());
    GameObject* wheel = Child(name + "Wheel", hub->GetTransform(), Vector3::Zero());
    AddShape(*wheel, wheelMesh, tyre).SetSharedMaterials({tyre, rim});
    // Lies on the road under the wheel, and hangs from the root so that neither yaw nor camber
    // moves it.
    GameObject* mark = Child(name + "Mark", root, Vector3(corner.place.x, 0.0f, corner.place.z));
    *corner.hub = Ref<Transform>(&hub->GetTransform());
    *corner.wheel = Ref<Transform>(&wheel->GetTransform());
    *corner.mark = Ref<Transform>(&mark->GetTransform());
  }

  PlayerDrivetrain* drivetrain = car->AddComponent<PlayerDrivetrain>();
  // Reverse comes first with a negative ratio, then neutral with 0, then six forward gears. A
  // check for the first car: 90 % of 6500 rpm is 5850; divided by 0.87 and the final drive of
  // 4.488 that is about 1498 wheel turns a minute, and with a radius of 0.31 about 48.6 m/s, or
  // 175 km/h. Changing the last ratio therefore shifts the top speed of each car.
  drivetrain->gearRatios = {-3.3f, 0.0f, 3.5f, 2.3f, 1.7f, 1.3f, 1.05f, 0.87f};
  drivetrain->finalDrive = values.finalDrive;
  // Emptied first, or the new points would be added after those already in the curve.
  drivetrain->torqueCurve.clear();
  // A peak of 200, for example, gives a curve that starts at 70, reaches 200 at its seventh point
  // and falls to 160 at the last.
  for (float share : kCurveShape) drivetrain->torqueCurve.push_back(share * values.peakTorque);
  drivetrain->maxRpm = values.maxRpm;
  drivetrain->idleRpm = 900.0f;
  drivetrain->gearSetting = 5;
  drivetrain->revGaugeA = values.maxRpm;
  // The second gauge value lies 1000 rpm above the rev limit: 7500 for a limit of 6500.
  drivetrain->revGaugeB = values.maxRpm + 1000.0f;

  // One holder for all the car's sources. The last argument of Sound marks those that loop: nitro,
  // skid, the engine layers, scrape, horn and wind. The rest play through once.
  GameObject* sounds = Child("Sounds", root, Vector3(0.0f, 0.5f, 0.0f));
  drivetrain->shiftSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Shift(), false));
  drivetrain->nitroStartSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::NitroStart(), false));
  drivetrain->nitroLoopSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::NitroLoop(), true));
  drivetrain->nitroEndSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::NitroEnd(), false));
  wheels->skidSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Skid(), true));

  // The engine: a rumble that fades as the revs rise, a growl under throttle and a whine that
  // takes over high in the revs.
  EngineSoundLayers* engineSound = car->AddComponent<EngineSoundLayers>();
  // Here maxVolume is the volume at the top of the revs and not the loudest one: the low layer
  // goes from 0.9 at idle down to 0.3, while the high layer climbs from 0.15 to 0.9.
  const struct {
    EngineSoundLayers::Layer* layer;
    const std::shared_ptr<AudioClip>& clip;
    float maxPitch;
    float idleVolume;
    float maxVolume;
  } layers[] = {
      {&engineSound->lowLayer, CarSoundBank::EngineLow(), 2.6f, 0.9f, 0.3f},
      {&engineSound->throttleLayer, CarSoundBank::EngineThrottle(), 2.6f, 0.4f, 1.0f},
      {&engineSound->highLayer, CarSoundBank::EngineHigh(), 2.8f, 0.15f, 0.9f},
  };
  for (const auto& layer : layers) {
    layer.layer->source = Ref<AudioSource>(Sound(*sounds, layer.clip, true));
    // All layers idle at their recorded pitch, so the clips should sound right together at idle.
    layer.layer->idlePitch = 1.0f;
    layer.layer->maxPitch = layer.maxPitch;
    layer.layer->idleVolume = layer.idleVolume;
    layer.layer->maxVolume = layer.maxVolume;
  }

  // Cockpit parts, seen from the interior view.
  GameObject* interior = Child("Interior", shell->GetTransform(), Vector3(0.0f, 0.0f, 0.3f));
  // The wheel, the needle, the driver and the cockpit camera share x = -0.37, the driver's seat on
  // the left. Moving the seat means changing all four.
  GameObject* steeringWheel =
      Child("SteeringWheel", interior->GetTransform(), Vector3(-0.37f, 0.1f, 0.35f));
  AddShape(*steeringWheel, PrimitiveMeshes::Cylinder(0.18f, 0.03f), dark);
  GameObject* lever = Child("GearLever", interior->GetTransform(), Vector3(0.0f, -0.1f, 0.1f));
  AddShape(*lever, PrimitiveMeshes::Box(Vector3(0.03f, 0.18f, 0.03f)), dark);
  GameObject* needle = Child("Needle", interior->GetTransform(), Vector3(-0.37f, 0.2f, 0.55f));
  AddShape(*needle, PrimitiveMeshes::Box(Vector3(0.005f, 0.05f, 0.002f)), lamp);
  // The hand targets are children of the steering wheel, so they go round with it.
  Child("LeftHandTarget", steeringWheel->GetTransform(), Vector3(-0.17f, 0.0f, 0.0f));
  Child("RightHandTarget", steeringWheel->GetTransform(), Vector3(0.17f, 0.0f, 0.0f));
  CockpitAnimator* cockpit = car->AddComponent<CockpitAnimator>();
  cockpit->steeringWheel = Ref<GameObject>(steeringWheel);
  cockpit->gearLever = Ref<GameObject>(lever);
  cockpit->needle = Ref<GameObject>(needle);

  // Lamps.
  GameObject* headLight =
      Child("HeadLight", shell->GetTransform(), Vector3(0.0f, 0.0f, halfLength));
  Light* light = headLight->AddComponent<Light>();
  // Two fog lamps low in the front bumper.
  GameObject* lampShape = Child("Lamps", shell->GetTransform(),
                                Vector3(0.0f, -size.y / 2.0f + 0.16f, halfLength + 0.04f));
  // They sit at the height of the front bumper's middle. The bumper's face is 0.03 ahead of the
  // box and the lamps reach from 0.02 to 0.06, so they are sunk slightly into it and stand out by
  // 0.03.
  const PlacedMesh fogLamps[] = {
      {PrimitiveMeshes::Box(Vector3(0.18f, 0.08f, 0.04f)), Vector3(-size.x * 0.32f, 0.0f, 0.0f)},
      {PrimitiveMeshes::Box(Vector3(0.18f, 0.08f, 0.04f)), Vector3(size.x * 0.32f, 0.0f, 0.0f)}};
  AddShape(*lampShape, CombineShapes(fogLamps, true), lamp);
  CarLighting* lighting = car->AddComponent<CarLighting>();
  lighting->lampMaterial = lamp;
  lighting->bodyRenderer = Ref<MeshRenderer>(shell->GetComponent<MeshRenderer>());
  // The painted shell is the one reflective renderer, the same one that bodyRenderer holds.
  lighting->reflectiveRenderers.push_back(lighting->bodyRenderer);
  lighting->lampColours = {Color(1.0f, 0.95f, 0.85f, 1.0f), Color(1.0f, 0.9f, 0.7f, 1.0f),
                           Color(1.0f, 0.85f, 0.6f, 1.0f)};
  lighting->headLight = Ref<Light>(light);
  lighting->lightIntensities = {0.5f, 1.5f, 2.5f};
  // Placed under the shell, since the look's heights and faces are measured from the shell's
  // centre; in this way the lamps also pitch and roll with the body.
  AddLampSwitching(*car, *shell, size, look, lamp);
  AddExhaustFire(*exhaust);

  // What each camera view shows.
  GameObject* outside = Child("OutsideParts", shell->GetTransform(), Vector3::Zero());
  GameObject* hood =
      Child("HoodParts", shell->GetTransform(), Vector3(0.0f, size.y / 2.0f, halfLength * 0.5f));
  GameObject* showroomHidden =
      Child("Driver", interior->GetTransform(), Vector3(-0.37f, 0.0f, 0.0f));
  // An object may be in more than one set: the interior belongs to the interior and outside views,
  // and the outside and hood parts are in the common set too. The driver is a child of the
  // interior, so it is also hidden whenever the interior is. The shell is in none of the sets.
  ViewObjectSets* sets = car->AddComponent<ViewObjectSets>();
  sets->interiorSet = {Ref<GameObject>(interior)};
  sets->outsideSet = {Ref<GameObject>(outside), Ref<GameObject>(interior)};
  sets->hoodSet = {Ref<GameObject>(hood)};
  sets->showroomHiddenSet = {Ref<GameObject>(showroomHidden)};
  sets->commonSet = {Ref<GameObject>(outside), Ref<GameObject>(hood)};

  PlayerCar* player = car->AddComponent<PlayerCar>();
  player->bodyCollider = Ref<BoxCollider>(collider);
  player->yawPivot = Ref<Transform>(&yaw->GetTransform());
  player->pitchPivot = Ref<Transform>(&pitch->GetTransform());
  player->rollPivot = Ref<Transform>(&roll->GetTransform());
  // The camera anchors are children of Anchors and so of the root, which keeps them still when the
  // pivots turn the body. This one is 2.2 up and 6.5 behind the car's middle.
  player->racingAnchor = Ref<Transform>(
      &Child("RacingAnchor", anchors->GetTransform(), Vector3(0, 2.2f, -6.5f))->GetTransform());
  player->cockpitAnchor = Ref<Transform>(
      &Child("CockpitAnchor", anchors->GetTransform(), Vector3(-0.37f, r + 0.9f, 0.2f))
           ->GetTransform());
  // As the box's underside is at the radius less 0.1, radius plus body height comes out 0.1 above
  // its top: 1.73 against 1.63 for the first car.
  player->hoodAnchor = Ref<Transform>(
      &Child("HoodAnchor", anchors->GetTransform(), Vector3(0, r + size.y, 0.9f))->GetTransform());
  player->chaseTarget = Ref<Transform>(
      &Child("ChaseTarget", anchors->GetTransform(), Vector3(0, 1.0f, 0))->GetTransform());
  for (auto* sparksRef : {&player->leftSparks, &player->rightSparks}) {
    // Comparing addresses tells which of the two fields is being filled, and so which side the
    // sparks belong on.
    const float x = sparksRef == &player->leftSparks ? -halfWidth : halfWidth;
    GameObject* sparks = Child("Sparks", root, Vector3(x, 0.3f, halfLength - 0.3f));
    sparks->AddComponent<ParticleSystem>();
    sparks->SetActive(false);
    *sparksRef = Ref<GameObject>(sparks);
  }
  GameObject* crashEffect = Child("CrashEffect", root, Vector3(0.0f, 0.6f, halfLength));
  crashEffect->AddComponent<ParticleSystem>();
  player->crashEffect = Ref<GameObject>(crashEffect);
  player->impactSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Impact(), false));
  // The source starts with the first crash clip, so CrashClips must hold at least one; front() of
  // an empty list is undefined. The full list is handed over below.
  player->crashSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::CrashClips().front(), false));
  player->scrapeSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Scrape(), true));
  player->overtakeSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Overtake(), false));
  player->hornSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Horn(), true));
  player->windSound = Ref<AudioSource>(Sound(*sounds, CarSoundBank::Wind(), true));
  player->crashClips = CarSoundBank::CrashClips();
  player->knockAwayClips = CarSoundBank::KnockAwayClips();
}

}  // namespace vex
