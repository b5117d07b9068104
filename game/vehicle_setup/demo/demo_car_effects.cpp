/*
 * Builds the parts of the demo car that are seen and heard, as child objects wired to the vehicle
 * components that drive them. Lights and flares start at zero brightness, and the brightness a
 * lamp is to reach is stored in its vehicle component instead. Build runs after the axles and the
 * add-ons container exist, because the mudguards are placed from the wheels found under the root
 * and the cockpit goes into the container. Meshes and most materials are function statics, made
 * once and shared by all cars.
 */
#include "game/vehicle_setup/demo/demo_car_effects.hpp"

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/audio/audio.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle/particles/particles.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"
#include "game/vehicle/visuals/wheel_follower.hpp"

namespace vex {
namespace {

using Type = TORV_Light::LightType;

// The child sits at the parent's origin; the returned component lets the caller set it up in the
// same statement.
template <class T>
T* AddChild(GameObject& parent, const std::string& name) {
  return GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
}

// `place` and `turn` are relative to the parent, so a part keeps its spot on the car wherever the
// root stands.
GameObject& Child(GameObject& parent, const std::string& name, const Vector3& place,
                  const Quaternion& turn = Quaternion::Identity()) {
  GameObject* child = GameObject::Create(name, &parent.GetTransform());
  child->GetTransform().SetLocalPositionAndRotation(place, turn);
  return *child;
}

// How a lamp shines and how its lens looks.
struct Lamp {
  const char* name;
  Type type;
  Vector3 place;
  // Chooses the lamp's direction: true turns it right round to shine backwards, false points it
  // forwards with a 4° dip.
  bool rear;
  Color glow;
  Color lens;
  // The defaults from here on describe a small marker lamp, so brake, reverse and indicator lamps
  // give a range and leave the rest, while the head lamps override the shape, intensity and flare
  // as well.
  LightType shape = LightType::Point;
  float range = 3.f;
  // Handed to TORV_Light and not to the engine light, which starts dark.
  float intensity = 1.f;
  bool flare = false;
  bool lensShown = true;
};

// Builds one lamp as an engine light, an optional flare and the TORV_Light that refers to them by
// sharing their object. The lens is a child, so it takes the lamp's place and turn.
void AddLamp(GameObject& lights, const Lamp& lamp) {
  static const auto kLens = PrimitiveMeshes::Box({0.3f, 0.12f, 0.04f});
  // Head lamps dip a little towards the road.
  const Quaternion turn =
      lamp.rear ? Quaternion::Euler(0.f, 180.f, 0.f) : Quaternion::Euler(4.f, 0.f, 0.f);
  GameObject& object = Child(lights, lamp.name, lamp.place, turn);
  auto* light = object.AddComponent<Light>();
  light->SetType(lamp.shape);
  light->SetColor(lamp.glow);
  light->SetRange(lamp.range);
  // Matters for spot lamps only; a point light shines all round and has no cone.
  light->SetSpotAngle(70.f);
  // Off until switched on; the working strength goes into the TORV_Light's intensity below.
  light->SetIntensity(0.f);
  if (lamp.flare) {
    auto* flare = object.AddComponent<LensFlare>();
    flare->SetBrightness(0.f);
    flare->SetColor(lamp.glow);
  }
  auto* component = object.AddComponent<TORV_Light>();
  component->lightType = lamp.type;
  component->intensity = lamp.intensity;
  component->emissiveColor = lamp.glow;
  if (lamp.lensShown) {
    GameObject& glass = Child(object, std::string(lamp.name) + " Lens", Vector3::Zero());
    // Tells the TORV_Light which renderer is to glow in emissiveColor. A lamp without a shown lens
    // leaves this field at its default.
    component->emissiveRenderer = &AddShape(glass, kLens, SolidMaterial("Lamp Lens", lamp.lens));
  }
}

// Makes six lamps a side, twelve in all, under one object that carries TORV_Lights. Distances are
// in metres from the car's origin, with x to the right and z forwards.
void AddLamps(GameObject& root) {
  GameObject& lights = Child(root, "Lights", Vector3::Zero());
  lights.AddComponent<TORV_Lights>();
  const Color white{1.f, 0.97f, 0.9f, 1.f};
  const Color red{1.f, 0.05f, 0.03f, 1.f};
  const Color amber{1.f, 0.55f, 0.05f, 1.f};
  const Color clearLens{0.75f, 0.75f, 0.72f, 1.f};
  const Color redLens{0.3f, 0.03f, 0.03f, 1.f};
  const Color amberLens{0.4f, 0.25f, 0.05f, 1.f};
  // The shell ends at z = 2.1 and a lens is 0.04 thick, so a centre at 2.12 puts the back of the
  // lens against the body instead of inside it.
  constexpr float kFront = 2.12f;
  // The sign mirrors the x position, and -1 is the left side: a headlight at 0.6 lands at -0.6 on
  // the left and 0.6 on the right.
  for (const float side : {-1.f, 1.f}) {
    const bool left = side < 0.f;
    AddLamp(lights, {.name = left ? "Headlight L" : "Headlight R",
                     .type = Type::Headlight_LowBeam,
                     .place = {side * 0.6f, 0.45f, kFront},
                     .rear = false,
                     .glow = white,
                     .lens = clearLens,
                     .shape = LightType::Spot,
                     .range = 30.f,
                     .intensity = 1.5f,
                     .flare = true});
    // Shares the headlight's exact position, so it draws no lens of its own; a second one would
    // coincide with the headlight's. It reaches 60 m against the low beam's 30.
    AddLamp(lights, {.name = left ? "High Beam L" : "High Beam R",
                     .type = Type::Headlight_HighBeam,
                     .place = {side * 0.6f, 0.45f, kFront},
                     .rear = false,
                     .glow = white,
                     .lens = clearLens,
                     .shape = LightType::Spot,
                     .range = 60.f,
                     .intensity = 1.5f,
                     .flare = true,
                     .lensShown = false});
    AddLamp(lights, {.name = left ? "Brakelight L" : "Brakelight R",
                     .type = Type::Brakelight,
                     .place = {side * 0.62f, 0.52f, -kFront},
                     .rear = true,
                     .glow = red,
                     .lens = redLens,
                     .range = 4.f});
    AddLamp(lights, {.name = left ? "Reverselight L" : "Reverselight R",
                     .type = Type::Reverselight,
                     .place = {side * 0.3f, 0.52f, -kFront},
                     .rear = true,
                     .glow = white,
                     .lens = clearLens,
                     .range = 6.f});
    // The front and rear indicators of a side get the same type, so that the two belong to one
    // turn signal; rear ones face backwards and sit slightly higher.
    for (const bool rear : {false, true}) {
      AddLamp(lights, {.name = rear ? (left ? "Indicator RL" : "Indicator RR")
                                    : (left ? "Indicator FL" : "Indicator FR"),
                       .type = left ? Type::IndicatorLeftLight : Type::IndicatorRightLight,
                       .place = {side * 0.8f, rear ? 0.36f : 0.3f, rear ? -kFront : kFront},
                       .rear = rear,
                       .glow = amber,
                       .lens = amberLens,
                       .range = 2.f});
    }
  }
}

// A pipe at the back right: grey smoke, and orange pop flames with their flickering light.
void AddExhaust(GameObject& root) {
  // Turned right round so that the particles leave backwards, from a point 0.05 m behind the
  // shell's rear end at -2.1.
  GameObject& pipe =
      Child(root, "Exhaust", {0.5f, 0.18f, -2.15f}, Quaternion::Euler(0.f, 180.f, 0.f));
  auto* smoke = pipe.AddComponent<ParticleSystem>();
  smoke->main.startColor = {0.55f, 0.55f, 0.57f, 0.35f};
  smoke->main.startLifetime = 1.2f;
  // A cap on live puffs: with each living 1.2 s, it holds the smoke to about 33 new puffs a
  // second.
  smoke->main.maxParticles = 40;
  smoke->shape.angle = 12.f;
  pipe.AddComponent<ParticleSystemRenderer>();
  GameObject& flameObject = Child(pipe, "Exhaust Flame", Vector3::Zero());
  auto* flame = flameObject.AddComponent<ParticleSystem>();
  flame->main.startSize = 0.22f;
  // Very short-lived, so the flame stays close to the pipe: 5 m/s for 0.08 s carries a particle
  // about 0.4 m. At 120 a second some 10 are alive at once, well under the cap of 20.
  flame->main.startLifetime = 0.08f;
  flame->main.startSpeed = 5.f;
  flame->main.maxParticles = 20;
  flame->emission.rateOverTime = 120.f;
  flame->shape.angle = 8.f;
  flameObject.AddComponent<ParticleSystemRenderer>();
  auto* glow = flameObject.AddComponent<Light>();
  glow->SetRange(3.f);
  // The flame's light and flare start dark, as there is no flame until the exhaust pops.
  glow->SetIntensity(0.f);
  auto* flare = flameObject.AddComponent<LensFlare>();
  flare->SetBrightness(0.f);
  auto* exhaust = pipe.AddComponent<TORV_Exhaust>();
  exhaust->flameOnCutOff = true;
  // Puffs the size of the pipe, a little bigger under throttle.
  exhaust->minSize = 0.15f;
  exhaust->maxSize = 0.5f;
  exhaust->minSpeed = 0.5f;
  exhaust->maxSpeed = 2.f;
  // The flame is a separate system on a child object, so it has to be handed over by hand; the
  // smoke system is on the same object as this component.
  exhaust->flameParticles = flame;
  exhaust->flameColor = {1.f, 0.45f, 0.1f, 1.f};
  exhaust->boostFlameColor = {0.3f, 0.5f, 1.f, 1.f};
}

// The steering wheel, two needles and a dome lamp inside the cabin.
void AddCockpit(GameObject& addons) {
  // Everything hangs under the dashboard's object, and the dashboard gets pointers to the parts it
  // moves or lights.
  static const auto kWheel = PrimitiveMeshes::Wheel(0.18f, 0.03f);
  static const auto kNeedle = PrimitiveMeshes::Box({0.01f, 0.06f, 0.005f});
  static const auto kBlack = SolidMaterial("Cockpit", {0.05f, 0.05f, 0.05f, 1.f});
  static const auto kOrange = SolidMaterial("Needle", {1.f, 0.4f, 0.05f, 1.f});
  auto* dashboard = AddChild<TORV_Dashboard>(addons, "Dashboard");
  GameObject& cockpit = dashboard->GetGameObject();
  GameObject& wheel =
      Child(cockpit, "Steering Wheel", {-0.4f, 0.95f, 0.55f}, Quaternion::Euler(-20.f, 90.f, 0.f));
  AddShape(wheel, kWheel, kBlack);
  dashboard->steeringWheel = &wheel.GetTransform();
  // The wheel mesh turns about its own x axis, which faces the driver here.
  dashboard->steeringWheelRotateAxis = TORV_Dashboard::SteeringWheelAxis::XAxis;
  // Both dials are built alike. The needles stand at x = -0.5 for revs and -0.3 for speed, one on
  // either side of the steering wheel's centre at -0.4.
  for (TORV_Dashboard::RPMDial* dial : {&dashboard->rpmDial, &dashboard->speedDial}) {
    const float x = dial == &dashboard->rpmDial ? -0.5f : -0.3f;
    GameObject& needle = Child(cockpit, dial == &dashboard->rpmDial ? "Rev Needle" : "Speed Needle",
                               {x, 1.f, 0.75f});
    AddShape(needle, kNeedle, kOrange);
    dial->dial = &needle;
  }
  dashboard->speedDial.multiplier = 1.f;  // a degree per km/h
  GameObject& dome = Child(cockpit, "Dome Light", {0.f, 1.15f, -0.3f});
  auto* lamp = dome.AddComponent<Light>();
  lamp->SetRange(1.5f);
  // Starts dark; the 0.5 stored with it in interiorLights is the strength for when it is lit.
  lamp->SetIntensity(0.f);
  dashboard->interiorLights.push_back({.lightSource = lamp, .intensity = 0.5f});
}

// Mudguards over the front wheels: they steer and ride with the wheels but do not spin.
void AddMudguards(GameObject& root) {
  static const auto kGuard = PrimitiveMeshes::Box({0.24f, 0.04f, 0.8f});
  static const auto kBlack = SolidMaterial("Mudguard", {0.08f, 0.08f, 0.09f, 1.f});
  // Goes through the wheels already on the car, so a car without wheels gets no mudguards. Passing
  // true takes in wheels on inactive objects too.
  for (TORV_WheelCollider* wheel : root.GetComponentsInChildren<TORV_WheelCollider>(true)) {
    // Wheel positions are relative to the axle, and the axles sit at the car's origin, so a
    // positive z means a front wheel: 1.35 in front, -1.35 behind.
    if (wheel->GetTransform().GetLocalPosition().z <= 0.f) continue;
    // Outside the body, over the tyre.
    const Vector3 place = wheel->GetTransform().GetLocalPosition();
    // Pushes the guard away from the car's middle on either side: a wheel at x = -0.8 gives -0.9,
    // one at 0.8 gives 0.9.
    const float outwards = place.x < 0.f ? -0.1f : 0.1f;
    // Made a sibling of the wheel, not its child, so `place` is valid in the same local space and
    // the follower alone decides how the guard moves.
    GameObject& guard =
        Child(*wheel->GetGameObject().GetParent(), wheel->GetGameObject().GetName() + " Mudguard",
              place + Vector3{outwards, 0.3f, 0.f});
    AddShape(guard, kGuard, kBlack);
    guard.AddComponent<TORV_WheelFollower>()->followedWheel = wheel;
  }
}

}  // namespace

void TORV_DemoCarEffects::Build(GameObject& root) {
  AddChild<TORV_Audio>(root, "Audio")->Reset();
  AddLamps(root);
  AddChild<TORV_Particles>(root, "Particles")->Reset();
  AddExhaust(root);
  // Without an add-ons container the cockpit and the wheel blur are left out, and the rest of the
  // car is still built.
  if (auto* addons = root.GetComponentInChildren<TORV_OtherAddons>(true)) {
    GameObject& container = addons->GetGameObject();
    AddCockpit(container);
    // Just outside the tyre's side.
    AddChild<TORV_WheelBlur>(container, "Wheel Blur")->blurOffset = {0.16f, 0.f, 0.f};
  }
  AddMudguards(root);
}

}  // namespace vex
