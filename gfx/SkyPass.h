#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "gfx/GlProgram.h"

namespace gfx {

// The sky: a vertical gradient behind everything, drawn first without depth.
class SkyPass {
 public:
  ~SkyPass();
  bool Init(std::string* error);
  void Draw(glm::vec3 top, glm::vec3 bottom) const;

 private:
  GlProgram program_;
  GLuint vao_ = 0;
  GLint top_ = -1, bottom_ = -1;
};

}  // namespace gfx
