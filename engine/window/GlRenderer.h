#pragma once
// The OpenGL 3.3 core renderer of the window: draws one frame of an engine's scene and
// interface into the current framebuffer. Made and used only while the window's context is
// current (the Window sees to it).
//
// A frame:
//   1. the whole drawable is cleared to black (the bars around the view)
//   2. the view is cleared to the sky (see SceneCollector for every rule of the world pass)
//   3. opaque meshes, lit by one directional light plus ambient, with fog
//   4. blended meshes, then particles, beams and lines, farthest first, with fog
//   5. the interface on top, in the interface's drawing order (UiEventSystem::BuildDrawList;
//      see UiGeometry), when the engine has an interface
// Text uses one font, found on first use (see FontLocator); without one, labels are skipped
// and the failure is logged once.

#include <memory>
#include <string>

#include "engine/window/Letterbox.h"

namespace engine {

class Engine;
class Logger;
class MeshCache;
class QuadBatch;
class ShaderProgram;
class TextAtlas;
class TextureCache;

class GlRenderer {
 public:
  /// `fontPath` is tried first for text (empty: look the font up).
  GlRenderer(Logger& log, std::string fontPath);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// The shaders compiled and linked; a renderer that is not ready draws nothing.
  bool Ready() const;
  /// Draws `engine`'s frame into a `drawableWidth` × `drawableHeight` framebuffer, the game
  /// inside `view` (whose size should be the Screen's).
  void Draw(Engine& engine, int drawableWidth, int drawableHeight, const PixelRect& view);

 private:
  TextAtlas* Atlas();

  Logger& log_;
  std::string fontPath_;
  std::unique_ptr<ShaderProgram> meshProgram_;
  std::unique_ptr<ShaderProgram> quadProgram_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<QuadBatch> batch_;
  std::unique_ptr<TextAtlas> atlas_;
  bool fontTried_ = false;
};

}  // namespace engine
