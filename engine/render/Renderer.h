// The common part of mesh and skinned mesh renderers: which mesh, which material, and the mesh's size and
// offset inside its object. A renderer shows while it is enabled and its object is active; Hide and Show
// flip the enabled flag. Bones are plain transforms moved by the animation player, so a skinned mesh
// renderer is drawn like any other at its bone's pose.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
 public:
  void VisitFields(FieldVisitor& v) override;

  MeshKind Mesh() const { return mesh_; }
  void SetMesh(MeshKind mesh) { mesh_ = mesh; }
  const std::string& MeshName() const { return meshName_; }
  void SetMeshName(std::string name);
  Material* GetMaterial() const { return material_.Get(); }
  void SetMaterial(Material* material) { material_ = material; }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }
  Vec3 Offset() const { return offset_; }
  void SetOffset(Vec3 offset) { offset_ = offset; }

  void Show() { SetEnabled(true); }
  void Hide() { SetEnabled(false); }
  bool Shown() const { return IsActiveAndEnabled(); }

  // Where the mesh is drawn: the object's world matrix, then the offset and the size.
  Mat4 MeshMatrix() const;

 private:
  MeshKind mesh_ = MeshKind::Box;
  std::string meshName_;
  Ref<Material> material_;
  Vec3 size_{1, 1, 1};
  Vec3 offset_{0, 0, 0};
};

}  // namespace engine
