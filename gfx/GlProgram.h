#pragma once

#include <string>

#include "gfx/Gl.h"

namespace gfx {

// A linked vertex + fragment shader pair. Attribute locations come from the shaders' layout qualifiers.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Hands both shaders and the link to the driver without waiting for them: a browser compiles them in its
  // GPU process meanwhile, and the Build that follows only reads how it went.
  void Compile(const char* vertexSource, const char* fragmentSource);
  // Compiles and links (unless Compile came first); on failure error tells which stage failed and the
  // driver's log.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string* error);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint Id() const { return id_; }
  // Reads the uniform block `name` from the buffer at `binding`.
  void BindBlock(const char* name, GLuint binding) const {
    const GLuint index = glGetUniformBlockIndex(id_, name);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(id_, index, binding);
  }

 private:
  bool Check(const char* name, std::string* error);
  void DropPending();

  GLuint id_ = 0;
  GLuint pending_ = 0;  // a program compiled and linked, not yet checked
  GLuint vertex_ = 0;
  GLuint fragment_ = 0;
};

}  // namespace gfx
