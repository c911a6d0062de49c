#include "gfx/ShaderSources.h"

namespace gfx::shaders {

// Instanced lit meshes: a directional light plus an ambient term taken from the sky's two colours, so
// that objects sit in the level's sky. Emission 1 shows the plain colour (unlit materials).
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
layout(location = 6) in vec4 a_color;
layout(location = 7) in vec4 a_params;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
out float v_emission;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  mat3 m = mat3(model);
  // The cofactor matrix carries normals through non-uniform scale.
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  v_normal = cofactor * a_normal;
  v_world = world.xyz;
  v_color = a_color;
  v_emission = a_params.x;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
in float v_emission;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_skyTop;
uniform vec3 u_skyBottom;
uniform float u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  float diffuse = max(dot(n, u_lightDirection), 0.0);
  vec3 ambient = mix(u_skyBottom, u_skyTop, n.y * 0.5 + 0.5) * u_ambient;
  vec3 lit = v_color.rgb * (ambient + u_lightColor * diffuse);
  vec3 color = mix(lit, v_color.rgb, clamp(v_emission, 0.0, 1.0));
  float fog = clamp((distance(v_world, u_cameraPosition) - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001),
                    0.0, 1.0);
  o_color = vec4(mix(color, u_fogColor, fog), v_color.a);
}
)";

// One triangle covering the screen; the gradient runs from the bottom colour to the top colour.
const char* const kSkyVertex = R"(#version 300 es
out float v_height;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  v_height = corner.y * 0.5 + 0.5;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in float v_height;
uniform vec3 u_top;
uniform vec3 u_bottom;
out vec4 o_color;
void main() {
  o_color = vec4(mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_height)), 1.0);
}
)";

// Soft round discs spanned by two axes: blob shadows lying on the ground, particles facing the camera.
const char* const kDiscVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec3 a_centre;
layout(location = 2) in vec3 a_axisU;
layout(location = 3) in vec3 a_axisV;
layout(location = 4) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_corner;
out vec4 v_color;
void main() {
  v_corner = a_corner;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_centre + a_axisU * a_corner.x + a_axisV * a_corner.y, 1.0);
}
)";

const char* const kDiscFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
uniform float u_softness;
out vec4 o_color;
void main() {
  float d = length(v_corner);
  float alpha = v_color.a * (1.0 - smoothstep(1.0 - u_softness, 1.0, d));
  if (alpha <= 0.0) discard;
  o_color = vec4(v_color.rgb, alpha);
}
)";

// Screen and world text and rounded rectangles in one vertex stream. Shape w = 1 marks a rectangle:
// uv is then the offset from its centre, shape xy its half size and shape z its corner radius.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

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

}  // namespace gfx::shaders
