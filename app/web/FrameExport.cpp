#include "app/web/FrameExport.h"

#include <set>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

// WebGL2 reads buffers back; GLES 3.0's header leaves it out.
extern "C" void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, void* data);

namespace {

template <typename T>
std::vector<T> ReadBuffer(GLenum target, GLuint buffer) {
  GLint bytes = 0;
  glBindBuffer(target, buffer);
  glGetBufferParameteriv(target, GL_BUFFER_SIZE, &bytes);
  std::vector<T> values(static_cast<std::size_t>(bytes) / sizeof(T));
  glGetBufferSubData(target, 0, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data());
  glBindBuffer(target, 0);
  return values;
}

nlohmann::json Mesh(const gfx::GpuMesh& mesh) {
  glBindVertexArray(0);
  const auto vertices = ReadBuffer<float>(GL_ARRAY_BUFFER, mesh.VertexBuffer());
  auto indices = ReadBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.IndexBuffer());
  indices.resize(static_cast<std::size_t>(mesh.IndexCount()));
  // Vertices are position then normal, three floats each.
  std::vector<float> positions, normals;
  for (std::size_t i = 0; i + 6 <= vertices.size(); i += 6) {
    positions.insert(positions.end(), vertices.begin() + static_cast<long>(i),
                     vertices.begin() + static_cast<long>(i + 3));
    normals.insert(normals.end(), vertices.begin() + static_cast<long>(i + 3),
                   vertices.begin() + static_cast<long>(i + 6));
  }
  return {{"positions", positions}, {"normals", normals}, {"indices", indices}};
}

template <typename V>
std::vector<float> Floats(const V& value, int count) {
  const float* first = glm::value_ptr(value);
  return {first, first + count};
}

}  // namespace

std::string FrameExport::Json(const gfx::SceneRenderer& renderer, int width, int height) {
  const gfx::FrameData& frame = renderer.Frame();
  nlohmann::json draws = nlohmann::json::array();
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
