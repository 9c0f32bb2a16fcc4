#include "render/mesh_renderer.h"

#include "render/geometry/shape.h"

#include <algorithm>

#include "render/mesh.h"
#include "render/render_system.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::setMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  dirty_ = true;
}

void MeshRenderer::setMeshData(const MeshData& data) {
  setMesh(Mesh::make(data));
}

Material& MeshRenderer::material() {
  dirty_ = true;
  return material_;
}

void MeshRenderer::setOutline(std::optional<Color> color) {
  outline_ = color;
  dirty_ = true;
}

void MeshRenderer::describe(Fields& f) {
  f("color", material_.baseColor);
  f("texture", texture_);
  f("metalness", material_.metalness);
  f("smoothness", material_.smoothness);
  f("emission", material_.emission);
  f("blend", blend_);  // 0 opaque, 1 transparent, 2 additive
  f("doubleSided", material_.doubleSided);
  f("castShadows", material_.castShadows);
  f("receiveShadows", material_.receiveShadows);
  f("unlit", material_.unlit);
  f("dissolveEdgeColor", material_.dissolveEdgeColor);
  f("dissolveEdgeWidth", material_.dissolveEdgeWidth);
  f("keywords", keywords_);
  f("shape", shape_);
}

// A shape, or a list of shapes merged into one mesh, as data gives it (see geometry/shape.h).
void MeshRenderer::buildShape() {
  std::vector<geometry::Shape> parts;
  if (shape_.is_array()) {
    for (auto& part : shape_)
      parts.push_back(geometry::parseShape(part));
  } else {
    parts.push_back(geometry::parseShape(shape_));
  }
  setMeshData(geometry::build(parts));
}

void MeshRenderer::awake() {
  material_.texture = texture_.texture;
  material_.blend = BlendMode(std::clamp(blend_, 0, 2));
  for (const std::string& k : keywords_)
    material_.setKeyword(k, true);
  if (!shape_.is_null() && !mesh_) buildShape();
  RenderSystem::of(runtime()).track(this);
}

void MeshRenderer::onEnable() {
  shown_ = true;
  dirty_ = true;
}

void MeshRenderer::onDisable() {
  shown_ = false;
  dirty_ = true;
}

void MeshRenderer::onDestroy() {
  if (id_) RenderSystem::of(runtime()).world().removeInstance(id_);
  id_ = 0;
}

void MeshRenderer::sync(RenderWorld& world) {
  const Mat4& matrix = transform().localToWorld();
  if (!id_) {
    id_ = world.addInstance(mesh_, material_, matrix, object().layer());
    world.setVisible(id_, shown_);
    world.setOutline(id_, outline_);
    layer_ = object().layer();
    dirty_ = false;
    return;
  }
  world.setMatrix(id_, matrix);
  if (object().layer() != layer_) {
    layer_ = object().layer();
    world.setLayer(id_, layer_);
  }
  if (!dirty_) return;
  world.setVisible(id_, shown_);
  world.setMesh(id_, mesh_);
  world.setOutline(id_, outline_);
  if (Material* m = world.editMaterial(id_)) *m = material_;
  dirty_ = false;
}

}  // namespace hf
