/*
 * Writes the renderer's current FrameData as one JSON text. Json first lists the mesh draws and
 * collects the mesh ids they use, then adds the geometry of those meshes, then the camera, light,
 * sky and fog. A draw refers to its mesh by id, and the geometry stands under the same id as a
 * key.
 */
#include "app/web/FrameExport.h"

#include <set>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace {

// Flattens the vertices to three floats each, so vertex 2 starts at element 6 of both arrays and
// the indices go on counting vertices, not floats.
nlohmann::json Mesh(const gfx::LibraryMesh& mesh) {
  std::vector<float> positions, normals;
  for (const gfx::Vertex& vertex : mesh.Data().vertices) {
    positions.insert(positions.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    normals.insert(normals.end(), {vertex.normal.x, vertex.normal.y, vertex.normal.z});
  }
  return {{"positions", positions}, {"normals", normals}, {"indices", mesh.Data().indices}};
}

// Copies count floats in glm's memory order, which is column by column for a matrix. Nothing
// checks count against V: it must be 16 for a 4x4 matrix and 3 or 4 for a vector.
template <typename V>
std::vector<float> Floats(const V& value, int count) {
  const float* first = glm::value_ptr(value);
  return {first, first + count};
}

}  // namespace

std::string FrameExport::Json(const gfx::SceneRenderer& renderer, int width, int height) {
  const gfx::FrameData& frame = renderer.Frame();
  // Made an array outright, so that a frame without draws gives [] and not null; meshes is made an
  // object for the same reason.
  nlohmann::json draws = nlohmann::json::array();
  // A set, so a mesh drawn many times has its geometry written once.
  std::set<gfx::MeshId> used;
  for (const gfx::MeshDraw& draw : frame.meshes) {
    draws.push_back({{"mesh", draw.mesh},
                     {"model", Floats(draw.model, 16)},
                     {"color", Floats(draw.color, 4)},
                     {"emission", draw.emission}});
    used.insert(draw.mesh);
  }
  nlohmann::json meshes = nlohmann::json::object();
  for (gfx::MeshId id : used) {
    // An id beyond the library gets no geometry, though its draw stays in the list.
    if (id < renderer.MeshesDrawn().Count())
      meshes[std::to_string(id)] = Mesh(renderer.MeshesDrawn().Get(id));
  }
  const gfx::Lighting& light = frame.lighting;
  const nlohmann::json json = {{"width", width},
                               {"height", height},
                               {"view", Floats(frame.view, 16)},
                               {"projection", Floats(frame.projection, 16)},
                               {"camera", Floats(frame.cameraPosition, 3)},
                               {"skyTop", Floats(frame.skyTop, 3)},
                               {"skyBottom", Floats(frame.skyBottom, 3)},
                               {"light",
                                {{"direction", Floats(light.direction, 3)},
                                 {"color", Floats(light.color, 3)},
                                 {"ambient", light.ambient},
                                 {"fogStart", light.fogStart},
                                 {"fogEnd", light.fogEnd}}},
                               {"meshes", meshes},
                               {"draws", draws}};
  return json.dump();
}
