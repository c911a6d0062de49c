#include "gfx/DiscPass.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

constexpr float kSoftness[DiscPass::kKinds] = {0.6f, 0.5f};  // the share of the radius the edge fades over
constexpr GLsizei kCorners = 6;                              // two triangles a disc

}  // namespace

DiscPass::~DiscPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void DiscPass::Compile() {
  program_.Compile(shaders::kDiscVertex, shaders::kDiscFragment);
}

bool DiscPass::Init(std::string* error) {
  if (!program_.Build("disc", shaders::kDiscVertex, shaders::kDiscFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  program_.BindBlock("Discs", kBinding);
  GLint alignment = 0;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  blockAlignment_ = std::max<std::size_t>(static_cast<std::size_t>(alignment), 4);
  glGenVertexArrays(1, &vao_);
  return true;
}

void DiscPass::Prepare(const std::vector<Disc>& discs, FrameStream& stream, Kind kind) {
  KindDiscs& drawn = kinds_[kind];
  drawn.count = static_cast<std::uint32_t>(discs.size());
  if (discs.empty()) return;
  auto* records =
      static_cast<Record*>(stream.Claim(discs.size() * sizeof(Record), &drawn.offset, blockAlignment_));
  for (const Disc& disc : discs) {
    new (records++) Record{glm::vec4(disc.centre, kSoftness[kind]), glm::vec4(disc.axisU, 0),
                           glm::vec4(disc.axisV, 0), disc.color};
  }
  const std::size_t draws = (discs.size() + kDiscsPerDraw - 1) / kDiscsPerDraw;
  stream.ReachTo(static_cast<std::size_t>(drawn.offset) + draws * kDiscsPerDraw * sizeof(Record));
}

int DiscPass::DrawCalls() const {
  int draws = 0;
  for (const KindDiscs& drawn : kinds_)
    draws += static_cast<int>((drawn.count + kDiscsPerDraw - 1) / kDiscsPerDraw);
  return draws;
}

void DiscPass::Draw(GlState& state, const FrameStream& stream, Kind kind) {
  const KindDiscs& drawn = kinds_[kind];
  if (drawn.count == 0) return;
  state.Set(GlState::DepthTest, true);
  state.DepthMask(false);
  state.Set(GlState::CullFace, false);
  state.Set(GlState::Blend, true);
  state.UseProgram(program_.Id());
  state.BindVertexArray(vao_);
  for (std::uint32_t done = 0; done < drawn.count; done += kDiscsPerDraw) {
    const auto at = drawn.offset + static_cast<GLintptr>(done * sizeof(Record));
    glBindBufferRange(GL_UNIFORM_BUFFER, kBinding, stream.Id(), at,
                      static_cast<GLsizeiptr>(kDiscsPerDraw * sizeof(Record)));
    glDrawArrays(GL_TRIANGLES, 0,
                 kCorners * static_cast<GLsizei>(std::min(kDiscsPerDraw, drawn.count - done)));
  }
}

}  // namespace gfx
