/*
 * Keeps one render-world instance in step with a component's mesh, material, outline and
 * visibility. Setters change the component's own copies and raise dirty_; sync() later carries
 * them to the world, adding the instance the first time. awake() turns the loaded fields into the
 * material and builds the shape unless code has already set a mesh. The CPU copy of a shape stays
 * in shapeData_, where baked light replaces its colours before a new Mesh is made from it.
 */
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

// Drops the shape's CPU copy and its baked colours first, since both belong to the mesh being
// replaced; afterwards bakeSource() gives null.
void MeshRenderer::setMeshData(const MeshData& data) {
  shapeData_.reset();
  bakedLight_.clear();
  setMesh(Mesh::make(data));
}

void MeshRenderer::setShapeTolerance(float tolerance) {
  if (shape_.is_null() || !shapeData_ || tolerance == shapeTolerance_) return;
  shapeTolerance_ = tolerance;
  buildShape();
}

const MeshData* MeshRenderer::bakeSource() const {
  if (!bake_ || !shapeData_ || material_.unlit || material_.blend != BlendMode::opaque)
    return nullptr;
  return shapeData_.get();
}

// Takes the sets only if each has one colour per vertex; a single wrong length leaves the current
// light as it was.
void MeshRenderer::setBakedLight(std::vector<std::vector<Vec4>> sets) {
  if (!shapeData_) return;
  for (const auto& set : sets)
    if (set.size() != shapeData_->vertexCount()) return;
  bakedLight_ = std::move(sets);
  bakedShown_ = 0;
  if (bakedLight_.empty()) {
    fillColors(*shapeData_, Vec4(1));
  } else {
    shapeData_->colors = bakedLight_[0];
  }
  // A Mesh uploads once and then lets its vertices go, so new colours need a new Mesh.
  setMesh(Mesh::make(*shapeData_));
}

void MeshRenderer::showBakedLight(std::size_t index) {
  if (index >= bakedLight_.size() || index == bakedShown_ || !shapeData_) return;
  bakedShown_ = index;
  shapeData_->colors = bakedLight_[index];
  setMesh(Mesh::make(*shapeData_));
}

const std::vector<Vec4>* MeshRenderer::bakedLight(std::size_t index) const {
  return index < bakedLight_.size() ? &bakedLight_[index] : nullptr;
}

// Marks the material as changed on access, before the caller writes. A reference kept past the
// next sync() no longer does so; call this again for each change.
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
  f("bake", bake_);
}

// A shape, or a list of shapes merged into one mesh, as data gives it (see geometry/shape.h).
void MeshRenderer::buildShape() {
  std::vector<geometry::Shape> parts;
  auto add = [&](const nlohmann::ordered_json& part) {
    if (shapeTolerance_ <= 0 || !part.is_object() || part.contains("tolerance")) {
      parts.push_back(geometry::parseShape(part));
      return;
    }
    // The copy leaves shape_ as it was loaded. With shapeTolerance_ 0.05, a part without a
    // tolerance is parsed with 0.05, while one that states 0.01 keeps it.
    nlohmann::ordered_json coarse = part;
    coarse["tolerance"] = shapeTolerance_;
    parts.push_back(geometry::parseShape(coarse));
  };
  if (shape_.is_array()) {
    for (auto& part : shape_)
      add(part);
  } else {
    add(shape_);
  }
  auto data = std::make_unique<MeshData>(geometry::build(parts));
  setMeshData(*data);
  // Must come after setMeshData(), which resets shapeData_.
  shapeData_ = std::move(data);
}

void MeshRenderer::awake() {
  material_.texture = texture_.texture;
  // Data outside the range goes to the nearest mode: 7 becomes 2, -1 becomes 0.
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
  // Moving the object does not set dirty_, so the matrix goes over on each call.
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
