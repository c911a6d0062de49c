/*
 * Builds a shader program in two steps, so that the driver can work between them. Compile starts
 * both shaders and the link and leaves them in vertex_, fragment_ and pending_. Build calls it if
 * nothing is pending, then Check reads the results and moves a good program to id_. DropPending
 * clears what is left over.
 */
#include "gfx/GlProgram.h"

#include <vector>

namespace gfx {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that an empty log still reads as an empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

GLuint StartShader(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

bool Compiled(GLuint shader) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  return ok == GL_TRUE;
}

bool Linked(GLuint program) {
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok == GL_TRUE;
}

}  // namespace

GlProgram::~GlProgram() {
  DropPending();
  if (id_) glDeleteProgram(id_);
}

void GlProgram::Compile(const char* vertexSource, const char* fragmentSource) {
  DropPending();
  vertex_ = StartShader(GL_VERTEX_SHADER, vertexSource);
  fragment_ = StartShader(GL_FRAGMENT_SHADER, fragmentSource);
  pending_ = glCreateProgram();
  glAttachShader(pending_, vertex_);
  glAttachShader(pending_, fragment_);
  glLinkProgram(pending_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string* error) {
  // With a Compile pending, the sources given here are not used.
  if (!pending_) Compile(vertexSource, fragmentSource);
  return Check(name, error);
}

bool GlProgram::Check(const char* name, std::string* error) {
  std::string failure;
  // The earliest failing stage is reported, since a failed shader makes the link fail too.
  if (!Compiled(vertex_))
    failure = std::string(name) + " vertex shader: " + ShaderLog(vertex_);
  else if (!Compiled(fragment_))
    failure = std::string(name) + " fragment shader: " + ShaderLog(fragment_);
  else if (!Linked(pending_))
    failure = std::string(name) + " link: " + ProgramLog(pending_);
  if (!failure.empty()) {
    // id_ is untouched, so a program built earlier stays usable.
    DropPending();
    if (error) *error = failure;
    return false;
  }
  const GLuint program = pending_;
  // Cleared first, or DropPending would delete the program just accepted.
  pending_ = 0;
  DropPending();
  if (id_) glDeleteProgram(id_);
  id_ = program;
  return true;
}

// The shaders go once linked (the program keeps what it needs), and an unchecked program with them.
void GlProgram::DropPending() {
  if (pending_) glDeleteProgram(pending_);
  if (vertex_) glDeleteShader(vertex_);
  if (fragment_) glDeleteShader(fragment_);
  // Zeroed names make a second call do nothing.
  pending_ = vertex_ = fragment_ = 0;
}

}  // namespace gfx
