#include "gfx/ShaderSources.h"

namespace gfx::shaders {

// The frame's uniform block (gfx/FrameBlock.h), shared by the shaders.
#define HEADSTART_FRAME_BLOCK                                        \
  "layout(std140) uniform Frame {\n"                                 \
  "  mat4 u_viewProjection;\n"                                       \
  "  mat4 u_screen;\n"         /* pixels from the top-left corner */ \
  "  vec4 u_lightDirection;\n" /* w: ambient share */                \
  "  vec4 u_lightColor;\n"                                           \
  "  vec4 u_skyTop;\n"                                               \
  "  vec4 u_skyBottom;\n" /* also the fog's colour */                \
  "  vec4 u_cameraPosition;\n"                                       \
  "  vec4 u_fogRange;\n" /* x: start, y: 1 / (end - start) */        \
  "};\n"

// Lit meshes, a draw's instances read from a uniform block by the copy of the mesh a vertex belongs to
// (gfx/MeshCopies.h): a directional light plus an ambient term taken from the sky's two colours, so
// that objects sit in the level's sky, then linear fog towards the sky's bottom colour. Emission 1 shows the
// plain colour (unlit materials). Light and fog are worked out per vertex: the meshes are low and flat-faced,
// and a phone's pixels are many (the fragment only passes the colour on).
const char* const kLitVertex = "#version 300 es\n" HEADSTART_FRAME_BLOCK R"(
struct Instance {
  mat4 model;
  vec4 color;
  vec4 params;  // x: emission
};
layout(std140) uniform Instances {
  Instance u_instances[64];  // gfx/MeshInstance.h: kInstancesPerDraw
};
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in float a_copy;  // which of the draw's instances this vertex's copy of the mesh is
out vec4 v_color;
void main() {
  Instance instance = u_instances[int(a_copy)];
  mat4 model = instance.model;
  vec4 world = model * vec4(a_position, 1.0);
  mat3 m = mat3(model);
  // The cofactor matrix carries normals through non-uniform scale.
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 n = normalize(cofactor * a_normal);
  float diffuse = max(dot(n, u_lightDirection.xyz), 0.0);
  vec3 ambient = mix(u_skyBottom.rgb, u_skyTop.rgb, n.y * 0.5 + 0.5) * u_lightDirection.w;
  vec3 lit = instance.color.rgb * (ambient + u_lightColor.rgb * diffuse);
  vec3 color = mix(lit, instance.color.rgb, clamp(instance.params.x, 0.0, 1.0));
  float fog = clamp((distance(world.xyz, u_cameraPosition.xyz) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
  v_color = vec4(mix(color, u_skyBottom.rgb, fog), instance.color.a);
  gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = v_color;
}
)";

// The sky: bands across the screen at the far plane, drawn after the opaque meshes so that only the pixels
// they left are shaded. The gradient runs from the bottom colour to the top colour, eased per band edge.
const char* const kSkyVertex = "#version 300 es\n" HEADSTART_FRAME_BLOCK R"(
const float kBands = 16.0;  // the strip's bands: 2 * (kBands + 1) vertices
out vec3 v_color;
void main() {
  float height = float(gl_VertexID / 2) / kBands;
  vec2 corner = vec2(float(gl_VertexID % 2) * 2.0 - 1.0, height * 2.0 - 1.0);
  v_color = mix(u_skyBottom.rgb, u_skyTop.rgb, smoothstep(0.0, 1.0, height));
  // Just in front of the far plane: the depth test (GL_LESS) passes where the cleared depth of 1 is left.
  gl_Position = vec4(corner, 0.99999, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color, 1.0);
}
)";

// Soft round discs spanned by two axes: blob shadows lying on the ground, particles facing the camera.
const char* const kDiscVertex = "#version 300 es\n" HEADSTART_FRAME_BLOCK R"(
struct Disc {
  vec4 centre;  // w: the share of the radius the edge fades over
  vec4 axisU;
  vec4 axisV;
  vec4 color;
};
layout(std140) uniform Discs {
  Disc u_discs[128];  // gfx/DiscPass.h: kDiscsPerDraw
};
const vec2 kCorners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
out vec2 v_corner;
out vec4 v_color;
out float v_softness;
void main() {
  Disc disc = u_discs[gl_VertexID / 6];
  vec2 corner = kCorners[gl_VertexID % 6];
  v_corner = corner;
  v_softness = disc.centre.w;
  v_color = disc.color;
  gl_Position = u_viewProjection * vec4(disc.centre.xyz + disc.axisU.xyz * corner.x + disc.axisV.xyz * corner.y, 1.0);
}
)";

const char* const kDiscFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
in float v_softness;
out vec4 o_color;
void main() {
  float d = length(v_corner);
  float alpha = v_color.a * (1.0 - smoothstep(1.0 - v_softness, 1.0, d));
  if (alpha <= 0.0) discard;
  o_color = vec4(v_color.rgb, alpha);
}
)";

// Screen and world text and rounded rectangles in one vertex stream. Shape w = 1 marks a rectangle:
// uv is then the offset from its centre, shape xy its half size and shape z its corner radius. The world's
// texts go through the camera, the screen's quads through the screen's pixels.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  gl_Position = UI_MATRIX * vec4(a_position, 1.0);
}
)";
const char* const kUiWorldHead =
    "#version 300 es\n" HEADSTART_FRAME_BLOCK "#define UI_MATRIX u_viewProjection\n";
const char* const kUiScreenHead = "#version 300 es\n" HEADSTART_FRAME_BLOCK "#define UI_MATRIX u_screen\n";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
  float alpha;
  if (v_shape.w > 0.5) {
    vec2 q = abs(v_uv) - v_shape.xy + v_shape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
    alpha = clamp(0.5 - d / max(fwidth(d), 0.0001), 0.0, 1.0);
  } else {
    alpha = texture(u_atlas, v_uv).r;
  }
  alpha *= v_color.a;
  if (alpha <= 0.0) discard;
  o_color = vec4(v_color.rgb, alpha);
}
)";

#undef HEADSTART_FRAME_BLOCK

}  // namespace gfx::shaders
