#pragma once
// Draws a mesh where its object is, with its own material. It shows while it is enabled and its
// object is active in the hierarchy, on the object's layer. The mesh comes from code (a shape
// builder) or from data (`shape`, see geometry/shape.h); the material from data or code.
#include <memory>
#include <optional>
#include <vector>

#include "render/material.h"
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
  nlohmann::ordered_json
      shape_;  // data: a shape or a list of shapes; empty when code sets the mesh
  void buildShape();
  std::optional<Color> outline_;
  RenderId id_ = 0;
  bool dirty_ = true;
  bool shown_ = false;
  int layer_ = -1;
};

}  // namespace hf
