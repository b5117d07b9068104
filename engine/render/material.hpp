#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

class Cubemap;
class Texture2D;

// How a surface is drawn: a shader (by name) and the values of its named properties (floats,
// colours, vectors, matrices and 2-D or cube textures) and keywords. Materials are shared
// between renderers; a renderer that needs its own makes an instance, a full copy. Properties
// are found by name or by the number Shader::PropertyToId gives; a property never set reads as
// 0, black, or no texture.
class Material {
 public:
  explicit Material(std::string shaderName, std::string name = "");
  // A copy is a new material with every value of the original.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(std::string shaderName, std::string name = "");
  // The instance a renderer makes of a shared material: a copy named "<name> (Instance)".
  static std::shared_ptr<Material> InstanceOf(const Material& original);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& ShaderName() const { return shaderName_; }
  void SetShaderName(std::string name) { shaderName_ = std::move(name); }
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Identity: each material (and each copy) is its own.
  std::uint64_t InstanceId() const { return instanceId_; }
  std::size_t Hash() const { return static_cast<std::size_t>(instanceId_ * 0x9e3779b97f4a7c15ULL); }

  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetColor(std::string_view name, const Color& value);
  void SetColor(int id, const Color& value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Matrix4x4 GetMatrix(std::string_view name) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Cubemap> GetCubemap(std::string_view name) const;
  void SetCubemap(std::string_view name, std::shared_ptr<Cubemap> cubemap);

  // The colour "_Color" and the texture "_MainTex".
  Color MainColor() const;
  void SetMainColor(const Color& color);
  std::shared_ptr<Texture2D> MainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture2D> texture);

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

 private:
  template <class T>
  struct Properties {
    std::vector<std::pair<int, T>> entries;
    const T* Find(int id) const {
      for (const auto& [key, value] : entries)
        if (key == id) return &value;
      return nullptr;
    }
    void Set(int id, T value) {
      for (auto& [key, existing] : entries) {
        if (key == id) {
          existing = std::move(value);
          return;
        }
      }
      entries.emplace_back(id, std::move(value));
    }
  };

  std::string name_;
  std::string shaderName_;
  int renderQueue_ = 2000;
  std::uint64_t instanceId_;
  Properties<float> floats_;
  Properties<Color> colors_;
  Properties<Vector4> vectors_;
  Properties<Matrix4x4> matrices_;
  Properties<std::shared_ptr<Texture2D>> textures_;
  Properties<std::shared_ptr<Cubemap>> cubemaps_;
  std::vector<std::string> keywords_;
};

}  // namespace vex
