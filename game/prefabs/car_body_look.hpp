#pragma once

#include <memory>

#include "engine/math/vector3.hpp"

namespace vex {

class Mesh;

// The kinds of body the garage's cars come in; each reads as its kind at a glance.
enum class CarBodyClass { Hatch, Sedan, Coupe, Sports, Muscle, Suv, Van, Pickup };

// The drawn body of one of the garage's cars, built from a few shapes: the lower body, the cabin
// with its glass, bumpers and grille, mirrors, and by class a spoiler or a pickup's bed. The
// mesh's sub-meshes are the paint (0), the glass (1) and the dark trim (2). Heights are about the
// middle of the car's collider box; the car's front is +z.
struct CarBodyLook {
  CarBodyClass bodyClass = CarBodyClass::Sedan;
  std::shared_ptr<Mesh> body;
  float lampHeight = 0;  // where the head and tail lamps sit
  float noseZ = 0;       // the front and back faces
  float tailZ = 0;
  float roofHeight = 0;

  // The class of the car at a position of the car list.
  static CarBodyClass ClassOf(int position);
  // The body of a car of that class, `size` being its collider's width, height and length.
  static CarBodyLook Build(CarBodyClass bodyClass, const Vector3& size);
  // A wheel: the tyre (sub-mesh 0) round a rim (sub-mesh 1) that shows the rim colour.
  static std::shared_ptr<Mesh> Wheel(float radius, float width);
};

}  // namespace vex
