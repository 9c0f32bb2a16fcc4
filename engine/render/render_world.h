#pragma once
#include "core/layers.h"
// What the renderer draws: mesh instances, sprite sets, lights and cameras, each held by id. Scene
// objects keep the ids and push changes; the world keeps the resources. An id never comes back
// after removal, so a stale id finds nothing (calls with it do nothing and lookups return nullptr).
// Every change counts up revision(); the renderer draws the 3D view again only when that moved.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mesh_data.h"

namespace hf {

class Mesh;

using RenderId = std::uint32_t;  // 0 is no instance, light or camera

struct MeshInstance {
  std::shared_ptr<const Mesh> mesh;  // may be empty: draws nothing
  Material material;
  Mat4 world{1};
  int layer = 0;  // 0..31; a camera draws it when bit `layer` of its mask is set
  bool visible = true;
  std::optional<Color> outline;  // a glowing edge of this colour around the shape
};

// A corner of a textured quad drawn in the 3D view (particles, 3D text, world sprites).
struct SpriteVertex {
  Vec3 position{0};  // in the set's space: the corner, or for billboards the quad's centre
  Vec2 offset{0};    // billboards: the corner from the centre along the camera's right and up,
                     // world units (times the set's scale); 0 for fixed quads
  Vec2 uv{0};        // v up
  Color color;       // linear, straight alpha, may exceed 1 (glows); times texture and base colour
};

// Quads drawn in the 3D view with the lit or unlit shading of meshes. Quads cast no shadow.
struct SpriteSet {
  std::vector<SpriteVertex>
      vertices;       // four a quad: bottom left, bottom right, top right, top left
  Material material;  // texture, baseColor, blend, unlit, emission, doubleSided, receiveShadows
  Mat4 world{1};
  int layer = 0;
  bool visible = true;
  // Vertices are centres with offsets in the camera's plane, so every quad faces every camera.
  bool billboard = false;
  // Alpha-blended quads drawn back to front one by one for each camera (particles).
  bool sortQuads = false;
  // Above 0: a cutout, drawn with opaque meshes; texels of lower alpha are dropped.
  float alphaCutoff = 0;
  // The front of fixed quads in the set's space, for lighting (they face -z: a camera in front).
  Vec3 normal{0, 0, -1};
  Bounds bounds;  // in the set's space, offsets included; kept by the world
};

class RenderWorld {
 public:
  RenderId addInstance(MeshInstance instance);
  RenderId addInstance(std::shared_ptr<const Mesh> mesh, const Material& material,
                       const Mat4& world, int layer = 0);
  void removeInstance(RenderId id);
  // A matrix equal to the present one changes nothing (and does not wake the renderer).
  void setMatrix(RenderId id, const Mat4& world);
  void setLayer(RenderId id, int layer);
  void setVisible(RenderId id, bool visible);
  void setMesh(RenderId id, std::shared_ptr<const Mesh> mesh);
  void setOutline(RenderId id, std::optional<Color> color);
  const MeshInstance* instance(RenderId id) const;
  // The instance's own material to change in place; counts as a change. nullptr for a stale id.
  Material* editMaterial(RenderId id);

  // Sprite sets. A set that replaces one with the same vertices still counts as a change.
  RenderId addSprites(SpriteSet set);
  void setSprites(RenderId id, SpriteSet set);
  // Equal values change nothing.
  void setSpritesMatrix(RenderId id, const Mat4& world);
  void setSpritesVisible(RenderId id, bool visible);
  void setSpritesLayer(RenderId id, int layer);
  void removeSprites(RenderId id);
  const SpriteSet* sprites(RenderId id) const;

  RenderId addDirectionalLight(const DirectionalLight& light);
  RenderId addPointLight(const PointLight& light);
  void setDirectionalLight(RenderId id, const DirectionalLight& light);
  void setPointLight(RenderId id, const PointLight& light);
  void removeLight(RenderId id);
  const DirectionalLight* directionalLight(RenderId id) const;
  const PointLight* pointLight(RenderId id) const;

  RenderId addCamera(const CameraDesc& camera);
  void setCamera(RenderId id, const CameraDesc& camera);
  void removeCamera(RenderId id);
  const CameraDesc* camera(RenderId id) const;

  // Setting a light, camera or ambient equal to the present one changes nothing.
  void setAmbient(const Ambient& ambient);
  const Ambient& ambient() const { return ambient_; }
  // What the screen shows where no camera draws (default black).
  void setBackground(Color color);
  Color background() const { return background_; }
  // Blurs what lies behind cameras marked blurBehind (the close-up).
  void setDepthOfField(bool on);
  bool depthOfField() const { return depthOfField_; }
  // The blur's reach as a fraction of the screen's height (default 0.015: 14 pixels of 960).
  void setDepthOfFieldRadius(float fraction);
  float depthOfFieldRadius() const { return depthOfFieldRadius_; }

  std::uint64_t revision() const { return revision_; }
  // Counts up when something that casts a shadow moved, so the shadow map is drawn again.
  std::uint64_t shadowRevision() const { return shadowRevision_; }
  // Marks the view changed, for changes the world cannot see (a texture's pixels were replaced).
  void touch() { ++revision_; }

  const std::unordered_map<RenderId, MeshInstance>& instances() const { return instances_; }
  const std::unordered_map<RenderId, SpriteSet>& spriteSets() const { return sprites_; }
  const std::unordered_map<RenderId, DirectionalLight>& directionalLights() const {
    return directional_;
  }
  const std::unordered_map<RenderId, PointLight>& pointLights() const { return points_; }
  const std::unordered_map<RenderId, CameraDesc>& cameras() const { return cameras_; }

 private:
  MeshInstance* find(RenderId id);
  void changed(bool shadows) {
    ++revision_;
    if (shadows) ++shadowRevision_;
  }

  RenderId next_ = 1;
  std::unordered_map<RenderId, MeshInstance> instances_;
  std::unordered_map<RenderId, SpriteSet> sprites_;
  std::unordered_map<RenderId, DirectionalLight> directional_;
  std::unordered_map<RenderId, PointLight> points_;
  std::unordered_map<RenderId, CameraDesc> cameras_;
  Ambient ambient_;
  Color background_{0, 0, 0, 1};
  bool depthOfField_ = false;
  float depthOfFieldRadius_ = 0.015f;
  std::uint64_t revision_ = 1, shadowRevision_ = 1;
};

}  // namespace hf
