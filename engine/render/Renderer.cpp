/*
 * Lists a renderer's fields and builds its mesh matrix.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void Renderer::VisitFields(FieldVisitor& v) {
  v("mesh", mesh_);
  v("meshName", meshName_);
  v("material", material_);
  v("size", size_);
  v("offset", offset_);
}

void Renderer::SetMeshName(std::string name) {
  meshName_ = std::move(name);
  mesh_ = MeshKind::Named;
}

Mat4 Renderer::MeshMatrix() const {
  // A point is scaled by the size first, then shifted, so the size does not stretch the offset.
  return glm::scale(glm::translate(transform().WorldMatrix(), offset_), size_);
}

}  // namespace engine
