/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor stores the
 * program's id only after both compiles and the link succeed, so an id of 0 is the one mark of
 * failure. The setters find locations through a cache and write to whichever program is current,
 * so Use must come before them.
 */
#include "engine/window/ShaderProgram.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <vector>

#include "engine/Log.h"
#include "engine/window/DriverLeakScope.h"

namespace engine {

namespace {

// Returns a shader the caller has to delete, or 0 once the driver's message is logged.
GLuint Compile(Logger& log, const std::string& name, GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  GLint length = 0;
  glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero and is 0 when there is no message; one zeroed
  // character at the least keeps the text a valid string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(s, static_cast<GLsizei>(text.size()), nullptr, text.data());
  log.Error("renderer: the " + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader does not compile: " + text.data());
  glDeleteShader(s);
  return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(Logger& log, const std::string& name, const char* vertexSource, const char* fragmentSource) {
  DriverLeakScope driver;
  // Both are compiled before either result is checked, so errors in both reach the log together.
  GLuint vs = Compile(log, name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(log, name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked here and go away with the program, so both outcomes of the
  // link need no further cleanup.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(p, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log.Error("renderer: the " + name + " program does not link: " + text.data());
    glDeleteProgram(p);
    return;
  }
  program_ = p;
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // Names that are not found are cached as -1 too, so the driver is asked once per name; locations
  // hold because the program is never linked again.
  const int loc = program_ ? glGetUniformLocation(program_, name) : -1;
  locations_.emplace(name, loc);
  return loc;
}

void ShaderProgram::Set(const char* name, int v) {
  if (int l = Location(name); l >= 0) glUniform1i(l, v);
}
void ShaderProgram::Set(const char* name, float v) {
  if (int l = Location(name); l >= 0) glUniform1f(l, v);
}
void ShaderProgram::Set(const char* name, Vec3 v) {
  if (int l = Location(name); l >= 0) glUniform3f(l, v.x, v.y, v.z);
}
void ShaderProgram::Set(const char* name, Color c) {
  if (int l = Location(name); l >= 0) glUniform4f(l, c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const char* name, const Mat4& m) {
  // GL_FALSE makes the driver read the array column by column, so Mat4 has to store it that way.
  if (int l = Location(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, m.m.data());
}
void ShaderProgram::SetMat3(const char* name, const Mat4& m) {
  const int l = Location(name);
  if (l < 0) return;
  // Column by column as well: the fourth value is At(0, 1), the top of the second column.
  const float m3[9] = {m.At(0, 0), m.At(1, 0), m.At(2, 0), m.At(0, 1), m.At(1, 1), m.At(2, 1), m.At(0, 2), m.At(1, 2), m.At(2, 2)};
  glUniformMatrix3fv(l, 1, GL_FALSE, m3);
}

}  // namespace engine
