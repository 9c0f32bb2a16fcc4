#pragma once
// Draws a mesh where its object is, with its own material. It shows while it is enabled and its
// object is active in the hierarchy, on the object's layer. The mesh comes from code (a shape
// builder) or from data (`shape`, see geometry/shape.h); the material from data or code.
//
// A mesh built from `shape` takes part in its room's light bake (occlusion and bounce light per
// vertex, see scene_bake.h) unless data says `bake = false`, which anything that moves, turns or
// vanishes in play must: its baked shade would travel with it, and the shade it cast would stay.
#include <memory>
#include <optional>
#include <vector>

#include "render/material.h"
#include "render/mesh_data.h"
#include "render/render_world.h"
#include "render/texture_asset.h"
#include "scene/component.h"

namespace hf {

class Mesh;
struct MeshData;

class MeshRenderer : public Component {
  HF_COMPONENT(MeshRenderer)
 public:
  void setMesh(std::shared_ptr<const Mesh> mesh);
  void setMeshData(const MeshData& data);
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

  // This object's own material: changes reach the screen at the next frame and no other object.
  Material& material();
  const Material& material() const { return material_; }
  // A glowing edge around the object, or none.
  void setOutline(std::optional<Color> color);

  // Builds the mesh again from its shape with `tolerance` (chord error, world units) wherever
  // the shape gives none of its own: a mesh seen only from afar needs fewer triangles. Does
  // nothing to a mesh that code set, and drops baked light.
  void setShapeTolerance(float tolerance);
  bool hasShape() const { return !shape_.is_null(); }

  // The mesh as its shape built it, in the object's space, for the bake; null when code set the
  // mesh, when data says `bake = false`, or when the material is not opaque and lit.
  const MeshData* bakeSource() const;
  // Baked light (MeshData::colors, one per vertex of bakeSource()) for each of the views the
  // mesh is seen in; the first is shown. An empty list goes back to no baked light.
  void setBakedLight(std::vector<std::vector<Vec4>> sets);
  // Shows baked light set `index` (out of range: ignored); rebuilds the mesh only on a change.
  void showBakedLight(std::size_t index);
  std::size_t bakedLightCount() const { return bakedLight_.size(); }
  std::size_t bakedLightShown() const { return bakedShown_; }
  // The colours of set `index`, or null.
  const std::vector<Vec4>* bakedLight(std::size_t index) const;

  RenderId id() const { return id_; }
  // Pushes what changed into the world; called by the render system.
  void sync(RenderWorld& world);

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  Material material_;
  TextureAsset texture_;
  int blend_ = 0;  // BlendMode as data gives it
  std::vector<std::string> keywords_;
  // Data: a shape or a list of shapes; empty when code sets the mesh.
  nlohmann::ordered_json shape_;
  void buildShape();
  float shapeTolerance_ = 0;             // 0: each shape's own or the builders' default
  std::unique_ptr<MeshData> shapeData_;  // kept for the bake; null unless built from `shape`
  bool bake_ = true;
  std::vector<std::vector<Vec4>> bakedLight_;
  std::size_t bakedShown_ = 0;
  std::optional<Color> outline_;
  RenderId id_ = 0;
  bool dirty_ = true;
  bool shown_ = false;
  int layer_ = -1;
};

}  // namespace hf
