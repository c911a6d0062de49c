#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace gfx {

using MeshId = std::uint32_t;

// The meshes every renderer has, in the order of their ids.
enum class BuiltinMesh : MeshId { Box, Sphere, Capsule, Cylinder, Quad, Count };

constexpr MeshId ToId(BuiltinMesh mesh) {
  return static_cast<MeshId>(mesh);
}

struct MeshDraw {
  MeshId mesh = 0;
  glm::mat4 model{1};
  glm::vec4 color{1};  // alpha below 1 draws blended, after the opaque meshes
  float emission = 0;  // 0 lit, 1 plain colour
};

// A soft round disc: centre plus two half axes.
struct Disc {
  glm::vec3 centre{0};
  glm::vec3 axisU{0};
  glm::vec3 axisV{0};
  glm::vec4 color{1};
};

struct UiVertex {
  glm::vec3 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};
  glm::vec4 shape{0};  // see the UI shader: w = 1 for a rounded rectangle
};

struct Lighting {
  glm::vec3 direction{0.3f, 0.85f, -0.45f};  // towards the light
  glm::vec3 color{0.75f, 0.72f, 0.68f};
  float ambient = 0.6f;
  float fogStart = 60;
  float fogEnd = 140;
};

// Everything one frame draws, gathered from the scene before any GL call. The vectors start with room
// for a busy level and keep their capacity from frame to frame, so a steady frame does not allocate.
struct FrameData {
  FrameData();

  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraRight{1, 0, 0};
  glm::vec3 cameraUp{0, 1, 0};
  glm::vec3 skyTop{0.35f, 0.65f, 1.0f};
  glm::vec3 skyBottom{0.85f, 0.93f, 1.0f};
  Lighting lighting;
  std::vector<MeshDraw> meshes;
  std::vector<Disc> shadows;
  std::vector<Disc> particles;
  std::vector<UiVertex> worldText;  // world positions, drawn with depth test
  std::vector<UiVertex> ui;         // pixels from the top-left corner, drawn last in order
  glm::vec2 screenSize{540, 960};

  void Clear();
};

}  // namespace gfx
