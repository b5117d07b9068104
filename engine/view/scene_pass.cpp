/*
 * Draws the active cameras in depth order, clearing each one's viewport, gathering the meshes it
 * sees into sorted items, drawing those as instanced batches and laying the blended passes on top.
 * Collect fills items_ and instances_ in the same order, and DrawItems depends on it: a run of
 * items is also a range of the instance buffer. The working lists are members that are refilled
 * for each camera, so their storage is reused. The GL context must be current throughout, and the
 * texture cache handed in must outlive the pass.
 */
#include "engine/view/scene_pass.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/renderer_visibility.hpp"
#include "engine/render/shader.hpp"
#include "engine/view/gpu_meshes.hpp"
#include "engine/view/gpu_textures.hpp"

namespace vex {
namespace {

// Locations 4 to 9 hold per-instance data: the four columns of the model matrix, then colour and
// emission. DrawItems points six attributes at them in this order, so the layout has to match
// Item::instance. The v coordinate is turned over, 0.25 sampling at 0.75. vWorld is the bent
// position, so lamps and fog are measured to where the surface appears, not to where the object
// stands.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uBend;  // the world bend: sideways and downwards, per square metre away
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The straight road seems to curve: what lies further from the eye is pushed aside and down
  // by the square of its distance over the ground, so the near world stays where it is.
  vec2 away = world.xz - uEye.xz;
  world.xy += uBend * dot(away, away);
  vWorld = world.xyz;
  // Uniformly scaled parts (all the game has) keep their normals under the model matrix.
  vNormal = mat3(model) * aNormal;
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  vColor = aColor * iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

// Ambient light blends by the normal's height: sky facing up, equator sideways, ground facing
// down. A lamp fades with the square of its remaining range: at 5 m of a 10 m range, 0.5 squared
// leaves a quarter. A spot is dark at its cone's edge and full a fifth of the way, in cosine, to
// its axis: an edge cosine of 0.5 gives full light from 0.6. Unlit surfaces skip this but still
// take emission and fog. SetLighting sends kMaxLights entries, so the arrays' size of 8 must
// change together with it.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDirection[8];  // where it shines, w: cosine of half the spot cone
uniform vec4 uLightColor[8];      // colour times intensity, w: range
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFogMode;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFog;     // density, start, end
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * vColor;
  vec3 colour = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 light = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                            : mix(uAmbientEquator, uAmbientGround, -n.y);
    for (int i = 0; i < uLightCount; ++i) {
      vec3 toLight;
      float reach = 1.0;
      if (uLightPosition[i].w == 0.0) {
        toLight = -uLightDirection[i].xyz;
      } else {
        vec3 offset = uLightPosition[i].xyz - vWorld;
        float distance = length(offset);
        toLight = offset / max(distance, 1e-4);
        float fade = clamp(1.0 - distance / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
        reach = fade * fade;
        if (uLightPosition[i].w == 2.0) {
          float inCone = dot(-toLight, uLightDirection[i].xyz);
          reach *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.2), inCone);
        }
      }
      light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * reach;
    }
    colour *= light;
  }
  colour += vEmission;
  if (uFogMode != 0) {
    float distance = length(vWorld - uCameraPosition);
    float keep = 1.0;
    if (uFogMode == 1) keep = clamp((uFog.z - distance) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) keep = exp(-uFog.x * distance);
    if (uFogMode == 3) keep = exp(-(uFog.x * distance) * (uFog.x * distance));
    colour = mix(uFogColor, colour, keep);
  }
  outColor = vec4(colour, base.a);
}
)";

// The puff is solid out to half its radius and fades to nothing at the rim, passing one half at
// 0.75. The quad's corners lie beyond the rim and stay fully transparent.
constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  // A soft round puff.
  float edge = 1.0 - smoothstep(0.5, 1.0, length(vUv * 2.0 - 1.0));
  outColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// 16 for the model matrix, 4 for colour and 4 for emission, whose last float is filler: 96 bytes
// an instance.
constexpr int kInstanceFloats = 24;

// The world-bend shader's two properties, and what one unit of each bends per square metre of
// distance: a horizontal bend of 3 moves what stands 100 m away about 12 m aside, a vertical
// bend of -0.04 drops it about 8 m.
constexpr std::string_view kHorizontalBend = "_HorizontalBend";
constexpr std::string_view kVerticalBend = "_VerticalBend";
// The shift grows with the square of the distance: the bend of 3 that gives 12 m at 100 m gives 3
// m at 50 m.
constexpr float kHorizontalBendScale = 4e-4f;
constexpr float kVerticalBendScale = 2e-2f;

// Goes by the shader's name alone, case included: "Unlit" or "Sky" anywhere in it turns lighting
// off for the material.
bool IsUnlit(const Material& material) {
  const std::string& shader = material.ShaderName();
  return shader.find("Unlit") != std::string::npos || shader.find("Sky") != std::string::npos;
}

// Scales the components as they stand, without a gamma conversion, and leaves alpha alone.
Color ToLinearIntensity(const Color& color, float intensity) {
  return {color.r * intensity, color.g * intensity, color.b * intensity, color.a};
}

}  // namespace

ScenePass::ScenePass(GpuMeshes& meshes, GpuTextures& textures, const FontAtlas& font)
    : meshes_(meshes),
      textures_(textures),
      lit_(kLitVertex, kLitFragment, "lit"),
      particles_(kWorldStreamVertexShader, kParticleFragment, "particles"),
      texts_(textures, font) {
  // Makes a name only; DrawItems gives the buffer its storage anew for each camera that has items.
  glGenBuffers(1, &instanceBuffer_);
}

ScenePass::~ScenePass() {
  glDeleteBuffers(1, &instanceBuffer_);
}

void ScenePass::Render(int width, int height, FrameStats& stats) {
  // Sorting works on a copy, so Camera's own list keeps the order in which cameras were enabled.
  cameras_.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
  // Lower depth first; cameras of equal depth in the order they were enabled. An insertion sort:
  // stable without the buffer a stable sort allocates, and there are only a few cameras.
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    // The strict comparison is what keeps equal cameras in order: depths 1, 0, 0 become the two
    // zeros as they stood, then the 1.
    for (std::size_t j = i; j > 0 && cameras_[j]->Depth() < cameras_[j - 1]->Depth(); --j)
      std::swap(cameras_[j], cameras_[j - 1]);
  }
  for (const Camera* camera : cameras_) {
    if (!camera->IsActiveAndEnabled()) continue;
    DrawCamera(*camera, width, height, stats);
    ++stats.cameras;
  }
  // DrawCamera leaves the scissor test on; left so, it would clip later drawing and clearing to
  // the last camera's viewport.
  glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawCamera(const Camera& camera, int width, int height, FrameStats& stats) {
  const Rect& view = camera.ViewportRect();
  // The viewport is given in fractions of the window: x = 0.5 and width = 0.5 in a window 1280
  // wide give x = 640 and w = 640.
  const int x = Mathf::RoundToInt(view.x * static_cast<float>(width));
  const int y = Mathf::RoundToInt(view.y * static_cast<float>(height));
  // At least one pixel, so a very small viewport does not round to an empty one.
  const int w = std::max(1, Mathf::RoundToInt(view.width * static_cast<float>(width)));
  const int h = std::max(1, Mathf::RoundToInt(view.height * static_cast<float>(height)));
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering half the
  // window would wipe the other half as well.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  // Clearing depth has no effect while depth writes are off, so they are turned on before the
  // clear.
  glDepthMask(GL_TRUE);
  std::optional<SkyPass::Colours> sky;
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:
      if (const std::shared_ptr<Material> skybox = RenderSettings::Skybox()) {
        sky = SkyPass::ColoursOf(*skybox);
        // The horizon's colour serves as the backdrop for now; the sky itself is drawn by
        // DrawItems, after the opaque world.
        glClearColor(sky->horizon.r, sky->horizon.g, sky->horizon.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      [[fallthrough]];  // without a sky, the camera's own colour
    case CameraClearFlags::SolidColor: {
      const Color& background = camera.BackgroundColor();
      glClearColor(background.r, background.g, background.b, 1.f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours of the cameras drawn before and forgets their depth, so this camera's
    // picture lies over theirs whatever the distances.
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  // Read from right to left: a point goes from world to camera space first and then through the
  // projection.
  const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  const auto start = std::chrono::steady_clock::now();
  Collect(camera);
  // Times the gathering and sorting on the CPU, summed over the cameras; drawing is not included.
  stats.buildMilliseconds +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  DrawItems(viewProjection, camera, sky ? &*sky : nullptr, stats);
  // The passes from here on come after the opaque world so that its depth can hide them. The
  // flares go last because they add light to whatever is already in the picture.
  DrawParticles(camera, viewProjection, stats);
  strips_.Draw(camera, viewProjection, stats);
  texts_.Draw(viewProjection, stats);
  flares_.Draw(camera, viewProjection, stats);
}

// Makes one item for each drawable submesh the camera sees, sorts the items for drawing and packs
// their instance data. Item pointers are not refreshed later, so the meshes must stay put until
// DrawItems is done.
void ScenePass::Collect(const Camera& camera) {
  static const int colorId = Shader::PropertyToId("_Color");
  static const int emissionId = Shader::PropertyToId("_EmissionColor");
  static const int opacityId = Shader::PropertyToId("_Opacity");
  static const int strengthId = Shader::PropertyToId("_EmissionStrength");
  items_.clear();
  const Vector3 eye = camera.GetTransform().GetPosition();
  for (Renderer* renderer : Renderer::AllEnabled()) {
    if (renderer->Kind() != RendererKind::Mesh || !renderer->IsActiveAndEnabled()) continue;
    const MeshFilter* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
    if (!filter) continue;
    const GpuMesh* mesh = meshes_.Get(filter->SharedMesh());
    if (!mesh || !RendererVisibility::Sees(camera, *renderer)) continue;
    const Matrix4x4& model = renderer->GetTransform().LocalToWorldMatrix();
    const auto& materials = renderer->SharedMaterials();
    for (int s = 0; s < static_cast<int>(mesh->subMeshes.size()); ++s) {
      if (mesh->subMeshes[static_cast<std::size_t>(s)].count == 0) continue;
      // With fewer materials than submeshes the last one is repeated: three submeshes and two
      // materials use 0, 1, 1. An empty slot is treated like having no material.
      const Material* material =
          materials.empty()
              ? nullptr
              : materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)]
                    .get();
      Item& item = items_.emplace_back();
      item.mesh = mesh;
      item.subMesh = s;
      // Light grey stands in when there is no material or it has no _Color.
      Color color{0.8f, 0.8f, 0.8f, 1.f};
      Color emission = Color::Black();
      if (material) {
        if (material->HasProperty(colorId)) color = material->GetColor(colorId);
        if (material->HasProperty(emissionId)) emission = material->GetColor(emissionId);
        // A lamp's glow: its emission colour (else its own colour) by the strength it is lit at.
        if (material->HasProperty(strengthId)) {
          // Strength replaces the plain emission instead of adding to it, so at 0 the lamp is dark
          // even with an emission colour set. A colour of (1, 0.5, 0) at strength 2 gives (2, 1,
          // 0); a negative strength counts as 0.
          emission = (material->HasProperty(emissionId) ? emission : color) *
                     std::max(0.f, material->GetFloat(strengthId));
        }
        // A faded surface (a blurred wheel disc at rest) lets what is behind it show through.
        if (material->HasProperty(opacityId)) {
          color.a *= Mathf::Clamp01(material->GetFloat(opacityId));
          // A fully faded surface would cost a draw and show nothing, so the item just added is
          // taken off again and the loop goes on to the next submesh.
          if (color.a <= 0.f) {
            items_.pop_back();
            continue;
          }
        }
        item.texture = textures_.Get(material->MainTexture());
        item.lit = !IsUnlit(*material);
        // Alpha counts as well as the queue, so an opaque material faded to 0.5 moves to the
        // blended, far-to-near group while it is faded.
        item.transparent = material->RenderQueue() >= 2500 || color.a < 0.999f;
      } else {
        item.texture = textures_.White();
      }
      // Relies on the matrix being 16 consecutive floats from m00, column after column, since the
      // shader rebuilds it from four columns.
      std::copy(&model.m00, &model.m00 + 16, item.instance);
      const float extra[8] = {color.r,    color.g,    color.b,    color.a,
                              emission.r, emission.g, emission.b, 0.f};
      std::copy(extra, extra + 8, item.instance + 16);
      // Measured to the object's origin, not to its nearest point. Opaque items are not ordered by
      // distance and go without it.
      if (item.transparent) item.distance = Vector3::Distance(model.GetPosition(), eye);
    }
  }
  // Opaque first, grouped so that equal meshes and materials sit together; then the
  // transparent ones from far to near.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // DrawItems switches to blending once and does not switch back, so no opaque item may follow a
    // transparent one.
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.distance > b.distance;
    if (a.lit != b.lit) return a.lit;
    // Texture ids and mesh pointers have no meaningful order; comparing them just brings equal
    // ones together. The keys must cover those of the run test in DrawItems, or equal items would
    // be scattered over several draws.
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.subMesh < b.subMesh;
  });
  // Packed after the sort, so that the instance at index i belongs to items_[i].
  instances_.resize(items_.size() * kInstanceFloats);
  for (std::size_t i = 0; i < items_.size(); ++i)
    std::copy(items_[i].instance, items_[i].instance + kInstanceFloats,
              instances_.begin() + static_cast<std::ptrdiff_t>(i * kInstanceFloats));
}

// Fills the lighting, ambient and fog uniforms. glUniform calls act on the program in use, so
// `program` must already be current, as DrawItems makes it.
void ScenePass::SetLighting(const GlProgram& program, const Camera& camera) {
  float positions[kMaxLights * 4] = {};
  float directions[kMaxLights * 4] = {};
  float colors[kMaxLights * 4] = {};
  // Suns light everything; of the lamps, those nearest the camera matter most.
  const Vector3 eye = camera.GetTransform().GetPosition();
  // For a lamp this is the distance from the eye to the edge of its range, smaller ranking first.
  // A lamp 30 m away with a range of 25 scores 5 and goes before one 10 m away with a range of 2,
  // which scores 8.
  const auto reach = [&eye](const Light* light) {
    if (light->Type() == LightType::Directional) return -1.f;
    return Vector3::Distance(light->GetTransform().GetPosition(), eye) - light->Range();
  };
  lights_.clear();
  for (const Light* light : Light::AllLights()) {
    if (light->IsActiveAndEnabled() && light->Intensity() > 0.f) lights_.push_back(light);
  }
  // Ranking is needed only when there are too many lights; otherwise they are sent in the order
  // found. The partial sort orders just the ones that are kept.
  if (lights_.size() > static_cast<std::size_t>(kMaxLights)) {
    std::partial_sort(lights_.begin(), lights_.begin() + kMaxLights, lights_.end(),
                      [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    lights_.resize(kMaxLights);
  }
  int count = 0;
  for (const Light* light : lights_) {
    const Transform& pose = light->GetTransform();
    const Vector3 at = pose.GetPosition();
    const Vector3 along = pose.Forward();
    // These numbers are the ones the fragment shader tests in uLightPosition's w; whatever is
    // neither directional nor point is sent as a spot.
    const float type = light->Type() == LightType::Directional ? 0.f
                       : light->Type() == LightType::Point     ? 1.f
                                                               : 2.f;
    // The shader compares cosines, so the full cone angle is halved first: a spot of 60 degrees
    // gives cos 30, about 0.866. Other light types carry the value too, but the shader does not
    // read it for them.
    const float halfCone = std::cos(light->SpotAngle() * 0.5f * Mathf::Deg2Rad);
    const Color c = ToLinearIntensity(light->GetColor(), light->Intensity());
    const float p[4] = {at.x, at.y, at.z, type};
    const float d[4] = {along.x, along.y, along.z, halfCone};
    const float k[4] = {c.r, c.g, c.b, light->Range()};
    std::copy(p, p + 4, positions + count * 4);
    std::copy(d, d + 4, directions + count * 4);
    std::copy(k, k + 4, colors + count * 4);
    ++count;
  }
  glUniform1i(program.Uniform("uLightCount"), count);
  // The whole arrays are sent, with zeros in unused slots; uLightCount stops the shader's loop
  // before those.
  glUniform4fv(program.Uniform("uLightPosition"), kMaxLights, positions);
  glUniform4fv(program.Uniform("uLightDirection"), kMaxLights, directions);
  glUniform4fv(program.Uniform("uLightColor"), kMaxLights, colors);

  const float intensity = RenderSettings::AmbientIntensity();
  Color sky = RenderSettings::AmbientSkyColor();
  Color equator = RenderSettings::AmbientEquatorColor();
  Color ground = RenderSettings::AmbientGroundColor();
  // With three equal colours the shader's blend by normal gives the same light in every direction,
  // so flat mode needs no branch there.
  if (RenderSettings::GetAmbientMode() == AmbientMode::Flat) equator = ground = sky;
  const auto set = [&](const char* name, const Color& c) {
    glUniform3f(program.Uniform(name), c.r * intensity, c.g * intensity, c.b * intensity);
  };
  set("uAmbientSky", sky);
  set("uAmbientEquator", equator);
  set("uAmbientGround", ground);

  // The values match uFogMode in the fragment shader, 0 leaving the fog out.
  int fogMode = 0;
  if (RenderSettings::Fog()) {
    switch (RenderSettings::GetFogMode()) {
      case FogMode::Linear:
        fogMode = 1;
        break;
      case FogMode::Exponential:
        fogMode = 2;
        break;
      case FogMode::ExponentialSquared:
        fogMode = 3;
        break;
    }
  }
  const Color fog = RenderSettings::FogColor();
  glUniform1i(program.Uniform("uFogMode"), fogMode);
  glUniform3f(program.Uniform("uFog"), RenderSettings::FogDensity(),
              RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance());
  glUniform3f(program.Uniform("uFogColor"), fog.r, fog.g, fog.b);
  glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
}

void ScenePass::DrawItems(const Matrix4x4& viewProjection, const Camera& camera,
                          const SkyPass::Colours* sky, FrameStats& stats) {
  // The sky goes between the opaque items and the transparent ones: at the far plane behind the
  // opaque world it shades only the pixels the world leaves, and what is transparent lies over it.
  if (items_.empty() || !lit_.Valid()) {
    // An empty world, or a lit program that is not valid, must still show the sky.
    if (sky) sky_.Draw(camera, *sky, stats);
    return;
  }
  // glVertexAttribPointer takes whichever buffer is bound here at the time of the call, so this
  // binding has to last through the loop below, including the sky drawn in the middle of it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Giving the buffer new storage lets the driver keep the old contents for draws still pending
  // from an earlier camera instead of waiting for them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
               instances_.data(), GL_STREAM_DRAW);
  lit_.Use();
  glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m00);
  static const int horizontalBend = Shader::PropertyToId(kHorizontalBend);
  static const int verticalBend = Shader::PropertyToId(kVerticalBend);
  const Vector3 eye = camera.GetTransform().GetPosition();
  glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
  glUniform2f(lit_.Uniform("uBend"), Shader::GetGlobalFloat(horizontalBend) * kHorizontalBendScale,
              Shader::GetGlobalFloat(verticalBend) * kVerticalBendScale);
  glUniform1i(lit_.Uniform("uTexture"), 0);
  SetLighting(lit_, camera);
  const GLint litFlag = lit_.Uniform("uLit");
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise triangles face the viewer in this world
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  bool blending = false;
  for (std::size_t first = 0; first < items_.size();) {
    const Item& head = items_[first];
    std::size_t end = first + 1;
    // Transparent items draw one by one (far to near), opaque ones in runs of equal keys.
    if (!head.transparent) {
      // Neighbours with equal keys become one instanced draw: items A, A, A, B take two draws, of
      // 3 instances and 1.
      while (end < items_.size() && !items_[end].transparent && items_[end].lit == head.lit &&
             items_[end].texture == head.texture && items_[end].mesh == head.mesh &&
             items_[end].subMesh == head.subMesh)
        ++end;
    }
    // Runs once, at the first transparent item. The sort puts the rest behind it, so the state set
    // here holds to the end of the loop.
    if (head.transparent && !blending) {
      if (sky) {
        sky_.Draw(camera, *sky, stats);
        // Marks the sky as drawn, so the call after the loop does not draw it again.
        sky = nullptr;
        // The sky pass uses a program of its own, so the lit one is made current again. Its
        // uniforms are stored in the program and need not be sent a second time.
        lit_.Use();
        glEnable(GL_CULL_FACE);
      }
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent items are still tested against the opaque world but leave no depth, so one
      // cannot cut away another drawn after it.
      glDepthMask(GL_FALSE);
      blending = true;
    }
    glUniform1i(litFlag, head.lit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, head.texture);
    glBindVertexArray(head.mesh->vao);
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    // The attributes start at the run's first instance instead of passing a base instance to the
    // draw, which GL 3.3 core does not offer. A run from item 3 starts at byte 288, and its colour
    // lies 64 bytes further on.
    const std::uintptr_t base = first * stride;
    for (GLuint column = 0; column < 6; ++column) {
      // Sets the pointers alone; the mesh's vertex array must already have these attributes
      // enabled and advancing once per instance.
      glVertexAttribPointer(GpuMeshes::kInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    }
    const GpuMesh::Range& range = head.mesh->subMeshes[static_cast<std::size_t>(head.subMesh)];
    const auto count = static_cast<GLsizei>(end - first);
    // The index buffer comes from the bound vertex array. range.first counts indices, and each
    // takes 4 bytes, so index 300 lies at byte 1200.
    glDrawElementsInstanced(
        GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * 4u), count);
    ++stats.drawCalls;
    stats.instances += count;
    stats.triangles += static_cast<long long>(range.count / 3) * count;
    first = end;
  }
  // Reached with the sky still waiting when no item was transparent.
  if (sky) sky_.Draw(camera, *sky, stats);
  // With the mesh's vertex array unbound, attribute changes made by later passes cannot alter it.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

// Turns the particles into squares facing the camera, two triangles each, and draws the particles
// of all active systems in a single call.
void ScenePass::DrawParticles(const Camera& camera, const Matrix4x4& viewProjection,
                              FrameStats& stats) {
  static const int colorId = Shader::PropertyToId("_Color");
  static const int tintId = Shader::PropertyToId("_TintColor");
  particleVertices_.clear();
  const Vector3 right = camera.GetTransform().Right();
  const Vector3 up = camera.GetTransform().Up();
  for (Renderer* renderer : Renderer::AllEnabled()) {
    if (renderer->Kind() != RendererKind::Particle || !renderer->IsActiveAndEnabled()) continue;
    const ParticleSystem* system = renderer->GetGameObject().GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) continue;
    Color tint = Color::White();
    if (const auto material = renderer->SharedMaterial()) {
      // _TintColor wins over _Color when a material has both; with neither, the particles keep
      // their start colour.
      if (material->HasProperty(tintId))
        tint = material->GetColor(tintId);
      else if (material->HasProperty(colorId))
        tint = material->GetColor(colorId);
    }
    const Color base = system->main.startColor * tint;
    const float half = system->main.startSize * 0.5f;
    // The floor avoids a division by zero for a system whose lifetime is 0.
    const float lifetime = std::max(system->main.startLifetime, 1e-4f);
    for (const ParticleSystem::Particle& particle : system->Particles()) {
      // Fades out over its last part of life.
      const float alpha = base.a * Mathf::Clamp01(particle.remainingLifetime / lifetime * 2.f);
      // Built from the camera's own right and up axes, so the square stays parallel to the picture
      // however the camera turns.
      const Vector3 r = right * half;
      const Vector3 u = up * half;
      const Vector3 corners[4] = {particle.position - r - u, particle.position - r + u,
                                  particle.position + r + u, particle.position + r - u};
      const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      // Corners run bottom left, top left, top right, bottom right; the two triangles share the
      // diagonal from 0 to 2.
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vector3& p = corners[corner];
        particleVertices_.push_back(
            {p.x, p.y, p.z, uv[corner][0], uv[corner][1], base.r, base.g, base.b, alpha});
      }
    }
  }
  // With no live particles or no valid program, neither an upload nor a draw call is made.
  if (particleVertices_.empty() || !particles_.Valid()) return;
  particles_.Use();
  glUniformMatrix4fv(particles_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m00);
  particleStream_.Upload(particleVertices_);
  particleStream_.DrawBlendedOverDepth(particleVertices_.size(), GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA, stats);
}

}  // namespace vex
