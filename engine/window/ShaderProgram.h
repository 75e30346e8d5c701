#pragma once
// One linked OpenGL program (GLSL 330 core). Needs the window's context to be current for
// every call, construction and destruction included.

#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/window/Mat4.h"

namespace engine {

class Logger;

class ShaderProgram {
 public:
  /// Compiles and links; on failure the program is not Valid() and the driver's message is
  /// logged as an error under `name`.
  ShaderProgram(Logger& log, const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool Valid() const { return program_ != 0; }
  void Use() const;

  // Uniforms by name; names the program does not use are ignored.
  void Set(const char* name, int v);
  void Set(const char* name, float v);
  void Set(const char* name, Vec3 v);
  void Set(const char* name, Color c);  // as vec4
  void Set(const char* name, const Mat4& m);
  /// The upper-left 3 × 3 of `m`, as a mat3.
  void SetMat3(const char* name, const Mat4& m);

 private:
  int Location(const char* name);

  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
