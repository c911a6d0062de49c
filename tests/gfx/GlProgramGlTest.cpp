#include "gfx/GlProgram.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "gfx/GlContext.h"

namespace gfx {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
out vec3 v_tint;
void main() { v_tint = a_position; gl_Position = vec4(a_position, 1.0); })";
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 v_tint;
out vec4 colour;
void main() { colour = vec4(v_tint, 1.0); })";
constexpr const char* kBroken = "#version 300 es\nvoid main() { not glsl }";
// Compiles alone but wants a varying the vertex shader does not give.
constexpr const char* kUnmatched = R"(#version 300 es
precision mediump float;
in vec4 v_missing;
out vec4 colour;
void main() { colour = v_missing; })";

struct Sources {
  const char* what;
  const char* vertex;
  const char* fragment;
  const char* errorStart;  // empty: it builds
};

constexpr Sources kCases[] = {
    {"a good pair", kVertex, kFragment, ""},
    {"a broken vertex shader", kBroken, kFragment, "test vertex shader: "},
    {"a broken fragment shader", kVertex, kBroken, "test fragment shader: "},
    {"a pair that does not link", kVertex, kUnmatched, "test link: "},
};

// Compiling ahead (Compile, then Build) gives what Build alone gives: the same program or the same error.
TEST(GlProgramGlTest, CompiledAheadBuildsAsBuildAlone) {
  testing::GlContext context(8, 8);
  if (!context.Ready()) GTEST_SKIP() << "no display for an OpenGL ES 3 context";
  for (const Sources& sources : kCases) {
    for (bool ahead : {false, true}) {
      SCOPED_TRACE(std::string(sources.what) + (ahead ? ", compiled ahead" : ""));
      GlProgram program;
      if (ahead) program.Compile(sources.vertex, sources.fragment);
      std::string error;
      const bool built = program.Build("test", sources.vertex, sources.fragment, &error);
      const std::string expected = sources.errorStart;
      EXPECT_EQ(built, expected.empty()) << error;
      EXPECT_EQ(error.substr(0, expected.size()), expected);
      EXPECT_EQ(built, program.Id() != 0 && glIsProgram(program.Id()) == GL_TRUE);
    }
  }
}

// A program compiled again replaces the one it had only once the new one builds.
TEST(GlProgramGlTest, AFailedRebuildKeepsTheProgramThatWorked) {
  testing::GlContext context(8, 8);
  if (!context.Ready()) GTEST_SKIP() << "no display for an OpenGL ES 3 context";
  GlProgram program;
  std::string error;
  ASSERT_TRUE(program.Build("test", kVertex, kFragment, &error)) << error;
  const GLuint working = program.Id();
  program.Compile(kBroken, kFragment);
  EXPECT_FALSE(program.Build("test", kBroken, kFragment, &error));
  EXPECT_EQ(program.Id(), working);
  EXPECT_TRUE(glIsProgram(working));
}

}  // namespace
}  // namespace gfx
