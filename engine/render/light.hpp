#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"

namespace vex {

// A lens-flare picture (an asset lights and lens flares point at).
class Flare {
 public:
  explicit Flare(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

enum class LightType { Directional, Spot, Point };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
enum class LightShadows { None, Hard, Soft };

// A light: the sun, street lamps, head and brake lamps. It shines along its object's forward
// axis; its colour and intensity are its state, on while the component is enabled.
class Light final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  // Every enabled light on an active object, in the order they were enabled.
  static const std::vector<Light*>& AllLights();

  LightType Type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  float Intensity() const { return intensity_; }
  // Negative intensities are taken as 0.
  void SetIntensity(float intensity) { intensity_ = intensity < 0.f ? 0.f : intensity; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Reach of point and spot lights, in metres.
  float Range() const { return range_; }
  void SetRange(float range) { range_ = range < 0.f ? 0.f : range; }
  // Full cone angle of a spot light, in degrees.
  float SpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LightRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }
  LightShadows Shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  const std::shared_ptr<Flare>& GetFlare() const { return flare_; }
  // nullptr removes the flare.
  void SetFlare(std::shared_ptr<Flare> flare) { flare_ = std::move(flare); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Point;
  float intensity_ = 1.f;
  Color color_ = Color::White();
  float range_ = 10.f;
  float spotAngle_ = 30.f;
  LightRenderMode renderMode_ = LightRenderMode::Auto;
  LightShadows shadows_ = LightShadows::None;
  std::shared_ptr<Flare> flare_;
};

// The glare of a bright light seen by the camera (head lamps facing the player, the sun).
class LensFlare final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  // Every enabled flare on an active object, in the order they were enabled.
  static const std::vector<LensFlare*>& AllEnabled();

  float Brightness() const { return brightness_; }
  void SetBrightness(float brightness) { brightness_ = brightness < 0.f ? 0.f : brightness; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  const std::shared_ptr<Flare>& GetFlare() const { return flare_; }
  void SetFlare(std::shared_ptr<Flare> flare) { flare_ = std::move(flare); }
  // A directional flare is the sun's: infinitely far, seen opposite its object's forward axis
  // (where a sun shining along that axis stands), wherever the object is. Otherwise the flare
  // is at its object's place.
  bool Directional() const { return directional_; }
  void SetDirectional(bool directional) { directional_ = directional; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float brightness_ = 1.f;
  Color color_ = Color::White();
  std::shared_ptr<Flare> flare_;
  bool directional_ = false;
};

}  // namespace vex
