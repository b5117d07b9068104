#include "game/prefabs/car_body_look.hpp"

#include <array>
#include <vector>

#include "engine/math/matrix4x4.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace vex {
namespace {

// The shape of a class, in metres and in shares of the car's length.
struct Profile {
  float lower;        // height of the lower body
  float cabin;        // height of the cabin on it
  float cabinBottom;  // cabin length at the beltline and at the roof
  float cabinTop;
  float cabinCentre;  // where the cabin stands along the car, and its roof against it
  float roofShift;
  float noseDrop;  // how much shorter the top of the lower body is: sloping nose and tail
  bool spoiler;
  bool bed;  // a pickup's open load bed behind the cab
};

constexpr std::array<Profile, 8> kProfiles{{
    {0.62f, 0.55f, 0.56f, 0.42f, -0.1f, -0.04f, 0.08f, false, false},   // hatch
    {0.58f, 0.5f, 0.48f, 0.3f, -0.02f, -0.01f, 0.07f, false, false},    // sedan
    {0.55f, 0.42f, 0.46f, 0.24f, -0.06f, -0.05f, 0.08f, false, false},  // coupe
    {0.46f, 0.36f, 0.42f, 0.2f, -0.04f, -0.03f, 0.14f, true, false},    // sports car
    {0.62f, 0.42f, 0.4f, 0.24f, -0.12f, -0.04f, 0.05f, true, false},    // muscle car
    {0.82f, 0.62f, 0.62f, 0.54f, -0.08f, -0.02f, 0.06f, false, false},  // SUV
    {0.95f, 0.85f, 0.8f, 0.72f, -0.06f, -0.02f, 0.06f, false, false},   // van
    {0.75f, 0.62f, 0.3f, 0.24f, 0.1f, 0.f, 0.05f, false, true},         // pickup
}};

// The car list from the cheapest car to the dearest: everyday cars first, the fast ones last.
constexpr std::array<CarBodyClass, 23> kClasses{
    CarBodyClass::Hatch,  CarBodyClass::Sedan,  CarBodyClass::Van,    CarBodyClass::Hatch,
    CarBodyClass::Pickup, CarBodyClass::Sedan,  CarBodyClass::Suv,    CarBodyClass::Coupe,
    CarBodyClass::Van,    CarBodyClass::Pickup, CarBodyClass::Muscle, CarBodyClass::Sedan,
    CarBodyClass::Suv,    CarBodyClass::Coupe,  CarBodyClass::Muscle, CarBodyClass::Pickup,
    CarBodyClass::Sports, CarBodyClass::Coupe,  CarBodyClass::Sports, CarBodyClass::Muscle,
    CarBodyClass::Sports, CarBodyClass::Sports, CarBodyClass::Sports};

// Shapes gathered by the material they are drawn in; each becomes one sub-mesh.
class Parts {
 public:
  // Every sub-mesh of `mesh`, or only `subMesh`, placed at `at`.
  void Put(const std::shared_ptr<const Mesh>& mesh, const Vector3& at, int subMesh = -1) {
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
      if (subMesh < 0 || s == subMesh) parts_.push_back({mesh, s, Matrix4x4::Translate(at)});
    }
  }
  void Box(const Vector3& size, const Vector3& at) { Put(PrimitiveMeshes::Box(size), at); }
  std::shared_ptr<const Mesh> Merged() const {
    auto mesh = std::make_shared<Mesh>();
    MeshCombiner::Combine(*mesh, parts_, true);
    return mesh;
  }

 private:
  std::vector<CombineInstance> parts_;
};

std::shared_ptr<Mesh> Join(std::initializer_list<const Parts*> groups, const char* name) {
  std::vector<CombineInstance> subMeshes;
  for (const Parts* group : groups)
    subMeshes.push_back({group->Merged(), 0, Matrix4x4::Identity()});
  auto mesh = std::make_shared<Mesh>(name);
  MeshCombiner::Combine(*mesh, subMeshes, false);
  return mesh;
}

}  // namespace

CarBodyClass CarBodyLook::ClassOf(int position) {
  if (position < 0 || position >= static_cast<int>(kClasses.size())) return CarBodyClass::Sedan;
  return kClasses[static_cast<std::size_t>(position)];
}

CarBodyLook CarBodyLook::Build(CarBodyClass bodyClass, const Vector3& size) {
  const Profile& p = kProfiles[static_cast<std::size_t>(bodyClass)];
  const float width = size.x;
  const float length = size.z;
  const float bottom = -size.y / 2.f;
  Parts paint, glass, trim;

  // The lower body: its top is shorter and set back, so the nose falls more than the tail.
  const float topLength = length * (1.f - p.noseDrop);
  const float topShift = -length * p.noseDrop * 0.15f;
  paint.Put(
      PrimitiveMeshes::TaperedBox({width, length}, {width * 0.96f, topLength}, p.lower, topShift),
      {0.f, bottom + p.lower / 2.f, 0.f});

  // The cabin: glass all round under a painted roof.
  const float beltline = bottom + p.lower;
  const float cabinZ = length * p.cabinCentre;
  const auto cabin = PrimitiveMeshes::TaperedBox({width * 0.9f, length * p.cabinBottom},
                                                 {width * 0.76f, length * p.cabinTop}, p.cabin,
                                                 length * p.roofShift);
  const Vector3 cabinAt{0.f, beltline + p.cabin / 2.f, cabinZ};
  glass.Put(cabin, cabinAt, 0);
  paint.Put(cabin, cabinAt, 1);
  const float mirrorZ = cabinZ + length * p.cabinBottom / 2.f - 0.2f;
  for (const float side : {-1.f, 1.f}) {
    paint.Box({0.16f, 0.1f, 0.12f}, {side * (width * 0.45f + 0.08f), beltline + 0.12f, mirrorZ});
  }

  // Bumpers front and back, and the grille between the lamps.
  trim.Box({width + 0.04f, 0.2f, 0.18f}, {0.f, bottom + 0.16f, length / 2.f - 0.06f});
  trim.Box({width + 0.04f, 0.2f, 0.18f}, {0.f, bottom + 0.16f, -length / 2.f + 0.06f});
  const float lampHeight = bottom + p.lower * 0.65f;
  // The front and back faces slope: where they stand at the lamps' height.
  const float noseZ = length / 2.f + (topShift + topLength / 2.f - length / 2.f) * 0.65f;
  const float tailZ = -length / 2.f + (topShift - topLength / 2.f + length / 2.f) * 0.65f;
  trim.Box({width * 0.42f, p.lower * 0.3f, 0.04f}, {0.f, bottom + p.lower * 0.45f, noseZ});

  if (p.spoiler) {
    const float wingY = beltline + 0.3f;
    trim.Box({width * 0.92f, 0.05f, 0.28f}, {0.f, wingY, tailZ + 0.2f});
    for (const float side : {-1.f, 1.f}) {
      trim.Box({0.06f, 0.3f, 0.08f}, {side * width * 0.3f, beltline + 0.14f, tailZ + 0.22f});
    }
  }
  if (p.bed) {
    const float bedFront = cabinZ - length * p.cabinBottom / 2.f;
    const float bedLength = bedFront - tailZ;
    const float wallY = beltline + 0.17f;
    for (const float side : {-1.f, 1.f}) {
      paint.Box({0.08f, 0.34f, bedLength},
                {side * (width * 0.48f - 0.04f), wallY, tailZ + bedLength / 2.f});
    }
    paint.Box({width * 0.96f, 0.34f, 0.08f}, {0.f, wallY, tailZ + 0.04f});
  }

  CarBodyLook look;
  look.bodyClass = bodyClass;
  look.body = Join({&paint, &glass, &trim}, "CarBody");
  look.lampHeight = lampHeight;
  look.noseZ = noseZ;
  look.tailZ = tailZ;
  look.roofHeight = beltline + p.cabin;
  return look;
}

std::shared_ptr<Mesh> CarBodyLook::Wheel(float radius, float width) {
  Parts tyre, rim;
  tyre.Put(PrimitiveMeshes::Wheel(radius, width), Vector3::Zero());
  // The rim's face just outside the tyre's side, with a dark hub in its middle.
  rim.Put(PrimitiveMeshes::Wheel(radius * 0.64f, width + 0.02f), Vector3::Zero(), 1);
  tyre.Put(PrimitiveMeshes::Wheel(radius * 0.2f, width + 0.04f), Vector3::Zero(), 1);
  return Join({&tyre, &rim}, "CarWheel");
}

}  // namespace vex
