/*
 * Draws batches of soft discs as instanced squares. Init builds the program, one static corner
 * buffer shared by the kinds and a vertex array for each kind. Each frame Prepare must put a
 * kind's discs into the stream before Draw is called for it, because Draw takes the count and
 * offset that Prepare recorded.
 */
#include "gfx/DiscPass.h"

#include <cstddef>
#include <cstdint>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

constexpr float kSoftness[DiscPass::kKinds] = {0.6f, 0.5f};  // the share of the radius the edge fades over
// 18 floats, 72 bytes, so the corners of kind 1 start at byte 72 of the shared buffer.
constexpr std::size_t kCornerBytes = 6 * 3 * sizeof(float);  // one kind's two triangles

// With a buffer bound, OpenGL takes the attribute pointer argument as a byte offset into that
// buffer.
const void* At(GLintptr base, std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base) + offset);
}

}  // namespace

DiscPass::~DiscPass() {
  for (const KindArray& array : arrays_) {
    if (array.vao) glDeleteVertexArrays(1, &array.vao);
  }
  if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
}

void DiscPass::Compile() {
  program_.Compile(shaders::kDiscVertex, shaders::kDiscFragment);
}

bool DiscPass::Init(std::string* error) {
  if (!program_.Build("disc", shaders::kDiscVertex, shaders::kDiscFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  float corners[kKinds][6][3];
  const float square[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int i = 0; i < 6; ++i) {
      corners[kind][i][0] = square[i][0];
      corners[kind][i][1] = square[i][1];
      corners[kind][i][2] = kSoftness[kind];
    }
  }
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  for (int kind = 0; kind < kKinds; ++kind) {
    glGenVertexArrays(1, &arrays_[kind].vao);
    glBindVertexArray(arrays_[kind].vao);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, At(0, static_cast<std::size_t>(kind) * kCornerBytes));
    for (GLuint i = 1; i <= 4; ++i) {
      glEnableVertexAttribArray(i);
      // Attributes 1 to 4 advance once per disc, while attribute 0 advances per corner. Their
      // pointers are left to Draw, since the place of the discs in the stream is not known yet.
      glVertexAttribDivisor(i, 1);
    }
  }
  glBindVertexArray(0);
  return true;
}

void DiscPass::Prepare(const std::vector<Disc>& discs, FrameStream& stream, Kind kind) {
  arrays_[kind].count = static_cast<GLsizei>(discs.size());
  arrays_[kind].offset = stream.Add(discs.data(), discs.size() * sizeof(Disc));
}

void DiscPass::Draw(GlState& state, const FrameStream& stream, Kind kind) {
  KindArray& array = arrays_[kind];
  // An empty list ends here, before any state is touched.
  if (array.count == 0) return;
  state.BindVertexArray(array.vao);
  // pointedAt starts at -1, which no real offset equals, so the first draw sets the pointers even
  // when the discs start at 0.
  if (array.pointedAt != array.offset) {
    // Each pointer call below records the buffer bound at that moment, so the stream has to be
    // bound first.
    glBindBuffer(GL_ARRAY_BUFFER, stream.Id());
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(array.offset, offsetof(Disc, centre)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(array.offset, offsetof(Disc, axisU)));
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(array.offset, offsetof(Disc, axisV)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Disc), At(array.offset, offsetof(Disc, color)));
    array.pointedAt = array.offset;
  }
  state.Set(GlState::DepthTest, true);
  state.DepthMask(false);
  state.Set(GlState::CullFace, false);
  state.Set(GlState::Blend, true);
  state.UseProgram(program_.Id());
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, array.count);
}

}  // namespace gfx
