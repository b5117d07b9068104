/*
 * Keeps a material's values in one list per value type, keyed by the integer Shader::PropertyToId
 * gives for a name. Calls taking a name turn it into that integer, then search or fill the list; a
 * getter that finds nothing returns a fallback for its type. The lists are separate, so a number
 * set as a colour is not seen by GetFloat, while HasProperty looks through all of them. Copies
 * take over the values but draw a new id from the one counter.
 */
#include "engine/render/material.hpp"

#include <algorithm>

#include "engine/render/shader.hpp"

namespace vex {
namespace {

// Counts up before returning, so the first id is 1 and 0 is not handed out.
std::uint64_t NextInstanceId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : name_(std::move(name)), shaderName_(std::move(shaderName)), instanceId_(NextInstanceId()) {}

// Written out by hand because instanceId_ must differ from the original's. A field added to the
// class has to be added here too, or copies start with its default. Textures and cubemaps are
// shared pointers, so both materials refer to the same pictures.
Material::Material(const Material& other)
    : name_(other.name_),
      shaderName_(other.shaderName_),
      renderQueue_(other.renderQueue_),
      instanceId_(NextInstanceId()),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      matrices_(other.matrices_),
      textures_(other.textures_),
      cubemaps_(other.cubemaps_),
      keywords_(other.keywords_) {}

std::shared_ptr<Material> Material::Create(std::string shaderName, std::string name) {
  return std::make_shared<Material>(std::move(shaderName), std::move(name));
}

// The suffix is added on each call: an instance of "Road (Instance)" is named "Road (Instance)
// (Instance)".
std::shared_ptr<Material> Material::InstanceOf(const Material& original) {
  auto instance = std::make_shared<Material>(original);
  instance->name_ = original.name_ + " (Instance)";
  return instance;
}

bool Material::HasProperty(std::string_view name) const {
  return HasProperty(Shader::PropertyToId(name));
}

// A texture or cubemap set to nullptr still has an entry, so it counts as present here although
// its getter returns nullptr.
bool Material::HasProperty(int id) const {
  return floats_.Find(id) || colors_.Find(id) || vectors_.Find(id) || matrices_.Find(id) ||
         textures_.Find(id) || cubemaps_.Find(id);
}

float Material::GetFloat(std::string_view name) const {
  return GetFloat(Shader::PropertyToId(name));
}
float Material::GetFloat(int id) const {
  const float* value = floats_.Find(id);
  return value ? *value : 0.f;
}
void Material::SetFloat(std::string_view name, float value) {
  SetFloat(Shader::PropertyToId(name), value);
}
void Material::SetFloat(int id, float value) {
  floats_.Set(id, value);
}

Color Material::GetColor(std::string_view name) const {
  return GetColor(Shader::PropertyToId(name));
}
Color Material::GetColor(int id) const {
  const Color* value = colors_.Find(id);
  return value ? *value : Color::Black();
}
void Material::SetColor(std::string_view name, const Color& value) {
  SetColor(Shader::PropertyToId(name), value);
}
void Material::SetColor(int id, const Color& value) {
  colors_.Set(id, value);
}

Vector4 Material::GetVector(std::string_view name) const {
  const Vector4* value = vectors_.Find(Shader::PropertyToId(name));
  return value ? *value : Vector4{};
}
void Material::SetVector(std::string_view name, const Vector4& value) {
  vectors_.Set(Shader::PropertyToId(name), value);
}

// A matrix that was not set reads as identity, which leaves what it multiplies unchanged.
Matrix4x4 Material::GetMatrix(std::string_view name) const {
  const Matrix4x4* value = matrices_.Find(Shader::PropertyToId(name));
  return value ? *value : Matrix4x4::Identity();
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
  matrices_.Set(Shader::PropertyToId(name), value);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
  const auto* value = textures_.Find(Shader::PropertyToId(name));
  return value ? *value : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  textures_.Set(Shader::PropertyToId(name), std::move(texture));
}

std::shared_ptr<Cubemap> Material::GetCubemap(std::string_view name) const {
  const auto* value = cubemaps_.Find(Shader::PropertyToId(name));
  return value ? *value : nullptr;
}
void Material::SetCubemap(std::string_view name, std::shared_ptr<Cubemap> cubemap) {
  cubemaps_.Set(Shader::PropertyToId(name), std::move(cubemap));
}

// Searches colors_ itself because GetColor falls back to black; an unset main colour is white. The
// id is looked up once, on the first call, and kept for later ones.
Color Material::MainColor() const {
  static const int id = Shader::PropertyToId("_Color");
  const Color* value = colors_.Find(id);
  return value ? *value : Color::White();
}
void Material::SetMainColor(const Color& color) {
  SetColor("_Color", color);
}
std::shared_ptr<Texture2D> Material::MainTexture() const {
  return GetTexture("_MainTex");
}
void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
  SetTexture("_MainTex", std::move(texture));
}

// The check keeps the list free of duplicates, in the order of enabling.
void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace vex
