/*
 * Holds the instances, sprite sets, lights and cameras in one map per kind, keyed by ids. Setters
 * do nothing for a stale id or, setSprites() aside, for an equal value; otherwise they store the
 * value and call changed(), whose argument says whether the shadow map is affected too. Skipping
 * equal values matters because the render system pushes component state at every draw: without it
 * the revision would keep moving and the renderer could not reuse its last view.
 */
#include "render/render_world.h"

#include <algorithm>

namespace hf {
namespace {

// Map may be const or not, and the returned pointer follows suit. The pointer stays valid while
// other entries come and go, until its own entry is erased.
template <class Map>
auto* lookup(Map& map, RenderId id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

bool castsShadow(const MeshInstance& i) {
  return i.visible && i.material.castShadows && i.mesh;
}

}  // namespace

MeshInstance* RenderWorld::find(RenderId id) {
  return lookup(instances_, id);
}

RenderId RenderWorld::addInstance(MeshInstance instance) {
  instance.layer = std::clamp(instance.layer, 0, kLayerCount - 1);
  // One counter serves all the maps, so an id names an entry in at most one of them.
  RenderId id = next_++;
  // Asked before the move below, which would leave the mesh empty and the answer false.
  changed(castsShadow(instance));
  instances_.emplace(id, std::move(instance));
  return id;
}

RenderId RenderWorld::addInstance(std::shared_ptr<const Mesh> mesh, const Material& material,
                                  const Mat4& world, int layer) {
  MeshInstance i;
  i.mesh = std::move(mesh);
  i.material = material;
  i.world = world;
  i.layer = layer;
  return addInstance(std::move(i));
}

void RenderWorld::removeInstance(RenderId id) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return;
  changed(castsShadow(it->second));
  instances_.erase(it);
}

void RenderWorld::setMatrix(RenderId id, const Mat4& world) {
  MeshInstance* i = find(id);
  if (!i || i->world == world) return;
  i->world = world;
  changed(castsShadow(*i));
}

void RenderWorld::setLayer(RenderId id, int layer) {
  MeshInstance* i = find(id);
  // Clamped before the comparison, so asking for 40 on an instance already at 31 changes nothing.
  layer = std::clamp(layer, 0, kLayerCount - 1);
  if (!i || i->layer == layer) return;
  i->layer = layer;
  changed(castsShadow(*i));
}

void RenderWorld::setVisible(RenderId id, bool visible) {
  MeshInstance* i = find(id);
  if (!i || i->visible == visible) return;
  i->visible = visible;
  // castsShadow() would say false for an instance just hidden, yet its old shadow must vanish, so
  // only the material's flag is asked.
  changed(i->material.castShadows);
}

void RenderWorld::setMesh(RenderId id, std::shared_ptr<const Mesh> mesh) {
  MeshInstance* i = find(id);
  if (!i || i->mesh == mesh) return;
  i->mesh = std::move(mesh);
  // Swapping a mesh for an empty one must clear its shadow, which castsShadow() could no longer
  // tell.
  changed(true);
}

void RenderWorld::setOutline(RenderId id, std::optional<Color> color) {
  MeshInstance* i = find(id);
  if (!i || i->outline == color) return;
  i->outline = color;
  changed(false);
}

const MeshInstance* RenderWorld::instance(RenderId id) const {
  return lookup(instances_, id);
}

Material* RenderWorld::editMaterial(RenderId id) {
  MeshInstance* i = find(id);
  if (!i) return nullptr;
  // A dissolve or a switch of shadow casting changes the shadow too; a colour does not, but
  // telling them apart is not worth a stale shadow.
  changed(true);
  // The revision has already moved, so edits belong before the next frame; a later write through a
  // kept pointer goes unnoticed.
  return &i->material;
}

namespace {

// Fits the bounds for every camera direction: a billboard's corner can swing anywhere on a sphere
// around its centre, so the offset's length is added on all axes. A vertex at the origin with
// offset (3, 4) reaches 5 and gives a box from -5 to 5. Fixed quads have offset 0 and add just
// their corners.
void measure(SpriteSet& set) {
  set.layer = std::clamp(set.layer, 0, kLayerCount - 1);
  set.bounds = {};
  for (const SpriteVertex& v : set.vertices) {
    float reach = glm::length(v.offset);
    set.bounds.add(v.position - Vec3(reach));
    set.bounds.add(v.position + Vec3(reach));
  }
}

}  // namespace

RenderId RenderWorld::addSprites(SpriteSet set) {
  measure(set);
  RenderId id = next_++;
  sprites_.emplace(id, std::move(set));
  changed(false);
  return id;
}

void RenderWorld::setSprites(RenderId id, SpriteSet set) {
  SpriteSet* s = lookup(sprites_, id);
  if (!s) return;
  // The new set replaces the old one whole, its matrix, layer and visibility included.
  measure(set);
  *s = std::move(set);
  changed(false);
}

void RenderWorld::setSpritesMatrix(RenderId id, const Mat4& world) {
  SpriteSet* s = lookup(sprites_, id);
  if (!s || s->world == world) return;
  s->world = world;
  // The bounds are in the set's own space, so a new matrix needs no new measuring.
  changed(false);
}

void RenderWorld::setSpritesVisible(RenderId id, bool visible) {
  SpriteSet* s = lookup(sprites_, id);
  if (!s || s->visible == visible) return;
  s->visible = visible;
  changed(false);
}

void RenderWorld::setSpritesLayer(RenderId id, int layer) {
  SpriteSet* s = lookup(sprites_, id);
  layer = std::clamp(layer, 0, kLayerCount - 1);
  if (!s || s->layer == layer) return;
  s->layer = layer;
  changed(false);
}

void RenderWorld::removeSprites(RenderId id) {
  if (sprites_.erase(id)) changed(false);
}

const SpriteSet* RenderWorld::sprites(RenderId id) const {
  return lookup(sprites_, id);
}

RenderId RenderWorld::addDirectionalLight(const DirectionalLight& light) {
  RenderId id = next_++;
  directional_.emplace(id, light);
  changed(true);
  return id;
}

RenderId RenderWorld::addPointLight(const PointLight& light) {
  RenderId id = next_++;
  points_.emplace(id, light);
  changed(false);
  return id;
}

void RenderWorld::setDirectionalLight(RenderId id, const DirectionalLight& light) {
  DirectionalLight* l = lookup(directional_, id);
  if (l && !(*l == light)) {
    *l = light;
    changed(true);
  }
}

void RenderWorld::setPointLight(RenderId id, const PointLight& light) {
  PointLight* l = lookup(points_, id);
  if (l && !(*l == light)) {
    *l = light;
    changed(false);
  }
}

void RenderWorld::removeLight(RenderId id) {
  // Tries both maps, since an id doesn't tell the kind of light; at most one erase finds it.
  if (directional_.erase(id)) changed(true);
  if (points_.erase(id)) changed(false);
}

const DirectionalLight* RenderWorld::directionalLight(RenderId id) const {
  return lookup(directional_, id);
}

const PointLight* RenderWorld::pointLight(RenderId id) const {
  return lookup(points_, id);
}

RenderId RenderWorld::addCamera(const CameraDesc& camera) {
  RenderId id = next_++;
  cameras_.emplace(id, camera);
  // The shadow map is fitted to what the cameras see.
  changed(true);
  return id;
}

void RenderWorld::setCamera(RenderId id, const CameraDesc& camera) {
  CameraDesc* c = lookup(cameras_, id);
  if (c && !(*c == camera)) {
    *c = camera;
    changed(false);
  }
}

void RenderWorld::removeCamera(RenderId id) {
  if (cameras_.erase(id)) changed(true);
}

const CameraDesc* RenderWorld::camera(RenderId id) const {
  return lookup(cameras_, id);
}

void RenderWorld::setBackground(Color color) {
  if (color == background_) return;
  background_ = color;
  changed(false);
}

void RenderWorld::setAmbient(const Ambient& ambient) {
  if (ambient == ambient_) return;
  ambient_ = ambient;
  changed(false);
}

void RenderWorld::setDepthOfField(bool on) {
  if (on == depthOfField_) return;
  depthOfField_ = on;
  changed(false);
}

void RenderWorld::setDepthOfFieldRadius(float fraction) {
  // An exact comparison is enough, as the settings push the same stored number again at each draw.
  if (fraction == depthOfFieldRadius_) return;
  depthOfFieldRadius_ = fraction;
  changed(false);
}

}  // namespace hf
