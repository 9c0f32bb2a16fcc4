// The shadow map and the camera passes.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "render/gl.h"
#include "render/mesh.h"
#include "render/renderer_state.h"
#include "render/sprite_renderer_pass.h"

namespace hf {
namespace {

constexpr int kShadowSize = 1024;

// The Rec. 709 weights, in which green counts most: pure green at intensity 1 (0.7152) outranks
// pure red at intensity 3 (0.6378).
float luminance(Color c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// The layer must be 0 to 31, since shifting a 32-bit value further is undefined.
bool onLayer(std::uint32_t mask, int layer) {
  return (mask >> layer) & 1u;
}

// The main light: the brightest enabled directional light; ties go to the older id.
const DirectionalLight* mainLight(const RenderWorld& world) {
  const DirectionalLight* best = nullptr;
  RenderId bestId = 0;
  for (const auto& [id, l] : world.directionalLights()) {
    if (!l.enabled) continue;
    float power = luminance(l.color) * l.intensity;
    // Starting from -1 lets an enabled light of power 0 win when there is no other.
    float bestPower = best ? luminance(best->color) * best->intensity : -1;
    if (power > bestPower || (power == bestPower && id < bestId)) best = &l, bestId = id;
  }
  return best;
}

// Brightest first; equal ones by age, so the choice does not depend on hashing.
template <class Light>
struct Ranked {
  float power;
  RenderId id;
  const Light* light;
  // Greater power compares as less, so std::sort puts it first.
  bool operator<(const Ranked& o) const { return power != o.power ? power > o.power : id < o.id; }
};

// Compares the enumerators' values, so ShadowMode must stay declared from the weakest mode to the
// strongest.
ShadowMode lower(ShadowMode a, ShadowMode b) {
  return int(a) < int(b) ? a : b;
}

// The six clip planes of a view-projection matrix. A point is inside when -w <= x <= w, and
// likewise for y and z, which turns into sums and differences of the matrix rows. GLM stores
// columns, so the transpose makes t[i] row i.
struct Frustum {
  std::array<Vec4, 6> planes;
  explicit Frustum(const Mat4& m) {
    Mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  }
  // Rejects a box only when it lies wholly behind one plane, so a box near a corner of the frustum
  // may pass though it is not visible. For the plane x + 1 >= 0 and a half size of 0.6, a centre
  // at x = -1.5 gives -0.5, not below -0.6, and is kept; one at -1.7 gives -0.7 and is rejected.
  // The planes need no normalising, as both sides scale alike.
  bool sees(const Bounds& b) const {
    Vec3 c = b.centre(), e = b.size() * 0.5f;
    for (const Vec4& p : planes) {
      Vec3 n(p);
      if (glm::dot(n, c) + p.w < -glm::dot(glm::abs(n), e)) return false;
    }
    return true;
  }
};

// A mesh instance or a sprite set.
struct Draw {
  // Exactly one of the two pointers is set, and a null sprites marks a mesh. The depth is that of
  // the bounds' centre along the camera's forward axis.
  const MeshInstance* instance;
  const SpriteSet* sprites;
  float depth;
};

// Blended surfaces are still tested against depth but do not write it, so they cannot hide each
// other. The depth mask also governs glClear, so opaque must be set again before depth is cleared.
// Both blend functions keep the target's alpha, and additive adds the colour in full whatever its
// alpha.
void setBlend(BlendMode mode) {
  if (mode == BlendMode::opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (mode == BlendMode::additive) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
}

void setCulling(bool doubleSided) {
  if (doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
}

// Shared by the lit and the shadow pass, so that a dissolving mesh and its shadow are given the
// same values.
void setDissolve(const Program& p, const LitUniforms& u, const Material& m) {
  p.set(u.dissolve, m.dissolve);
  p.set(u.dissolveWidth, m.dissolveEdgeWidth);
  p.set(u.dissolveByHeight, m.dissolveByHeight ? 1 : 0);
  p.set(u.dissolveHeight, m.dissolveHeight);
}

// The material's uniforms and texture (on unit 1, rebound only when it changes).
void setMaterial(const Program& p, const LitUniforms& u, const Material& m, unsigned& bound) {
  p.set(u.baseColor, m.baseColor.vec());
  unsigned texture = m.texture ? m.texture->handle() : 0;
  p.set(u.hasTexture, texture ? 1 : 0);
  // Without a texture the old one stays on unit 1 and bound still names it, so the next material
  // that uses it needs no new bind.
  if (texture && texture != bound) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    bound = texture;
  }
  p.set(u.metalness, m.metalness);
  p.set(u.smoothness, m.smoothness);
  p.set(u.emission, Vec3(m.emission.r, m.emission.g, m.emission.b));
  p.set(u.unlit, m.unlit ? 1 : 0);
  p.set(u.receiveShadows, m.receiveShadows ? 1 : 0);
  p.set(u.dissolveEdge, Vec3(m.dissolveEdgeColor.r, m.dissolveEdgeColor.g, m.dissolveEdgeColor.b));
  setDissolve(p, u, m);
}

}  // namespace

// OpenGL reports -1 for a uniform the linked program does not use, and ignores uploads to -1.
// Locations belong to one program, so each program needs its own lookup.
void LitUniforms::find(const Program& p) {
  model = p.location("u_model");
  normalMatrix = p.location("u_normalMatrix");
  baseColor = p.location("u_baseColor");
  hasTexture = p.location("u_hasTexture");
  metalness = p.location("u_metalness");
  smoothness = p.location("u_smoothness");
  emission = p.location("u_emission");
  unlit = p.location("u_unlit");
  dissolve = p.location("u_dissolve");
  dissolveEdge = p.location("u_dissolveEdge");
  dissolveWidth = p.location("u_dissolveWidth");
  dissolveByHeight = p.location("u_dissolveByHeight");
  dissolveHeight = p.location("u_dissolveHeight");
  receiveShadows = p.location("u_receiveShadows");
  dirCount = p.location("u_dirCount");
  dirToward = p.location("u_dirToward");
  dirColor = p.location("u_dirColor");
  pointCount = p.location("u_pointCount");
  pointPosition = p.location("u_pointPosition");
  pointColor = p.location("u_pointColor");
}

// Fits an orthographic projection around the casters of the main light and draws their depth. Must
// run before gatherLights, which reads shadowReady, and before drawCameras, which uploads the
// light's matrix. Each early return leaves shadowReady false, so shadows are turned off instead of
// being read from an old map.
void Renderer::State::drawShadowMap(const RenderWorld& world) {
  shadowReady = false;
  const DirectionalLight* light = mainLight(world);
  if (!light || light->shadows == ShadowMode::none || applied.shadows == ShadowMode::none) return;
  Bounds casters;
  std::vector<const MeshInstance*> list;
  for (const auto& [id, i] : world.instances()) {
    if (!i.visible || !i.mesh || !i.material.castShadows || !onLayer(light->layerMask, i.layer)) {
      continue;
    }
    casters.add(transformBounds(i.mesh->bounds(), i.world));
    list.push_back(&i);
  }
  if (list.empty()) return;

  Vec3 toward = glm::normalize(light->towardLight);
  // The up vector must not be parallel to the view direction. Within about 8 degrees of vertical
  // the z axis takes over.
  Vec3 up = std::abs(toward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Vec3 centre = casters.centre();
  // Half the box's diagonal plus a little, which puts the eye outside the casters: a box of 2 x 2
  // x 1 has the diagonal 3 and gives 1.6.
  float radius = glm::length(casters.size()) * 0.5f + 0.1f;
  Mat4 view = glm::lookAtLH(centre + toward * radius, centre, up);
  Vec3 lo{1e30f}, hi{-1e30f};
  // Each bit of c picks max or min on one axis: c = 5 (binary 101) is max x, min y, max z.
  for (int c = 0; c < 8; ++c) {
    Vec3 corner{c & 1 ? casters.max.x : casters.min.x, c & 2 ? casters.max.y : casters.min.y,
                c & 4 ? casters.max.z : casters.min.z};
    Vec3 p = Vec3(view * Vec4(corner, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // A margin of a few texels keeps the filter taps at the border inside the map.
  Vec2 pad = Vec2(hi - lo) * (4.0f / kShadowSize);
  // The view is left-handed, so z grows away from the light and lo.z is the near side. The extra
  // half unit at each end keeps the depth range above zero for flat casters.
  Mat4 projection = glm::orthoLH_NO(lo.x - pad.x, hi.x + pad.x, lo.y - pad.y, hi.y + pad.y,
                                    lo.z - 0.5f, hi.z + 0.5f);
  lights.lightViewProjection = projection * view;

  // Created when a shadow is first needed and then kept, since its size does not depend on the
  // screen.
  if (!shadowMap) {
    shadowMap = std::make_unique<RenderTarget>(
        RenderTargetDesc{kShadowSize, kShadowSize, ColorFormat::none, true, 1, true, true});
  }
  shadowMap->bind();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // With depth writes off, the clear below would do nothing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces are drawn, so an open mesh such as a single wall casts a shadow from either side.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, so that lit surfaces do not shadow themselves
  // through rounding.
  glPolygonOffset(1.5f, 3.0f);
  shadow->use();
  shadow->set("u_viewProjection", lights.lightViewProjection);
  LitUniforms u;
  u.find(*shadow);
  int model = shadow->location("u_model");
  for (const MeshInstance* i : list) {
    shadow->set(model, i->world);
    setDissolve(*shadow, u, i->material);
    i->mesh->draw();
    stats.triangles += i->mesh->triangleCount();
    ++stats.draws;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowReady = true;
  stats.shadowDrawn = true;
}

// Collects the frame's lights into the fixed slots of FrameLights: up to 3 directional and 8 point
// lights. Run it after drawShadowMap, since shadowReady decides whether shadows are on. A light's
// direction must not be zero, because it is normalized.
void Renderer::State::gatherLights(const RenderWorld& world) {
  FrameLights& f = lights;
  f.directionalCount = 0;
  f.pointCount = 0;
  const DirectionalLight* main = mainLight(world);
  f.shadows = ShadowMode::none;
  if (main) {
    // The weaker of the light's mode and the quality's mode wins.
    f.shadows = shadowReady ? lower(main->shadows, applied.shadows) : ShadowMode::none;
    f.shadowStrength = main->shadowStrength;
  }
  auto addDirectional = [&](const DirectionalLight& l) {
    int n = f.directionalCount++;
    f.toward[n] = glm::normalize(l.towardLight);
    f.color[n] = Vec3(l.color.r, l.color.g, l.color.b) * l.intensity;
    f.directionalMask[n] = l.layerMask;
  };
  // Added first, so the main light is sure of a slot however many others there are.
  if (main) addDirectional(*main);
  std::vector<Ranked<DirectionalLight>> others;
  for (const auto& [id, l] : world.directionalLights()) {
    if (l.enabled && &l != main) others.push_back({luminance(l.color) * l.intensity, id, &l});
  }
  std::sort(others.begin(), others.end());
  for (const auto& [power, id, l] : others) {
    if (f.directionalCount < 3) addDirectional(*l);
  }
  std::vector<Ranked<PointLight>> points;
  for (const auto& [id, l] : world.pointLights()) {
    // Lights without intensity are left out here, so they cannot take one of the 8 slots.
    if (l.enabled && l.intensity > 0) points.push_back({luminance(l.color) * l.intensity, id, &l});
  }
  std::sort(points.begin(), points.end());
  for (const auto& [power, id, l] : points) {
    // The list is sorted, so the dimmest lights are dropped. The choice holds for the whole frame
    // and ignores how near a light is to what is drawn.
    if (f.pointCount == 8) break;
    int n = f.pointCount++;
    // The fourth component carries the range, kept at 0.01 or more so that the shader is never
    // given zero.
    f.pointPosition[n] = Vec4(l->position, std::max(l->range, 0.01f));
    f.pointColor[n] = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
    f.pointMask[n] = l->layerMask;
  }
}

namespace {

// Uploads the lights that reach one layer.
void uploadLights(const Program& p, const LitUniforms& u, const FrameLights& f, int layer) {
  // Packs the lights that pass the mask to the front: if lights 0 and 2 of three reach the layer,
  // they go to slots 0 and 1 and the count is 2.
  std::array<Vec3, 3> toward{}, color{};
  int d = 0;
  for (int i = 0; i < f.directionalCount; ++i) {
    if (!onLayer(f.directionalMask[i], layer)) continue;
    toward[d] = f.toward[i];
    color[d++] = f.color[i];
  }
  std::array<Vec4, 8> position{};
  std::array<Vec3, 8> pointColor{};
  int n = 0;
  for (int i = 0; i < f.pointCount; ++i) {
    if (!onLayer(f.pointMask[i], layer)) continue;
    position[n] = f.pointPosition[i];
    pointColor[n++] = f.pointColor[i];
  }
  p.set(u.dirCount, d);
  // With no lights there is nothing to upload, and the count of 0 already covers old values left
  // in the arrays.
  if (d) glUniform3fv(u.dirToward, d, &toward[0].x);
  if (d) glUniform3fv(u.dirColor, d, &color[0].x);
  p.set(u.pointCount, n);
  if (n) glUniform4fv(u.pointPosition, n, &position[0].x);
  if (n) glUniform3fv(u.pointColor, n, &pointColor[0].x);
}

// The lights that reach a layer, as a bit set: draws on layers with the same set share uploads.
std::uint32_t lightSignature(const FrameLights& f, int layer) {
  // Bits 0 to 2 stand for directional lights and bits 3 to 10 for point lights: directional 0 and
  // point 1 give 1 + 16 = 17. At most 11 bits are used, so ~0u can never be a real result and
  // drawCameras uses it for "nothing uploaded yet".
  std::uint32_t s = 0;
  for (int i = 0; i < f.directionalCount; ++i)
    s |= std::uint32_t(onLayer(f.directionalMask[i], layer)) << i;
  for (int i = 0; i < f.pointCount; ++i)
    s |= std::uint32_t(onLayer(f.pointMask[i], layer)) << (3 + i);
  return s;
}

}  // namespace

// Draws the enabled cameras one after another into the same scene target, each within its own
// viewport: cull, sort, then opaque before blended. Outlined meshes are gathered on the way and
// drawn into outlineMask at the end, for postProcess to use. Needs the results of gatherLights.
void Renderer::State::drawCameras(const RenderWorld& world) {
  // A negative model location means the lookup has not been done yet.
  if (litUniforms.model < 0) litUniforms.find(*lit);
  const LitUniforms& u = litUniforms;
  scene->bind();
  // The scissor also limits glClear, and here the whole target must be cleared.
  glDisable(GL_SCISSOR_TEST);
  Color back = world.background();
  glClearColor(back.r, back.g, back.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  std::vector<std::pair<RenderId, const CameraDesc*>> cameras;
  for (const auto& [id, c] : world.cameras()) {
    if (c.enabled) cameras.push_back({id, &c});
  }
  // Lower depth draws first, so higher cameras lie on top. Equal depths go by id, which keeps the
  // order independent of the container.
  std::sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
    return a.second->depth != b.second->depth ? a.second->depth < b.second->depth
                                              : a.first < b.first;
  });
  // An outlined mesh drawn after all cameras, so it keeps the viewport and matrix of the camera
  // that saw it. A mesh seen by two cameras has two entries. The pointer refers into the world,
  // which must not change meanwhile.
  struct MaskDraw {
    Vec4 viewport;
    Mat4 viewProjection;
    const MeshInstance* instance;
  };
  std::vector<MaskDraw> masks;
  const Vec2 viewSize{float(viewWidth), float(viewHeight)};
  const bool ldr = !applied.hdr || !hdrSupported;

  for (const auto& [cameraId, camera] : cameras) {
    const CameraDesc& c = *camera;
    Vec4 vp = glm::round(viewportPixels(c, viewSize));
    // Also keeps the aspect ratio below from dividing by zero.
    if (vp.z < 1 || vp.w < 1) continue;
    // Must come before this camera's own clear and draws, so that only the picture behind it is
    // blurred. The radius is a fraction of the view's height: 0.02 at 1000 rows is 20 pixels.
    if (c.blurBehind && world.depthOfField()) {
      blurBehind(world.depthOfFieldRadius() * float(viewHeight));
      scene->bind();
    }
    glViewport(GLint(vp.x), GLint(vp.y), GLsizei(vp.z), GLsizei(vp.w));
    // glViewport does not limit glClear, so the scissor keeps this camera's clear off the rest of
    // the picture.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(vp.x), GLint(vp.y), GLsizei(vp.z), GLsizei(vp.w));
    glDepthMask(GL_TRUE);
    if (c.clear == ClearMode::colorAndDepth) {
      glClearColor(c.clearColor.r, c.clearColor.g, c.clearColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (c.clear == ClearMode::depthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    Mat4 viewProjection = projectionMatrix(c, vp.z / vp.w) * viewMatrix(c);
    Frustum frustum(viewProjection);
    Vec3 eye = cameraPosition(c), forward = cameraForward(c);
    std::vector<Draw> opaque, blended;
    for (const auto& [id, i] : world.instances()) {
      if (!i.visible || !i.mesh || !onLayer(c.layerMask, i.layer)) continue;
      Bounds b = transformBounds(i.mesh->bounds(), i.world);
      if (!frustum.sees(b)) continue;
      Draw d{&i, nullptr, glm::dot(b.centre() - eye, forward)};
      (i.material.blend == BlendMode::opaque ? opaque : blended).push_back(d);
      // Reached only after the frustum test, so meshes out of sight add nothing to the mask.
      if (i.outline) masks.push_back({vp, viewProjection, &i});
    }
    for (const auto& [id, s] : world.spriteSets()) {
      if (!s.visible || s.vertices.empty() || !onLayer(c.layerMask, s.layer)) continue;
      Bounds b = transformBounds(s.bounds, s.world);
      if (!frustum.sees(b)) continue;
      Draw d{nullptr, &s, glm::dot(b.centre() - eye, forward)};
      // A sprite set with an alpha cutoff is sorted with the opaque draws whatever its blend mode.
      bool solid = s.alphaCutoff > 0 || s.material.blend == BlendMode::opaque;
      (solid ? opaque : blended).push_back(d);
    }
    const SpriteCamera spriteCamera{eye, forward, glm::normalize(Vec3(c.world[0])),
                                    glm::normalize(Vec3(c.world[1]))};
    // Near first for opaque (hidden pixels skip shading), far first for what blends.
    std::sort(opaque.begin(), opaque.end(),
              [](const Draw& a, const Draw& b) { return a.depth < b.depth; });
    std::sort(blended.begin(), blended.end(),
              [](const Draw& a, const Draw& b) { return a.depth > b.depth; });

    // Meshes and sprite sets take turns in depth order, each with its own program.
    const Ambient& a = world.ambient();
    // Sets what stays the same for a whole camera. Uniforms belong to a program, so this runs
    // whenever the program changes. It ends with texture 0 on unit 1, which is why boundTexture
    // goes back to 0 after it.
    auto begin = [&](const Program& p) {
      p.use();
      p.set("u_viewProjection", viewProjection);
      p.set("u_lightViewProjection", lights.lightViewProjection);
      p.set("u_eye", eye);
      p.set("u_viewForward", forward);
      p.set("u_orthographic", c.projection == Projection::orthographic ? 1 : 0);
      p.set("u_sky", Vec3(a.sky.r, a.sky.g, a.sky.b));
      p.set("u_ground", Vec3(a.ground.r, a.ground.g, a.ground.b));
      p.set("u_shadowMode", int(lights.shadows));
      p.set("u_shadowStrength", lights.shadowStrength);
      p.set("u_shadowTexel", Vec2(1.0f / kShadowSize));
      p.set("u_ldr", ldr ? 1 : 0);
      p.set("u_exposure", applied.exposure);
      bindTexture(p, "u_shadowMap", 0,
                  shadowMap && lights.shadows != ShadowMode::none ? shadowMap->depthTexture() : 0);
      glActiveTexture(GL_TEXTURE1);
      p.set("u_texture", 1);
      glBindTexture(GL_TEXTURE_2D, 0);
    };
    // Reset for each camera, so its first draw runs begin with the new matrices even if the
    // program is the same as before.
    const Program* current = nullptr;
    unsigned boundTexture = 0;
    std::uint32_t signature = ~0u;
    glEnable(GL_DEPTH_TEST);
    // Lets a surface at exactly the same depth draw over an earlier one. Set again here because
    // the shadow pass leaves GL_LESS.
    glDepthFunc(GL_LEQUAL);

    // All opaque draws come first, so blended ones are tested against complete depth.
    for (const std::vector<Draw>* list : {&opaque, &blended}) {
      for (const Draw& d : *list) {
        const bool isSprite = d.sprites != nullptr;
        const Program& p = isSprite ? sprites->program() : *lit;
        const LitUniforms& pu = isSprite ? sprites->uniforms() : u;
        if (&p != current) {
          begin(p);
          current = &p;
          boundTexture = 0;
          signature = ~0u;
        }
        const Material& m = isSprite ? d.sprites->material : d.instance->material;
        const int layer = isSprite ? d.sprites->layer : d.instance->layer;
        const Mat4& model = isSprite ? d.sprites->world : d.instance->world;
        std::uint32_t sig = lightSignature(lights, layer);
        if (sig != signature) {
          uploadLights(p, pu, lights, layer);
          signature = sig;
        }
        p.set(pu.model, model);
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) turns into (0.5, 1, 1) for normals. The matrix must be invertible, so no axis may be
        // scaled to zero.
        p.set(pu.normalMatrix, glm::transpose(glm::inverse(Mat3(model))));
        setMaterial(p, pu, m, boundTexture);
        if (isSprite) {
          stats.triangles += sprites->draw(*d.sprites, spriteCamera);
        } else {
          setBlend(m.blend);
          setCulling(m.doubleSided);
          d.instance->mesh->draw();
          stats.triangles += d.instance->mesh->triangleCount();
        }
        ++stats.draws;
      }
    }
    // The last blended draw may have left depth writes off and blending on, which would upset the
    // next clear and the mask pass.
    setBlend(BlendMode::opaque);
  }

  // When nothing is outlined the mask keeps its old content, and postProcess does not read it.
  anyOutline = !masks.empty();
  if (anyOutline) {
    outlineMask->bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Without a depth test an outlined mesh is marked whole, even where other meshes hide it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    mask->use();
    for (const MaskDraw& d : masks) {
      glViewport(GLint(d.viewport.x), GLint(d.viewport.y), GLsizei(d.viewport.z),
                 GLsizei(d.viewport.w));
      mask->set("u_viewProjection", d.viewProjection);
      mask->set("u_model", d.instance->world);
      mask->set("u_color", d.instance->outline->vec());
      d.instance->mesh->draw();
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace hf
