#pragma once
// What the world pass draws this frame, gathered on the CPU from the engine's scene: the
// main camera's matrices, the clear colour, the light, the fog, every visible mesh, and the
// particles, beams and lines as camera-facing quads.
//
// Rules:
//   camera     the main camera (Camera::Main); without one only the sky is drawn
//   clear      the sky colour of RenderSettings, or the camera's background colour when it
//              does not clear to the sky
//   meshes     every enabled Renderer (mesh or skinned) on an active object whose layer the
//              camera's culling mask holds and whose mesh is not None; a renderer without a
//              material draws white. Colour is the first material's colour times its main
//              texture (a texture without pixels counts as its flat colour). Materials
//              whose shader name starts with "Unlit" are not lit. Colours with alpha below
//              1 are blended, drawn after the opaque ones, farthest first.
//   light      the first enabled directional Light (in creation order) shining along its
//              +z, with its colour times its intensity; without one, a white light from
//              above and behind the default view. Ambient: RenderSettings' ambient light
//              times its intensity.
//   effects    particles of enabled particle systems (discs of their size and colour),
//              beams of enabled beam effects that have not faded out (their length along +z,
//              their width and colour, times their fade), and enabled line renderers with two
//              points or more (each segment a strip from its start to its end width and
//              colour); all blended, farthest first, after the meshes.
//   world UI   images on world-space canvases (health bars over robots) as flat quads of
//              their colour where their rectangles are, Filled images cut to their fill
//              (horizontal and vertical); blended with the effects, in hierarchy order at
//              equal depth.
// Objects scaled to nothing and values that are not finite are skipped.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/window/Mat4.h"
#include "engine/window/QuadList.h"

namespace engine {

class Engine;

struct MeshDraw {
  PrimitiveMesh mesh = PrimitiveMesh::Cube;
  Mat4 model;
  Color color = Color::White();
  std::shared_ptr<const Texture> texture;  // with pixels, or null
  bool lit = true;
  float depth = 0;  // along the camera's forward, for sorting blended meshes
};

struct WorldFrame {
  bool hasCamera = false;
  Mat4 viewProjection;
  Vec3 cameraPosition;
  Color clearColor;
  Vec3 lightDirection{0, -1, 0};  // where the light travels
  Color lightColor = Color::White();
  Color ambient;
  /// 0 none, 1 linear, 2 exponential, 3 exponential squared.
  int fogMode = 0;
  Color fogColor;
  float fogStart = 0, fogEnd = 1, fogDensity = 0;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> blended;  // farthest first
  QuadList effects;               // farthest first
};

class SceneCollector {
 public:
  /// Gathers the frame as the main camera sees it (its aspect follows the Screen).
  static WorldFrame Collect(Engine& engine);
};

}  // namespace engine
